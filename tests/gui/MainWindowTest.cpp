// Label: shell
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/ModelEdit.h"
#include "Core/Link/Communication.h"
#include "UI/Shell/UndoListView.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/Commands.h"
#include "support/gui/AppFixture.h"

#include <wx/listctrl.h>
#include <wx/toolbar.h>

namespace {

using enum eCommandId;
using testing::HasSubstr;

// Works the main window through menus, shortcuts, toolbar clicks and a simulated cable, then
// compares the status bar, the project and the ECU's data. One table cell stands in for the whole
// project: setCell() changes it through an undoable edit and cell() reads it back. Answers to
// questions are queued before the step that raises them. After a cable is pulled mid-test, the
// tests that go on with the same session wait for the program to notice before they plug in again.
class MainWindow : public eAppFixture {
protected:
    static int cell() { return g_memoryMap.findTable(tables::veTable)->getCell(0, 0); }

    static void setCell(int value, const wxString& undoName = "Modify table")
    {
        // The edit is opened before the write and committed after it, so the write becomes one
        // undo step under the given name.
        eModelEdit edit(g_memoryMap, undoName);
        g_memoryMap.findTable(tables::veTable)->setCell(0, 0, value);
        edit.commit();
    }

    static bool statusComesToShow(const wxString& text)
    {
        return waitUntil([&] { return statusText().Contains(text); });
    }

    void replug()
    {
        ecu().unplug();
        // Plugging in before the loss has shown could leave the old connection in place; the
        // caller still has to wait for the new one.
        ASSERT_TRUE(statusComesToShow("Disconnected"));
        ecu().plugIn();
    }
};

TEST_F(MainWindow, ShowsAPulledCableStaysUsableAndReconnects)
{
    startConnected();
    EXPECT_EQ(statusText(), "Connected | Simulator | FW 3.073 | Live data");
    EXPECT_EQ(frame().GetTitle(), "QYX GLORN V3 - Simulator (FW 3.073)");

    ecu().unplug();
    ASSERT_TRUE(statusComesToShow("Disconnected"));
    EXPECT_FALSE(canChoose(MakePermanent));
    clickTool(frame(), "Show undo list");
    // The list is opened while disconnected, and its address is kept to prove that reconnecting
    // leaves the same window active.
    eChildFrame* opened = &window<eUndoListView>();

    ecu().plugIn();
    waitForConnection();
    EXPECT_TRUE(canChoose(MakePermanent));
    EXPECT_EQ(g_childrenManager.activeChild(), opened);
}

TEST_F(MainWindow, TheStatusBarShowsAlarmsAndTheLogCondition)
{
    g_appConfig.setOption(eOption::ConditionalLoggingEnabled, 1);
    g_appConfig.setOption(eOption::ConditionalLoggingMinRpm, 2000);
    startConnected();
    eLogMapEntry& rpm = g_logMap.channels.at(g_logMap.findIndex(channels::RPM));
    rpm.alarmEnabled = true;
    rpm.alarmCond = eAlarmCondition::Greater;
    rpm.alarm = 6000;

    // 7000 is above the alarm limit of 6000 and the logging minimum of 2000; the later 900 is
    // below both, so the alarm name goes and the condition fails.
    ecu()->hold(channels::RPM, 7000);
    runFrames(2);
    EXPECT_EQ(statusText(), "Connected | Simulator | FW 3.073 | " + rpm.userName + " | Log condition met");
    screenshot(frame(), "main-window-alarm");
    ecu()->hold(channels::RPM, 900);
    runFrames(2);
    EXPECT_EQ(statusText(), "Connected | Simulator | FW 3.073 | Log condition not met");
}

TEST_F(MainWindow, UndoAndRedoReachTheEcuAndTheList)
{
    startConnected();
    EXPECT_FALSE(canChoose(Undo));
    choose(ShowUndoList);
    // Choosing the command twice must still leave one window.
    choose(ShowUndoList);
    EXPECT_EQ(g_childrenManager.childCount(), 1);
    setCell(101, "First");
    setCell(102, "Second");
    setCell(103, "Third");
    EXPECT_FALSE(canChoose(Redo));

    press("Ctrl+Z");
    EXPECT_EQ(cell(), 102);
    EXPECT_TRUE(ecuHoldsProject());
    auto& list = window<wxListCtrl>();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0), "Third");
    // The mark is judged by a pixel at mid-height of the row, so x = 200 has to fall on plain
    // background, not on a letter.
    const auto isMarked = [&](int row) {
        wxRect area;
        list.GetItemRect(row, area);
        return pixelAt(list, {200, area.y + area.height / 2}) == themeColour(eTone::Highlight);
    };
    // The newest edit is on top. Undoing "Third" keeps its row but moves the mark down to
    // "Second", the last edit still in force.
    EXPECT_EQ((std::vector{isMarked(0), isMarked(1), isMarked(2)}), (std::vector{false, true, false}));
    screenshot(frame(), "main-window");

    window<eUndoListView>().Close();
    clickTool(frame(), "Redo");
    EXPECT_EQ(cell(), 103);
    EXPECT_TRUE(ecuHoldsProject());
}

// The toolbar's states are not brought up to date at every idle moment, but none is left behind: an edit in a quiet
// program shows on the toolbar within moments, and a menu opened at once shows it too.
TEST_F(MainWindow, TheToolbarAndTheMenusFollowAnEdit)
{
    ASSERT_TRUE(start());
    const wxToolBar& toolbar = find<wxToolBar>(frame());
    runFor(std::chrono::milliseconds(300));
    ASSERT_FALSE(toolbar.GetToolEnabled(commandWindowId(Undo)));
    setCell(101);
    // Asked without a wait, since a menu has to be right at once, while the toolbar below gets 300
    // ms to catch up.
    EXPECT_TRUE(canChoose(Undo));
    setCell(102);
    runFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(toolbar.GetToolEnabled(commandWindowId(Undo)));
    // Two edits were made, so two undos empty the undo side and leave redo available.
    press("Ctrl+Z");
    press("Ctrl+Z");
    runFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(toolbar.GetToolEnabled(commandWindowId(Undo)));
    EXPECT_TRUE(toolbar.GetToolEnabled(commandWindowId(Redo)));
}

TEST_F(MainWindow, APermanentChangeSurvivesAPowerCycleUntilTheDefaultsAreRestored)
{
    startConnected();
    const int original = cell();
    setCell(777);
    press("F2");
    EXPECT_THAT(statusText().utf8_string(), HasSubstr("permanent"));
    ecu()->powerCycle();
    // No answer is queued for this reconnection: the ECU should come back with 777 and give no
    // cause for a question about differing data.
    replug();
    waitForConnection();
    EXPECT_EQ(cell(), 777);

    user.willAnswer(eAnswer::No);
    choose(RestoreDefaults);
    EXPECT_EQ(cell(), 777);
    user.willAnswer(eAnswer::Yes);
    choose(RestoreDefaults);
    EXPECT_EQ(cell(), original);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(MainWindow, DefaultsRestoredWithoutAnEcuCanBeUndone)
{
    start();
    setCell(777);
    user.willAnswer(eAnswer::Yes);
    choose(RestoreDefaults);
    EXPECT_NE(cell(), 777);
    // A single undo must bring back 777, so restoring the defaults has to count as one step.
    choose(Undo);
    EXPECT_EQ(cell(), 777);
}

TEST_F(MainWindow, TheUserChoosesBetweenDifferingData)
{
    start();
    const int original = cell();
    setCell(777);
    // Cancel leaves both sides as they were: the project keeps 777 and the ECU its own differing
    // data.
    user.willAnswer(eAnswer::Cancel);
    plugIn();
    ASSERT_TRUE(statusComesToShow("Plug the ECU in again"));
    EXPECT_EQ(cell(), 777);
    EXPECT_FALSE(ecuHoldsProject());

    // No must come first, while the ECU still holds the original value; the Yes pass overwrites it
    // with 777.
    for (const auto& [answer, expected] : {std::pair{eAnswer::No, original}, {eAnswer::Yes, 777}}) {
        ecu().unplug();
        ASSERT_TRUE(waitUntil([] { return g_communication.status().state == eLinkState::Searching; }));
        // Set again in each pass, because the No pass puts the original back and the two sides
        // would otherwise agree.
        setCell(777);
        user.willAnswer(answer);
        // Writing over the ECU's data is confirmed, and so is taking them over the edit that only the program holds.
        user.willAnswer(eAnswer::Yes);
        ecu().plugIn();
        waitForConnection();
        EXPECT_EQ(cell(), expected);
        EXPECT_TRUE(ecuHoldsProject());
    }
}

TEST_F(MainWindow, AnOlderFirmwareBringsItsDefinitionsAndAnEcuThatOnlyLogsLocksEditing)
{
    startConnected({.firmwareVersion = 3016, .isFernlow = true, .isLoggingOnly = true});
    EXPECT_EQ(g_memoryMap.firmwareVersion, 3016);
    EXPECT_TRUE(statusText().StartsWith("Logging only | Simulator | FW 3.016"));
    EXPECT_FALSE(canChoose(MakePermanent));
    EXPECT_FALSE(canChoose(RestoreDefaults));
}

TEST_F(MainWindow, DesktopsHaveShortcutsAndEachDeviceKeepsItsOwn)
{
    // The model is fetched anew on each call, so no reference is held across a reconnection or
    // restart.
    const auto tabs = []() -> eTabModel& { return g_childrenManager.desktopTabs()->model(); };
    start();
    // Shortcuts count from one and tabs from zero, so Ctrl+3 gives index 2.
    press("Ctrl+3");
    EXPECT_EQ(tabs().activeTab(), 2);
    tabs().renameTab(0, "No & ECU", true);

    plugIn();
    waitForConnection();
    tabs().renameTab(0, "Dyno", true);
    restart();
    EXPECT_EQ(tabs().tabs()[0].name, "Dyno");

    // Unplugged before quitting, so the next start finds no ECU and must show the name given
    // without one, ampersand included.
    ecu().unplug();
    quit();
    start();
    EXPECT_EQ(tabs().tabs()[0].name, "No & ECU");
}

TEST_F(MainWindow, AnOlderEcuTakesNoWindowFromTheDesktopsThatItsOwnReplace)
{
    start();
    // The title is kept instead of the window, which is gone once the older ECU's desktop takes
    // over.
    const wxString title = openFromTree("Inactive airflow")->title();
    plugIn({.firmwareVersion = 3016});
    waitForConnection();
    EXPECT_FALSE(g_childrenManager.findChildByTitle(title));

    ecu().unplug();
    quit();
    start();
    // The window was missing only from the older ECU's desktop; the one used without an ECU must
    // still have it after a restart.
    EXPECT_TRUE(g_childrenManager.findChildByTitle(title));
}

} // namespace
