#pragma once

#include "Common/Geometry.h"

#include <cstdint>

/// The panes of a two-axis table's window. The numbers are stored in the desktops file.
enum class eViewMode : std::int32_t { GridOnly, SurfaceOnly, SideBySide, Stacked };

/// The room below a table window's toolbar, and how it is divided.
struct eTableWindowSize {
    eSize body;
    eSize minimum;
    int sash = 0;
};

/// `cell` is the grid's preferred cell size.
eTableWindowSize curveWindowSize(int columns, eSize cell, double displayScale);
/// With `square`, the rows of a wide table grow up to twice their height.
eTableWindowSize surfaceWindowSize(int columns, int rows, eSize cell, bool square, eViewMode mode);

/// The body after a change of mode, in which every pane keeps its size.
eSize bodyAfterSwitch(eSize body, eViewMode from, eViewMode to);
