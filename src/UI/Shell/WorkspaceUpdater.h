#pragma once

#include "Application/Checks/SafetyNotices.h"
#include "Application/WorkspaceEvents.h"

#include <vector>

/// Passes what logic announces on to the windows, in the order they need it, for as long as it lives.
class eWorkspaceUpdater {
public:
    eWorkspaceUpdater();
    eWorkspaceUpdater(const eWorkspaceUpdater&) = delete;
    eWorkspaceUpdater& operator=(const eWorkspaceUpdater&) = delete;

    /// Restores the desktops. From now on they are put away and brought back around every change of definitions.
    void openDesktops();

private:
    void modelChanged(const eModelChange& change);
    void definitionsWillChange();
    void definitionsChanged();

    eSafetyWatch m_safety;
    bool m_hasDesktops = false;
    std::vector<eSubscription> m_subscriptions;
};
