#pragma once

#include "Platform/Status.h"

#include <wx/string.h>

#include <memory>
#include <optional>

enum class eAnswer { Ok, Cancel, Yes, No };
enum class eButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class eMessageIcon { None, Information, Question, Warning, Error };

struct eMessage {
    wxString text;
    /// Empty for the application's title.
    wxString caption;
    eButtons buttons = eButtons::Ok;
    eMessageIcon icon = eMessageIcon::Information;
    /// Makes No, or Cancel, the button that Enter presses.
    bool defaultsToNo = false;
    /// Makes Cancel the button that Enter presses, where there is one, also beside No.
    bool defaultsToCancel = false;
    /// Empty for the usual ones.
    wxString okLabel;
    wxString yesLabel;
    wxString noLabel;

    /// The answer of a user who closes the box without pressing a button.
    eAnswer dismissal() const;
};

struct eTextRequest {
    wxString prompt;
    wxString caption;
    wxString initial;
    /// Without it OK is the only button; the box can still be closed.
    bool hasCancel = true;
};

struct eFileRequest {
    enum class Purpose { Open, Save };

    Purpose purpose = Purpose::Open;
    wxString title;
    wxString folder;
    wxString name;
    /// "Description|*.ext|...". A name to save under gets the chosen extension before the overwrite question.
    wxString filter;
};

/// Shows how far a long task has come, until it is destroyed.
class eProgress {
public:
    virtual ~eProgress() = default;

    /// `fraction` runs from 0 to 1. False once the user has cancelled.
    virtual bool update(double fraction) = 0;
};

/// The one way from logic to the user. A request that the user cancels yields no value.
class eUserPrompts {
public:
    virtual ~eUserPrompts() = default;

    virtual eAnswer showMessage(const eMessage& message) = 0;
    /// For a text that is too long for a message box, or that the user may want to copy.
    virtual void showErrorWindow(const wxString& text, const wxString& title) = 0;
    virtual std::optional<wxString> askText(const eTextRequest& request) = 0;
    virtual std::optional<wxString> askFile(const eFileRequest& request) = 0;
    /// Nothing appears for a task that ends quickly.
    virtual std::unique_ptr<eProgress> startProgress(const wxString& title, const wxString& text, bool canCancel) = 0;
    virtual void exitProgram(int exitCode) = 0;
};

/// In force until others are installed: writes to standard error and dismisses every question.
class eConsolePrompts : public eUserPrompts {
public:
    eAnswer showMessage(const eMessage& message) override;
    void showErrorWindow(const wxString& text, const wxString& title) override;
    std::optional<wxString> askText(const eTextRequest& request) override;
    std::optional<wxString> askFile(const eFileRequest& request) override;
    std::unique_ptr<eProgress> startProgress(const wxString& title, const wxString& text, bool canCancel) override;
    void exitProgram(int exitCode) override;
};

eUserPrompts& userPrompts();

/// Returns the prompts that were installed before. Null stands for the console.
eUserPrompts* installUserPrompts(eUserPrompts* prompts);

/// An error box under the application's title.
void showError(const wxString& text);
/// Shows a failure's reason with `showError`; true when there was one.
bool reportFailure(const eStatus& status);
/// Shows the message and ends the process with exit code 1. Nothing is saved.
[[noreturn]] void fatalError(const wxString& message);
