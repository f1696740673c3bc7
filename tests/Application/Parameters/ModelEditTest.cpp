// Label: model
#include "Application/Parameters/ModelEdit.h"
#include "support/RecordingLink.h"
#include "support/RecordingWorkspace.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ModelEdit : public testing::Test {
protected:
    ModelEdit()
    {
        // Among the variables, limit is at byte 0, text at 2, and byte 18 holds fan in bit 0 and
        // mode in bits 1 to 3. Among the tables, words takes 128 bytes, packed 16 cells of 12
        // bits, or 24 bytes, and bytes starts at 152. The ranges the tests expect follow from
        // this. Without defaults the images start as zeros.
        defineModel(map,
                    R"(<symbol name="limit" storage="word"/> <symbol name="text" storage="string16"/>
                       <symbol name="fan" storage="ubyte:1"/> <symbol name="mode" storage="ubyte:3"/>)",
                    R"(<symbol name="words" storage="word" width="16" height="4"/>
                       <symbol name="packed" storage="u12" width="4" height="4" max="4095"/>
                       <symbol name="bytes" storage="ubyte" width="8"/>)");
        map.markBitUsage(*map.findVariable("fan"), 0x1);
        map.markBitUsage(*map.findVariable("mode"), 0x8);
        workspace.undoStateChanges = 0;
    }

    // Makes an undo step named after the variable, or joins the step of an edit that is already
    // open.
    void change(const char* variable, int value)
    {
        eModelEdit edit(map, variable);
        map.setVariableValue(variable, value);
        edit.commit();
    }

    int limit() const { return map.getVariableValue("limit"); }

    eRecordingLink link;
    eRecordingWorkspace workspace;
    // Declared after the link and the workspace, so it is destroyed before them. A copy of this
    // Live model does not reach them.
    eMemoryMap map{eModelRole::Live};
    eUndoList& history = map.undoList;
};

TEST_F(ModelEdit, CommitRecordsUploadsSendsTheInitMaskAndNotifies)
{
    eModelEdit edit(map, "Two values");
    map.setVariableValue("limit", 1);
    map.setVariableValue("mode", 5);
    EXPECT_TRUE(link.sawNothing());
    EXPECT_TRUE(edit.commit(this));

    // Setting limit to 1 changes one byte, but the whole word is sent. fan shares byte 18 with
    // mode; its bit did not change, so mode's flag 0x8 goes out without fan's 0x1.
    EXPECT_THAT(link.variableUploads, ElementsAre(eByteRange{0, 2}, eByteRange{18, 1}));
    EXPECT_THAT(link.tableUploads, IsEmpty());
    EXPECT_THAT(link.initMasks, ElementsAre(0x8));
    EXPECT_TRUE(link.matches(map));
    EXPECT_EQ(history.name(0), "Two values");
    EXPECT_EQ(workspace.undoStateChanges, 1);
    EXPECT_THAT(workspace.modelChanges, ElementsAre(testing::FieldsAre(true, false, this)));
}

TEST_F(ModelEdit, ATableIsSentInOnePieceOfWholeCells)
{
    eModelEdit edit(map, "Cells");
    map.findTable("words")->setCell(1, 1, 0x100);
    map.findTable("words")->setCell(2, 2, 0x001);
    map.findTable("bytes")->setCell(3, 0, 1);
    edit.commit();
    // Cell (1, 1) is number 1 * 16 + 1 = 17, at byte 34; cell (2, 2) is number 34, at bytes 68 and
    // 69. One range covers both and the unchanged cells between, 70 - 34 = 36 bytes. The other
    // table has its own range, at 152 + 3 = 155.
    EXPECT_THAT(link.tableUploads, ElementsAre(eByteRange{34, 36}, eByteRange{155, 1}));
    EXPECT_THAT(link.initMasks, IsEmpty());
}

TEST_F(ModelEdit, AChangeAllOverTheImageIsOneUpload)
{
    std::string variables;
    for (int i = 0; i < 40; ++i)
        variables += "<symbol storage='ubyte'/>";
    defineModel(map, variables);
    eModelEdit edit(map, "Import");
    for (int i = 1; i < 40; i += 2)
        map.variables[i].setValue(1);
    edit.commit();
    // Twenty changed bytes with single unchanged ones between them go as one range, whereas limit
    // and mode, 16 bytes apart, went as two.
    EXPECT_THAT(link.variableUploads, ElementsAre(eByteRange{1, 39}));
}

TEST_F(ModelEdit, AnEditThatChangesNothingLeavesNoTraceUnlessAsked)
{
    change("limit", 0);
    EXPECT_EQ(history.count(), 0);
    EXPECT_TRUE(link.sawNothing() && workspace.modelChanges.empty());

    eModelEdit edit(map, "Same again");
    edit.recordEvenIfUnchanged();
    edit.sendWhole(*map.findTable("bytes"));
    edit.addInitMask(0x400);
    edit.commit();
    EXPECT_EQ(history.count(), 1);
    EXPECT_THAT(link.tableUploads, ElementsAre(eByteRange{152, 8}));
    EXPECT_THAT(link.initMasks, ElementsAre(0x400));
}

TEST_F(ModelEdit, LeavingAnEditOpenCancelsItAndKeepsWhatCouldBeRedone)
{
    change("limit", 1);
    history.undo();
    link.forgetRequests();
    {
        // The destructor puts limit back to 0, and as nothing was uploaded, nothing has to be
        // sent. Opening an edit must not cut off the undone step, or the redo below would find
        // none.
        const eModelEdit edit(map, "Failed wizard");
        map.setVariableValue("limit", 2);
    }
    EXPECT_EQ(limit(), 0);
    EXPECT_TRUE(link.sawNothing());
    history.redo();
    EXPECT_EQ(limit(), 1);
}

TEST_F(ModelEdit, CancelTakesBackOnTheEcuWhatWasUploadedMeanwhile)
{
    eModelEdit dialog(map, "Dialog");
    map.findTable("bytes")->setCell(0, 0, 9);
    dialog.addInitMask(0x4000);
    dialog.upload();
    change("fan", 1);
    ASSERT_TRUE(link.matches(map));

    // The change of fan was committed inside the dialog and is taken back with it. The ECU has
    // acted on both masks by then, so the bytes go back with their union, 0x4000 | 0x1 = 0x4001.
    dialog.cancel();
    EXPECT_EQ(map.copyImages(), eImageCopy{});
    EXPECT_TRUE(link.matches(map));
    EXPECT_THAT(link.initMasks, ElementsAre(0x4000, 0x1, 0x4001));
    EXPECT_EQ(history.count(), 0);
}

TEST_F(ModelEdit, AnEditInsideAnotherJoinsItsUndoStep)
{
    eModelEdit outer(map, "Outer");
    map.setVariableValue("limit", 1);
    change("mode", 2);
    outer.commit();
    ASSERT_EQ(history.count(), 1);
    history.undo();
    EXPECT_EQ(map.copyImages(), eImageCopy{});
}

TEST_F(ModelEdit, AnEditWithoutUndoOnlyUploads)
{
    eModelEdit edit(map, kWithoutUndo);
    map.setVariableValue("limit", 1);
    edit.commit();
    EXPECT_TRUE(link.matches(map));
    EXPECT_EQ(history.count(), 0);
}

TEST_F(ModelEdit, AFailedUploadIsNotTriedAgainOnTheEndedConnection)
{
    eModelEdit edit(map, "Change");
    map.setVariableValue("limit", 1);
    link.failingUploads = 1;
    EXPECT_FALSE(edit.upload());
    EXPECT_FALSE(link.connected);
    map.setVariableValue("limit", 2);
    EXPECT_FALSE(edit.commit());
    // The failed attempt is the one recorded request; commit adds no other, and its false does not
    // take the value out of the model.
    EXPECT_EQ(link.variableUploads.size(), 1U);
    EXPECT_EQ(limit(), 2);
}

TEST_F(ModelEdit, UndoAndRedoReachTheEcuByTheRuleOfAnEdit)
{
    change("limit", 0x100);
    {
        eModelEdit edit(map, "Cell");
        map.findTable("words")->setCell(1, 1, 0x100);
        edit.commit();
    }
    link.forgetRequests();

    // Only the high bytes differ; the ECU still gets whole values.
    history.undo();
    history.undo();
    history.redo();
    // The first undo takes back the cell, the second limit, and the redo sets limit again: one
    // table range and twice the same variable range.
    EXPECT_THAT(link.tableUploads, ElementsAre(eByteRange{34, 2}));
    EXPECT_THAT(link.variableUploads, ElementsAre(eByteRange{0, 2}, eByteRange{0, 2}));
    EXPECT_TRUE(link.matches(map));

    link.failingUploads = 1;
    history.redo();
    EXPECT_EQ(link.tableUploads.size(), 2U);
    EXPECT_FALSE(link.connected);
    EXPECT_EQ(map.findTable("words")->getRawCell(1, 1), 0x100);
}

TEST_F(ModelEdit, WithoutAnEcuTheChangeStaysInTheModel)
{
    link.connected = false;
    eModelEdit edit(map, "Offline");
    map.setVariableValue("limit", 1);
    // The false is about the upload. The value, the undo step and the notification are there all
    // the same.
    EXPECT_FALSE(edit.commit());
    EXPECT_EQ(std::tuple(limit(), history.count(), workspace.modelChanges.size()), std::tuple(1, 1, 1U));
}

TEST_F(ModelEdit, APrivateModelReachesNeitherEcuNorWindows)
{
    eMemoryMap scratch(map);
    eModelEdit edit(scratch, "Private");
    scratch.setVariableValue("fan", 1);
    edit.commit();
    scratch.undoList.undo();
    EXPECT_EQ(scratch.getVariableValue("fan"), 0);
    EXPECT_TRUE(link.sawNothing() && workspace.modelChanges.empty() && workspace.undoStateChanges == 0);
}

TEST_F(ModelEdit, CancelNeverBringsBackBytesOfAnEarlierDefinition)
{
    change("limit", 0x1234);
    eModelEdit dialog(map, "Open while an ECU connects");
    defineModel(map, "<symbol name='other' storage='word' default='5'/>");
    link.forgetRequests();
    // limit and other both start at byte 0, so restoring the images from when the dialog opened
    // would put 0x1234 in place of the default 5.
    dialog.cancel();
    EXPECT_EQ(map.getVariableValue("other"), 5);
    EXPECT_TRUE(link.sawNothing());
}

TEST_F(ModelEdit, UndoAndRedoWalkTheHistoryAndANewStepCutsItOff)
{
    int viewRefreshes = 0;
    const eSubscription viewing = history.subscribe(eUndoChange::History, [&viewRefreshes] { ++viewRefreshes; });
    change("limit", 1);
    change("limit", 2);
    std::vector<int> seen;
    for (const auto step : {&eUndoList::redo, &eUndoList::undo, &eUndoList::undo, &eUndoList::undo, &eUndoList::redo,
                            &eUndoList::redo, &eUndoList::undo}) {
        std::invoke(step, history);
        seen.push_back(limit());
    }
    // The first redo and the third undo find no step and change nothing, which leaves five that
    // count for the tree label. The view is also refreshed by the two commits, 2 + 5 = 7.
    EXPECT_THAT(seen, ElementsAre(2, 1, 0, 0, 1, 2, 1));
    EXPECT_EQ(workspace.treeLabelChanges, 5);
    EXPECT_EQ(viewRefreshes, 7);

    // One step is undone at this point, so the new one takes its place at index 1.
    change("fan", 1);
    EXPECT_EQ(std::tuple(history.count(), history.name(1), history.canRedo()), std::tuple(2, "fan", false));
}

TEST_F(ModelEdit, ATakenBackStepReachesTheEcuAndCannotBeRedone)
{
    change("limit", 1);
    change("limit", 2);
    history.takeBack();
    EXPECT_EQ(limit(), 1);
    EXPECT_TRUE(link.matches(map));
    EXPECT_EQ(std::tuple(history.count(), history.position(), history.canRedo()), std::tuple(1, 1, false));

    // With a step to redo, the newest step in effect is not the newest one done.
    change("limit", 3);
    history.undo();
    // takeBack changes nothing here: limit stays 1 and the undone step stays in the history.
    history.takeBack();
    EXPECT_EQ(std::tuple(limit(), history.count(), history.position()), std::tuple(1, 2, 1));
}

TEST_F(ModelEdit, UndoUploadsNeitherAByteMoreNorBytesBeyondTheLayout)
{
    history.add("Bytes");
    map.setVariableValue("fan", 1);
    // The last byte of the image lies past the 160 bytes that the tables fill, so the undo sends
    // nothing for it.
    map.tablesImage.back() = 1;
    history.undo();
    EXPECT_THAT(link.variableUploads, ElementsAre(eByteRange{18, 1}));
    EXPECT_THAT(link.tableUploads, IsEmpty());
    EXPECT_THAT(link.initMasks, ElementsAre(0x1));

    history.add("Nothing");
    link.forgetRequests();
    history.undo();
    EXPECT_TRUE(link.sawNothing());
}

TEST_F(ModelEdit, AnyRunOfEditsUndosAndRedosLeavesTheEcuWithTheModelsBytes)
{
    // The standard fixes the numbers mt19937 gives for a seed, but not those of the library's
    // distributions; the plain remainder keeps them the same.
    std::mt19937 random(3);
    const auto below = [&random](auto count) { return static_cast<int>(random() % count); };
    const auto write = [&] {
        eMemoryMapTblEntry& table = map.tables[below(map.tables.size())];
        if (below(2) == 0)
            table.setCell(below(table.width), below(table.height), below(3) * 150);
        else
            map.variables[below(map.variables.size())].setValue(below(3) * 129);
    };
    // Used as a stack: the edit opened last is closed first, so the edits stay nested.
    std::vector<std::unique_ptr<eModelEdit>> open;
    const std::function<void()> actions[] = {
        [&] { open.push_back(std::make_unique<eModelEdit>(map, "Edit")), write(); },
        [&] { history.undo(); },
        [&] { history.redo(); },
        write,
        [&] { open.back()->upload(); },
        [&] { open.back()->commit(), open.pop_back(); },
        [&] { open.pop_back(); },
    };
    // The first three actions work without an open edit. write comes after them, because outside
    // an edit it would change the model without telling the ECU and break the check below. A new
    // action has to go on the right side of this limit.
    constexpr int kActionsThatNeedNoEdit = 3;
    for (int round = 0; round < 3000; ++round) {
        actions[below(open.empty() ? kActionsThatNeedNoEdit : std::size(actions))]();
        // While an edit is open the model may be ahead of the ECU, so the two are compared when
        // none is left.
        ASSERT_TRUE(!open.empty() || link.matches(map)) << round;
    }
    // Popping from the back cancels the innermost edit first; clear() promises no such order.
    while (!open.empty())
        open.pop_back();
    while (history.canUndo())
        history.undo();
    EXPECT_EQ(map.copyImages(), eImageCopy{});
    EXPECT_TRUE(link.matches(map));
}

} // namespace
