#pragma once

#include "Common/UserPrompts.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <deque>
#include <functional>

/// Deals with modal dialogs as they appear. Say beforehand what the user will do, then do what opens the dialog.
///
/// The test fails on a dialog that nobody expected, on a message that was neither answered nor taken, and on an answer
/// that was never asked for.
class eScriptedUser : private wxModalDialogHook {
public:
    eScriptedUser();
    ~eScriptedUser() override;

    /// Answers the next message box.
    void willAnswer(eAnswer answer);
    /// Reads the next message box until the condition holds, while the program goes on behind it, and then answers.
    void willReadUntil(eAnswer answer, std::function<bool()> condition);
    /// Answers the next question for a text; no value cancels it.
    void willEnter(const std::optional<wxString>& text);
    /// Answers the next file chooser; no value cancels it.
    void willChoose(const std::optional<wxString>& path);
    /// Lets the next message box appear for real, as the toolkit shows it, and runs `meanwhile` once it is on the
    /// screen; the program must close it. Otherwise the test fails, and the box is dismissed after a while.
    void willLeaveShown(std::function<void()> meanwhile);
    /// Runs `script` once the next dialog of any other kind is on the screen. The script must close the dialog.
    void willHandle(std::function<void(wxDialog&)> script);

    /// The texts of the message boxes since the last call, one a line. Those without an answer were dismissed.
    std::string takeMessages();
    bool hasMessages() const { return !m_messages.empty(); }
    /// True once everything announced has happened.
    bool isDone() const;

    std::vector<eFileRequest> fileRequests;

private:
    int Enter(wxDialog* dialog) override;
    int answerMessage(const wxString& text, long style);
    void runWhenShown(wxDialog& dialog, std::function<void(wxDialog&)> script);
    void leaveShown(wxMessageDialog& box, std::function<void()> meanwhile);

    std::deque<eAnswer> m_answers;
    /// Beside each answer; empty for one given at once.
    std::deque<std::function<bool()>> m_readings;
    std::deque<std::optional<wxString>> m_texts;
    std::deque<std::optional<wxString>> m_paths;
    std::deque<std::function<void(wxDialog&)>> m_scripts;
    std::deque<std::function<void()>> m_shownMessages;
    std::string m_messages;
    std::string m_unexpectedMessages;
};
