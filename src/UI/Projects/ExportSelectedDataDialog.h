#pragma once

#include "Application/Projects/SelectionTree.h"

#include <wx/dialog.h>
#include <wx/treectrl.h>

/// Lets the user check the variables, tables and functions to export or to import.
class eExportSelectedDataDialog : public wxDialog {
public:
    eExportSelectedDataDialog(wxWindow* parent, const wxString& title, const wxString& message, eSelectionTree items);

    /// Checks exactly these, and scrolls to the first.
    void preselect(const eDataSelection& selection);
    /// Not empty once the dialog has ended with OK.
    eDataSelection selection() const { return m_items.selection(); }

private:
    void OnKey(wxTreeEvent& event);
    void OnOK(wxCommandEvent& event);

    void fillTree();
    void layOut(const wxString& message);
    void toggle(const wxTreeItemId& row);
    void showStates();

    eSelectionTree m_items;
    wxTreeCtrl* m_tree;
    /// In the order of the items.
    std::vector<wxTreeItemId> m_rows;
};
