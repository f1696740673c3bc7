#pragma once

#include "Application/Help/HelpDeadItems.h"
#include "Application/Help/HelpOutline.h"

#include <wx/dialog.h>

class eHelpMarkupText;
class eHelpOutlineTree;
class wxCheckListBox;

/// Lets the author move text out of dead items into current ones, and delete the dead. Only a confirmed OK writes.
class eHelpDeadItemsOverview : public wxDialog {
public:
    eHelpDeadItemsOverview(wxWindow* parent, const std::vector<eDeadHelpItem>& dead);

private:
    void OnMove(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    wxSizer* createDeadColumn();
    wxSizer* createCurrentColumn();
    void addLabelled(wxSizer& column, const wxString& label, wxWindow* control);
    void setAllChecked(bool checked);

    /// One for each row of the list.
    std::vector<eDeadHelpItem> m_listed;
    /// These go without being asked about one by one.
    std::vector<eDeadHelpItem> m_unedited;
    eHelpOutline m_outline;
    std::optional<int> m_entry;
    wxCheckListBox* m_deadList = nullptr;
    eHelpMarkupText* m_deadContent = nullptr;
    eHelpOutlineTree* m_tree = nullptr;
    eHelpMarkupText* m_content = nullptr;
};
