#pragma once

#include "Common/Notifier.h"
#include "UI/Workspace/TreeControl.h"

#include <wx/timer.h>

#include <utility>
#include <vector>

/// The project tree: everything the user can open. The windows themselves come from `g_windowRegistry`.
class eMainTreeView : public eTreeControl {
public:
    explicit eMainTreeView(wxWindow* parent);
    ~eMainTreeView() override;

    /// Lists the definitions in use, unfiltered and collapsed.
    void rebuildProjectTree();
    /// Lets go of the definitions until the next rebuild.
    void clear();
    /// While withheld, only "Log" and "Gauges" are listed.
    void setConfigurationWithheld(bool withheld);
    void applySearchFilter(const wxString& text);
    /// Shows the current names of the user functions.
    void refreshLabels();

    /// Null unless an item of the configuration is selected.
    const eTreeNode* selectedNode() const;
    /// Whether the selection has changed since the last call.
    bool takeSelectionChanged() { return std::exchange(m_selectionChanged, false); }
    void showSelectionHelp() const;

    /// Hears of an item once the selection has rested on it for a moment.
    std::function<void(const eTreeHelpRef&)> onShowHelp;
    /// What the tree follows, for as long as it is there.
    std::vector<eSubscription> subscriptions;

private:
    void selectionChanged() override;
    void openTreeItemWindow(int entry) override;
    void showItemMenu(int entry, wxPoint position) override;

    void OnCharHook(wxKeyEvent& event);
    void setIndex(eTreeIndex index);
    void openAllChildWindows(int entry);
    void closeAllChildWindows(int entry) const;
    wxString topItemName(int entry) const;

    wxTimer m_helpDelay;
    /// The link can have the tree rebuilt while a menu or a dialog is open; entries from before are then void.
    unsigned m_buildCount = 0;
    bool m_configurationWithheld = false;
    bool m_selectionChanged = false;
};

/// Null while there is no main window.
extern eMainTreeView* g_projectTree;

/// Puts the project tree into the main window and keeps it up to date.
void installProjectTreeFeature();
