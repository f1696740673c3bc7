/*
 * Connects two developer commands to their actions: one opens the memory map window, the other
 * writes the firmware sources. The window gets a build function of its own, so both ways lead to
 * buildSources and differ only in whether language data is exported too.
 */
#include "UI/Developer/DeveloperFeature.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/UserPrompts.h"
#include "Core/Exports/ExportRun.h"
#include "Core/Exports/LogMapExport.h"
#include "Core/Exports/MemoryMapExport.h"
#include "UI/Developer/MemoryDumpWindow.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/StatusBar.h"

namespace {

void buildSources(bool withLanguageData)
{
    // One run goes through all the exports, so their outcome is reported once, at the end.
    eExportRun run;
    buildCMemoryMap(g_memoryMap, run);
    buildCMemoryMap(g_logMap, run);
    if (withLanguageData)
        exportLanguageData(run);
    reportOutcome(run.status(), "Firmware sources written below " + developerFolder());
}

void openMemoryMapView()
{
    if (g_childrenManager.checkDesktopUnlocked())
        g_childrenManager.addToActiveDesktop(*new eMemoryDumpWindow([] { buildSources(false); }));
}

} // namespace

void installDeveloperFeature()
{
    g_commands.install(eCommandId::ExportVariables, {openMemoryMapView});
    g_commands.install(eCommandId::BuildMemoryMap, {[] { buildSources(true); }});
}
