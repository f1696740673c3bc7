// Label: grid
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/Table3DCfg.h"
#include "UI/Tables/ChildTable3D.h"
#include "UI/Tables/Table3D.h"
#include "support/gui/AppFixture.h"

namespace {

// Checks how the table grid treats a sign key: alone it steps the cell's value at once, and a
// digit right after it takes that step back and turns sign and digits into one entry. The tests
// open a table through openWithCursorAt, which sets the starting value and puts the focus in the
// grid, then type keys and read the result with cursorValue. They compare the undo history's
// length with a count taken after that setup, since the setup edits the model too. Most then wait
// until the simulated ECU holds the same data as the project.
class SignedEntry : public eAppFixture {
protected:
    /// The table's window, with the cursor cell holding `value` and the focus in the grid.
    eChildTable3D& openWithCursorAt(const char* item, float value)
    {
        auto& window = openFromTree<eChildTable3D>(item);
        const eCell cell = window.grid().cursor();
        eModelEdit edit(g_memoryMap, "Test");
        // The last argument has to match the one in cursorValue, so that a value is read back in
        // the same form in which it was set.
        window.view().setCellValue(cell.column, cell.row, value, true);
        edit.commit();
        focus(window.grid());
        return window;
    }

    static float cursorValue(eChildTable3D& window)
    {
        // Reads wherever the cursor is now, so a test that moves the cursor gets another cell's
        // value.
        const eCell cell = window.grid().cursor();
        return window.view().cellValue(cell.column, cell.row, true);
    }
};

TEST_F(SignedEntry, ASignAndDigitsReachTheEcuAsTheEntryShowsThem)
{
    startConnected();
    // In the ignition table a sign belongs to the number, so "-7.5" over 12 gives -7.5. In the VE
    // table it is an operation on the old value, so "+3" over 33.5 gives 36.5.
    const struct {
        const char* table;
        float before;
        const char* typed;
        float after;
    } cases[] = {
        {"Ignition table 1", -5, "-5", -5}, // a signed value, not a step down and then 5
        {"Ignition table 1", 12, "-7.5", -7.5F},
        {"Fueling|VE table 1", 33.5F, "+3", 36.5F}, // '+' comes by Shift+'=', the coarse step up
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        eChildTable3D& window = openWithCursorAt(test.table, test.before);
        const int history = g_memoryMap.undoList.count();
        type(test.typed);
        ASSERT_TRUE(window.grid().isEditing());
        press("Return");
        EXPECT_FLOAT_EQ(cursorValue(window), test.after);
        // The step that the sign would have made is no step of the history either.
        EXPECT_EQ(g_memoryMap.undoList.count(), history + (test.after != test.before ? 1 : 0));
        // The step that was taken back must not stay behind as something to redo.
        EXPECT_FALSE(canChoose(eCommandId::Redo));
        EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
        window.Close();
    }
}

TEST_F(SignedEntry, AnOperationBegunByASignAfterAnUndoActsOnTheValueShown)
{
    startConnected();
    eChildTable3D& window = openWithCursorAt("Fueling|VE table 1", 33.5F);
    {
        const eCell cell = window.grid().cursor();
        eModelEdit edit(g_memoryMap, "Test");
        window.view().setCellValue(cell.column, cell.row, 50, true);
        edit.commit();
    }
    // Leaves 33.5 in the cell and the edit to 50 waiting to be redone, which is the state the sign
    // then meets.
    choose(eCommandId::Undo);
    ASSERT_FLOAT_EQ(cursorValue(window), 33.5F);
    ASSERT_TRUE(canChoose(eCommandId::Redo));
    focus(window.grid());

    // The step by '+' replaces the step that could be redone; it is still taken back once the digit comes.
    type("+3");
    ASSERT_TRUE(window.grid().isEditing());
    press("Return");
    EXPECT_FLOAT_EQ(cursorValue(window), 36.5F);
    EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
    // A single undo leads from 36.5 straight back to 33.5, so the sign's own step left no trace
    // between them.
    choose(eCommandId::Undo);
    EXPECT_FLOAT_EQ(cursorValue(window), 33.5F);
    EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
}

TEST_F(SignedEntry, ASignAloneStepsAndADigitAfterAnotherKeyStartsAPlainEntry)
{
    startConnected();
    eChildTable3D& window = openWithCursorAt("Fueling|VE table 1", 33.5F);
    const int history = g_memoryMap.undoList.count();
    press("-");
    EXPECT_LT(cursorValue(window), 33.5F);
    EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));

    // Moving the cursor parts the sign from the digit: the 7 is then a plain entry in the next
    // cell, and the step in the first cell stays.
    press("Right");
    type("7");
    press("Return");
    EXPECT_FLOAT_EQ(cursorValue(window), 7);
    window.grid().cancelEdit();
    press("Left");
    EXPECT_LT(cursorValue(window), 33.5F);
    // One step for the sign alone and one for the entry of 7.
    EXPECT_EQ(g_memoryMap.undoList.count(), history + 2);
    EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
}

TEST_F(SignedEntry, AnEntryBegunByASignAndLeftWithEscapeChangesNothing)
{
    startConnected();
    eChildTable3D& window = openWithCursorAt("Ignition table 1", 10);
    const int history = g_memoryMap.undoList.count();
    // The sign steps the value, the 4 takes that step back and opens the entry, and Escape then
    // drops the entry, so 10 is left with no history step.
    type("-4");
    ASSERT_TRUE(window.grid().isEditing());
    press("Escape");
    EXPECT_FALSE(window.grid().isEditing());
    EXPECT_FLOAT_EQ(cursorValue(window), 10);
    EXPECT_EQ(g_memoryMap.undoList.count(), history);
    EXPECT_FALSE(canChoose(eCommandId::Redo));
    EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
}

} // namespace
