#pragma once

#include "Common/Geometry.h"

#include <optional>
#include <span>

/// The first spot in `area` that no window covers, else the least covered one.
ePoint findFreeArea(eSize area, std::span<const eRect> windows, eSize size);

/// Where a moved window comes to rest: on a neighbour's edge within `distance`, and not above or left of the area.
ePoint snapToNeighbours(const eRect& moving, std::span<const eRect> neighbours, int distance);

/// The nearest position at which some of the window's caption can still be grabbed inside `area`.
ePoint keepCaptionReachable(const eRect& window, eSize area);

enum class eDirection { Right, Down, Left, Up };

/// The index of the window that lies nearest to `source` in that direction.
std::optional<size_t> findNeighbour(const eRect& source, std::span<const eRect> windows, eDirection direction);
