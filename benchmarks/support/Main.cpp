/*
 * Runs the registered benchmarks while the home object and the toolkit live, the home outlasting
 * the toolkit.
 */
#include "support/Ratio.h"
#include "support/TempHome.h"

#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    const eTempHome home;
    const wxInitializer toolkit;
    wxLog::EnableLogging(false);
    return runRatioBenchmarks(argc, argv);
}
