#pragma once

#include "Application/Desktops/LogPages.h"
#include "Common/Notifier.h"

#include <functional>
#include <vector>

class eChildFrame;
class eChildrenManager;
struct eDesktopState;

/// What a document window that shows the shared log pages does when they change.
struct eLogPageFollower {
    /// Brings a state block that is stored for some desktop in step with the change.
    std::function<void(eDesktopState& state, const eLogPageChange& change)> adjustStoredState;
    /// `isSource`: the change came from this window, whose tab strip shows it already.
    std::function<void(const eLogPageChange& change, bool isSource)> pagesChanged;
};

/// The log graph pages and the custom log groups that all windows share; both are stored with the desktops.
class eLogSetup {
public:
    explicit eLogSetup(eChildrenManager& windows) : m_windows(windows) {}

    /// The channel slots are written directly; pages change through the four functions below, which tell the
    /// registered windows and their stored states.
    eLogPages& pages() { return m_pages; }
    const eLogPages& pages() const { return m_pages; }
    void addPage(const wxString& name, const eChildFrame* source);
    void removePage(int index, const eChildFrame* source);
    void movePage(int from, int to, const eChildFrame* source);
    void renamePage(int index, const wxString& name, const eChildFrame* source);

    /// The window hears of each change of the pages while the subscription lives, once it is registered.
    [[nodiscard]] eSubscription follow(const eChildFrame& window, eLogPageFollower follower);

    /// Groups count from 0 here.
    const std::vector<int>& customGroup(int group) const { return m_userLogGroups.at(group); }
    const eUserLogGroups& customGroups() const { return m_userLogGroups; }
    /// Also refreshes the group's window.
    void setCustomGroup(int group, std::vector<int> channels);

    /// Without telling anyone: the windows that show them are made afresh.
    void replace(const eLogPages& pages, const eUserLogGroups& groups);
    void reset() { replace({}, defaultUserLogGroups()); }

private:
    void announce(const eLogPageChange& change, const eChildFrame* source);

    enum class eEvent { PagesChanged };

    eChildrenManager& m_windows;
    eNotifier<eEvent, eLogPageChange, const eChildFrame*> m_changes;
    eLogPages m_pages;
    eUserLogGroups m_userLogGroups = defaultUserLogGroups();
};
