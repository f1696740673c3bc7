#pragma once

#include "Application/Checks/SafetyNotices.h"
#include "Application/WorkspaceListener.h"

/// Passes what logic announces on to the windows, for as long as it lives.
class eWorkspaceUpdater : public eWorkspaceListener {
public:
    eWorkspaceUpdater();
    ~eWorkspaceUpdater() override;
    eWorkspaceUpdater(const eWorkspaceUpdater&) = delete;
    eWorkspaceUpdater& operator=(const eWorkspaceUpdater&) = delete;

    /// Restores the desktops. From now on they are put away and brought back around every change of definitions.
    void openDesktops();

    void modelChanged(const eModelChange& change) override;
    void titleChanged() override;
    void undoStateChanged() override;
    void treeLabelsChanged() override;
    void definitionsWillChange() override;
    void definitionsChanged() override;

private:
    eWorkspaceListener* m_previous;
    eSafetyWatch m_safety;
    bool m_hasDesktops = false;
};
