/*
 * Holds the visible stretch of a log as the frame at its right edge plus a zoom, and works out the
 * left edge, the scale and the cursor from these whenever asked. `fit` brings in the log's length
 * and the width, on which the conversions between pixels and frames rest. Changes of the right
 * edge go through `clampViewEnd`, which depends on the scale, so a zoom has to be set before the
 * view is moved.
 */
#include "Application/Logging/LogView.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Pixels a frame.
constexpr std::array<double, eLogView::kZoomLevelCount> kZoomLevels{
    0.0625, 0.125, 0.25, 0.5, 0.75, 1, 2, 4, 6, 8, 10, 14, 16, 20, 22, 24, 28, 32, 36, 40, 50, 60, 70, 80};

/// Live frames that span fewer pixels than this wait for the next ones.
constexpr double kSmallestAdvance = 0.125;

} // namespace

void eLogView::fit(int storedFrames, int width, bool follow)
{
    const int growth = storedFrames - m_storedFrames;
    // A cleared or cropped log no longer holds the frames that the view was held on.
    m_isHeld = m_isHeld && growth >= 0;
    follow = follow && !m_isHeld;
    // While following, small growth is left out of `m_storedFrames` and so adds up over calls: at
    // 0.0625 pixels a frame, one new frame waits and the second brings both in.
    if (!follow || growth < 0 || m_storedFrames == 0 || growth * pixelsPerFrame() >= kSmallestAdvance)
        m_storedFrames = storedFrames;
    m_width = std::max(width, 0);
    clampViewEnd(follow ? m_storedFrames : m_viewEndFrame);
}

int eLogView::zoomIndex() const
{
    if (!m_showsWholeLog)
        return m_zoomIndex;
    // The last level that is not above the scale: 1000 pixels over 3000 frames give 0.333, so
    // `upper_bound` finds 0.5 at index 3 and the result is 2. A scale below the lowest level would
    // give -1, hence the 0.
    const auto above = std::ranges::upper_bound(kZoomLevels, pixelsPerFrame());
    return static_cast<int>(std::max(above - kZoomLevels.begin() - 1, std::ptrdiff_t{0}));
}

double eLogView::pixelsPerFrame() const
{
    if (m_showsWholeLog && m_storedFrames > 0 && m_width > 0)
        return std::min(static_cast<double>(m_width) / m_storedFrames, kZoomLevels.back());
    return kZoomLevels[static_cast<std::size_t>(m_zoomIndex)];
}

int eLogView::visibleFrames() const
{
    const auto frames = static_cast<int>(m_width / pixelsPerFrame());
    // The division may round one frame short of the log.
    return m_showsWholeLog ? std::max(frames, m_storedFrames) : frames;
}

int eLogView::firstFrame() const
{
    return std::max(m_viewEndFrame - visibleFrames(), 0);
}

int eLogView::frameCount() const
{
    return std::max(m_storedFrames, 2);
}

void eLogView::scrollTo(int viewEndFrame)
{
    clampViewEnd(viewEndFrame);
    m_isHeld = m_isHeld && m_viewEndFrame < m_storedFrames - 1;
}

void eLogView::clampViewEnd(int viewEndFrame)
{
    const int last = std::max(m_storedFrames - 1, 0);
    // With 100 frames of which 40 are visible, the end stays within 40 to 99, so the view never
    // starts before frame 0. The inner `min` keeps the bounds in order when the log is shorter
    // than the view.
    m_viewEndFrame = std::clamp(viewEndFrame, std::min(visibleFrames(), last), last);
}

void eLogView::setZoomLevel(int index)
{
    index = std::clamp(index, 0, kZoomLevelCount - 1);
    if (m_showsWholeLog) {
        if (kZoomLevels[static_cast<std::size_t>(index)] <= pixelsPerFrame())
            return;
    } else if (index == m_zoomIndex) {
        return;
    }
    // Taken at the old zoom, before the members below change.
    const bool keepsEnd = !cursor() && m_viewEndFrame >= m_storedFrames - 1;
    const double anchorX = cursor() ? *mouseX : m_width / 2;
    const double anchor = firstFrame() + anchorX / pixelsPerFrame();

    m_zoomIndex = index;
    m_showsWholeLog = false;
    // With frame 300 under the mouse at pixel 200, going to 2 pixels a frame makes 300 - 100 = 200
    // the first frame, which leaves frame 300 at pixel 200.
    const auto first = static_cast<int>(std::lround(anchor - anchorX / pixelsPerFrame()));
    scrollTo(keepsEnd ? m_storedFrames : first + visibleFrames());
}

void eLogView::showWholeLog()
{
    m_showsWholeLog = true;
    scrollTo(m_storedFrames);
    m_isHeld = false;
}

void eLogView::zoomToSelection()
{
    m_showsWholeLog = false;
    const double span = selectionEnd() - selectionStart();
    const auto misfit = [&](double level) { return std::abs(span - m_width / level); };
    m_zoomIndex = static_cast<int>(std::ranges::min_element(kZoomLevels, {}, misfit) - kZoomLevels.begin());
    // The selection's middle plus half the visible frames: for 100 to 300 with 400 visible, the
    // view ends at 400 and is centred on 200.
    clampViewEnd(static_cast<int>(selectionStart() + (span + m_width / pixelsPerFrame()) / 2));
    m_isHeld = true;
}

std::optional<double> eLogView::cursor() const
{
    if (!mouseX || *mouseX < 0 || *mouseX >= m_width || *mouseX >= xOf(m_storedFrames))
        return {};
    return firstFrame() + *mouseX / pixelsPerFrame();
}

double eLogView::selectionStart() const
{
    return std::min(markerA, markerB);
}

double eLogView::selectionEnd() const
{
    return std::max(markerA, markerB);
}
