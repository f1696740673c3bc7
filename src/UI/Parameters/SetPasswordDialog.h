#pragma once

#include <wx/dialog.h>

#include <optional>

class wxCheckBox;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

enum class ePasswordMode {
    Set,   ///< a new password, typed twice, and its comment, which OK writes to the ECU
    Enter, ///< the password of a locked ECU
};

/// The one dialog in which a password is typed. Storing the password is the caller's business.
class eSetPasswordDialog : public wxDialog {
public:
    /// `firstCharacter` is a key that the user has typed already; it takes the place of `password` in the first field.
    eSetPasswordDialog(wxWindow* parent, ePasswordMode mode, const wxString& password = {},
                       std::optional<wxUniChar> firstCharacter = {});

    wxString getResult() const;

private:
    wxSizer* createPasswordRows();
    wxSizer* createCommentRow();
    void showFields();
    void OnShowPassword(wxCommandEvent& event);
    void OnCommentText(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void writeComment() const;

    ePasswordMode m_mode;
    wxTextCtrl* m_masked = nullptr;
    wxTextCtrl* m_plain = nullptr;
    wxStaticText* m_confirmationLabel = nullptr;
    wxTextCtrl* m_confirmation = nullptr;
    wxCheckBox* m_showPassword = nullptr;
    wxTextCtrl* m_comment = nullptr;
};
