#pragma once

#include "Application/Settings/KeyMap.h"

#include <wx/dialog.h>

class wxListView;
class wxStaticText;

/// Edits a copy of the key map. OK puts it in force and saves the settings.
class eKeysWizard : public wxDialog {
public:
    explicit eKeysWizard(wxWindow* parent);

    bool TransferDataFromWindow() override;

private:
    void OnCharHook(wxKeyEvent& event);

    wxSizer* createButtons();
    void setListening(bool listening);
    void assign(eKeyStroke key);
    void showBindings();
    wxString explanation() const;

    eKeyMap m_keys = g_keyMap;
    wxListView* m_list;
    wxStaticText* m_explanation;
    /// The next key that is pressed becomes that of the selected function.
    bool m_isListening = false;
};
