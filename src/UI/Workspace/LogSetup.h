#pragma once

#include "Application/Desktops/LogPages.h"

#include <vector>

class eChildrenManager;
struct eDesktopState;

/// A second base for the document windows that show the shared log pages.
class eLogPageListener {
public:
    /// Brings a state block that is stored for some desktop in step with the change.
    virtual void adjustStoredState(eDesktopState& state, const eLogPageChange& change) const = 0;
    /// `isSource`: the change came from this window, whose tab strip shows it already.
    virtual void logPagesChanged(const eLogPageChange& change, bool isSource) = 0;

protected:
    ~eLogPageListener() = default;
};

/// The log graph pages and the custom log groups that all windows share; both are stored with the desktops.
class eLogSetup {
public:
    explicit eLogSetup(eChildrenManager& windows) : m_windows(windows) {}

    /// The channel slots are written directly; pages change through the four functions below, which tell the
    /// registered windows and their stored states.
    eLogPages& pages() { return m_pages; }
    const eLogPages& pages() const { return m_pages; }
    void addPage(const wxString& name, const eLogPageListener* source);
    void removePage(int index, const eLogPageListener* source);
    void movePage(int from, int to, const eLogPageListener* source);
    void renamePage(int index, const wxString& name, const eLogPageListener* source);

    /// Groups count from 0 here.
    const std::vector<int>& customGroup(int group) const { return m_userLogGroups.at(group); }
    const eUserLogGroups& customGroups() const { return m_userLogGroups; }
    /// Also refreshes the group's window.
    void setCustomGroup(int group, std::vector<int> channels);

    /// Without telling anyone: the windows that show them are made afresh.
    void replace(const eLogPages& pages, const eUserLogGroups& groups);
    void reset() { replace({}, defaultUserLogGroups()); }

private:
    void announce(const eLogPageChange& change, const eLogPageListener* source);

    eChildrenManager& m_windows;
    eLogPages m_pages;
    eUserLogGroups m_userLogGroups = defaultUserLogGroups();
};
