/*
 * Converts between trace time and pixels, and keeps zoom and scroll position within their limits.
 * Zoom changes go through `setZoom`, and the stepping and fitting methods then set the position to
 * match. The width has to be set before a trace or selection is fitted, because the zoom is
 * computed from it. `scopeReadouts` joins the view's cursors with measurements from the trace.
 */
#include "Application/Scope/ScopeView.h"

#include "Application/Scope/ScopeTrace.h"
#include "Common/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

/// One tick of the ECU's timer is then 200 pixels wide.
constexpr double kMaxZoom = 10'000;
constexpr double kFarthestPixel = 1e8;
constexpr double kMsPerMinute = 60'000;

/// Chosen by the zoom before the step, so a step out does not always undo a step in.
float zoomStep(float zoom)
{
    // A limit belongs to its own row: zoom 2 steps in by 0.2 to 2.2, from where a step out takes
    // 0.5 and lands at 1.7.
    constexpr std::array<std::pair<float, float>, 4> kStepUpTo{{{1, 0.1F}, {2, 0.2F}, {4, 0.5F}, {10, 1}}};
    for (const auto& [limit, step] : kStepUpTo) {
        if (zoom <= limit)
            return step;
    }
    return 2;
}

wxString inMilliseconds(double time)
{
    return formatFixed(time / kScopeUnitsPerMs, 3) + " ms";
}

} // namespace

double eScopeView::xOf(double time) const
{
    return std::clamp((time - m_position) * m_zoom, -kFarthestPixel, kFarthestPixel);
}

int eScopeView::labelStep() const
{
    if (m_zoom <= 1)
        return static_cast<int>(10 / m_zoom);
    if (m_zoom < 4)
        return 5;
    return m_zoom < 8 ? 2 : 1;
}

void eScopeView::setTraceLength(double length)
{
    m_maximum = std::max(static_cast<int>(length), kShortestRange);
    zoomFullOut();
}

void eScopeView::zoomIn()
{
    zoomAboutMiddle(std::min(m_zoom + zoomStep(m_zoom), kMaxStepZoom));
}

void eScopeView::zoomOut()
{
    zoomAboutMiddle(m_zoom - zoomStep(m_zoom));
}

void eScopeView::zoomExtent()
{
    constexpr double kFilledShare = 0.9;
    constexpr double kLeadIn = 0.05;
    // Without a selection the division below would be by 0.
    if (!hasSelection())
        return;
    const double selected = std::abs(m_cursorEnd - m_cursorStart);
    // The selection fills 90 percent of the width, with a twentieth of its length before it: 100
    // to 200 in 900 pixels gives zoom 8.1 and position 95.
    setZoom(m_width / selected * kFilledShare);
    scrollTo(std::min(m_cursorStart, m_cursorEnd) - selected * kLeadIn);
}

void eScopeView::zoomFullOut()
{
    setZoom(static_cast<double>(m_width) / m_maximum);
    m_position = 0;
}

void eScopeView::scrollTo(double position)
{
    m_position = static_cast<int>(std::clamp<double>(position, 0, m_maximum));
}

void eScopeView::setZoom(double zoom)
{
    m_zoom = static_cast<float>(std::clamp<double>(zoom, kMinZoom, kMaxZoom));
}

void eScopeView::zoomAboutMiddle(float zoom)
{
    // Must be computed before the zoom changes. With width 800, position 100 and zoom 2 the middle
    // is 300; at zoom 2.2 the position becomes 118. Rounding keeps repeated steps from drifting to
    // the left.
    const double middle = m_position + m_width / 2.0 / m_zoom;
    setZoom(zoom);
    scrollTo(std::round(middle - m_width / 2.0 / m_zoom));
}

std::vector<eScopeReadout> scopeReadouts(const eScopeTrace& trace, const eScopeView& view, int mouseX)
{
    const double start = view.cursorStart();
    const double end = view.cursorEnd();
    const double selected = std::abs(end - start);
    // Empty when the teeth cannot tell the angle, which is shown as n/a.
    const std::optional<double> angle = trace.integrateBetween(start, end);
    return {
        {20, "  t = " + inMilliseconds(view.timeAt(mouseX))},
        {35, " ts = " + inMilliseconds(start), true},
        {47, " te = " + inMilliseconds(end)},
        {64, " dt = " + inMilliseconds(selected)},
        {89, " RPM= " + formatFixed(selected > 0 ? kMsPerMinute * kScopeUnitsPerMs / selected : 0, 1)},
        {104, wxString::Format(" NE= %d", trace.countEdgesBetween(start, end))},
        {119, " CA= " + (angle ? formatFixed(*angle, 1) + L"°" : wxString("n/a"))},
    };
}
