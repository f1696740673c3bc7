/*
 * Hooks log graphs into the workspace at start-up, by handing callbacks to the window registry,
 * the command table, the file types and the main frame. Opening a log file settles the unsaved
 * log, reads the new one and then shows its end in the first graph window. Leaving the program
 * goes through the log's saves, and link and option events keep recording and channel ranges in
 * step.
 */
#include "UI/LogGraph/LogGraphFeature.h"

#include "Application/Definitions/ChannelRanges.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Settings/AppConfig.h"
#include "Core/Link/Communication.h"
#include "Core/Link/RecordingSwitch.h"
#include "UI/LogGraph/GraphLogWindow.h"
#include "UI/LogGraph/LogFileCommands.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/FileTypes.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/WindowRegistry.h"

#include <utility>

namespace {

void openAndShowLog(const wxString& path)
{
    // The order matters: a cancelled question stops here, before the read can replace the log.
    if (!settleUnsavedLog(eLogLoss::Open) || !openLogFile(path, false))
        return;
    if (auto* window = dynamic_cast<eGraphLogWindow*>(g_windowRegistry.open(eWindowId::logGraph(1), false)))
        window->showLogEnd();
}

} // namespace

void installLogGraphFeature()
{
    g_windowRegistry.registerWindow(eWindowKind::LogGraph,
                                    [](const eWindowRequest& request) { return new eGraphLogWindow(request.title); });
    g_commands.install(eCommandId::GraphLog, {[] { g_windowRegistry.open(eWindowId::logGraph(1)); }});
    g_fileTypes.install({kLogFileExtension, kLoggerFileExtension}, openAndShowLog);
    // Refusing to wait for the saves skips the question about the unsaved log and fails the check.
    g_mainFrame->addExitCheck([] {
        return waitForLogSaves() && settleUnsavedLog(g_mainFrame->isRestarting() ? eLogLoss::Restart : eLogLoss::Exit);
    });
    // The link's stop has begun the autosave of its recording.
    g_mainFrame->addClosingCheck(waitForLogSaves);
    // Recording must resume with the ECU even when no log graph is shown.
    g_mainFrame->subscribeForLife(eAppEvent::LinkStatusChanged,
                                  [] { followConnection(g_communication.isConnected()); });
    g_mainFrame->subscribeForLife(eAppEvent::OptionsChanged, [imperial = g_appConfig.isImperialUnits()]() mutable {
        // The lambda keeps the units it last saw, so other option changes do not refill the
        // ranges.
        if (std::exchange(imperial, g_appConfig.isImperialUnits()) != g_appConfig.isImperialUnits())
            fillLogChannelRanges();
    });
}
