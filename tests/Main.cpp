/*
 * Runs the whole test program: it sets up a temporary home and wxWidgets, turns wx assertions into
 * test failures, runs the tests and then checks for leaks.
 */
#include "support/LeakCheck.h"
#include "support/TempHome.h"

#include <wx/init.h>
#include <wx/log.h>

#include <gmock/gmock.h>

namespace {

void failOnAssertion(const wxString& file, int line, const wxString&, const wxString& condition, const wxString& text)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line) << "wx assertion: " << condition.utf8_str() << ' ' << text.utf8_str();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const eTempHome home;
    // Declared after home, so wxWidgets shuts down while the home still exists.
    const wxInitializer toolkit;
    wxSetAssertHandler(failOnAssertion);
    wxLog::SetLogLevel(wxLOG_Warning);
    const int result = RUN_ALL_TESTS();
    checkForLeaks();
    return result;
}
