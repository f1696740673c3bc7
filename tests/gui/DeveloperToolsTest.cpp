// Label: exports
#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMap.h"
#include "Core/Exports/ExportRun.h"
#include "UI/Developer/MemoryDumpWindow.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"

#include <wx/listctrl.h>

using testing::HasSubstr;

using DeveloperTools = eAppFixture;

// An ordinary start takes both ways in: the menu command cannot be chosen, and clickTool throws
// because the toolbar has no such tool.
TEST_F(DeveloperTools, AreAbsentForOrdinaryUsers)
{
    start();
    EXPECT_FALSE(canChoose(eCommandId::ExportVariables));
    EXPECT_THROW(clickTool(frame(), "Build memory map"), std::runtime_error);
}

TEST_F(DeveloperTools, TheViewListsTheDefinitionsAndBuildsTheHeaders)
{
    start({"-glorn", "-dev"});
    choose(eCommandId::ExportVariables);
    auto& view = window<eMemoryDumpWindow>();
    auto& list = find<wxListCtrl>(view);
    EXPECT_EQ(list.GetItemCount(), std::ssize(g_memoryMap.variables));
    screenshot(view, "memory-map-variables");

    clickTool(view, "View tables");
    // One list serves three views, each with its own columns, so a cell can be checked only after
    // the tool that fills its view was clicked.
    EXPECT_EQ(list.GetItemText(0, 12), wxString() << g_memoryMap.tables[0].width);
    clickTool(view, "View structures");
    // Row 0 is the structure's own line, and its members follow, indented by two spaces, so the
    // first member stands in row 1.
    EXPECT_EQ(list.GetItemText(1), "  " + g_memoryMap.structures[0].members[0].name);
    screenshot(view, "memory-map-structures");
    clickTool(view, "View log structures");
    EXPECT_EQ(list.GetItemText(1, 9), wxString() << g_logMap.getGuid(1));

    clickTool(view, "Build memory map");
    const eExportRun files;
    EXPECT_NE(readTestFile(files.pathOf(eExportFolder::FirmwareInclude, "logStructure.h")), "");
    EXPECT_EQ(readTestFile(files.pathOf(eExportFolder::FirmwareInclude, "languageData.cvs")), "");
    // Nothing else shows that the files were written.
    EXPECT_THAT(statusText().utf8_string(),
                HasSubstr(("Firmware sources written below " + developerFolder()).utf8_string()));
}

TEST_F(DeveloperTools, TheMainToolTellsOnceWhichFilesFailed)
{
    start({"-glorn", "-dev"});
    // A plain file takes the name of the folder, so nothing can be created below it and the
    // writing fails from the first file to the last.
    writeTestFile(developerFolder() + "/Firmware", "a file where the folder should be");
    clickTool(frame(), "Build memory map");
    // Both names must stand in what one call takes, which shows that the failures are gathered and
    // not told file by file.
    EXPECT_THAT(user.takeMessages(), testing::AllOf(HasSubstr("variablesStructs.h"), HasSubstr("languageData.cvs")));
}
