/*
 * Picks the frame that displays show from global state, read afresh at each call: the cursor's
 * frame if the store holds it, else the live frame, else the store's newest.
 */
#include "Application/Logging/LogCursor.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FrameStore.h"

int g_logMarkerAFrame = 0;
int g_logMarkerBFrame = 0;
int g_logCursorTimeFrame = 0;
bool g_logGraphHasMouse = false;

namespace {

std::optional<eLogFrame> g_liveFrame;

} // namespace

const eLogFrame& displayedFrame()
{
    return isShowingLogCursor() ? g_frameStore[static_cast<std::size_t>(g_logMap.currentFrameIndex)] : liveFrame();
}

const eLogFrame& liveFrame()
{
    // In an empty store `newest` wraps its index past the end and so gives the all-zero frame.
    return g_liveFrame ? *g_liveFrame : g_frameStore.newest();
}

bool hasDisplayedFrame()
{
    return g_liveFrame || !g_frameStore.empty();
}

void setLiveFrame(const std::optional<eLogFrame>& frame)
{
    g_liveFrame = frame;
}

bool isShowingLogCursor()
{
    const int frame = g_logMap.currentFrameIndex;
    return frame >= 0 && static_cast<std::size_t>(frame) < g_frameStore.size();
}

void clearLogCursor()
{
    g_logMap.currentFrameIndex = -1;
    g_logCursorTimeFrame = 0;
}

void clearLogSelection()
{
    g_logMarkerAFrame = 0;
    g_logMarkerBFrame = 0;
}
