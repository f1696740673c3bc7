// Label: userlogic
#include "Application/Parameters/MemoryMap.h"
#include "Application/UserLogic/UserCanStream.h"
#include "Application/UserLogic/UserFunctions.h"
#include "UI/Widgets/ReportList.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Layout.h"
#include "support/gui/PropertyRows.h"

#include <wx/choice.h>

namespace {

// Takes the user logic editors from the tree node to OK or Cancel, and checks what arrives in the
// model and in the ECU. run() opens a node and hands the dialog to a script, which may call
// editRow() to fill in a second dialog on top of it. Both check the layout and take a screenshot
// after the script and before the closing button. Each test connects for itself, since one of them
// needs another ECU model.
class UserLogicEditors : public eAppFixture {
protected:
    void run(const wxString& node, const std::function<void(wxDialog&)>& script, const wxString& button)
    {
        user.willHandle([&](wxDialog& dialog) {
            script(dialog);
            // The script has run by now, so the layout is judged with the rows and texts it has
            // put in.
            EXPECT_EQ(layoutFaults(dialog), "") << node;
            screenshot(dialog, node.AfterLast('|'));
            clickButton(dialog, button);
        });
        openFromTree(node);
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    }

    /// Double-clicks the row, and accepts the dialog that opens after the script has filled it in.
    void editRow(wxDialog& editor, int listIndex, long row, const std::function<void(wxDialog&)>& script)
    {
        // An editor can hold several lists. In the CAN stream editor, list 0 leads to the
        // message's dialog and list 2 to the dialogs for its data.
        eReportList& list = *findAll<eReportList>(editor)[listIndex];
        user.willHandle([&](wxDialog& dialog) {
            script(dialog);
            EXPECT_EQ(layoutFaults(dialog), "") << dialog.GetTitle();
            screenshot(dialog, dialog.GetTitle());
            clickButton(dialog, "OK");
        });
        wxRect rect;
        list.GetItemRect(row, rect);
        doubleClick(list, wxPoint(20, rect.y + rect.height / 2));
        // The editor below must be in front again before the script goes on, or the next double
        // click would meet the wrong dialog.
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && frontModalDialog() == &editor; }));
    }
};

} // namespace

TEST_F(UserLogicEditors, AFunctionReachesTheEcuOnlyWithOk)
{
    startConnected();
    // The same steps run twice, so Cancel and OK differ in nothing but the button.
    const auto build = [&](wxDialog& editor) {
        editRow(editor, 0, 1, [](wxDialog& dialog) {
            chooseInRow(dialog, "Operation:", "Greater");
            typeIntoRow(dialog, "Constant:", "3");
            typeIntoRow(dialog, "True delay:", "0.7");
        });
        // Double-clicking row 1 of the empty function has added an operator, which takes one of
        // the 32.
        EXPECT_EQ(editor.GetTitle(), "User function, free operators 31/32");
    };
    run("Functions|Fn 12", build, "Cancel");
    EXPECT_EQ(g_userFunctions.getNumOps(11), 0);
    run("Functions|Fn 12", build, "OK");
    EXPECT_EQ(g_userFunctions.getOperator(11, 0).code, eUserOperatorCode::Greater);
    // The delay is stored in tenths: 0.7 becomes 7.
    EXPECT_EQ(g_userFunctions.getOperator(11, 0).timeOn, 7);
    // The script types no name, so this one comes from accepting the dialog.
    EXPECT_EQ(g_userFunctions.getFunctionName(11), "Fn 12");
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(UserLogicEditors, AMessageReachesTheEcuAtOnceAndCancelTakesItBack)
{
    startConnected();
    const eTablesImage before = g_memoryMap.tablesImage;
    const auto build = [&](wxDialog& editor) {
        editRow(editor, 0, 0, [](wxDialog& dialog) { typeIntoRow(dialog, "Message ID(HEX)", "6A0"); });
        editRow(editor, 2, 0, [](wxDialog& dialog) { chooseInRow(dialog, "Data type", "16 bits signed big"); });
        editRow(editor, 2, 1, [](wxDialog& dialog) {
            chooseInRow(dialog, "Data type", "Bitfield");
            typeIntoRow(dialog, "Byte pos", "2");
            typeIntoRow(dialog, "Bit position", "3");
            typeIntoRow(dialog, "Num bits", "4");
        });
        // Checked with the editor still open: the ECU already holds the change, so Cancel has to
        // take it back there too.
        EXPECT_TRUE(g_memoryMap.tablesImage != before && ecuHoldsProject());
    };
    run("User defined CAN stream", build, "Cancel");
    EXPECT_TRUE(g_memoryMap.tablesImage == before && ecuHoldsProject());
    run("User defined CAN stream", build, "OK");
    const eUserCanStream stream(userCanBlock(g_memoryMap));
    EXPECT_EQ(stream.message(0), (eUserCANMessage{.identifier = 0x6A0, .count = 2}));
    // The offset packs both numbers, the bit count in the upper four bits and the position in the
    // lower four: 4 and 3 give 0x43.
    EXPECT_EQ(stream.item(1), (eUserCANChannel{.bytePosition = 2, .type = eCanDataType::BitField, .offset = 0x43}));
    EXPECT_TRUE(ecuHoldsProject());
    // A single Undo takes back the whole visit to the editor, not just its last row.
    choose(eCommandId::Undo);
    EXPECT_TRUE(g_memoryMap.tablesImage == before && ecuHoldsProject());
}

TEST_F(UserLogicEditors, TheOlderModelNamesItsOwnPins)
{
    startConnected({.isFernlow = true});
    run(
        "Functions|Fn 1",
        [](wxDialog& editor) {
            const wxChoice& outputs = find<wxChoice>(editor, "output");
            EXPECT_EQ(outputs.GetString(20), "Ignition output 4 (15A, B16)");
            EXPECT_EQ(outputs.GetString(1), "Aux 1 (5A, G21)");
        },
        "OK");
    EXPECT_EQ(g_userFunctions.getFunctionName(0), "Fn 1");
    EXPECT_TRUE(ecuHoldsProject());
}
