/*
 * Paints logged samples as a coloured point cloud in three layers: a cached picture of the axes
 * and colour scale, a second picture that starts as its copy and collects points, and a cross for
 * the log cursor drawn straight onto the window. followLog() brings the samples up to date and
 * asks for a repaint when something shows; OnPaint() updates once more and draws. m_stamped links
 * the two: it counts the samples already in the picture, and is empty when the picture must start
 * again from the axes. drawAxes() sets m_plotArea, on which the positions depend.
 */
#include "UI/Plots/ScatterPlot.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogCursor.h"
#include "Common/Texts.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Margins are in unscaled units. The right one is the widest because it holds the colour scale
// with its labels and title.
constexpr int kLeftMargin = 60;
constexpr int kRightMargin = 80;
constexpr int kTopMargin = 16;
constexpr int kBottomMargin = 40;
constexpr int kTickLength = 8;
constexpr int kDivisions = 9;
// One less than this has to divide kBlueHue, or the top box would miss pure red: 240 / 15 gives a
// step of 16.
constexpr int kScaleBoxes = 16;
constexpr int kBlueHue = 240;
constexpr ePixel kBackground = toPixel(32, 32, 32);

/// From the centre outwards: each point size is a beginning of this list.
const std::array<wxPoint, 13> kPointPixels{
    {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

// Maps 0..1 onto the area with y pointing up. In an area at (60, 16) of 460 x 344, the point (0.5,
// 0.25) lands on (290, 274). A coordinate of 1 lands one pixel past the last one inside the
// rectangle.
wxPoint positionIn(const wxRect& area, const eScatterPoint& point)
{
    return {area.x + static_cast<int>(static_cast<float>(area.width) * point.x),
            area.y + area.height - static_cast<int>(static_cast<float>(area.height) * point.y)};
}

// Size 1 gives the centre alone, 2 a plus of five pixels, and anything larger the full diamond of
// 13. stampNewPoints() chooses its template by these counts, so a new count needs a case there.
std::span<const wxPoint> pixelsOfPoint(int size)
{
    if (size > 2)
        return kPointPixels;
    return std::span(kPointPixels).first(size == 2 ? 5 : 1);
}

// Blends between the two stops around the hue: 90 lies halfway from yellow to green. The hue must
// be in 0..359; red stands at both ends so that the last sixth has a stop to blend towards.
wxColour hueColour(int hue)
{
    const std::array<wxColour, 7> stops{
        {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}}};
    const auto stop = static_cast<std::size_t>(hue / 60);
    return blend(stops[stop], stops[stop + 1], hue % 60 / 60.0);
}

using eColourScale = std::array<ePixel, kBlueHue>;

// Built on the first call and then shared, so that a point costs a lookup instead of a blend.
// Entry 0 has hue 240 and entry 239 hue 1; a value of 0.5 picks entry 119, whose hue of 121 is
// nearly pure green.
const eColourScale& colourScale()
{
    static const auto colours = [] {
        eColourScale table{};
        int hue = kBlueHue;
        for (ePixel& colour : table)
            colour = toPixel(hueColour(hue--));
        return table;
    }();
    return colours;
}

/// Blue at 0, red at 1.
ePixel scatterColour(const eColourScale& colours, float value)
{
    // Through an int, which takes one instruction.
    return colours[static_cast<std::size_t>(static_cast<int>(value * (kBlueHue - 1)))];
}

/// Window pixels to a point's pixel: a point keeps its size where the desktop's text resolution grows.
int pointPixelSize()
{
    return std::max(1, scaled(1));
}

void stampPoint(ePixelSurface& picture, wxPoint centre, std::span<const wxPoint> pixels, int grown, ePixel colour)
{
    // Positions are in window pixels, while the picture stores device pixels, so both the place
    // and the size of a block are multiplied by this.
    const int dot = static_cast<int>(picture.scale());
    for (const wxPoint offset : pixels) {
        // Offsets grow with the blocks, which keeps neighbouring blocks touching: with grown at 2,
        // the offset (1, 0) moves a 2 x 2 block by two pixels.
        const wxPoint at = centre + offset * grown;
        if (dot == 1 && grown == 1)
            picture.setPixel(at.x, at.y, colour);
        else
            picture.fillRect({at.x * dot, at.y * dot, grown * dot, grown * dot}, colour);
    }
}

void drawGridLine(wxDC& dc, wxPoint from, wxPoint to)
{
    // The changer puts the caller's pen back on return, so the ticks and axes that follow stay
    // white and solid.
    const wxDCPenChanger dotted(dc, wxPen(wxColour(96, 96, 96), 1, wxPENSTYLE_DOT));
    dc.DrawLine(from, to);
}

void drawUpwards(wxDC& dc, const wxString& text, int x, int middle)
{
    // Text turned by 90 degrees runs upwards from its starting point, which therefore lies half a
    // text length below the middle: 100 pixels around 200 start at 250.
    dc.DrawRotatedText(text, x, middle + dc.GetTextExtent(text).x / 2, 90);
}

/// The text ends at `at`, halfway up.
void drawLeftOf(wxDC& dc, const wxString& text, wxPoint at)
{
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, at.x - extent.x, at.y - extent.y / 2);
}

void drawBelow(wxDC& dc, const wxString& text, wxPoint at)
{
    dc.DrawText(text, at.x - dc.GetTextExtent(text).x / 2, at.y);
}

/// Writes points whose pixels all lie inside a picture with one pixel for each of the window's, and keeps where they
/// lie. It is copied into the loop over the points, where the pixel stores cannot alias any of its fields, so that they
/// stay in registers.
template <std::size_t kPixels>
struct eStamper {
    wxRect area;
    int width = 0;
    ePixel* pixels = nullptr;
    const eColourScale* colours = nullptr;
    // Distances in memory from the centre pixel to each pixel of the point.
    std::array<std::ptrdiff_t, kPixels> steps{};
    // The bounds of the centres start inside out, so left stays greater than right when no point
    // was written.
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();

    // Writes without bounds checks: the caller must have made sure that the centre and its
    // surrounding pixels lie inside the picture.
    void operator()(const eScatterPoint& point)
    {
        const wxPoint centre = positionIn(area, point);
        left = std::min(left, centre.x);
        right = std::max(right, centre.x);
        top = std::min(top, centre.y);
        bottom = std::max(bottom, centre.y);
        const ePixel colour = scatterColour(*colours, point.z);
        ePixel* const middle = pixels + std::ptrdiff_t{centre.y} * width + centre.x;
        [&]<std::size_t... kPixel>(std::index_sequence<kPixel...>) {
            ((middle[steps[kPixel]] = colour), ...);
        }(std::make_index_sequence<kPixels>{});
    }
};

} // namespace

eScatterPlot::eScatterPlot(wxWindow* parent) : wxWindow(parent, wxID_ANY, {}, {}, wxFULL_REPAINT_ON_RESIZE)
{
    // Tells wxWidgets not to erase the background first, which would flicker. OnPaint() must
    // therefore cover the whole window itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &eScatterPlot::OnPaint, this);
}

void eScatterPlot::setConfiguration(const eScatterConfig& config)
{
    // The picture is left alone here. It is dropped when the update before the next painting
    // reports rebuilt samples.
    m_samples.setConfiguration(config);
    Refresh();
}

void eScatterPlot::recompute()
{
    m_samples.recompute();
    Refresh();
}

void eScatterPlot::followLog()
{
    // The samples are updated first, since the cross is looked up in them. It is compared with the
    // cross last painted, so a resting cursor causes no repaint.
    if (updateSamples() || crossPosition() != m_cross)
        Refresh();
}

wxPoint eScatterPlot::positionOf(const eScatterPoint& point) const
{
    return positionIn(m_plotArea, point);
}

void eScatterPlot::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // A repaint can come from the system between two calls of followLog(), so the samples are
    // brought up to date here too.
    updateSamples();
    if (m_samples.size() == 0)
        drawNoData(dc);
    else
        drawPlot(dc);
}

bool eScatterPlot::updateSamples()
{
    const auto change = m_samples.update(g_frameStore, g_logMap, g_logMarkerAFrame, g_logMarkerBFrame);
    // Points already stamped may have moved or changed colour after a rebuild. For other changes
    // the count stays, and stampNewPoints() goes on from there.
    if (change == eScatterSamples::Change::Rebuilt)
        m_stamped.reset();
    return change != eScatterSamples::Change::None;
}

std::optional<wxPoint> eScatterPlot::crossPosition() const
{
    // There is a cross only while the mouse is over the log graph and the cursor's frame has a
    // position among the samples.
    const auto point = g_logGraphHasMouse ? m_samples.positionOfFrame(g_logCursorTimeFrame) : std::nullopt;
    return point ? std::optional(positionOf(*point)) : std::nullopt;
}

void eScatterPlot::drawPlot(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const bool isResized = m_picture.resize(size, GetContentScaleFactor());
    if (isResized || !m_stamped) {
        // drawAxes() has to stand on the left of the ||, so that it also runs after a resize; the
        // other way round it would be skipped, and the old axes copied.
        if (drawAxes(size) || isResized) {
            m_picture.copyFrom(m_axes);
        } else {
            // Points cover a part of the picture, often a small one: the rest is the axes' picture still.
            for (int y = m_stampedArea.GetTop(); y <= m_stampedArea.GetBottom(); ++y)
                std::ranges::copy(m_axes.row(y).subspan(static_cast<std::size_t>(m_stampedArea.x),
                                                        static_cast<std::size_t>(m_stampedArea.width)),
                                  m_picture.row(y).begin() + m_stampedArea.x);
        }
        m_stampedArea = {};
        // Zero, unlike an empty value, means that the picture is a plain copy of the axes, ready
        // for the first sample.
        m_stamped = 0;
    }
    stampNewPoints();
    m_picture.blit(dc);

    // The cross goes onto the window after the blit and not into the picture, so moving it needs
    // no restoring of points.
    m_cross = crossPosition();
    if (m_cross) {
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(positionOf({0, 0}).x, m_cross->y, positionOf({1, 1}).x, m_cross->y);
        dc.DrawLine(m_cross->x, positionOf({0, 0}).y, m_cross->x, positionOf({1, 1}).y);
    }
}

bool eScatterPlot::drawAxes(wxSize size)
{
    const decltype(m_legends) legends{m_samples.x().legend(), m_samples.y().legend(), m_samples.z().legend()};
    const wxFont font = themeFont(eFontRole::Small);
    // The description, for comparing fonts measures them.
    const wxString fontDescription = font.GetNativeFontInfoDesc();
    // The resize comes first in the condition so that it happens on each call, even when the
    // legends have changed as well.
    if (!m_axes.resize(size, GetContentScaleFactor()) && legends == m_legends && fontDescription == m_axesFont)
        return false;
    m_legends = legends;
    m_axesFont = fontDescription;
    // Must be set before the drawing below, which places everything through positionOf().
    // Unscaled, a window of 600 x 400 leaves an area of 460 x 344 at (60, 16).
    m_plotArea = wxRect(wxPoint(scaled(kLeftMargin), scaled(kTopMargin)),
                        size - scaled(wxSize(kLeftMargin + kRightMargin, kTopMargin + kBottomMargin)));
    m_axes.fill(kBackground);
    m_axes.draw([this, &font](wxDC& picture) {
        // Axes, ticks and grid lie on whole pixels; without the offset a line would straddle two rows, both grey.
        picture.GetGraphicsContext()->EnableOffset();
        picture.SetFont(font);
        picture.SetTextForeground(*wxWHITE);
        picture.SetPen(*wxWHITE_PEN);
        drawXAxis(picture);
        drawYAxis(picture);
        drawColourScale(picture);
    });
    return true;
}

void eScatterPlot::drawNoData(wxDC& dc) const
{
    dc.SetBackground(wxColour(32, 32, 32));
    dc.Clear();
    dc.SetFont(wxFontInfo(20));
    dc.SetTextForeground(*wxRED);
    dc.DrawLabel(getText(eText::NoLoggedData), GetClientRect(), wxALIGN_CENTRE);
}

void eScatterPlot::drawXAxis(wxDC& dc) const
{
    // Nine divisions have ten ticks, as both ends are included. The dotted line at 0 is later
    // covered by the solid axis from drawYAxis().
    for (int division = 0; division <= kDivisions; ++division) {
        const float fraction = static_cast<float>(division) / kDivisions;
        const wxPoint foot = positionOf({fraction, 0});
        const wxPoint tickEnd = foot + wxSize(0, scaled(kTickLength));
        drawGridLine(dc, foot, positionOf({fraction, 1}));
        dc.DrawLine(foot, tickEnd);
        drawBelow(dc, m_samples.x().labelAt(fraction), tickEnd);
    }
    dc.DrawLine(positionOf({0, 0}), positionOf({1, 0}));
    drawBelow(dc, m_samples.x().title(), {GetClientSize().x / 2, GetClientSize().y - scaled(18)});
}

void eScatterPlot::drawYAxis(wxDC& dc) const
{
    for (int division = 0; division <= kDivisions; ++division) {
        const float fraction = static_cast<float>(division) / kDivisions;
        const wxPoint foot = positionOf({0, fraction});
        const wxPoint tickEnd = foot - wxSize(scaled(kTickLength), 0);
        // At 0 the grid line would fall on the x axis, which is already drawn, and leave grey dots
        // on it.
        if (division > 0)
            drawGridLine(dc, foot, positionOf({1, fraction}));
        dc.DrawLine(foot, tickEnd);
        drawLeftOf(dc, m_samples.y().labelAt(fraction), tickEnd - wxSize(1, 0));
    }
    dc.DrawLine(positionOf({0, 0}), positionOf({0, 1}));
    drawUpwards(dc, m_samples.y().title(), scaled(4), GetClientSize().y / 2);
}

void eScatterPlot::drawColourScale(wxDC& dc) const
{
    // Rounded down, so the boxes stack without gaps and may end a little short: a plot height of
    // 344 gives (344 - 16) / 16 = 20 pixels each.
    const int height = (m_plotArea.height - scaled(kTopMargin)) / kScaleBoxes;
    wxRect box(GetClientSize().x - scaled(44), positionOf({0, 0}).y, scaled(20), height);
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int index = 0; index < kScaleBoxes; ++index) {
        // Moved before drawing, because the box starts with its top on the x axis. The boxes then
        // climb from blue to red.
        box.y -= height;
        dc.SetBrush(hueColour(kBlueHue - kBlueHue / (kScaleBoxes - 1) * index));
        dc.DrawRectangle(box);
        drawLeftOf(dc, m_samples.z().labelAt(static_cast<float>(index) / (kScaleBoxes - 1)),
                   {box.x - 2, box.y + height / 2});
    }
    drawUpwards(dc, m_samples.z().title(), GetClientSize().x - scaled(20), GetClientSize().y / 2);
}

// Relies on the rows of the picture following each other in memory, width() pixels apart. The
// caller checks that the points fit, and that kPixels is a count pixelsOfPoint() returns.
template <std::size_t kPixels>
void eScatterPlot::stampInside(std::size_t first, const std::array<ePixel, 240>& colours)
{
    const int width = m_picture.width();
    eStamper<kPixels> stamper{
        .area = m_plotArea, .width = width, .pixels = m_picture.row(0).data(), .colours = &colours};
    // In a picture 600 pixels wide, the offset (0, -1) becomes -600 and (-1, 1) becomes 599.
    for (std::size_t pixel = 0; pixel < kPixels; ++pixel)
        stamper.steps[pixel] = std::ptrdiff_t{kPointPixels[pixel].y} * width + kPointPixels[pixel].x;
    // The loop works on a copy, so the bounds it gathered come back only through this assignment.
    stamper = m_samples.forEachPoint(first, stamper);
    if (stamper.left <= stamper.right) {
        // The bounds are those of centres; the outermost pixels of the largest point lie 2 further
        // out.
        constexpr int kReach = 2;
        m_stampedArea.Union(
            wxRect(wxPoint(stamper.left, stamper.top), wxPoint(stamper.right, stamper.bottom)).Inflate(kReach));
    }
}

void eScatterPlot::stampNewPoints()
{
    const std::span<const wxPoint> pixels = pixelsOfPoint(m_samples.configuration().pointSize);
    // Samples before this index are in the picture already. With 1000 stamped and 1010 present,
    // ten are written.
    const std::size_t first = m_stamped.value_or(0);
    m_stamped = m_samples.size();
    const int grown = pointPixelSize();
    const eColourScale& colours = colourScale();
    // Nearly always every point lies well inside, where its pixels need no checks and lie at fixed distances in
    // memory; this is most of a redraw's work.
    constexpr int kReach = 2;
    const wxRect inside(kReach, kReach, m_picture.width() - 2 * kReach, m_picture.height() - 2 * kReach);
    const bool isPlain = m_picture.scale() == 1 && grown == 1 && !m_picture.isEmpty();
    // The far corner is the origin plus the size, not the last pixel of the rectangle, because a
    // coordinate of 1 lands there.
    if (isPlain && inside.Contains(m_plotArea.GetTopLeft()) &&
        inside.Contains(m_plotArea.GetTopLeft() + m_plotArea.GetSize())) {
        switch (pixels.size()) {
        case 1:
            return stampInside<1>(first, colours);
        case 5:
            return stampInside<5>(first, colours);
        default:
            return stampInside<kPointPixels.size()>(first, colours);
        }
    }
    // This path keeps no bounds, so the next fresh start has to restore the whole picture.
    m_stampedArea = wxRect(0, 0, m_picture.width(), m_picture.height());
    m_samples.forEachPoint(first, [&](const eScatterPoint& point) {
        stampPoint(m_picture, positionIn(m_plotArea, point), pixels, grown, scatterColour(colours, point.z));
    });
}
