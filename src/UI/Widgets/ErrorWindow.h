#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

/// Shows a text that is too long for a message box. Logic reaches it through `eUserPrompts::showErrorWindow`.
class eErrorWindow : public wxDialog {
public:
    eErrorWindow(wxWindow* parent, const wxString& title, const wxString& text = {});

    void setText(const wxString& text);

private:
    wxTextCtrl* m_messageText;
};
