// Label: whole
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Projects/BaseMaps.h"
#include "Application/Projects/OpenProject.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Tables/Autotune.h"
#include "UI/LogGraph/GraphLogWindow.h"
#include "UI/Projects/ProjectCompare.h"
#include "UI/Tables/ChildTable3D.h"
#include "UI/Tables/ChildTable3DAutoTune.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/ReportList.h"
#include "support/TestModel.h"
#include "support/gui/PropertyRows.h"
#include "support/gui/VariablesFixture.h"

#include <wx/listbox.h>

namespace {

using enum eCommandId;
using enum eAnswer;
using testing::HasSubstr;

class TunersDay : public eVariablesFixture {
protected:
    static eMemoryMapTblEntry& veTable() { return *g_memoryMap.findTable(tables::veTable); }
    static std::string title() { return frame().GetTitle().utf8_string(); }

    void holdEngineAt(int x, int y)
    {
        ecu()->hold(channels::MAP, g_memoryMap.findTable(tables::mapBins)->getCellDisplayValue(x, 0, false));
        ecu()->hold(channels::RPM, g_memoryMap.findTable(tables::rpmBins)->getCellDisplayValue(y, 0, false));
        ecu()->hold(channels::TPS, 30);
        ecu()->hold(channels::CLT, 90);
    }

    /// The model, the ECU's working memory and, when asked, its flash hold the same bytes.
    void expectInStep(bool andFlash = false)
    {
        EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
        if (andFlash) {
            EXPECT_TRUE(ecu()->memory.flashTables == g_memoryMap.tablesImage);
            EXPECT_TRUE(ecu()->memory.flashVariables == g_memoryMap.variablesImage);
        }
    }
};

TEST_F(TunersDay, FromAStarterProjectToATuneThatOutlivesARestart)
{
    // Connect, and start from a starter project, which reaches the ECU but names no file.
    startConnected();
    EXPECT_FALSE(hasUnsavedChanges());
    user.willHandle([](wxDialog& dialog) {
        auto& list = find<wxListBox>(dialog);
        list.SetStringSelection("4 cyl naturally aspirated.qyxg3");
        clickButton(dialog, "Load");
    });
    user.willAnswer(Yes);
    choose(OpenBaseMap);
    EXPECT_THAT(user.takeMessages(), HasSubstr("will be written to the connected ECU"));
    const eImageCopy starter = g_memoryMap.copyImages();
    expectInStep();
    EXPECT_THAT(title(),
                HasSubstr("[" + shippedBaseMapsFolder().utf8_string() + "/4 cyl naturally aspirated.qyxg3  FV: "));
    EXPECT_FALSE(canChoose(Undo));

    // A wizard, a region of the VE table and a variable: each one step that the ECU follows.
    user.willHandle([](wxDialog& dialog) {
        chooseInRow(dialog, "Predefined injectors", "14.5");
        clickButton(dialog, "OK");
    });
    openFromTree("Injectors wizard");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    EXPECT_FALSE(g_memoryMap.variablesImage == starter.variables);
    expectInStep();
    EXPECT_TRUE(hasUnsavedChanges());

    const std::vector<int> starterVe = rawCells(veTable());
    auto& ve = openFromTree<eChildTable3D>("Fueling|VE table 1");
    focus(ve.grid());
    EXPECT_EQ(ve.grid().cursor(), (eCell{0, 0}));
    for (const char* key : {"Right", "Right", "Right", "Right", "Up", "Up", "Up", "Up", "Shift+Right", "Shift+Right",
                            "Shift+Right", "Shift+Up", "Shift+Up", "Shift+Up"})
        press(key);
    EXPECT_EQ(ve.grid().selection(), (eCellRange{4, 4, 7, 7}));
    const float cell = ve.view().cellValue(5, 6);
    press("Shift+=");
    EXPECT_GT(ve.view().cellValue(5, 6), cell);
    expectInStep();

    open("Outputs|Coolant fan");
    enter("Activation temperature", "88");
    EXPECT_TRUE(waitUntil([&] { return inEcu("coolantFanActTemp") == 88; }));
    expectInStep();
    EXPECT_EQ(g_memoryMap.undoList.position(), 3);

    // Record a sweep, and keep it.
    choose(GraphLog);
    for (int step = 4; step < 8; ++step) {
        holdEngineAt(step, step);
        runFrames(150);
    }
    const std::size_t recorded = g_frameStore.size();
    EXPECT_GE(recorded, 500U);
    const wxString logPath = home.path("sweep.qyxglog3");
    user.willChoose(logPath);
    clickTool(window<eGraphLogWindow>(), "Save log");
    eFrameStore saved;
    ASSERT_TRUE(loadLogFile(logPath, eLogFileKind::Log, false, g_logMap, saved));
    EXPECT_GE(saved.size(), recorded);

    // Autotune finds the region too rich, and its correction can be taken back.
    const std::vector<int> beforeAutotune = rawCells(veTable());
    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
    choose(Autotune);
    auto& results = window<eChildTable3DAutoTune>();
    focus(results.grid());
    press("Ctrl+A");
    press("S");
    const int index = 6 + 6 * veTable().width;
    EXPECT_LT(std::abs(rawCells(veTable())[index] - starterVe[index]),
              std::abs(beforeAutotune[index] - starterVe[index]) / 2);
    expectInStep();
    choose(Undo);
    EXPECT_EQ(rawCells(veTable()), beforeAutotune);
    expectInStep();

    // Make permanent: the flash holds the tune, and a power cycle keeps it.
    choose(MakePermanent);
    expectInStep(true);

    // Save: the title names the file, nothing is unsaved, and the file holds the model.
    const wxString path = home.path("day.qyxg3");
    user.willChoose(home.path("day"));
    choose(SaveProject);
    EXPECT_EQ(user.fileRequests.back().name, "");
    EXPECT_THAT(title(), HasSubstr('[' + path.utf8_string() + ']'));
    EXPECT_FALSE(hasUnsavedChanges());
    const eImageCopy tune = g_memoryMap.copyImages();
    eMemoryMap reread(g_memoryMap);
    ASSERT_TRUE(openProject(reread, path));
    EXPECT_TRUE(reread.copyImages() == tune);

    // Compare with the file: equal, then one changed cell, then equal again after an undo.
    choose(CompareProject);
    auto& comparator = window<eProjectCompare>();
    auto& list = find<eReportList>(comparator);
    user.willChoose(path);
    clickTool(comparator, "Open project to compare");
    EXPECT_TRUE(list.rows().empty());
    clickTool(comparator, "View tables");
    ve.activate();
    focus(ve.grid());
    press("=");
    EXPECT_TRUE(hasUnsavedChanges());
    ASSERT_TRUE(waitUntil([&] { return list.rows().size() == 1; }));
    EXPECT_THAT(list.rows()[0].cells[0].utf8_string(), HasSubstr("VE"));
    choose(Undo);
    ASSERT_TRUE(waitUntil([&] { return list.rows().empty(); }));
    EXPECT_FALSE(hasUnsavedChanges());

    // Quit through the menu, turn the ignition off and on, and start again.
    user.willAnswer(Yes);
    choose(Exit);
    EXPECT_THAT(user.takeMessages(), HasSubstr("exit the application"));
    ASSERT_TRUE(waitUntil([] { return g_mainFrame == nullptr; }));
    quit();
    ecu()->powerCycle();
    // A new start holds nothing of the user's, so the tune on the ECU is shown without a question.
    ASSERT_TRUE(start());
    waitForConnection();
    EXPECT_EQ(user.takeMessages(), "");
    EXPECT_TRUE(ecu()->memory.copyImages() == tune);
    EXPECT_TRUE(g_memoryMap.copyImages() == tune);
    expectInStep(true);
    EXPECT_FALSE(hasUnsavedChanges());
    EXPECT_THAT(title(), testing::Not(HasSubstr("[")));
    EXPECT_TRUE(window<eProjectCompare>().title().StartsWith("Project comparator:  Parameters"));
    EXPECT_EQ(find<eChildTable3D>(frame()).view().table, &veTable());
    EXPECT_NO_THROW(window<eGraphLogWindow>());
    user.willChoose(path);
    user.willAnswer(Yes);
    choose(OpenProject);
    EXPECT_TRUE(g_memoryMap.copyImages() == tune);
    EXPECT_THAT(title(), HasSubstr("day.qyxg3  FV: "));
}

} // namespace
