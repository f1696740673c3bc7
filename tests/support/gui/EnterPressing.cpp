#include "support/gui/EnterPressing.h"

#include "UI/Widgets/FileChooser.h"
#include "support/gui/Input.h"
#include "support/gui/Waiting.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

eEnterPressing::eEnterPressing(eScriptedUser& user) : m_user(user)
{
    // Registered after the scripted user, so asked first.
    Register();
    replaceFileDialog([](const eFileRequest&) -> std::optional<eChosenFile> { return {}; });
}

eEnterPressing::~eEnterPressing()
{
    *m_alive = false;
    replaceFileDialog({});
}

int eEnterPressing::Enter(wxDialog* dialog)
{
    if (const auto* message = dynamic_cast<wxMessageDialog*>(dialog))
        return message->GetMessageDialogStyle() & wxYES_NO ? wxID_NO : wxID_CANCEL;
    if (m_isBusy)
        return wxID_CANCEL;
    m_isBusy = true;
    m_user.willHandle([this, alive = m_alive](wxDialog& shown) {
        if (!*alive)
            return;
        pressEnterIn(shown);
        m_isBusy = false;
    });
    return wxID_NONE;
}

void eEnterPressing::pressEnterIn(wxDialog& shown)
{
    const wxWeakRef<wxDialog> dialog(&shown);
    const std::string title = shown.GetTitle().utf8_string();
    tried.push_back(title);
    activate(shown);
    settle();
    auto* button = dynamic_cast<wxButton*>(shown.GetDefaultItem());
    if (!button || !button->IsShownOnScreen()) {
        faults += title + ": no default button\n";
        shown.EndModal(wxID_CANCEL);
        return;
    }
    // One that waits for a choice may be disabled; Enter then has nothing to confirm yet.
    if (!button->IsEnabled()) {
        shown.EndModal(wxID_CANCEL);
        return;
    }
    const wxString label = button->GetLabel();
    auto pressed = std::make_shared<bool>(false);
    button->Bind(wxEVT_BUTTON, [pressed](wxCommandEvent& event) {
        *pressed = true;
        event.Skip();
    });
    // A multi-line field keeps Enter for a new line.
    const auto* field = dynamic_cast<const wxTextCtrl*>(wxWindow::FindFocus());
    press(field && field->IsMultiLine() ? "Ctrl+Enter" : "Enter");
    const bool closed = waitUntil([&] { return !dialog || !dialog->IsModal(); }, std::chrono::seconds(2));
    if (!*pressed && !(closed && dialog && dialog->GetReturnCode() == button->GetId()))
        faults += title + ": Enter did not press \"" + label.utf8_string() + "\"\n";
    // A default that starts something, or refuses, leaves the dialog open: closing it must end what it started.
    if (!closed && dialog)
        dialog->Close();
    if (dialog && dialog->IsModal())
        dialog->EndModal(wxID_CANCEL);
}
