/*
 * Turns a log view's zoom and scroll position into what its time axis shows: grid lines, labels,
 * marker dots and the readouts of cursor and selection. Frames become seconds through
 * eLogFrame::kPerSecond, and positions become whole pixels through the view's xOf. The grid, the
 * labels and the readouts are computed afresh on each call, while the caller keeps an eMarkerRuns
 * from one call to the next. markerDots brings those runs up to date itself, then reads the frames
 * beyond them straight from the store.
 */
#include "Application/Logging/TimeAxis.h"

#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kLinesPerStrongLine = 10;
/// Beyond this many pixels a frame the grid shows tenths of a second.
constexpr double kTenthsZoom = 4;
/// Below this many pixels a frame the grid gets no denser.
constexpr double kDensestGridZoom = 0.25;

// Picks the first step whose zoom limit is not exceeded, so 0.5 pixels a frame gives 20 s and
// anything above 8 gives 1 s. At 0.125 or below, the first step only leads on to the wide list,
// where the shortest time that spans at least 125 pixels wins, or a day if none does.
int secondsBetweenLabels(double pixelsPerFrame)
{
    struct eStep {
        double upToZoom;
        int seconds;
    };
    constexpr eStep kSteps[] = {{0.125, 80}, {0.75, 20}, {1, 10}, {4, 5}, {8, 2}};
    const auto* step = std::ranges::find_if(kSteps, [&](const eStep& each) { return pixelsPerFrame <= each.upToZoom; });
    if (step != std::begin(kSteps))
        return step == std::end(kSteps) ? 1 : step->seconds;
    // The whole of a long log: labels as far apart as at the widest zoom step.
    constexpr double kWidestGap = 125;
    constexpr int kWideSeconds[] = {80, 300, 600, 1800, 3600, 7200, 21600, 86400};
    const auto* wide = std::ranges::find_if(
        kWideSeconds, [&](int seconds) { return seconds * eLogFrame::kPerSecond * pixelsPerFrame >= kWidestGap; });
    return wide == std::end(kWideSeconds) ? kWideSeconds[std::size(kWideSeconds) - 1] : *wide;
}

int pixelOf(const eLogView& view, double position)
{
    return static_cast<int>(std::lround(view.xOf(position)));
}

wxString readout(const char* prefix, double frames)
{
    return prefix + formatLogTime(frames / eLogFrame::kPerSecond, 2) + "s ";
}

} // namespace

wxString formatLogTime(double seconds, int decimals)
{
    // 0.29 is stored a hair too small, and must not be truncated to 0.28.
    constexpr double kHair = 1e-6;
    // Hours, minutes, seconds and decimals are all cut from this one whole number, so they cannot
    // disagree: 3725.5 s with one decimal becomes 3725500 ms and then "01:02:05.5".
    const auto milliseconds = static_cast<long long>(seconds * 1000 + kHair);
    const long long whole = milliseconds / 1000;
    wxString text =
        wxString::Format("%02lld:%02lld", whole / kSecondsPerMinute % kSecondsPerMinute, whole % kSecondsPerMinute);
    if (whole >= kSecondsPerHour)
        text.Prepend(wxString::Format("%02lld:", whole / kSecondsPerHour));
    // The point takes up a character too, hence the + 1: with two decimals, ".250" is cut to
    // ".25".
    if (decimals > 0)
        text += wxString::Format(".%03lld", milliseconds % 1000).Left(static_cast<std::size_t>(decimals) + 1);
    return text;
}

wxString positionReadout(const eLogView& view)
{
    if (view.hasSelection())
        return readout("S= ", view.selectionStart());
    const std::optional<double> cursor = view.cursor();
    return cursor ? readout("C= ", *cursor) : wxString("C= --");
}

wxString lengthReadout(const eLogView& view)
{
    return view.hasSelection() ? readout("L= ", view.selectionEnd() - view.selectionStart()) : wxString();
}

std::vector<eTimeGridLine> timeGridLines(const eLogView& view)
{
    const double zoom = view.pixelsPerFrame();
    // Zoomed out, the seconds between lines grow as the zoom shrinks, to 2.5 s at 0.1 pixels a
    // frame, which keeps the lines equally far apart on the screen.
    const double seconds = zoom > kTenthsZoom ? 1.0 / kLinesPerStrongLine : std::max(kDensestGridZoom / zoom, 1.0);
    const double frames = seconds * eLogFrame::kPerSecond;

    std::vector<eTimeGridLine> lines;
    // Lines are numbered from the start of the log, not of the view, so that the same ones stay
    // strong while scrolling. Each place is multiplied out rather than summed up, so that no
    // rounding error builds up.
    for (auto line = static_cast<int>(std::ceil(view.firstFrame() / frames));; ++line) {
        const int x = pixelOf(view, line * frames);
        if (x >= view.width())
            return lines;
        lines.push_back({x, line % kLinesPerStrongLine == 0});
    }
}

std::vector<eTimePlace> timePlaces(const eLogView& view, const eFrameStore& store, bool timeOfDay)
{
    const int step = secondsBetweenLabels(view.pixelsPerFrame()) * eLogFrame::kPerSecond;
    std::vector<eTimePlace> places;
    // Rounds the first frame up to a multiple of the step: 130 with a step of 100 gives 200. The
    // labels end with the stored frames, because a time of day has to be read from the frame
    // itself.
    for (int frame = (view.firstFrame() + step - 1) / step * step;
         frame < view.storedFrames() && view.xOf(frame) < view.width(); frame += step) {
        const double seconds = timeOfDay ? store[static_cast<std::size_t>(frame)].timeOfDay
                                         : static_cast<double>(frame) / eLogFrame::kPerSecond;
        places.push_back({pixelOf(view, frame), seconds});
    }
    return places;
}

std::vector<eTimeLabel> timeLabels(const eLogView& view, const eFrameStore& store, bool timeOfDay)
{
    std::vector<eTimeLabel> labels;
    for (const eTimePlace& place : timePlaces(view, store, timeOfDay))
        labels.push_back({place.x, formatLogTime(place.seconds)});
    return labels;
}

bool eMarkerRuns::update(const eFrameStore& store, std::size_t maxFrames)
{
    // A frame's last byte, which is no channel, so that a rewrite of a channel keeps the runs.
    constexpr eByteRange kMarker{static_cast<int>(eLogFrame::kPayloadSize) - 1, 1};
    // The runs are kept only while the store is the same one and confirms the marker bytes since
    // the lineage and revision noted last; otherwise they start again from frame 0.
    if (m_store != &store || !store.keepsBytes(kMarker, m_lineage, m_revision)) {
        *this = {};
        m_store = &store;
        m_lineage = store.lineage();
    }
    m_revision = store.revision();
    const int settled = std::max(static_cast<int>(store.size()) - 1, 0);
    const auto left = static_cast<std::size_t>(std::max(settled - m_end, 0));
    m_isComplete = left <= maxFrames;
    store.forEachRun(
        static_cast<std::size_t>(m_end), std::min(left, maxFrames), [&](std::span<const eLogFrame> frames) {
            for (const eLogFrame& frame : frames) {
                const std::uint8_t marker = frame.payload.back();
                // A run grows only if it ended on the frame just before, so a frame with marker 0
                // splits it: settled markers 0, 3, 3, 0, 3 give the runs 1 to 2 and 4 to 4. As
                // m_end outlives the call, a run can go on from one update to the next.
                if (marker != 0 && !m_runs.empty() && m_runs.back().last == m_end - 1 && m_runs.back().marker == marker)
                    m_runs.back().last = m_end;
                else if (marker != 0)
                    m_runs.push_back({m_end, m_end, marker});
                ++m_end;
            }
        });
    return m_isComplete;
}

std::vector<int> markerDots(const eLogView& view, const eFrameStore& store, eMarkerRuns& runs, std::size_t maxFrames)
{
    runs.update(store, maxFrames);
    std::vector<int> dots;
    std::uint8_t lastMarker = 0;
    // Only the first frame of a run in view can set a new marker.
    const auto mark = [&](int frame, std::uint8_t marker) {
        // Frames with marker 0 are not passed in, so a marker that returns after a gap still
        // equals the last one and gets no second dot.
        if (marker == lastMarker)
            return;
        lastMarker = marker;
        if (const int x = pixelOf(view, frame); dots.empty() || dots.back() != x)
            dots.push_back(x);
    };
    const auto& list = runs.runs();
    // The runs are in order and do not overlap, so a search by last frame finds the first one that
    // reaches into the view. If it began earlier, its dot goes to the view's first frame.
    for (auto run = std::ranges::lower_bound(list, view.firstFrame(), {}, &eMarkerRuns::eRun::last);
         run != list.end() && run->first <= view.viewEndFrame(); ++run)
        mark(std::max(run->first, view.firstFrame()), run->marker);
    // Frames that the runs do not cover are read one by one; once the runs are complete, these
    // start at the newest frame.
    const int unread = std::max(view.firstFrame(), runs.end());
    if (!runs.isComplete() && static_cast<std::size_t>(std::max(view.viewEndFrame() - unread, 0)) > maxFrames)
        return dots;
    for (int frame = unread; frame <= view.viewEndFrame(); ++frame) {
        if (const std::uint8_t marker = store[static_cast<std::size_t>(frame)].payload.back(); marker != 0)
            mark(frame, marker);
    }
    return dots;
}
