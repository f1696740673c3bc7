#pragma once

#include "Application/Desktops/LogPages.h"

/// Replaces the log by so many frames of a car that pulls through its gears, laid out by `g_logMap`.
void recordSampleDrive(int frames);

/// Fills all the page's slots with channels that move in that drive.
void showSampleChannels(eLogPage& page);
