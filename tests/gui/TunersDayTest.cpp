// Label: whole
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Displays/TuneView.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Projects/BaseMaps.h"
#include "Application/Projects/OpenProject.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/Tables/Autotune.h"
#include "Core/Link/Communication.h"
#include "Platform/Paths.h"
#include "UI/Displays/QuickTuneDisplay.h"
#include "UI/LogGraph/GraphLog.h"
#include "UI/LogGraph/GraphLogWindow.h"
#include "UI/Projects/ProjectCompare.h"
#include "UI/Tables/ChildTable3D.h"
#include "UI/Tables/ChildTable3DAutoTune.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/ReportList.h"
#include "UI/Widgets/TabbedView.h"
#include "support/TestModel.h"
#include "support/gui/PropertyRows.h"
#include "support/gui/VariablesFixture.h"

#include <wx/listbox.h>

namespace {

using enum eCommandId;
using enum eAnswer;
using testing::HasSubstr;
using testing::Not;

// Plays whole user sessions in the real main window against the test ECU behind ecu(), through
// menu commands, keys and tool clicks. Each answer, file choice or dialog handler is queued on the
// user object before the action that raises the question. The checks compare up to four holders of
// one tune: g_memoryMap, the ECU's working memory, its flash and a saved file. Many steps build on
// the state left by earlier ones, so their order matters.
class TunersDay : public eVariablesFixture {
protected:
    // Needs a loaded model that has this table, because the lookup result is dereferenced at once.
    static eMemoryMapTblEntry& veTable() { return *g_memoryMap.findTable(tables::veTable); }
    static std::string title() { return frame().GetTitle().utf8_string(); }

    // x picks a MAP bin and y an RPM bin, both counted from 0, so the engine sits exactly on table
    // cell (x, y) and not between cells. holdEngineAt(4, 4) holds the fifth bin of each axis.
    void holdEngineAt(int x, int y)
    {
        ecu()->hold(channels::MAP, g_memoryMap.findTable(tables::mapBins)->getCellDisplayValue(x, 0, false));
        ecu()->hold(channels::RPM, g_memoryMap.findTable(tables::rpmBins)->getCellDisplayValue(y, 0, false));
        // These two stay the same for every position, so only load and speed move during a sweep.
        ecu()->hold(channels::TPS, 30);
        ecu()->hold(channels::CLT, 90);
    }

    /// The model, the ECU's working memory and, when asked, its flash hold the same bytes.
    void expectInStep(bool andFlash = false)
    {
        // Edits reach the ECU some time after they are made, so this polls. The flash is then
        // compared only once, without waiting.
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
    // The list dialog is handled first. The Yes below then answers the question about writing to
    // the ECU.
    user.willHandle([](wxDialog& dialog) {
        auto& list = find<wxListBox>(dialog);
        list.SetStringSelection("4 cyl naturally aspirated.qyxg3");
        clickButton(dialog, "Load");
    });
    user.willAnswer(Yes);
    choose(OpenBaseMap);
    EXPECT_THAT(user.takeMessages(), HasSubstr("will be written to the connected ECU"));
    // Kept so that the wizard can be shown to have changed the variables.
    const eImageCopy starter = g_memoryMap.copyImages();
    expectInStep();
    EXPECT_THAT(title(),
                HasSubstr("[" + shippedBaseMapsFolder().utf8_string() + "/4 cyl naturally aspirated.qyxg3  FV: "));
    // Loading leaves no undo step behind, so the count of three further down covers the user's own
    // edits alone.
    EXPECT_FALSE(canChoose(Undo));

    // A wizard, a region of the VE table and a variable: each one step that the ECU follows.
    user.willHandle([](wxDialog& dialog) {
        chooseInRow(dialog, "Predefined injectors", "14.5");
        clickButton(dialog, "OK");
    });
    openFromTree("Injectors wizard");
    // The wizard can open and close after openFromTree() has returned. Going on earlier would
    // compare the variables before its OK took effect.
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    EXPECT_FALSE(g_memoryMap.variablesImage == starter.variables);
    expectInStep();
    EXPECT_TRUE(hasUnsavedChanges());

    // Raw cells before any edit in the table: the reference that the autotune result is measured
    // against.
    const std::vector<int> starterVe = rawCells(veTable());
    auto& ve = openFromTree<eChildTable3D>("Fueling|VE table 1");
    focus(ve.grid());
    EXPECT_EQ(ve.grid().cursor(), (eCell{0, 0}));
    // Four steps right and four up move the cursor from (0, 0) to (4, 4). Three shifted steps each
    // way then stretch the selection to (7, 7), which makes 16 cells.
    for (const char* key : {"Right", "Right", "Right", "Right", "Up", "Up", "Up", "Up", "Shift+Right", "Shift+Right",
                            "Shift+Right", "Shift+Up", "Shift+Up", "Shift+Up"})
        press(key);
    EXPECT_EQ(ve.grid().selection(), (eCellRange{4, 4, 7, 7}));
    // Cell (5, 6) lies inside the selection, so it stands for the whole raised region.
    const float cell = ve.view().cellValue(5, 6);
    press("Shift+=");
    EXPECT_GT(ve.view().cellValue(5, 6), cell);
    expectInStep();

    open("Outputs|Coolant fan");
    enter("Activation temperature", "88");
    EXPECT_TRUE(waitUntil([&] { return inEcu("coolantFanActTemp") == 88; }));
    expectInStep();
    // One step each for the wizard, the 16 cells and the fan temperature: a step counts a user
    // action, not the values it touched.
    EXPECT_EQ(g_memoryMap.undoList.position(), 3);

    // Record a sweep, and keep it.
    choose(GraphLog);
    // Walks the diagonal of the raised region, cells (4, 4) to (7, 7), with 150 frames at each.
    // That makes 600 frames, of which the check below wants at least 500 in the store.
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
    // Not an exact match, since frames may still be added between reading the count and writing
    // the file.
    EXPECT_GE(saved.size(), recorded);

    // Autotune finds the region too rich, and its correction can be taken back.
    const std::vector<int> beforeAutotune = rawCells(veTable());
    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
    choose(Autotune);
    auto& results = window<eChildTable3DAutoTune>();
    // The correction is applied from the results window: Ctrl+A takes all its cells and S puts
    // them into the VE table.
    focus(results.grid());
    press("Ctrl+A");
    press("S");
    // Cells are stored row by row, so this is cell (6, 6), which was both raised and visited by
    // the sweep. In a table 16 wide it would be index 102.
    const int index = 6 + 6 * veTable().width;
    // More than half of the raise must be gone. The division is between integers: a raise of 5 raw
    // units gives a limit of 2, so the corrected cell may be at most 1 away from the starter
    // value. A raise below 2 could never pass.
    EXPECT_LT(std::abs(rawCells(veTable())[index] - starterVe[index]),
              std::abs(beforeAutotune[index] - starterVe[index]) / 2);
    expectInStep();
    // A single undo must bring back every cell, not just the one checked above.
    choose(Undo);
    EXPECT_EQ(rawCells(veTable()), beforeAutotune);
    expectInStep();

    // Make permanent: the flash holds the tune, and a power cycle keeps it.
    choose(MakePermanent);
    expectInStep(true);

    // Save: the title names the file, nothing is unsaved, and the file holds the model.
    const wxString path = home.path("day.qyxg3");
    // The name is given without an extension, and the project must still end up in day.qyxg3.
    user.willChoose(home.path("day"));
    choose(SaveProject);
    // No name is proposed, so the starter's own name is not offered for the user's file.
    EXPECT_EQ(user.fileRequests.back().name, "");
    EXPECT_THAT(title(), HasSubstr('[' + path.utf8_string() + ']'));
    EXPECT_FALSE(hasUnsavedChanges());
    // The reference for the rest of the test. It equals the flash, because nothing was edited
    // between making permanent and saving.
    const eImageCopy tune = g_memoryMap.copyImages();
    // The file is read into a second map, so the open project is not touched by the check.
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
    // The next edit is to a table, so the list has to show tables for the change to appear as a
    // row.
    clickTool(comparator, "View tables");
    // This is the VE window opened much earlier. It must have stayed open for the reference to be
    // valid.
    ve.activate();
    focus(ve.grid());
    press("=");
    EXPECT_TRUE(hasUnsavedChanges());
    ASSERT_TRUE(waitUntil([&] { return list.rows().size() == 1; }));
    EXPECT_THAT(list.rows()[0].cells[0].utf8_string(), HasSubstr("VE"));
    choose(Undo);
    ASSERT_TRUE(waitUntil([&] { return list.rows().empty(); }));
    // Undoing back to the saved content counts as saved again, although an edit and an undo came
    // after the save.
    EXPECT_FALSE(hasUnsavedChanges());

    // Quit through the menu, turn the ignition off and on, and start again.
    user.willAnswer(Yes);
    choose(Exit);
    EXPECT_THAT(user.takeMessages(), HasSubstr("exit the application"));
    // The frame goes away some time after the command, and quit() must not run before that.
    ASSERT_TRUE(waitUntil([] { return g_mainFrame == nullptr; }));
    quit();
    // Only the flash outlives this. The cell edit made after the burn was undone, so the flash
    // still equals the saved tune.
    ecu()->powerCycle();
    // A new start holds nothing of the user's, so the tune on the ECU is shown without a question.
    ASSERT_TRUE(start());
    waitForConnection();
    // The messages were emptied before quitting, so an empty string proves that the new start
    // asked nothing.
    EXPECT_EQ(user.takeMessages(), "");
    EXPECT_TRUE(ecu()->memory.copyImages() == tune);
    EXPECT_TRUE(g_memoryMap.copyImages() == tune);
    expectInStep(true);
    EXPECT_FALSE(hasUnsavedChanges());
    // The tune came from the ECU and not from a file, so the title has no bracketed path.
    EXPECT_THAT(title(), testing::Not(HasSubstr("[")));
    // The windows of the last session come back: comparator, VE table and log graph. The
    // comparator starts on parameters, although tables were showing at exit.
    EXPECT_TRUE(window<eProjectCompare>().title().StartsWith("Project comparator:  Parameters"));
    // Compares addresses, so the window must show the live VE entry and not another table of equal
    // content.
    EXPECT_TRUE(std::ranges::any_of(findAll<eChildTable3D>(frame()),
                                    [](eChildTable3D* table) { return table->view().table == &veTable(); }));
    EXPECT_NO_THROW(window<eGraphLogWindow>());
    user.willChoose(path);
    user.willAnswer(Yes);
    choose(OpenProject);
    EXPECT_TRUE(g_memoryMap.copyImages() == tune);
    EXPECT_THAT(title(), HasSubstr("day.qyxg3  FV: "));
}

TEST_F(TunersDay, AnUnsavedLogIsOfferedForSavingBeforeExitOrClearing)
{
    startConnected();
    choose(GraphLog);
    auto& log = window<eGraphLogWindow>();
    // These 200 frames make up the 00:08 in the exit message, so a different count needs a
    // different text there.
    runFrames(200);
    const std::size_t recorded = g_frameStore.size();
    EXPECT_EQ(log.title(), "Graph log 1 - [Untitled]");

    // The exit question names the log, and Cancel keeps everything.
    user.willAnswer(Cancel);
    choose(Exit);
    std::string messages = user.takeMessages();
    EXPECT_THAT(messages, HasSubstr("The log (00:08 long) has not been saved"));
    // The question about the log comes first, and cancelling it ends the exit before the usual
    // question is reached.
    EXPECT_THAT(messages, Not(HasSubstr("exit the application")));
    ASSERT_NE(g_mainFrame, nullptr);

    // So does C in the graph, whether the question is cancelled or closed.
    focus(log.graph());
    // Cancel keeps the log and No discards it. After No the store may hold up to 2 frames, those
    // of the runFrames(2) that follows the key.
    for (const eAnswer answer : {Cancel, No}) {
        user.willAnswer(answer);
        press("C");
        runFrames(2);
        EXPECT_THAT(user.takeMessages(), HasSubstr("save it before clearing it"));
        if (answer == Cancel)
            EXPECT_GE(g_frameStore.size(), recorded);
        else
            EXPECT_LE(g_frameStore.size(), 2U);
    }

    // Saving first keeps the whole log, and the graph then names its file.
    runFrames(100);
    // No frames are run between this count and the save, which is why the saved size can be
    // compared exactly.
    const std::size_t second = g_frameStore.size();
    const wxString path = home.path("second.qyxglog3");
    user.willAnswer(Yes);
    user.willChoose(path);
    focus(log.graph());
    press("Ctrl+X");
    eFrameStore saved;
    ASSERT_TRUE(loadLogFile(path, eLogFileKind::Log, false, g_logMap, saved));
    EXPECT_EQ(saved.size(), second);

    runFrames(50);
    user.willChoose(home.path("third.qyxglog3"));
    clickTool(log, "Save log");
    // The graph takes the name at its next tick.
    EXPECT_TRUE(waitUntil([&] { return log.title() == "Graph log 1 - [" + home.path("third.qyxglog3") + "]"; }))
        << log.title();
    EXPECT_THAT(title(), HasSubstr("third.qyxglog3"));
    EXPECT_FALSE(g_logRecorder.hasUnsavedLog());

    // A saved log leaves the usual question.
    user.willAnswer(No);
    choose(Exit);
    EXPECT_THAT(user.takeMessages(), HasSubstr("exit the application"));

    // With autosave on nothing is lost, so nothing more is asked.
    runFrames(50);
    EXPECT_TRUE(g_logRecorder.hasUnsavedLog());
    // Neither a frame nor a save comes between the two checks, so the option alone changes the
    // answer.
    g_appConfig.setOption(eOption::AutosaveLog, 1);
    EXPECT_FALSE(g_logRecorder.hasUnsavedLog());
}

TEST_F(TunersDay, TheShippedTemplateBringsItsFirstDesktopAndItsTiles)
{
    startConnected();
    eTabModel& tabs = g_childrenManager.desktopTabs()->model();
    // Starts away from the first tab, so that ending on tab 0 shows that the template switched it.
    tabs.setActiveTab(3);
    settle();
    const wxString shipped = dataPath("Desktops/Tuning" + eDeviceManager::getLayoutExtension());
    user.willChoose(shipped);
    choose(OpenDesktopsTemplate);
    // Stops the test here if no file was asked for, since back() on an empty vector is undefined.
    ASSERT_FALSE(user.fileRequests.empty());
    EXPECT_TRUE(wxFileName::DirName(user.fileRequests.back().folder)
                    .SameAs(wxFileName::DirName(wxFileName(shipped).GetPath())));
    EXPECT_EQ(tabs.activeTab(), 0);
    EXPECT_EQ(g_childrenManager.shownChildren().size(), 6U);

    // Finds the display anew on each call, because loading a template may replace the window.
    const auto tileNames = [] {
        std::vector<wxString> names;
        for (const eReadout& tile : window<eQuickTuneDisplay>().view().tiles)
            names.push_back(tile.name);
        return names;
    };
    runFrames(3);
    const std::vector<wxString> tuning = {
        "TPS", "Ignition angle", "Injectors DC", "CLT", "IAT", "Battery voltage", "Oil pressure", "VE", "Engine state"};
    EXPECT_TRUE(waitUntil([&] { return tileNames() == tuning; }));

    // A template saved here brings its own tiles to a program that has none.
    setQuickTuneChannel(0, g_logMap.findIndex(channels::RPM));
    const wxString mine = home.path("mine" + eDeviceManager::getLayoutExtension());
    user.willChoose(mine);
    choose(SaveDesktopsTemplate);
    // Opening proposes the shipped folder, but saving must not.
    EXPECT_THAT(user.fileRequests.back().folder.utf8_string(), Not(HasSubstr(dataPath("").utf8_string())));
    // Empties every tile in the settings, so that the names seen later can only come from the
    // template.
    g_appConfig.quickTuneChannels.fill(-1);
    tabs.setActiveTab(2);
    settle();
    user.willChoose(mine);
    choose(OpenDesktopsTemplate);
    EXPECT_EQ(tabs.activeTab(), 0);
    runFrames(3);
    std::vector<wxString> expected = tuning;
    expected[0] = "RPM";
    EXPECT_TRUE(waitUntil([&] { return tileNames() == expected; }));
}

TEST_F(TunersDay, ATemplateMadeOnAWiderScreenLandsWhollyInsideASmallerDesktop)
{
    startConnected();
    // The frame is taken out of the maximized state before it is sized, and the new size is waited
    // for because the window system may apply it late. A failed ASSERT leaves only this lambda,
    // not the test.
    const auto resize = [](wxSize size) {
        frame().Maximize(false);
        frame().SetSize(wxRect(size));
        ASSERT_TRUE(waitUntil([&] { return frame().GetSize() == size; }));
        settle();
    };
    resize({1600, 900});
    user.willChoose(dataPath("Desktops/Tuning" + eDeviceManager::getLayoutExtension()));
    choose(OpenDesktopsTemplate);
    settle();
    const wxString wide = home.path("wide" + eDeviceManager::getLayoutExtension());
    user.willChoose(wide);
    choose(SaveDesktopsTemplate);

    // Both sizes load the same wide file, so the second result does not build on windows already
    // fitted to the first.
    for (const wxSize size : {wxSize(1366, 768), wxSize(1024, 600)}) {
        resize(size);
        user.willChoose(wide);
        choose(OpenDesktopsTemplate);
        settle();
        const wxRect desktop = g_childrenManager.client()->GetClientRect();
        const std::vector<eChildFrame*> shown = g_childrenManager.shownChildren();
        // With no windows the loop below would pass without checking anything.
        ASSERT_FALSE(shown.empty());
        for (const eChildFrame* child : shown)
            EXPECT_TRUE(desktop.Contains(child->GetRect())) << child->title() << " at " << size.x;
        screenshot(frame(), wxString::Format("template-from-wide-%d", size.x));
    }
}

} // namespace
