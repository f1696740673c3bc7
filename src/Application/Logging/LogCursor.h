#pragma once

#include "Application/Logging/LogFrame.h"

#include <optional>

// Where the user points in the log. The log graphs write these, and `g_logMap.currentFrameIndex`; others only read.

/// The ends of the selection as stored frames, in either order; equal when there is none. They may lie past the store.
extern int g_logMarkerAFrame;
extern int g_logMarkerBFrame;
/// The frame at the log cursor's time; 0 when there is no cursor.
extern int g_logCursorTimeFrame;
extern bool g_logGraphHasMouse;

/// The frame that live displays show: the one under the log graph's mouse, else `liveFrame`. All zero without a log.
const eLogFrame& displayedFrame();
/// The ECU's newest frame while live data run, which a log opened from a file does not take in; else the log's newest.
const eLogFrame& liveFrame();
/// Whether there is a frame to display, live or stored.
bool hasDisplayedFrame();
/// The link sets it with every batch of live frames, and empties it when live data end.
void setLiveFrame(const std::optional<eLogFrame>& frame);
/// Whether `displayedFrame` is the one under the mouse.
bool isShowingLogCursor();

void clearLogCursor();
void clearLogSelection();
