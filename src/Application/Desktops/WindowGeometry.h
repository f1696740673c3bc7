#pragma once

#include "Common/Geometry.h"

#include <optional>
#include <span>
#include <vector>

/// The first spot in `area` that no window covers, else the least covered one.
ePoint findFreeArea(eSize area, std::span<const eRect> windows, eSize size);

/// Where a moved window comes to rest: on a neighbour's edge within `distance`, and not above or left of the area.
ePoint snapToNeighbours(const eRect& moving, std::span<const eRect> neighbours, int distance);

/// The window moved just so far that some of its caption can be grabbed inside `area`.
eRect keepCaptionReachable(const eRect& window, eSize area);
/// Moved, and shrunk where larger, to lie whole inside the area.
eRect keepInside(const eRect& window, eSize area);

/// A window of a template drawn for `design`, on a desktop of another size. It keeps its shape where it can, and what
/// touched the bottom edge takes up the rest. Nothing changes when either size is too small to be meant.
eRect fitToDesktop(const eRect& window, eSize design, eSize area);
/// Widens each window that is narrower than its `wholeWidths` entry, at the cost of the windows that touch it on the
/// left, or else on the right, none of which becomes narrower than its own entry or `leastWidth`.
void makeRoom(std::span<eRect> windows, std::span<const int> wholeWidths, int leastWidth);
/// Large enough to be a desktop that a layout was drawn for.
bool isDesktopSize(eSize size);

enum class eTiling { SideBySide, Stacked };

/// What tiling knows of a window; sizes are those of the whole window.
struct eTileNeeds {
    eSize least;  ///< less cuts off what the window is for
    eSize wanted; ///< less cuts some of what it shows, such as a column
    eSize ample;  ///< the room in which it shows well what it is for; more is welcome still
    eSize frame;  ///< what lies around the body, for a window that keeps its body square
    bool keepsSquare = false;
};

/// A rectangle for each window, in order, that together fill the area without overlapping, in rows. Each is at least
/// the window's least size where some layout gives that, and then its wanted size where one gives that; among those,
/// the layout that leaves least room empty beside square windows and least short of the ample sizes is taken, and of
/// equals the squarest grid of even rows (one row for up to three windows). Where no layout gives every least size,
/// the one that falls least short: tiles never overlap, so some are below their least.
std::vector<eRect> tileArea(eSize area, std::span<const eTileNeeds> windows, eTiling tiling);
/// Windows that need no more than their least size.
std::vector<eRect> tileArea(eSize area, std::span<const eSize> least, eTiling tiling);

enum class eDirection { Right, Down, Left, Up };

/// The index of the window that lies nearest to `source` in that direction.
std::optional<size_t> findNeighbour(const eRect& source, std::span<const eRect> windows, eDirection direction);
