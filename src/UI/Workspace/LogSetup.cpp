/*
 * Edits the shared log pages and passes each successful edit on to the windows that follow them.
 * The edit is made first, then announced with the page's index and the new count. A follower first
 * brings its window's stored desktop states in step, then its live view, and learns whether its
 * own window was the source.
 */
#include "UI/Workspace/LogSetup.h"

#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"

#include <utility>

void eLogSetup::addPage(const wxString& name, const eChildFrame* source)
{
    // Taken before the append, when the count is the new page's index: with 3 pages it is 3, and
    // the count announced is 4.
    const int index = m_pages.count();
    if (m_pages.append(name))
        announce({eLogPageChange::eKind::Added, index, index, m_pages.count()}, source);
}

void eLogSetup::removePage(int index, const eChildFrame* source)
{
    if (m_pages.remove(index))
        announce({eLogPageChange::eKind::Removed, index, index, m_pages.count()}, source);
}

void eLogSetup::movePage(int from, int to, const eChildFrame* source)
{
    if (m_pages.move(from, to))
        announce({eLogPageChange::eKind::Moved, from, to, m_pages.count()}, source);
}

void eLogSetup::renamePage(int index, const wxString& name, const eChildFrame* source)
{
    if (!m_pages.contains(index))
        return;
    m_pages[index].name = name;
    announce({eLogPageChange::eKind::Renamed, index, index, m_pages.count()}, source);
}

eSubscription eLogSetup::follow(const eChildFrame& window, eLogPageFollower follower)
{
    return m_changes.subscribe(eEvent::PagesChanged, [this, &window, follower = std::move(follower)](
                                                         const eLogPageChange& change, const eChildFrame* source) {
        // Null while the window is not registered, so a change made before then passes it by.
        eDesktopEntries* entries = m_windows.desktopEntriesOf(&window);
        if (!entries)
            return;
        for (eDesktopEntry& entry : *entries)
            follower.adjustStoredState(entry.state, change);
        follower.pagesChanged(change, &window == source);
    });
}

void eLogSetup::announce(const eLogPageChange& change, const eChildFrame* source)
{
    m_changes.publish(eEvent::PagesChanged, change, source);
}

void eLogSetup::setCustomGroup(int group, std::vector<int> channels)
{
    // Stored whether or not the group's window is found. Window ids count from 1, so group 0 looks
    // for the window of group 1.
    m_userLogGroups.at(group) = std::move(channels);
    if (eChildFrame* window =
            m_windows.findChild(eWindowKind::LogGroup, eWindowId::userLogGroup(group + 1).secondName)) {
        window->setNeedsRefresh(true);
        window->publish(eWindowChange::Data);
    }
}

void eLogSetup::replace(const eLogPages& pages, const eUserLogGroups& groups)
{
    m_pages = pages;
    m_userLogGroups = groups;
}
