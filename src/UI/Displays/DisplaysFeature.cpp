/*
 * Tells the workspace how to build gauge, log group and tune display windows, and gives the tune
 * display's command its action.
 */
#include "UI/Displays/DisplaysFeature.h"

#include "UI/Displays/GaugeChild.h"
#include "UI/Displays/LogGroupWindow.h"
#include "UI/Displays/QuickTuneDisplay.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/WindowRegistry.h"

void installDisplaysFeature()
{
    g_windowRegistry.registerWindow(eWindowKind::Gauge,
                                    [](const eWindowRequest& request) { return new eGaugeChild(request.number); });
    // The name finds one of the firmware's groups; a number above 0 makes the window show that
    // user group instead.
    g_windowRegistry.registerWindow(eWindowKind::LogGroup, [](const eWindowRequest& request) {
        return new eLogGroupWindow(request.secondName, request.number);
    });
    g_windowRegistry.registerWindow(eWindowKind::TuneDisplay,
                                    [](const eWindowRequest&) { return new eQuickTuneDisplay; });
    g_commands.install(eCommandId::TuneDisplay, {[] { g_windowRegistry.open(eWindowId::tuneDisplay()); }});
}
