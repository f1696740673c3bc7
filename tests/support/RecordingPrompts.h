#pragma once

#include "Common/UserPrompts.h"

#include <deque>
#include <vector>

/// Thrown in place of ending the process.
struct eProgramExit {
    int exitCode;
};

/// Stands in for the user while it lives: records what is shown and gives the queued answers. With none queued, the
/// user dismisses the prompt.
class eRecordingPrompts : public eUserPrompts {
public:
    eRecordingPrompts();
    ~eRecordingPrompts() override;

    eAnswer showMessage(const eMessage& message) override;
    void showErrorWindow(const wxString& text, const wxString& title) override;
    std::optional<wxString> askText(const eTextRequest& request) override;
    std::optional<wxString> askFile(const eFileRequest& request) override;
    std::unique_ptr<eProgress> startProgress(const wxString& title, const wxString& text, bool canCancel) override;
    [[noreturn]] void exitProgram(int exitCode) override;

    /// The texts of all messages and error windows so far, one a line.
    std::string shown() const;

    std::deque<eAnswer> answers;
    std::deque<wxString> texts;
    std::deque<wxString> files;
    /// The user cancels a task when its progress reaches this fraction.
    std::optional<double> cancelAt;

    /// Error windows are recorded here too.
    std::vector<eMessage> messages;
    std::vector<eTextRequest> textRequests;
    std::vector<eFileRequest> fileRequests;
    std::vector<double> progress;

private:
    eUserPrompts* m_previous;
};
