/*
 * Walks back over the last seconds of stored frames, up to the log cursor or the newest frame, and
 * joins neighbouring operating points into segments that fade at the old end.
 */
#include "Application/Tables/LiveTrail.h"

#include "Application/Definitions/LogMap.h"
#include "Application/EcuLink.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/Table3DCfg.h"

namespace {

constexpr int kMaxTrailSeconds = 10;
constexpr int kTrailFramesPerSecond = 25;

} // namespace

std::vector<eTrailSegment> liveTrail(const eTable3DCfg& view)
{
    if (!g_appConfig.isEnabled(eOption::Table3dHistoryLinesVisible) || view.rowCount() < 2 || view.columnCount() < 2)
        return {};
    // Signed, so that an empty store gives an end of -1 instead of wrapping.
    const int stored = static_cast<int>(g_frameStore.size());
    const int end = isShowingLogCursor() ? g_logMap.currentFrameIndex : stored - 1;
    // A log from a file does not take in the live frames, so its end is not where the engine is.
    const bool isLive =
        ecuLink().isConnected() && !g_frameStore.empty() && liveFrame().stamp() == g_frameStore.newest().stamp();
    if (end >= stored || (!isShowingLogCursor() && !isLive))
        return {};

    const int seconds = std::clamp(g_appConfig.getOption(eOption::Table3dHistoryLineTime), 0, kMaxTrailSeconds);
    const eAxisScale xScale(view, eAxis::X);
    const eAxisScale yScale(view, eAxis::Y);
    std::vector<eTrailSegment> trail;
    // No position yet, so the first frame only starts the trail.
    eOperatingPoint previous{eTable3DCfg::kNoPosition, eTable3DCfg::kNoPosition};
    for (int index = std::max(end - seconds * kTrailFramesPerSecond, 0); index <= end; ++index) {
        const eLogFrame& frame = g_frameStore[static_cast<std::size_t>(index)];
        const eOperatingPoint point{xScale.position(&frame), yScale.position(&frame)};
        // Half a frame extra keeps the fade between its limits: over 3 seconds, a segment ending
        // 74 frames back is 2.98 seconds old and gets 0.02.
        const float age = (static_cast<float>(end - index) + 0.5F) / kTrailFramesPerSecond;
        if (std::min({previous.x, previous.y, point.x, point.y}) >= 0)
            trail.push_back({previous, point, std::clamp(static_cast<float>(seconds) - age, 0.0F, 1.0F)});
        // Stored even without a valid position, so that the trail breaks there rather than
        // bridging the gap.
        previous = point;
    }
    return trail;
}
