#pragma once

#include <wx/string.h>

#include <vector>

class eScopeTrace;

/// Which stretch of a trace is shown, and the two cursors in it. Times are the trace's: tenths of a millisecond.
class eScopeView {
public:
    /// Zooming out stops here, where a millisecond is about a pixel.
    static constexpr float kMinZoom = 0.101F;
    /// Zooming in by steps stops here; a short trace or selection is stretched further.
    static constexpr float kMaxStepZoom = 40;

    /// Pixels a unit of time.
    float zoom() const { return m_zoom; }
    /// The time at the left edge.
    int position() const { return m_position; }
    int maximum() const { return m_maximum; }
    int width() const { return m_width; }
    double cursorStart() const { return m_cursorStart; }
    double cursorEnd() const { return m_cursorEnd; }
    bool hasSelection() const { return m_cursorStart != m_cursorEnd; }

    /// What lies far outside the view is brought nearer, so that sums of coordinates cannot overflow.
    double xOf(double time) const;
    double timeAt(int x) const { return x / double{m_zoom} + m_position; }
    /// Milliseconds from one label of the time axis to the next.
    int labelStep() const;

    void setWidth(int pixels) { m_width = pixels; }
    /// Shows the whole of a trace that is this long.
    void setTraceLength(double length);

    /// The steps keep the middle of the view in place.
    void zoomIn();
    void zoomOut();
    void zoomExtent();
    void zoomFullOut();
    void scrollTo(double position);
    void scrollBy(int units) { scrollTo(m_position + units); }

    void startSelection(int x) { m_cursorStart = m_cursorEnd = timeAt(x); }
    void extendSelection(int x) { m_cursorEnd = timeAt(x); }

    bool operator==(const eScopeView&) const = default;

private:
    static constexpr int kShortestRange = 10;

    void setZoom(double zoom);
    void zoomAboutMiddle(float zoom);

    float m_zoom = 2;
    int m_position = 0;
    int m_maximum = kShortestRange;
    int m_width = 0;
    double m_cursorStart = 0;
    double m_cursorEnd = 0;
};

struct eScopeReadout {
    int top = 0;
    wxString text;
    bool isRed = false;
};

/// The lines beside the mouse: its time, and what the cursors measure.
std::vector<eScopeReadout> scopeReadouts(const eScopeTrace& trace, const eScopeView& view, int mouseX);
