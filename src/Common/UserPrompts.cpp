/*
 * Routes messages, questions and progress to the installed prompts, or to a console version that
 * prints messages and answers as a closed box would. The target is looked up at each call, so
 * newly installed prompts serve the next request. The error helpers build a message and send it
 * the same way.
 */
#include "Common/UserPrompts.h"

#include "Common/AppIdentity.h"
#include "Common/Texts.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Not owned: whoever installs prompts must keep them alive until they are replaced.
eUserPrompts* g_installedPrompts = nullptr;

class eUnseenProgress : public eProgress {
public:
    // True lets the task go on, since nobody can cancel it here.
    bool update(double) override { return true; }
};

} // namespace

eAnswer eMessage::dismissal() const
{
    if (buttons == eButtons::Ok)
        return eAnswer::Ok;
    // YesNo has no Cancel button, so closing it counts as No; OkCancel and YesNoCancel give
    // Cancel.
    return buttons == eButtons::YesNo ? eAnswer::No : eAnswer::Cancel;
}

eAnswer eConsolePrompts::showMessage(const eMessage& message)
{
    std::fprintf(stderr, "%s\n", message.text.utf8_str().data());
    return message.dismissal();
}

void eConsolePrompts::showErrorWindow(const wxString& text, const wxString& title)
{
    showMessage({.text = text, .caption = title});
}

std::optional<wxString> eConsolePrompts::askText(const eTextRequest&)
{
    return std::nullopt;
}

std::optional<wxString> eConsolePrompts::askFile(const eFileRequest&)
{
    return std::nullopt;
}

std::unique_ptr<eProgress> eConsolePrompts::startProgress(const wxString&, const wxString&, bool)
{
    return std::make_unique<eUnseenProgress>();
}

void eConsolePrompts::exitProgram(int exitCode)
{
    std::exit(exitCode);
}

eUserPrompts& userPrompts()
{
    static eConsolePrompts console;
    return g_installedPrompts ? *g_installedPrompts : console;
}

eUserPrompts* installUserPrompts(eUserPrompts* prompts)
{
    return std::exchange(g_installedPrompts, prompts);
}

void showError(const wxString& text)
{
    userPrompts().showMessage({.text = text, .icon = eMessageIcon::Error});
}

bool reportFailure(const eStatus& status)
{
    if (!status)
        showError(status.reason());
    return !status;
}

void fatalError(const wxString& message)
{
    userPrompts().showMessage({
        .text = getText(eText::FatalErrorPrefix) + message + "\n\n" + getText(eText::DownloadLatestSoftware),
        .caption = g_appTitle,
        .icon = eMessageIcon::Error,
        .okLabel = getText(eText::Quit),
    });
    userPrompts().exitProgram(EXIT_FAILURE);
    // Keeps the promise not to return even if the installed exitProgram does. It runs no
    // destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}
