/*
 * Prepares the process once, before the first input: a temporary home, the toolkit, prompts that
 * dismiss themselves, and no logging.
 */
#include "Common/UserPrompts.h"
#include "support/TempHome.h"

#include <wx/init.h>
#include <wx/log.h>

namespace {

/// Refusals are the expected outcome here, millions of times over.
class eSilentPrompts : public eConsolePrompts {
public:
    eAnswer showMessage(const eMessage& message) override { return message.dismissal(); }
    void showErrorWindow(const wxString&, const wxString&) override {}
    // Returns, so the caller goes on running after asking to exit.
    void exitProgram(int) override {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static eTempHome home;
    static wxInitializer toolkit;
    static eSilentPrompts prompts;
    installUserPrompts(&prompts);
    wxLog::EnableLogging(false);
    return 0;
}
