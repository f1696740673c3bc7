#pragma once

#include "Application/Logging/LogFrame.h"

// Where the user points in the log. The log graphs write these, and `g_logMap.currentFrameIndex`; others only read.

/// The ends of the selection as stored frames, in either order; equal when there is none. They may lie past the store.
extern int g_logMarkerAFrame;
extern int g_logMarkerBFrame;
/// The frame at the log cursor's time; 0 when there is no cursor.
extern int g_logCursorTimeFrame;
extern bool g_logGraphHasMouse;

/// The frame that live displays show: the one under the log graph's mouse, else the newest. All zero without a log.
const eLogFrame& displayedFrame();
/// Whether `displayedFrame` is the one under the mouse.
bool isShowingLogCursor();

void clearLogCursor();
void clearLogSelection();
