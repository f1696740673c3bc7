#pragma once

#include "Application/Projects/BaseMaps.h"

#include <wx/dialog.h>

class wxButton;
class wxListBox;
class wxTextCtrl;

/// Offers starter projects, each with its description.
class eBaseMapLoader : public wxDialog {
public:
    explicit eBaseMapLoader(wxWindow* parent);

    /// Adds the projects of a folder, and selects the first line.
    void scanFolder(const wxString& folder);

    /// Empty unless the dialog has ended with OK.
    const wxString& getChosenPath() const { return m_chosenPath; }

private:
    void OnSelect(wxCommandEvent& event);
    void OnLoad(wxCommandEvent& event);

    void layOut();
    void showSelection();

    wxListBox* m_list;
    wxTextCtrl* m_descriptionBox;
    wxButton* m_loadButton;
    std::vector<eBaseMap> m_entries;
    wxString m_chosenPath;
};
