#pragma once

#include "Application/Desktops/DesktopState.h"
#include "Common/Geometry.h"

#include <optional>
#include <vector>

/// One window on one desktop.
struct eDesktopEntry {
    int desktop = 0;
    eRect rect;
    eDesktopState state;
    /// Set while the window is maximised there. The file keeps it as the rectangle, marked "maximized".
    std::optional<eRect> restoreRect;

    bool operator==(const eDesktopEntry&) const = default;
};

/// The desktops that one window is on, at most one entry for each.
class eDesktopEntries {
public:
    int count() const { return static_cast<int>(m_entries.size()); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    eDesktopEntry* find(int desktop);
    bool contains(int desktop) const;
    /// Does nothing when the entry's desktop has one already.
    void add(const eDesktopEntry& entry);
    void remove(int desktop);

    void desktopMoved(int from, int to);
    void desktopDeleted(int desktop);

    bool operator==(const eDesktopEntries&) const = default;

private:
    std::vector<eDesktopEntry> m_entries;
};
