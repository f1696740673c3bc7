#include "UI/Plots/DynoChart.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Plots/DynoCalc.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Numbers.h"
#include "UI/Widgets/Theme.h"

#include <wx/dc.h>

#include <cmath>

namespace {

using Mixture = eDynoChartOptions::Mixture;
using Pressure = eDynoChartOptions::Pressure;

constexpr int kRpmStep = 500;
constexpr int kLastRpmLine = 16;
constexpr int kCurveColumns = 200;
constexpr int kLowerPanelLines = 10;
constexpr float kPressureRange = 400;
constexpr float kKmhPerMetrePerSecond = 3.6F;
constexpr int kMaximaTop = 32;

/// A dyno sheet, the same on the screen and in its picture in either theme.
struct eDynoPalette {
    wxColour background{244, 254, 255};
    wxColour ink{0, 0, 0};
    wxColour grid{168, 168, 168};
    wxColour faintGrid{200, 200, 200};
    wxColour power{0, 0, 255};
    wxColour torque{255, 0, 0};
    wxColour pressure{255, 0, 255};
    wxColour mixture{204, 50, 50};
    wxColour iat{0, 160, 0};
};

/// Maps values onto heights.
struct eScale {
    int baseY = 0;
    float baseValue = 0;
    float pixelsPerUnit = 0;

    int y(float value) const { return baseY - static_cast<int>((value - baseValue) * pixelsPerUnit); }
};

class eChartPainter {
public:
    eChartPainter(wxDC& dc, wxSize size, const eDynoCalc& curves, const eDynoChartOptions& options)
        : m_dc(dc),
          m_size(size),
          m_curves(curves),
          m_options(options),
          m_rpmRange(std::max(options.maxRpm - options.minRpm, kRpmStep)),
          m_lowerHeight(options.mixture != Mixture::None || options.showsIat ? size.y / 4 : 0),
          m_left(scaled(30)),
          m_right(size.x - scaled(30)),
          m_top(scaled(25)),
          m_axis(size.y - m_lowerHeight - scaled(22)),
          m_bottom(size.y - scaled(15))
    {
        const int peak = static_cast<int>(std::max({curves.maxPower().value, curves.maxTorque().value, 100.0F}));
        m_valueStep = peak < 260 ? 20 : 50;
        while (peak / m_valueStep > 12)
            m_valueStep *= 2;
        m_valueLines = peak / m_valueStep;
        // The highest value stays below the maximum texts, so that no curve runs through them.
        const int highest = std::max(scaled(45), maximaBottom() + scaled(6));
        m_values = {m_axis, 0, static_cast<float>(std::max(m_axis - highest, 1)) / static_cast<float>(peak)};
    }

    void drawChart()
    {
        m_dc.SetPen(m_palette.ink);
        m_dc.SetBrush(m_palette.background);
        m_dc.DrawRectangle(m_size);
        m_dc.SetFont(wxFontInfo(8));
        drawRpmGrid();
        drawValueGrid();
        if (m_lowerHeight > 0)
            drawLowerPanel();
        drawAxes();
        drawMaxima();
        drawCurves();
    }

private:
    int xOf(float rpm) const
    {
        const float fraction = (rpm - static_cast<float>(m_options.minRpm)) / static_cast<float>(m_rpmRange);
        return m_left + static_cast<int>(fraction * static_cast<float>(m_size.x - scaled(80)));
    }

    eScale lowerScale(float from, float span) const
    {
        return {m_bottom, from, static_cast<float>(m_lowerHeight - scaled(12)) / span};
    }
    eScale mixtureScale() const
    {
        return m_options.mixture == Mixture::Afr ? lowerScale(10, 10) : lowerScale(0.6F, 0.5F);
    }
    eScale iatScale() const { return lowerScale(-20, 150); }

    void gridLine(wxPoint from, wxPoint to, const wxColour& colour)
    {
        m_dc.SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
        m_dc.DrawLine(from, to);
    }

    /// `anchor` is the fraction of the text's width that lies left of `at`, which is halfway up the text.
    void label(const wxString& text, wxPoint at, double anchor, const wxColour& colour)
    {
        const wxSize extent = m_dc.GetTextExtent(text);
        m_dc.SetTextForeground(colour);
        m_dc.DrawText(text, at.x - static_cast<int>(extent.x * anchor), at.y - extent.y / 2);
    }
    void leftLabel(const wxString& text, int y, const wxColour& colour) { label(text, {m_left - 4, y}, 1, colour); }
    void rightLabel(const wxString& text, int y, const wxColour& colour) { label(text, {m_right + 3, y}, 0, colour); }
    static wxString whole(float number) { return wxString::Format("%d", static_cast<int>(number)); }

    void drawAxes()
    {
        m_dc.SetPen(m_palette.ink);
        m_dc.DrawLine(m_left - 4, m_axis, m_right, m_axis);
        m_dc.DrawLine(m_left - 4, m_top, m_right, m_top);
        m_dc.DrawLine(m_left, m_axis, m_left, m_top - 5);
        label("km/h", {m_size.x - 4, m_top - scaled(9)}, 1, m_palette.ink);
    }

    void drawRpmGrid()
    {
        for (int line = 0; line <= std::min(m_rpmRange / kRpmStep, kLastRpmLine); ++line) {
            const auto rpm = static_cast<float>(m_options.minRpm + line * kRpmStep);
            const int x = xOf(rpm);
            label(whole(rpm), {x, m_axis + scaled(9)}, 0.5, m_palette.ink);
            if (const auto sample = m_curves.sampleAtRpm(rpm))
                label(whole(m_curves.speedOf(*sample) * kKmhPerMetrePerSecond), {x, m_top - scaled(9)}, 0.5,
                      m_palette.ink);
            gridLine({x, m_axis}, {x, m_top - 3}, m_palette.grid);
            if (m_lowerHeight > 0)
                gridLine({x, m_axis + scaled(19)}, {x, m_bottom}, m_palette.grid);
        }
    }

    void drawValueGrid()
    {
        for (int line = 1; line <= m_valueLines + 1; ++line) {
            const auto value = static_cast<float>(line * m_valueStep);
            const int y = m_values.y(value);
            if (y < m_top + scaled(4))
                break;
            gridLine({m_left - 3, y}, {m_right, y}, m_palette.grid);
            leftLabel(whole(value), y, m_palette.ink);
            if (m_options.pressure != Pressure::None)
                rightLabel(whole(kPressureRange * static_cast<float>(line) / static_cast<float>(m_valueLines)), y,
                           m_palette.pressure);
        }
        if (m_options.pressure != Pressure::None)
            label(m_options.pressure == Pressure::Boost ? "kPa g" : "kPa", {m_size.x - 4, m_axis - scaled(8)}, 1,
                  m_palette.pressure);
    }

    void drawLowerPanel()
    {
        const bool isAfr = m_options.mixture == Mixture::Afr;
        const eScale lines = lowerScale(0, kLowerPanelLines);
        for (int line = 0; line < kLowerPanelLines; ++line) {
            const auto step = static_cast<float>(line);
            const int y = lines.y(step);
            gridLine({m_left - 3, y}, {m_right, y}, line % 2 == 0 ? m_palette.grid : m_palette.faintGrid);
            if (line % 2 != 0)
                continue;
            leftLabel(isAfr ? whole(10 + step) : formatFixed(0.6F + step / 20, 1), y, m_palette.mixture);
            rightLabel(whole(-20 + 15 * step), y, m_palette.iat);
        }
        const int top = lines.y(kLowerPanelLines);
        leftLabel(isAfr ? wxString("AFR") : wxString(L" λ"), top + scaled(3), m_palette.mixture);
        rightLabel(L"°C", top + scaled(3), m_palette.iat);
        m_dc.SetPen(m_palette.ink);
        m_dc.DrawLine(m_left - 3, m_bottom, m_right, m_bottom);
        m_dc.DrawLine(m_left, top, m_left, m_bottom);
    }

    void drawCurves()
    {
        std::vector<eDynoSample> samples;
        for (int column = 0; column <= kCurveColumns; ++column) {
            const int rpm = m_options.minRpm + m_rpmRange * column / kCurveColumns;
            if (const auto sample = m_curves.sampleAtRpm(static_cast<float>(rpm)))
                samples.push_back(*sample);
        }
        if (samples.size() < 2)
            return;

        const auto draw = [&](float eDynoSample::*field, const eScale& scale, const wxColour& colour, int width) {
            std::vector<wxPoint> points;
            for (const eDynoSample& sample : samples)
                points.emplace_back(xOf(sample.rpm), scale.y(sample.*field));
            m_dc.SetPen(wxPen(colour, width));
            m_dc.DrawLines(static_cast<int>(points.size()), points.data());
        };
        if (m_options.pressure != Pressure::None) {
            const float height = m_values.pixelsPerUnit * static_cast<float>(m_valueLines * m_valueStep);
            draw(m_options.pressure == Pressure::Boost ? &eDynoSample::boost : &eDynoSample::map,
                 {m_axis, 0, height / kPressureRange}, m_palette.pressure, 1);
        }
        if (m_options.showsIat)
            draw(&eDynoSample::iat, iatScale(), m_palette.iat, 2);
        if (m_options.mixture != Mixture::None)
            draw(m_options.mixture == Mixture::Afr ? &eDynoSample::afr : &eDynoSample::lambda, mixtureScale(),
                 m_palette.mixture, 2);
        draw(&eDynoSample::power, m_values, m_palette.power, 2);
        draw(&eDynoSample::torque, m_values, m_palette.torque, 2);
    }

    wxFont maximaFont() const { return wxFontInfo(std::trunc(std::sqrt(m_size.x * m_size.y) / 200 + 8)); }
    int maximaLineHeight() const { return m_dc.GetCharHeight() + scaled(4); }
    int maximaBottom()
    {
        const wxFont font = m_dc.GetFont();
        m_dc.SetFont(maximaFont());
        const int bottom = scaled(kMaximaTop) + 2 * maximaLineHeight();
        m_dc.SetFont(font);
        return bottom;
    }

    void drawMaxima()
    {
        m_dc.SetFont(maximaFont());
        m_dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        m_dc.SetTextBackground(m_palette.background);
        wxPoint at(scaled(50), scaled(kMaximaTop));
        const auto write = [&](const char* format, eDynoPeak peak, const wxColour& colour) {
            m_dc.SetTextForeground(colour);
            m_dc.DrawText(wxString::Format(format, static_cast<int>(peak.value), static_cast<int>(peak.rpm)), at);
            at.y += maximaLineHeight();
        };
        write("Max torque = %d@%d", m_curves.maxTorque(), m_palette.torque);
        write("Max power = %d@%d", m_curves.maxPower(), m_palette.power);
    }

    wxDC& m_dc;
    wxSize m_size;
    const eDynoCalc& m_curves;
    const eDynoChartOptions& m_options;
    eDynoPalette m_palette;
    int m_rpmRange;
    int m_lowerHeight;
    int m_left;
    int m_right;
    int m_top;
    /// The zero line of power, torque and pressure.
    int m_axis;
    /// The foot of the lower panel.
    int m_bottom;
    /// Kilowatts and newton metres share it.
    eScale m_values;
    int m_valueStep = 0;
    int m_valueLines = 0;
};

} // namespace

eDynoChartOptions eDynoChartOptions::of(const eMemoryMap& map)
{
    return {.minRpm = map.getVariableValue(vars::dynoMinRPM),
            .maxRpm = map.getVariableValue(vars::dynoMaxRPM),
            .mixture = static_cast<Mixture>(map.getVariableValue(vars::dynoShowMixture)),
            .pressure = static_cast<Pressure>(map.getVariableValue(vars::dynoShowPressure)),
            .showsIat = map.getVariableValue(vars::dynoShowIAT) > 0};
}

void drawDynoChart(wxDC& dc, wxSize size, const eDynoCalc& curves, const eDynoChartOptions& options)
{
    eChartPainter(dc, size, curves, options).drawChart();
}
