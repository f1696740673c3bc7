/*
 * Makes the screen that the benchmark files chose during static initialisation, then runs the
 * benchmarks on it.
 */
#include "support/Ratio.h"
#include "support/gui/BenchScreen.h"
#include "support/gui/Display.h"
#include "support/gui/WindowManager.h"

#include <wx/log.h>

#include <optional>

eBenchScreen g_benchScreen;

int main(int argc, char** argv)
{
    const eTestDisplay display(g_benchScreen.size);
    // Declared after the display, so it is destroyed first.
    std::optional<eWindowManager> manager;
    if (g_benchScreen.isManaged)
        manager.emplace();
    wxLog::EnableLogging(false);
    return runRatioBenchmarks(argc, argv);
}
