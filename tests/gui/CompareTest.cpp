// Label: compare
#include "Application/Definitions/Names.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/UserLogic/UserFunctions.h"
#include "UI/Projects/ExportSelectedDataDialog.h"
#include "UI/Projects/ProjectCompare.h"
#include "UI/Widgets/ReportList.h"
#include "support/gui/AppFixture.h"

namespace {

using enum eCommandId;

class Compare : public eAppFixture {
protected:
    static void changeEverything()
    {
        eModelEdit edit(g_memoryMap, "Change");
        g_memoryMap.setVariableValue(vars::rpmLimit, 5000);
        g_memoryMap.findVariable("vehicleName")->setStringValue("Coupe");
        g_userFunctions.setFunctionName(0, "Fan");
        eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
        table.setCell(0, 0, table.getRawCell(0) + 1);
        eMemoryMapTblEntry& axis = *g_memoryMap.findTable(table.xBins);
        axis.setCell(0, 0, axis.getRawCell(0) + 1);
        edit.commit();
    }
};

TEST_F(Compare, ExportedItemsComeBackAsOneUndoStep)
{
    startConnected();
    const wxString path = home.path("part.qyxg3part");
    const eImageCopy exported = g_memoryMap.copyImages();
    const int limit = g_memoryMap.getVariableValue(vars::rpmLimit);
    user.willHandle([&](wxDialog& dialog) {
        auto& chooser = dynamic_cast<eExportSelectedDataDialog&>(dialog);
        EXPECT_EQ(chooser.selection(), (eDataSelection{{}, {"veTable"}, {}}));
        focus(find<wxTreeCtrl>(dialog));
        press("Space");
        EXPECT_TRUE(chooser.selection().empty());
        auto& tree = find<wxTreeCtrl>(dialog);
        wxRect label;
        tree.GetBoundingRect(tree.GetFocusedItem(), label, true);
        wxPoint mark(0, label.y + label.height / 2);
        for (int flags = 0; mark.x < label.GetRight() && !(flags & wxTREE_HITTEST_ONITEMSTATEICON); mark.x += 2)
            tree.HitTest(mark, flags);
        click(tree, mark);
        EXPECT_FALSE(chooser.selection().empty());
        chooser.preselect({{"rpmLimit", "vehicleName"}, {"veTable"}, {0}});
        screenshot(dialog, "export-selected");
        clickButton(dialog, "OK");
    });
    user.willChoose(path);
    clickTool(openFromTree<eChildFrame>("Fueling|VE table 1"), "Export partial project");
    ASSERT_TRUE(waitUntil([&] { return wxFileExists(path); }));

    changeEverything();
    const eImageCopy changed = g_memoryMap.copyImages();
    user.willChoose(path);
    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
    choose(ImportSelectedData);
    EXPECT_TRUE(g_memoryMap.tablesImage == exported.tables);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::rpmLimit), limit);
    EXPECT_TRUE(ecuHoldsProject());

    choose(Undo);
    EXPECT_TRUE(g_memoryMap.tablesImage == changed.tables);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::rpmLimit), 5000);
}

TEST_F(Compare, TheComparatorFollowsEditsAndTakesValuesOver)
{
    startConnected();
    const wxString path = home.path("before.qyxg3");
    ASSERT_TRUE(writeProjectFile(g_memoryMap, path, eProjectForm::Archive));
    choose(CompareProject);
    auto& comparator = window<eProjectCompare>();
    auto& list = find<eReportList>(comparator);
    user.willChoose(path);
    clickTool(comparator, "Open project to compare");
    EXPECT_EQ(comparator.title(), "Project comparator:  Parameters      " + path);
    EXPECT_TRUE(list.rows().empty());
    choose(CompareProject);
    EXPECT_EQ(findAll<eProjectCompare>(frame()).size(), 1U);

    changeEverything();
    ASSERT_TRUE(waitUntil([&] { return list.rows().size() == 3; }));
    screenshot(comparator, "comparator");
    wxRect row;
    list.GetItemRect(2, row);
    pickFromContextMenu(list, row.GetPosition() + wxPoint(20, row.height / 2),
                        "Use file value: " + list.rows()[2].cells[0]);
    // The row stays, yellow and bold, showing the value that it took.
    ASSERT_TRUE(waitUntil([&] { return list.rows()[2].isBold; }));
    EXPECT_EQ(list.rows().size(), 3U);
    EXPECT_EQ(list.rows()[2].background, wxColour(255, 255, 0));
    EXPECT_EQ(list.rows()[2].cells[2], list.rows()[2].cells[3]);
    screenshot(comparator, "comparator-taken-over");
    EXPECT_TRUE(ecuHoldsProject());

    clickTool(comparator, "View tables");
    EXPECT_FALSE(list.rows().empty());
    screenshot(comparator, "comparator-tables");

    choose(Undo);
    choose(Undo);
    ASSERT_TRUE(waitUntil([&] { return list.rows().empty(); }));
    restart();
    EXPECT_TRUE(window<eProjectCompare>().title().StartsWith("Project comparator:  Parameters"));
}

} // namespace
