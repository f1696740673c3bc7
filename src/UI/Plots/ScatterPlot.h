#pragma once

#include "Application/Plots/ScatterSamples.h"
#include "UI/Native/PixelSurface.h"

#include <wx/window.h>

#include <array>
#include <tuple>

/// The log as a cloud of points. It keeps its picture, and writes only the points of new frames into it.
class eScatterPlot : public wxWindow {
public:
    explicit eScatterPlot(wxWindow* parent);

    void setConfiguration(const eScatterConfig& config);
    /// After a change of channel settings.
    void recompute();
    const eScatterSamples& samples() const { return m_samples; }

    /// Catches up with the log and its cursor, and repaints if that shows.
    void followLog();

    wxPoint positionOf(const eScatterPoint& point) const;

private:
    void OnPaint(wxPaintEvent& event);
    /// False when nothing has changed.
    bool updateSamples();
    std::optional<wxPoint> crossPosition() const;

    void drawPlot(wxDC& dc);
    void drawNoData(wxDC& dc) const;
    void drawXAxis(wxDC& dc) const;
    void drawYAxis(wxDC& dc) const;
    void drawColourScale(wxDC& dc) const;
    void stampNewPoints();
    /// Where every point's `kPixels` pixels lie inside the picture, which has one pixel for each of the window's.
    template <std::size_t kPixels>
    void stampInside(std::size_t first, const std::array<ePixel, 240>& colours);
    /// Draws the axes and the colour scale anew only when their size or labels have changed; true when it did.
    bool drawAxes(wxSize size);

    eScatterSamples m_samples;
    ePixelSurface m_picture;
    /// The picture without points, and what its labels were drawn from.
    ePixelSurface m_axes;
    std::array<std::tuple<float, float, int, wxString>, 3> m_legends;
    wxString m_axesFont;
    wxRect m_plotArea;
    /// The samples in the picture; nothing when it has to be drawn anew.
    std::optional<std::size_t> m_stamped;
    /// The device pixels of the picture that points may have covered since it was last a copy of `m_axes`.
    wxRect m_stampedArea;
    std::optional<wxPoint> m_cross;
};
