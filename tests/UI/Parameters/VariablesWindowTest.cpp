// Label: variables
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/AppConfig.h"
#include "Core/Link/Communication.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"
#include "support/gui/VariablesFixture.h"

#include <wx/app.h>
#include <wx/odcombo.h>
#include <wx/textctrl.h>

namespace {

using testing::HasSubstr;

// Edits parameters in the variables windows by keyboard and mouse and follows each edit into the
// project, the undo list and, where one is connected, the simulated ECU. Tests that call
// startConnected compare with the ECU through inEcu, expectEdit or ecuHoldsProject, while those
// that call start look at the project alone. The windows refresh and report on later ticks, so
// most results are polled with waitUntil, and the absence of a result is checked after a fixed
// time. The helpers row, shown, select and grid work on the window in use, so a test with two
// windows must keep its own reference to the first.
class VariablesWindow : public eVariablesFixture {
protected:
    bool isRed(const wxString& label) { return grid().GetPropertyTextColour(&row(label)) == wxColour(255, 32, 32); }

    // Must be called before the edit that causes the conflict, since the handler has to be waiting
    // when the error window opens.
    void expectErrorWindow(const std::string& text)
    {
        user.willHandle([text](wxDialog& dialog) {
            EXPECT_THAT(find<wxTextCtrl>(dialog).GetValue().utf8_string(), HasSubstr(text));
            clickButton(dialog, "OK");
        });
    }
};

TEST_F(VariablesWindow, CtrlZAndCtrlYTakeBackAndRedoEachKindOfRowsEdit)
{
    startConnected();
    open("Fueling|General");
    // Compares the ECU's value before the edit, after it, after undo and after redo. It ends in
    // the redone state, so a second run on the same variable starts from the changed value.
    const auto undoneByKeys = [&](const std::function<void()>& edit, const char* variable) {
        SCOPED_TRACE(variable);
        const int before = inEcu(variable);
        edit();
        // Without this wait, the value read next could still be the old one, and the check after
        // redo would prove nothing.
        ASSERT_TRUE(waitUntil([&] { return inEcu(variable) != before; }));
        const int after = inEcu(variable);
        press("Ctrl+Z");
        EXPECT_TRUE(waitUntil([&] { return inEcu(variable) == before; })) << inEcu(variable);
        EXPECT_EQ(g_memoryMap.getVariableValue(variable), before);
        press("Ctrl+Y");
        EXPECT_TRUE(waitUntil([&] { return inEcu(variable) == after; })) << inEcu(variable);
        EXPECT_TRUE(ecuHoldsProject());
    };
    // Twelve pixels right of the splitter and halfway down the row lies the tick box of the value
    // cell.
    const wxPoint box(grid().GetSplitterPosition() + 12,
                      row("Barometric correction").GetY() + grid().GetRowHeight() / 2);
    undoneByKeys([&] { click(grid(), box); }, "enableBaro");
    undoneByKeys(
        [&] {
            select("Barometric correction");
            press("Space");
        },
        "enableBaro");
    undoneByKeys([&] { pick("Fuel rail type", "Down"); }, "fuelRailType");
}

TEST_F(VariablesWindow, EachKindOfRowReachesTheEcuAndIsUndone)
{
    startConnected();
    open("Outputs|Coolant fan");
    expectEdit([&] { enter("Activation temperature", "88"); }, "coolantFanActTemp", 88);
    // Counting the write commands shows that a refused value is not even sent; comparing values
    // alone would miss a write of the old one.
    const auto writes = [&] { return std::ranges::count(ecu()->commands, eEcuCommand::WriteVariables); };
    const auto written = writes();
    enter("Activation temperature", "999");
    std::string said;
    EXPECT_TRUE(waitUntil([&] {
        // Messages are gathered over the polls, because taking them removes them from the user's
        // list.
        said += user.takeMessages();
        return !said.empty();
    }));
    EXPECT_THAT(said, HasSubstr("and 130"));
    EXPECT_EQ(shown("Activation temperature"), "88");
    EXPECT_EQ(inEcu("coolantFanActTemp"), 88);
    EXPECT_EQ(writes(), written);
    // A comma with no digit before it is read as 0.74. The variable holds tenths, so 7 is stored
    // and the row shows 0.70, not what was typed.
    expectEdit([&] { enter("Time to engage", ",74"); }, "coolantFanTimeToEngage", 7);
    EXPECT_EQ(shown("Time to engage"), "0.70");
    expectEdit([&] { pick("Hysteresis", "Up"); }, "coolantFanHyst", 5);
    select("Invert output");
    expectEdit([&] { press("Space"); }, "coolantFanInvOutput", 1);
    EXPECT_EQ(grid().GetSelection(), &row("Invert output"));
    const wxPoint box(grid().GetSplitterPosition() + 12, row("On with the AC").GetY() + grid().GetRowHeight() / 2);
    expectEdit([&] { click(grid(), box); }, "coolantFanTurnOnWhenAC", 0);
    select("Time to engage");
    screenshot(frame(), "variables");

    open("Fueling|General");
    expectEdit([&] { pick("Fuel rail type", "Down"); }, "fuelRailType", 2);

    open("CAN bus|Bus parameters");
    // The base ID is greyed while the standard stream is off. Space toggles the tick, so it may be
    // pressed only if the row is not yet enabled.
    if (!row("Base ID (hex)").IsEnabled()) {
        select("Send the standard stream");
        press("Space");
    }
    // The row reads its text as hexadecimal without a prefix: "b7" is stored as 183 and shown in
    // capitals.
    expectEdit([&] { enter("Base ID (hex)", "b7"); }, "canStreamBaseID", 0xB7);
    EXPECT_EQ(shown("Base ID (hex)"), "B7");
}

TEST_F(VariablesWindow, ATextThatIsNoNumberIsRefusedWithItsReason)
{
    startConnected();
    const struct {
        const char* block;
        const char* row;
        const char* typed;
        const char* reason;
    } cases[] = {
        {"Outputs|Coolant fan", "Activation temperature", "abc", "\"abc\" is not a number. Nothing was changed."},
        {"Outputs|Coolant fan", "Time to engage", "1.2.3", "\"1.2.3\" is not a number."},
        {"CAN bus|Bus parameters", "Base ID (hex)", "xyz", "\"xyz\" is not a hexadecimal number."},
    };
    // The tick is set in a window of its own before the cases run, so that it does not count as an
    // undo step of the third case.
    eVariablesWindow& bus = open("CAN bus|Bus parameters");
    if (!row("Base ID (hex)").IsEnabled()) {
        select("Send the standard stream");
        press("Space");
    }
    bus.Close();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        eVariablesWindow& window = open(test.block);
        const wxString before = shown(test.row);
        const int steps = g_memoryMap.undoList.position();
        select(test.row);
        press("Return");
        // Selects the old text, so that the typed one replaces it instead of being added to it.
        press("Ctrl+A");
        type(wxString(test.typed) + "\n");
        std::string said;
        EXPECT_TRUE(waitUntil([&] {
            said += user.takeMessages();
            return !said.empty();
        }));
        EXPECT_THAT(said, HasSubstr(test.reason));
        EXPECT_EQ(shown(test.row), before);
        // The position is compared rather than the value alone, so an undo step that changes
        // nothing would be noticed as well.
        EXPECT_EQ(g_memoryMap.undoList.position(), steps);
        EXPECT_TRUE(ecuHoldsProject());
        window.Close();
    }
}

TEST_F(VariablesWindow, ATextRowShowsWhatWasStored)
{
    startConnected();
    open("Other|Vehicle");
    select("Engine code");
    type("\nA\"4 turbo, long\n");
    // Eight characters are kept and the quote has become a blank: A, blank, 4, blank, t, u, r, b.
    EXPECT_EQ(shown("Engine code"), "A 4 turb");
    EXPECT_TRUE(ecuHoldsProject());
    choose(eCommandId::Undo);
    EXPECT_TRUE(waitUntil([&] { return shown("Engine code").empty(); }));
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(VariablesWindow, KeysThatCannotStartTheNumberDoNothing)
{
    start();
    open("Outputs|Coolant fan");
    select("Hysteresis");
    // None of these three characters can begin a number in this row, so no edit may start. The 7
    // below does start one, and Escape drops it without an undo step.
    type("-b.");
    EXPECT_FALSE(grid().hasPendingEdit());
    type("7");
    press("Escape");
    EXPECT_EQ(g_memoryMap.undoList.count(), 0);
}

TEST_F(VariablesWindow, ImperialRowsConvertAndStep)
{
    // Set before the start, so that the window is built with imperial units.
    g_appConfig.setOption(eOption::UsedUnits, 1);
    start();
    open("Outputs|Coolant fan");
    enter("Activation temperature", "200");
    // The project stays in Celsius: (200 - 32) / 1.8 is 93.3, stored as 93. Going back, 93 * 1.8 +
    // 32 is 199.4, shown as 199.
    EXPECT_EQ(g_memoryMap.getVariableValue("coolantFanActTemp"), 93);
    EXPECT_EQ(shown("Activation temperature"), "199");
    pick("Activation temperature", "Up");
    // A step is one stored degree, not one shown: 94 * 1.8 + 32 is 201.2, so the row goes from 199
    // to 201.
    EXPECT_EQ(shown("Activation temperature"), "201");
}

TEST_F(VariablesWindow, AVetoUploadsNothing)
{
    startConnected();
    open("Knock sensors|Action");
    if (!row("Minimum RPM").IsEnabled()) {
        select("Enable");
        press("Space");
    }
    // Taken after the row has been enabled, since that is itself an edit that reaches the ECU and
    // the undo list.
    const eImageCopy before = ecu()->memory.copyImages();
    const int steps = g_memoryMap.undoList.count();
    const wxString minimum = shown("Minimum RPM");
    enter("Minimum RPM", "14000");
    EXPECT_EQ(shown("Minimum RPM"), minimum);
    // The open editor has a text of its own beside the row's value, and both must go back to the
    // old one.
    EXPECT_EQ(grid().GetEditorTextCtrl()->GetValue(), minimum);
    EXPECT_EQ(g_memoryMap.undoList.count(), steps);
    EXPECT_TRUE(ecu()->memory.copyImages() == before);
}

TEST_F(VariablesWindow, AConflictIsExplainedAndKeptAndColoursBothRows)
{
    startConnected();
    eVariablesWindow& fan = open("Outputs|Coolant fan");
    // Both windows have a row named "Output". The pointer is taken before the second window opens,
    // because row() looks in the current one.
    wxPGProperty* fanOutput = &row("Output");
    open("Outputs|Fuel pump");
    expectErrorWindow("- Outputs/Coolant fan/Output");
    pick("Output", "Down");
    // The row's list is still open, and the message waits until the cell is left.
    ASSERT_TRUE(waitUntil([&] { return isRed("Output"); }));
    EXPECT_FALSE(user.isDone());
    press("Return");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    // A conflict is reported but not refused: the new choice stays in the ECU.
    EXPECT_EQ(inEcu("fuelPumpOutput"), 2);
    EXPECT_EQ(fan.grid().GetPropertyTextColour(fanOutput), wxColour(255, 32, 32));
    select("Priming time");
    screenshot(frame(), "variables-conflict");

    user.willAnswer(eAnswer::Yes);
    // Only the fuel pump's window is restored, yet the fan's row must lose its red as well, since
    // the conflict belonged to both.
    clickTool(*g_childrenManager.activeChild(), "Restore to defaults");
    EXPECT_THAT(user.takeMessages(), HasSubstr("restoring all parameters"));
    EXPECT_EQ(inEcu("fuelPumpOutput"), 1);
    EXPECT_TRUE(waitUntil([&] { return !isRed("Output"); }));
    EXPECT_NE(fan.grid().GetPropertyTextColour(fanOutput), wxColour(255, 32, 32));
}

TEST_F(VariablesWindow, CruiseControlWarnsOnceAndFreesItsRows)
{
    start();
    open("Cruise control");
    EXPECT_FALSE(row("Set button").IsEnabled());
    screenshot(frame(), "variables-greyed");
    select("Enable");
    press("Space");
    ASSERT_TRUE(waitUntil([&] { return user.hasMessages(); }));
    EXPECT_THAT(user.takeMessages(), HasSubstr("Cruise control strategy has been activated."));
    EXPECT_TRUE(row("Set button").IsEnabled());
    press("Space");
    // The rows are greyed again on a later tick, so the window gets some time before the check.
    runFor(std::chrono::milliseconds(150));
    EXPECT_FALSE(row("Set button").IsEnabled());
}

TEST_F(VariablesWindow, ASafetyNoticeFollowsEveryWayAFunctionIsSwitchedOn)
{
    start();
    std::string said;
    // A notice comes on one of the windows' next ticks.
    const auto says = [&](const std::vector<std::string>& texts) {
        return waitUntil([&] {
            said += user.takeMessages();
            return std::ranges::all_of(texts,
                                       [&](const std::string& text) { return said.find(text) != std::string::npos; });
        });
    };
    const auto saysNothing = [&] {
        // An absence cannot be polled for, so the time in which a notice would have come simply
        // passes.
        runFor(std::chrono::milliseconds(300));
        return user.takeMessages().empty();
    };
    const std::string cruise = "Cruise control strategy has been activated.";
    open("Cruise control");
    select("Enable");
    press("Space");
    EXPECT_TRUE(says({cruise}));

    // Undo switches the function off, which gives no notice; redo switches it on again and must
    // warn like the first edit.
    choose(eCommandId::Undo);
    EXPECT_TRUE(saysNothing());
    said.clear();
    choose(eCommandId::Redo);
    EXPECT_TRUE(says({cruise}));

    // As a wizard, an import or the comparator writes: each function that it switches on has its notice.
    {
        eModelEdit edit(g_memoryMap, "Wizard");
        g_memoryMap.setVariableValue(vars::etcEnable, 1);
        g_memoryMap.setVariableValue(vars::highPrecisionTrigger, 1);
        edit.commit();
    }
    // Drops only what earlier checks gathered. Messages not yet taken are still with the user, so
    // an early notice of this edit is not lost.
    said.clear();
    EXPECT_TRUE(says({"do not use the electronic throttle service on the road", "improves the spark accuracy"}));
    // What stays on is not told again.
    {
        eModelEdit edit(g_memoryMap, "Again");
        g_memoryMap.setVariableValue("coolantFanActTemp", 70);
        edit.commit();
    }
    EXPECT_TRUE(saysNothing());
}

TEST_F(VariablesWindow, AChangeFromElsewhereSparesWhatIsBeingTyped)
{
    start();
    open("Outputs|Coolant fan");
    select("Hysteresis");
    // Leaves an unfinished edit in the row while another change arrives from outside.
    type("1");
    eModelEdit edit(g_memoryMap, "Elsewhere");
    g_memoryMap.setVariableValue("coolantFanActTemp", 70);
    g_memoryMap.userNames.setUserName(7, "Fan");
    edit.commit();
    ASSERT_TRUE(waitUntil([&] { return shown("Activation temperature") == "70"; }));
    EXPECT_EQ(shown("Output"), "Fan, Aux 2 (5A, G13)");
    // The 2 is added to the pending 1. Had the refresh restarted the editor, the result would be 2
    // or another number instead of 12.
    type("2\n");
    EXPECT_EQ(g_memoryMap.getVariableValue("coolantFanHyst"), 12);
}

TEST_F(VariablesWindow, RulesShowRowsAndASmallWindowKeepsItsScrollPosition)
{
    start();
    eVariablesWindow& window = open("Outputs|Coolant fan");
    EXPECT_FALSE(row("Minimum DC").IsVisible());
    select("PWM control");
    press("Space");
    ASSERT_TRUE(row("Minimum DC").IsVisible());

    // Too low for the rows now shown, so the grid has to scroll.
    window.setBodySize({400, 150});
    settle();
    grid().SelectProperty(&row("Proportional gain"));
    grid().EnsureVisible(&row("Proportional gain"));
    settle();
    const wxPoint scrolled = grid().GetViewStart();
    ASSERT_GT(scrolled.y, 0);
    type("2\n");
    EXPECT_EQ(g_memoryMap.undoList.count(), 2);
    // The edit refreshes the rows, which must not move the view back to the top or to another row.
    EXPECT_EQ(grid().GetViewStart(), scrolled);
    screenshot(window, "variables-scrolled");

    // The first undo takes back the gain, the second the tick that showed its row. A hidden row
    // must not stay selected.
    choose(eCommandId::Undo);
    choose(eCommandId::Undo);
    EXPECT_TRUE(waitUntil([&] { return !row("Proportional gain").IsVisible(); }));
    EXPECT_NE(grid().GetSelection(), &row("Proportional gain"));
}

TEST_F(VariablesWindow, AWindowIsAsTallAsTheRowsItShows)
{
    start();
    for (const char* block : {"Outputs|Coolant fan", "Outputs|Fuel pump", "Cruise control"}) {
        SCOPED_TRACE(block);
        open(block);
        settle();
        // Starts at one row more than the properties, because categories add nothing in the loop.
        int shownRows = 1;
        for (auto each = grid().GetIterator(wxPG_ITERATE_VISIBLE); !each.AtEnd(); ++each)
            shownRows += (*each)->IsCategory() ? 0 : 1;
        const int spare = grid().GetClientSize().y - shownRows * grid().GetRowHeight();
        EXPECT_GE(spare, 0);
        // The height fits to within a row: nine counted rows of 20 pixels allow 180 to 199 pixels,
        // so there is neither a hidden row nor room for one more.
        EXPECT_LT(spare, grid().GetRowHeight());
    }
}

TEST_F(VariablesWindow, AChoiceIsPickedFromItsListWithTheMouse)
{
    startConnected();
    open("Outputs|Fuel pump");
    click(grid(), wxPoint(grid().GetSplitterPosition() + 60, row("Output").GetY() + grid().GetRowHeight() / 2));
    auto& list = dynamic_cast<wxOwnerDrawnComboBox&>(*grid().GetEditorControl());
    // The first click may already have opened the list, and a second one would close it. Otherwise
    // the button at the right edge opens it.
    if (!list.IsPopupShown())
        click(list, wxPoint(list.GetSize().x - 8, 10));
    ASSERT_TRUE(waitUntil([&] { return list.IsPopupShown(); }));
    screenshot(frame(), "variables-list");
    // Six pixels down is inside the first entry, "None", which is stored as 0.
    click(*list.GetPopupControl()->GetControl(), wxPoint(30, 6));
    EXPECT_TRUE(waitUntil([&] { return inEcu("fuelPumpOutput") == 0; }));
    EXPECT_EQ(shown("Output"), "None");
}

// Runs once for each command line option given below, and the program starts with that option.
class EveryBlock : public eAppFixture, public testing::WithParamInterface<const char*> {};

TEST_P(EveryBlock, OpensWithoutAMessageOrAChange)
{
    ASSERT_TRUE(start({GetParam()}));
    // Copied after the start, so that only what opening and closing the windows does can make a
    // difference.
    const eImageCopy before = g_memoryMap.copyImages();
    g_configTree.forEachBlock([](const eParamBlock& block) {
        if (block.kind != eNodeKind::ParamBlock || !block.existsOnRunningModel())
            return;
        eChildFrame* window = g_windowRegistry.openConfigItem(block, g_configTree.findTopItem(block)->name, false);
        // A failed ASSERT_NE leaves only this call of the lambda, so the remaining blocks are
        // still opened.
        ASSERT_NE(window, nullptr) << block.name;
        // Lets work that the window has put off until after its opening run before the window
        // closes, so that its effects are tested too.
        wxTheApp->ProcessPendingEvents();
        window->Close();
    });
    settle();
    EXPECT_TRUE(g_memoryMap.copyImages() == before);
}

INSTANTIATE_TEST_SUITE_P(, EveryBlock, testing::Values("-glorn", "-fernlow"));

} // namespace

namespace {

TEST_F(VariablesWindow, RowsThatARuleShowsGrowTheWindowAsOpeningDoes)
{
    start();
    eVariablesWindow& window = open("Sensor and inputs|Oxygen sensor #2");
    // The row must be hidden or enabled. If it were merely greyed it would already take up space,
    // and showing it could not grow the window.
    ASSERT_FALSE(row("AFR at 5 V").IsEnabled() && !row("AFR at 5 V").HasFlag(wxPG_PROP_HIDDEN));
    const int opened = window.bodySize().y;
    // The content is no higher than the visible part, so there is nothing to scroll to.
    const auto showsAll = [&] { return grid().GetVirtualSize().y <= grid().GetClientSize().y; };
    EXPECT_TRUE(showsAll());

    select("Enable");
    press("Space");
    EXPECT_TRUE(waitUntil([&] { return window.bodySize().y > opened && showsAll(); }));
    screenshot(window, "variables-grown");

    // Hiding them again leaves the size as it is.
    const int grown = window.bodySize().y;
    press("Space");
    settle();
    EXPECT_EQ(window.bodySize().y, grown);
}

} // namespace
