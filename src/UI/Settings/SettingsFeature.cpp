/*
 * Binds the settings commands to the functions that open their windows, and follows an accepted
 * choice of strategies with the refresh it needs.
 */
#include "UI/Settings/SettingsFeature.h"

#include "Core/Link/Communication.h"
#include "UI/Settings/LogbookWindow.h"
#include "UI/Settings/OptionsDialog.h"
#include "UI/Settings/StrategiesDialog.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/MainTreeView.h"
#include "UI/Workspace/QyxFrame.h"

namespace {

void chooseStrategies()
{
    // After Cancel no option has changed, so neither the tree nor the subscribers are disturbed.
    if (!showAvailableStrategiesDialog())
        return;
    g_projectTree->rebuildProjectTree();
    g_mainFrame->publish(eAppEvent::OptionsChanged);
}

void showLogbook()
{
    while (showEcuLogbookWindow(false)) {
    }
}

} // namespace

void installSettingsFeature()
{
    g_commands.install(eCommandId::GeneralOptions, {showOptionsDialog});
    g_commands.install(eCommandId::AvailableStrategies, {chooseStrategies});
    g_commands.install(eCommandId::Logbook, {showLogbook});
    // The second function asks the link each time it is called, not once at installation.
    g_commands.install(eCommandId::CalibrateWbo, {calibrateWbo, [] { return g_communication.isWritable(); }});
}
