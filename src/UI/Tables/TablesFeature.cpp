/*
 * Makes the table windows and two table commands available by handing callbacks to the window
 * registry and the command list; no window opens and no setting changes until one of them is
 * called. The opener picks the window class from the table's height in the memory map. The
 * settings dialog works on local copies, which reach the shared configuration only after it is
 * accepted; then the windows are refreshed and the change is saved and published.
 */
#include "UI/Tables/TablesFeature.h"

#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/AppConfig.h"
#include "UI/Tables/ChildTable2D.h"
#include "UI/Tables/ChildTable3D.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/WindowPrompts.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/WindowRegistry.h"

namespace {

constexpr int kConfigureDialogWidth = 450;

/// The registry has made sure that the table exists.
eChildFrame* openTableWindow(const eWindowRequest& request)
{
    const eParamBlock& block = *request.block;
    // The result of findTable() is dereferenced at once, which relies on the registry's check.
    // Height 1 gives the 2D window, any other height the 3D one.
    const bool hasOneRow = g_memoryMap.findTable(block.variable)->height == 1;
    reportUnknownTableClass(block, hasOneRow);
    if (hasOneRow)
        return new eChildTable2D(block);
    return new eChildTable3D(block);
}

void configure3DTables()
{
    int scheme = static_cast<int>(g_appConfig.getColourScheme());
    bool loadOnYAxis = g_appConfig.loadOnYAxis;
    bool squareTables = g_appConfig.squareTables;

    ePropertyWindow dialog(dialogParent(), "Configure 3D Tables");
    dialog.addItem({"Color scheme", &scheme, 0, static_cast<int>(eColourScheme::EngineeringGreen)});
    dialog.addItem({"Load on Y axis", &loadOnYAxis});
    dialog.addItem({"Display square tables", &squareTables});
    if (!dialog.fitToContent(kConfigureDialogWidth))
        return;

    g_appConfig.buildColourScheme(static_cast<eColourScheme>(scheme));
    g_appConfig.loadOnYAxis = loadOnYAxis;
    g_appConfig.squareTables = squareTables;
    // Comes after all three assignments, so that the refreshed windows see the complete new
    // settings.
    g_childrenManager.refreshAllChildren(true);
    g_appConfig.save();
    g_mainFrame->publish(eAppEvent::OptionsChanged);
}

} // namespace

void installTablesFeature()
{
    g_windowRegistry.registerWindow(eWindowKind::Table, openTableWindow);
    g_commands.install(eCommandId::Configure3DTables, {configure3DTables});
    // The new state is the opposite of the current one at each call, so the command keeps no flag
    // of its own.
    g_commands.install(
        eCommandId::ToggleHistoryLines,
        {[] { setTable3DHistoryLines(!areTable3DHistoryLinesVisible()); }, {}, areTable3DHistoryLinesVisible});
}
