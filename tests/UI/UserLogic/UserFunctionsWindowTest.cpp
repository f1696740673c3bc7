// Label: userlogic
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/AppConfig.h"
#include "Application/UserLogic/FunctionOutline.h"
#include "Application/WorkspaceEvents.h"
#include "UI/Widgets/NumberCtrl.h"
#include "UI/Widgets/ReportList.h"
#include "support/gui/AppFixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>

using enum eUserOperatorCode;
using testing::ElementsAre;

namespace {

using eBytes = std::vector<std::uint8_t>;

// Works the user function editor through its window with an ECU connected, and compares the
// table's bytes in the project with those in the ECU. A test puts its starting data into the
// model, then edit() opens the first function from the tree, runs a script on the dialog and
// leaves it. Inside a script, rowOf() turns an operator's index into a point on the list, and the
// helpers for menus and double clicks aim at that point. Scripts and tests share g_userFunctions
// and g_memoryMap, so a change made in the open dialog can be read from the model before the
// dialog is left.
class UserFunctionsWindow : public eAppFixture {
protected:
    void SetUp() override { startConnected(); }

    // Returns a copy, so bytes taken before an edit can still be compared after it. The map may be
    // the project's or the ECU's memory.
    static eBytes block(eMemoryMap& map)
    {
        const auto bytes = map.findTable(tables::userFunctions)->bytes();
        return {bytes.begin(), bytes.end()};
    }

    /// Puts the operators into the first function, on the ECU too.
    static void given(const std::vector<eUserFunctionOperator>& operators)
    {
        eModelEdit edit(g_memoryMap, "Given");
        g_userFunctions.setFunctionName(0, "Given");
        for (const eUserFunctionOperator& record : operators)
            g_userFunctions.insertOperator(0, record.orGroup, record);
        edit.commit();
        // edit() looks for the label "Fn 1 (Given)", so the tree has to hear of the new name
        // before a test opens the function.
        workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    }

    /// Opens the first function, runs the script on it and leaves it with the button, or with the close box.
    void edit(const std::function<void(wxDialog&)>& script, const wxString& button = {})
    {
        // The handler has to be in place before the tree item is opened: the dialog is modal, and
        // the script runs while it is up.
        user.willHandle([&](wxDialog& dialog) {
            script(dialog);
            if (button.empty())
                dialog.Close();
            else
                clickButton(dialog, button);
        });
        // The tree names the function once it has a name.
        const wxString name = g_userFunctions.getFunctionName(0);
        // With the name "Given" this opens "Functions|Fn 1 (Given)", and without a name
        // "Functions|Fn 1".
        openFromTree("Functions|Fn 1" + (name.empty() ? wxString() : " (" + name + ")"));
        // Waits for the script to end and for the dialog to go, so that the caller checks the
        // model after the button has taken effect.
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    }

    /// The middle of the list's row that shows the operator, or the row itself when none is given.
    static wxPoint rowOf(wxDialog& dialog, std::optional<int> operatorIndex, int row = 0)
    {
        // Rows and operators are numbered apart, as the outline also has lines without an
        // operator. The operator's row is its place in the outline; an index that the outline
        // lacks would give one row past the end.
        const std::vector<eFunctionLine> lines = outlineFunction(g_userFunctions, 0);
        if (operatorIndex)
            row = static_cast<int>(std::ranges::find(lines, operatorIndex, &eFunctionLine::operatorIndex) -
                                   lines.begin());
        eReportList& list = find<eReportList>(dialog);
        // Scrolling comes first and is given time to settle, because the rectangle read afterwards
        // is where the click goes.
        list.EnsureVisible(row);
        settle();
        wxRect rect;
        list.GetItemRect(row, rect);
        return {20, rect.y + rect.height / 2};
    }

    /// Two quick clicks of any button on one row activate it.
    static void rightClickRow(wxDialog& dialog, std::optional<int> operatorIndex, int row)
    {
        // Reading a row's menu and then picking from it makes two right clicks on one row. The
        // pause keeps them from counting as a pair.
        runFor(std::chrono::milliseconds(250));
        rightClick(find<eReportList>(dialog), rowOf(dialog, operatorIndex, row));
    }

    static std::vector<std::string> menuOf(wxDialog& dialog, std::optional<int> operatorIndex, int row = 0)
    {
        return readPopup([&] { rightClickRow(dialog, operatorIndex, row); });
    }

    static void pick(wxDialog& dialog, std::optional<int> operatorIndex, const wxString& command, int row = 0)
    {
        pickFromPopup([&] { rightClickRow(dialog, operatorIndex, row); }, command);
    }

    /// Opens the operator's editor and presses OK in it without a change.
    void confirm(wxDialog& editor, int operatorIndex)
    {
        // This handler is added while the one from edit() is still running, so the operator's
        // dialog opens on top of the function's.
        user.willHandle([operatorIndex](wxDialog& dialog) {
            screenshot(dialog, wxString::Format("operator-%d", operatorIndex));
            clickButton(dialog, "OK");
        });
        doubleClick(find<eReportList>(editor), rowOf(editor, operatorIndex));
        // Here the function's editor must stay open, so the wait ends when it is the front dialog
        // again.
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && frontModalDialog() == &editor; }));
    }
};

} // namespace

TEST_F(UserFunctionsWindow, EveryOperatorOpenedAndConfirmedKeepsItsBytesInEitherUnits)
{
    // A pressure reads in psi in imperial units, and a temperature in Fahrenheit.
    const int map = g_logMap.findEntry("MAP")->guid;
    const int clt = g_logMap.findEntry("CLT")->guid;
    std::vector<eUserFunctionOperator> operators;
    // Odd codes read MAP and even ones CLT, so both converted quantities pass through the editor:
    // code 3 gets MAP, code 4 gets CLT.
    for (int code = 0; code < eUserFunctions::kOperatorCodeCount; ++code) {
        eUserFunctionOperator record{
            static_cast<eUserOperatorCode>(code), code % 2 ? map : clt, -1237, 7, 933, 2, code % 3};
        if (record.code == Pulse)
            record.value = 0x305;
        // Both polarities, spare bits and an upper value above the lower one.
        if (record.code == Hysteresis)
            record.timeOff = 0x3C1;
        operators.push_back(record);
    }
    given(operators);
    // The reference for both passes. A value that came back from psi or Fahrenheit one step off
    // would change these bytes.
    const eBytes before = block(g_memoryMap);

    // Nothing is reset between the passes, so the second one starts from the bytes that the first
    // has confirmed.
    for (const int imperial : {1, 0}) {
        g_appConfig.setOption(eOption::UsedUnits, imperial);
        edit(
            [&](wxDialog& editor) {
                for (int index = 0; index < eUserFunctions::kOperatorCodeCount; ++index)
                    confirm(editor, index);
            },
            "OK");
        EXPECT_EQ(block(g_memoryMap), before) << "imperial " << imperial;
    }
    EXPECT_TRUE(ecuHoldsProject());
    // The link sends it once the ECU has had the time to take the table in.
    EXPECT_TRUE(waitUntil([&] { return ecu()->initMasks().back() == 0x4000; }));
}

TEST_F(UserFunctionsWindow, EveryOperatorRowCanBeMovedAndRemoved)
{
    given(std::vector<eUserFunctionOperator>(12, {.channelIdx = 1}));
    const eBytes before = block(g_memoryMap);
    const std::size_t masks = ecu()->initMasks().size();
    // Used twice, first in an edit that is dropped and then in one that is kept. "Move down"
    // changes the group: operator 10 keeps its index but is then in group 1, where the menu offers
    // the way up instead.
    const auto moveTheEleventh = [&](wxDialog& editor) {
        EXPECT_THAT(menuOf(editor, 10), ElementsAre("Remove operator", "Move down", "Remove all operators"));
        pick(editor, 10, "Move down");
        EXPECT_THAT(menuOf(editor, 10), ElementsAre("Remove operator", "Move up", "Remove all operators"));
        pick(editor, 11, "Remove operator");
        EXPECT_EQ(g_userFunctions.getNumOps(0), 11);
        EXPECT_EQ(g_userFunctions.getOrGroup(0, 10), 1);
    };

    // No button is named, so edit() uses the close box. That has to take back the move and both
    // removals, although the model already showed them.
    edit([&](wxDialog& editor) {
        moveTheEleventh(editor);
        EXPECT_THAT(menuOf(editor, std::nullopt, 0), ElementsAre("Remove all operators"));
        pick(editor, std::nullopt, "Remove all operators");
        EXPECT_EQ(g_userFunctions.getNumOps(0), 0);
        EXPECT_EQ(editor.GetTitle(), "User function, free operators 32/32");
    });
    EXPECT_EQ(block(g_memoryMap), before);
    EXPECT_TRUE(ecuHoldsProject());
    // No further mask may have arrived, so the dropped edit has caused no new start in the ECU.
    EXPECT_EQ(ecu()->initMasks().size(), masks);

    edit(moveTheEleventh, "OK");
    // In the bytes checked below, a pool entry takes 7 bytes from offset 156 on. The eleventh
    // starts at 156 + 7 * 10 = 226, and the twelfth ends before 240.
    const eBytes after = block(ecu()->memory);
    EXPECT_EQ(after, block(g_memoryMap));
    // The eleventh entry of the pool is now the last of the function, in group 1, and the twelfth is free.
    EXPECT_THAT(eBytes(after.begin() + 156 + 7 * 10, after.begin() + 156 + 7 * 12),
                ElementsAre(0, 0, 1, 0, 0, 0x40, 0x20, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(after[12], 11);
}

TEST_F(UserFunctionsWindow, AValueTypedOverTheOldOneIsTakenAndOneOutOfRangeIsRefusedWithNothingSent)
{
    {
        eModelEdit change(g_memoryMap, "Given");
        g_userFunctions.setFunction(0, {"Limit", 0, false, eUserFunctionAction::RevLimiter, 1000});
        change.commit();
        workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    }
    const eBytes before = block(g_memoryMap);
    edit(
        [&](wxDialog& editor) {
            auto& value = find<wxNumberCtrl>(editor);
            focus(value);
            press("Ctrl+A");
            type("5000");
            EXPECT_EQ(value.GetValue(), "5000");

            // Pasted after what is there, and so beyond the rev limiter's range.
            press("Ctrl+A");
            // The selected 5000 is copied and pasted behind itself, which makes 50005000.
            press("Ctrl+C");
            press("End");
            press("Ctrl+V");
            clickButton(editor, "OK");
            EXPECT_THAT(user.takeMessages(), testing::HasSubstr("from 1000 to 15000"));
            EXPECT_TRUE(editor.IsModal());
            EXPECT_EQ(value.GetValue(), "50005000");
            EXPECT_EQ(block(ecu()->memory), before);
            EXPECT_EQ(block(g_memoryMap), before);

            // Delete empties the field only if the refusal has left the whole text selected and
            // focused. Otherwise 6000 would join the refused digits.
            press("Delete");
            type("6000");
        },
        "OK");
    EXPECT_EQ(g_userFunctions.getFunction(0).value, 6000);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(UserFunctionsWindow, TheSettingsReachTheEcuWithOkAndTheTreeShowsTheName)
{
    edit(
        [](wxDialog& editor) {
            fillIn(find<wxTextCtrl>(editor), "Fan");
            // Each Down moves a choice on by one, so "output" is listed twice to arrive at 2. The
            // action is set before the value, and 4500 lies within the rev limiter's 1000 to
            // 15000.
            for (const char* name : {"output", "output", "action"}) {
                focus(find<wxChoice>(editor, name));
                press("Down");
            }
            fillIn(find<wxNumberCtrl>(editor), "4500");
            focus(find<wxCheckBox>(editor, "Invert output"));
            press("Space");
        },
        "OK");
    EXPECT_EQ(g_userFunctions.getFunction(0), (eUserFunction{"Fan", 2, true, eUserFunctionAction::RevLimiter, 4500}));
    EXPECT_TRUE(ecuHoldsProject());
    // The second path leaves out the parent and writes the name in lower case, and must still lead
    // to the same item.
    EXPECT_EQ(findTreeItem("Functions|Fn 1 (Fan)"), findTreeItem("Fn 1 (fan)"));
}
