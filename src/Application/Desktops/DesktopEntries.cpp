/*
 * Keeps one window's entries by desktop number and renumbers them when desktops are moved or
 * deleted, so that each entry stays with its desktop.
 */
#include "Application/Desktops/DesktopEntries.h"

#include "Application/Desktops/Reorder.h"

eDesktopEntry* eDesktopEntries::find(int desktop)
{
    const auto entry = std::ranges::find(m_entries, desktop, &eDesktopEntry::desktop);
    return entry == m_entries.end() ? nullptr : &*entry;
}

bool eDesktopEntries::contains(int desktop) const
{
    return std::ranges::find(m_entries, desktop, &eDesktopEntry::desktop) != m_entries.end();
}

void eDesktopEntries::add(const eDesktopEntry& entry)
{
    if (!contains(entry.desktop))
        m_entries.push_back(entry);
}

void eDesktopEntries::remove(int desktop)
{
    std::erase_if(m_entries, [desktop](const eDesktopEntry& entry) { return entry.desktop == desktop; });
}

void eDesktopEntries::desktopMoved(int from, int to)
{
    for (eDesktopEntry& entry : m_entries)
        entry.desktop = indexAfterMove(entry.desktop, from, to);
}

void eDesktopEntries::desktopDeleted(int desktop)
{
    // The entry goes before the renumbering, or the next desktop's entry would take its number.
    // Deleting 2 from 1, 2, 4 leaves 1, 3.
    remove(desktop);
    for (eDesktopEntry& entry : m_entries)
        if (entry.desktop > desktop)
            --entry.desktop;
}
