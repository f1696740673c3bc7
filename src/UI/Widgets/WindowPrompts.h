#pragma once

#include "Common/UserPrompts.h"

#include <wx/dialog.h>

/// The modal dialog that is in front, or null.
wxDialog* frontModalDialog();

/// The parent for a new dialog: the modal dialog in front, else the main window if it is shown, else null.
wxWindow* dialogParent();

/// Reaches the user through dialogs, for as long as it lives.
class eWindowPrompts : public eUserPrompts {
public:
    eWindowPrompts();
    ~eWindowPrompts() override;
    eWindowPrompts(const eWindowPrompts&) = delete;
    eWindowPrompts& operator=(const eWindowPrompts&) = delete;

    eAnswer showMessage(const eMessage& message) override;
    void showErrorWindow(const wxString& text, const wxString& title) override;
    std::optional<wxString> askText(const eTextRequest& request) override;
    std::optional<wxString> askFile(const eFileRequest& request) override;
    std::unique_ptr<eProgress> startProgress(const wxString& title, const wxString& text, bool canCancel) override;
    void exitProgram(int exitCode) override;

private:
    eUserPrompts* m_previous;
};
