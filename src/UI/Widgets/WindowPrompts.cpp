/*
 * Puts the program's questions and messages to the user as wxWidgets dialogs. An eWindowPrompts
 * installs itself when constructed and puts the previous prompts back when destroyed, so several
 * of them must be destroyed in reverse order. New dialogs take their parent from dialogParent,
 * which stacks them on the modal dialog already in front. Progress windows work differently: they
 * appear only when a task proves slow, and the task drives them by calling update.
 */
#include "UI/Widgets/WindowPrompts.h"

#include "Common/AppIdentity.h"
#include "Common/Texts.h"
#include "UI/Widgets/ErrorWindow.h"
#include "UI/Widgets/FileChooser.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

long styleOf(const eMessage& message)
{
    // Both tables are indexed by the enum values, so their entries must keep the order of the
    // enumerators.
    constexpr long kButtons[] = {wxOK, wxOK | wxCANCEL, wxYES_NO, wxYES_NO | wxCANCEL};
    constexpr long kIcons[] = {wxICON_NONE, wxICON_INFORMATION, wxICON_QUESTION, wxICON_WARNING, wxICON_ERROR};
    const long style = kButtons[static_cast<int>(message.buttons)] | kIcons[static_cast<int>(message.icon)];
    // Cancel as the default wins over No, but only where there is a Cancel button.
    if (message.defaultsToCancel && (style & wxCANCEL) != 0)
        return style | wxCANCEL_DEFAULT;
    if (!message.defaultsToNo || message.buttons == eButtons::Ok)
        return style;
    // In a box with OK and Cancel, Cancel stands in for No.
    return style | (message.buttons == eButtons::OkCancel ? wxCANCEL_DEFAULT : wxNO_DEFAULT);
}

wxString captionOrTitle(const wxString& caption)
{
    // The toolkit leaves its own default caption off the title bar, which would then be empty.
    return caption.empty() || caption == wxMessageBoxCaptionStr ? g_appTitle : caption;
}

// An empty label in the message asks for the usual one in the UI language.
wxString labelOr(const wxString& label, eText usual)
{
    return label.empty() ? getText(usual) : label;
}

/// A message box whose buttons are labelled in the UI language.
class LocalizedMessageDialog : public wxMessageDialog {
public:
    LocalizedMessageDialog(wxWindow* parent, const eMessage& message)
        : wxMessageDialog(parent, message.text, captionOrTitle(message.caption), styleOf(message))
    {
        const wxString cancel = getText(eText::Cancel);
        // The labels must go to the setter that fits the button set. For a lone OK the Cancel
        // label has no button to show on.
        if (message.buttons == eButtons::YesNo || message.buttons == eButtons::YesNoCancel)
            SetYesNoCancelLabels(labelOr(message.yesLabel, eText::Yes), labelOr(message.noLabel, eText::No), cancel);
        else
            SetOKCancelLabels(labelOr(message.okLabel, eText::Ok), cancel);
    }
};

// Short tasks never open a window: one that ends after 300 ms stays below the quiet period of 400
// ms. After that the dialog is touched at most once in 50 ms, so a task may call update as often
// as it likes.
class eProgressWindow : public eProgress {
public:
    eProgressWindow(wxString title, wxString text, bool canCancel)
        : m_title(std::move(title)), m_text(std::move(text)), m_canCancel(canCancel)
    {
    }

    bool update(double fraction) override
    {
        // A Cancel counts from the update right after it: a task that ends before the next one is due must not be
        // taken as finished.
        if (m_dialog && m_dialog->WasCancelled())
            m_goesOn = false;
        // Between two due times the last answer is repeated. After an update at 400 ms, a call at
        // 430 ms returns here and one at 450 ms goes on.
        if (m_clock.Time() < m_nextUpdate)
            return m_goesOn;
        m_nextUpdate = m_clock.Time() + kUpdateMilliseconds;
        // Created here and not in the constructor, so the parent is the dialog in front at this
        // moment.
        if (!m_dialog) {
            m_dialog = std::make_unique<wxProgressDialog>(m_title, m_text, kSteps, dialogParent(),
                                                          wxPD_APP_MODAL | (m_canCancel ? wxPD_CAN_ABORT : 0));
        }
        // At its maximum the dialog would wait to be closed.
        m_goesOn = m_dialog->Update(std::clamp(static_cast<int>(fraction * kSteps), 0, kSteps - 1)) && m_goesOn;
        return m_goesOn;
    }

private:
    // A fraction of 0.5 becomes step 500; 1.0 would be 1000 and is held at 999.
    static constexpr int kSteps = 1000;
    static constexpr long kQuietMilliseconds = 400;
    static constexpr long kUpdateMilliseconds = 50;

    wxString m_title;
    wxString m_text;
    bool m_canCancel;
    // Once false it stays false, since update combines each new answer with it.
    bool m_goesOn = true;
    // Runs from construction, so the quiet period counts from startProgress.
    wxStopWatch m_clock;
    long m_nextUpdate = kQuietMilliseconds;
    // Null until the first update that is due; destroying this object closes the dialog.
    std::unique_ptr<wxProgressDialog> m_dialog;
};

} // namespace

wxDialog* frontModalDialog()
{
    wxDialog* front = nullptr;
    // New windows are appended to the list, so the last modal dialog found is the one created
    // latest.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            front = dialog;
    }
    return front;
}

wxWindow* dialogParent()
{
    if (wxDialog* dialog = frontModalDialog())
        return dialog;
    wxWindow* top = wxTheApp->GetTopWindow();
    // With null the new dialog has no owner window.
    return top && top->IsShown() ? top : nullptr;
}

eWindowPrompts::eWindowPrompts() : m_previous(installUserPrompts(this)) {}

eWindowPrompts::~eWindowPrompts()
{
    // The previous prompts must still exist at this point.
    installUserPrompts(m_previous);
}

eAnswer eWindowPrompts::showMessage(const eMessage& message)
{
    LocalizedMessageDialog dialog(dialogParent(), message);
    switch (dialog.ShowModal()) {
    case wxID_OK:
        return eAnswer::Ok;
    case wxID_YES:
        return eAnswer::Yes;
    case wxID_NO:
        return eAnswer::No;
    // Cancel and closing the box both end here, and the message itself decides which answer that
    // means.
    default:
        return message.dismissal();
    }
}

void eWindowPrompts::showErrorWindow(const wxString& text, const wxString& title)
{
    eErrorWindow(dialogParent(), title, text).ShowModal();
}

std::optional<wxString> eWindowPrompts::askText(const eTextRequest& request)
{
    wxTextEntryDialog dialog(dialogParent(), request.prompt, captionOrTitle(request.caption), request.initial,
                             wxOK | wxCENTRE | (request.hasCancel ? wxCANCEL : 0));
    // The dialog creates its buttons with the toolkit's labels, so they are found by id and
    // renamed. The Cancel button exists only if its style was asked for, hence the check below.
    dialog.FindWindow(wxID_OK)->SetLabel(getText(eText::Ok));
    if (request.hasCancel)
        dialog.FindWindow(wxID_CANCEL)->SetLabel(getText(eText::Cancel));
    // No value means cancelled; an empty text confirmed with OK is returned as an empty string.
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return dialog.GetValue();
}

std::optional<wxString> eWindowPrompts::askFile(const eFileRequest& request)
{
    return chooseFile(request, dialogParent());
}

std::unique_ptr<eProgress> eWindowPrompts::startProgress(const wxString& title, const wxString& text, bool canCancel)
{
    return std::make_unique<eProgressWindow>(title, text, canCancel);
}

void eWindowPrompts::exitProgram(int exitCode)
{
    // Destructors must not run: the windows and the link's thread are in the middle of their work.
    std::fflush(nullptr);
    // _Exit skips destructors and atexit handlers and need not flush C streams, which is why they
    // are flushed first.
    std::_Exit(exitCode);
}
