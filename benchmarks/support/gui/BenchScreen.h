#pragma once

#include "support/gui/Display.h"

struct eBenchScreen {
    eScreenSize size;
    /// With a window manager on it, which frames and places the windows as on a tuner's desktop.
    bool isManaged = false;
};

/// Of this benchmark program: main() makes the display once every file has chosen, at namespace scope.
extern eBenchScreen g_benchScreen;

/// At namespace scope in a benchmark file, chooses its program's screen.
struct eOnScreen {
    explicit eOnScreen(eBenchScreen screen) { g_benchScreen = screen; }
};

/// Where a tuner sweeps: a full HD screen under a window manager, on which the log graph is wider than on the tests'.
inline constexpr eBenchScreen kTunersScreen{{1920, 1080}, true};
