#pragma once

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

/// Edits the project's comment, and counts its characters.
class eUserComment : public wxDialog {
public:
    eUserComment(wxWindow* parent, const wxString& comment);

    wxString text() const;

private:
    void limitAndCount();

    wxStaticText* m_counter;
    wxTextCtrl* m_field;
    wxString m_previous;
};
