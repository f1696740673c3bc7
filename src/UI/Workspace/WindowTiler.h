#pragma once

#include "Application/Desktops/WindowGeometry.h"

#include <vector>

class eChildFrame;
class eChildrenManager;

/// Lays the shown document windows out in the desktop area: side by side, over each other, or each new one where it
/// covers the least.
class eWindowTiler {
public:
    explicit eWindowTiler(const eChildrenManager& windows) : m_windows(windows) {}

    /// The topmost window takes the first tile.
    void tile(eTiling tiling) const;
    void placeInFreeArea(eChildFrame& child) const;
    /// Where the other shown windows lie.
    std::vector<eRect> rectsOfOthers(const eChildFrame& child) const;
    /// Keeps the maximised windows filling the desktop area.
    void fitMaximized() const;

private:
    const eChildrenManager& m_windows;
};
