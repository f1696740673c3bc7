// Label: userlogic
#include "Application/Definitions/Names.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/UserLogic/UserCanStream.h"
#include "Common/Xml.h"
#include "UI/Widgets/ReportList.h"
#include "UI/Widgets/ToolStrip.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Layout.h"
#include "support/gui/PropertyRows.h"

#include <wx/xml/xml.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using eBytes = std::vector<std::uint8_t>;

// Drives the CAN stream editor through simulated clicks and typing, and checks the stream in
// g_memoryMap, the init masks the ECU receives and the files written. A test connects, usually
// prepares a stream with given(), then opens the editor; dialogs are modal, so their handlers are
// queued on `user` before the click or command that opens them. Edits reach the model and the ECU
// while the editor is still open, which lets scripts check both midway. Cancel must then bring the
// earlier bytes back. The tests share g_memoryMap, and m_masksSeen remembers which init masks were
// already looked at.
class UserCanStreamWindow : public eAppFixture {
protected:
    static eUserCanStream stream() { return eUserCanStream(userCanBlock(g_memoryMap)); }
    // Copies the bytes out, so a snapshot stays as it was while later edits change the map and can
    // be compared with a fresh one.
    static eBytes block(eMemoryMap& map)
    {
        const auto bytes = userCanBlock(map);
        return {bytes.begin(), bytes.end()};
    }

    /// Changes the stream, on the ECU too.
    static void given(const std::function<void(eUserCanStream&)>& change)
    {
        // The edit must be open before the change and committed after it. Nothing is copied back
        // from `changed`: it works on the block of g_memoryMap itself, so the commit finds the new
        // bytes there.
        eModelEdit edit(g_memoryMap, "Given");
        eUserCanStream changed = stream();
        change(changed);
        edit.commit();
    }

    /// Opens the editor with its command, runs the script on it and leaves it with the button.
    void edit(const std::function<void(wxDialog&)>& script, const wxString& button)
    {
        // Queued before the command runs, because the dialog is modal and has to be driven from
        // inside its own event loop.
        user.willHandle([&](wxDialog& dialog) {
            // A failed ASSERT in a script leaves only that script, so the layout check, the
            // screenshot and the closing click below still run and the dialog does not stay open.
            script(dialog);
            EXPECT_EQ(layoutFaults(dialog), "") << "can-stream";
            screenshot(dialog, "can-stream");
            clickButton(dialog, button);
        });
        choose(eCommandId::UserCanStream);
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    }

    // The lists are told apart only by their order among the editor's report lists: index 0 holds
    // the messages, index 2 the items of the selected message. A list added to the dialog ahead of
    // them would shift both.
    static eReportList& messages(wxDialog& editor) { return *findAll<eReportList>(editor)[0]; }
    static eReportList& channels(wxDialog& editor) { return *findAll<eReportList>(editor)[2]; }

    // Gives a point inside the row, 20 pixels from the left and halfway down. For a row at y 40
    // with height 18 that is (20, 49).
    static wxPoint rowOf(eReportList& list, long row)
    {
        wxRect rect;
        list.GetItemRect(row, rect);
        return {20, rect.y + rect.height / 2};
    }

    /// Two quick clicks of any button on one row activate it.
    static std::vector<std::string> menuOf(eReportList& list, long row)
    {
        runFor(std::chrono::milliseconds(250));
        return readPopup([&] { rightClick(list, rowOf(list, row)); });
    }

    static void pick(eReportList& list, long row, const wxString& command)
    {
        runFor(std::chrono::milliseconds(250));
        pickFromContextMenu(list, rowOf(list, row), command);
    }

    /// Runs `open`, which shows a dialog, lets the script fill it in and presses OK.
    void accept(wxDialog& editor, const std::function<void()>& open, const std::function<void(wxDialog&)>& script = {})
    {
        // Nested use: the outer handler from edit() is still running the script when this one is
        // queued for the child dialog.
        user.willHandle([&](wxDialog& dialog) {
            if (script)
                script(dialog);
            clickButton(dialog, "OK");
        });
        open();
        // Being done is not enough: the child must have closed and the editor be the front dialog
        // again, or the next click could go to the wrong window.
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && frontModalDialog() == &editor; }));
    }

    // Activating the row after the last entry adds a new one; activating an existing entry edits
    // it.
    void activateRow(wxDialog& editor, eReportList& list, long row, const std::function<void(wxDialog&)>& script = {})
    {
        accept(
            editor, [&] { doubleClick(list, rowOf(list, row)); }, script);
    }

    std::vector<std::uint32_t> initMasks() { return ecu()->initMasks(); }

    /// The init masks sent since the last call. The link holds one back until the ECU has taken the tables in.
    std::vector<std::uint32_t> newInitMasks()
    {
        (void)waitUntil([&] { return initMasks().size() > m_masksSeen; }, std::chrono::seconds(1));
        // A timeout above is no failure, since an empty result is a valid answer. Expecting no
        // masks therefore costs the full second of waiting.
        std::vector<std::uint32_t> masks = initMasks();
        // std::exchange hands back the old count and stores the new one in one step. With 3 masks
        // seen and 5 now present, the first 3 are erased, 2 are returned and m_masksSeen becomes
        // 5.
        masks.erase(masks.begin(),
                    masks.begin() + static_cast<std::ptrdiff_t>(std::exchange(m_masksSeen, masks.size())));
        return masks;
    }

    std::size_t m_masksSeen = 0;
};

} // namespace

TEST_F(UserCanStreamWindow, EveryWayOfAddingAMessageRestartsTheEcusStreams)
{
    startConnected();
    // Six messages, 0x100 to 0x105, leave room for exactly two more before the limit of eight.
    given([](eUserCanStream& changed) {
        for (int identifier = 0x100; identifier < 0x106; ++identifier)
            changed.addMessage({.identifier = identifier});
    });
    // Drops the masks caused by connecting and by given(), so the expectations below count only
    // what the editor causes.
    newInitMasks();
    edit(
        [&](wxDialog& editor) {
            // Messages occupy rows 0 to 5, so row 6 is the extra row that adds one.
            activateRow(editor, messages(editor), 6);
            EXPECT_THAT(newInitMasks(), ElementsAre(kInitEverything));
            accept(editor, [&] {
                pickFromPopup([&] { rightClick(messages(editor), rowOf(messages(editor), 0)); }, "Add new message");
            });
            EXPECT_THAT(newInitMasks(), ElementsAre(kInitEverything));
            EXPECT_EQ(stream().messageCount(), 8);
            // Eight rows for eight messages: the extra row is gone once the stream is full. For
            // the same reason the menu offers only removal and the tool refuses to run.
            EXPECT_EQ(messages(editor).rows().size(), 8U);
            EXPECT_THAT(menuOf(messages(editor), 7), ElementsAre("Remove message"));
            EXPECT_FALSE(find<eToolStrip>(editor).runTool("Add new CAN message"));

            // The answer is set first because removing a message asks for confirmation.
            user.willAnswer(eAnswer::Yes);
            pick(messages(editor), 3, "Remove message");
            EXPECT_EQ(stream().messageCount(), 7);
            // Removing index 3 (0x103) moves the later messages up, so 0x104 now sits there.
            EXPECT_EQ(stream().message(3).identifier, 0x104);
            accept(
                editor, [&] { clickTool(editor, "Add new CAN message"); },
                [&](wxDialog& dialog) {
                    // A standard frame has an 11-bit identifier: a longer one is refused, not cut.
                    const wxString before = rowText(dialog, "Message ID(HEX)");
                    typeIntoRow(dialog, "Message ID(HEX)", "1FFFF");
                    std::string said;
                    // takeMessages() empties what it returns, so the text is collected in `said`
                    // rather than fetched again for the check below.
                    EXPECT_TRUE(waitUntil([&] {
                        said += user.takeMessages();
                        return !said.empty();
                    }));
                    EXPECT_THAT(said, testing::HasSubstr("between 0 and 7FF"));
                    EXPECT_EQ(rowText(dialog, "Message ID(HEX)"), before);
                    typeIntoRow(dialog, "Message ID(HEX)", "7FE");
                });
            // Covers everything since the previous call, so the removal and the addition together
            // give a single mask.
            EXPECT_THAT(newInitMasks(), ElementsAre(kInitEverything));
            EXPECT_EQ(stream().message(7).identifier, 0x7FE);
            EXPECT_TRUE(ecuHoldsProject());
        },
        "OK");
    // Leaving with OK sends one more mask, 0x400, and not another full init.
    EXPECT_THAT(newInitMasks(), ElementsAre(0x400));
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(UserCanStreamWindow, OnlyADirectionChangeRestartsTheStreamsAndItTakesTheItems)
{
    startConnected();
    // Message 0 owns items 0 and 1, message 1 owns item 2. The item with offset 7 is the second of
    // message 0, which makes the removal below recognisable.
    given([](eUserCanStream& changed) {
        changed.addMessage({});
        changed.insertChannel(0, {});
        changed.insertChannel(0, {.offset = 7});
        changed.addMessage({.identifier = 0x600});
        changed.insertChannel(1, {});
    });
    newInitMasks();
    edit(
        [&](wxDialog& editor) {
            activateRow(editor, messages(editor), 0, [](wxDialog& dialog) {
                typeIntoRow(dialog, "Message ID(HEX)", "123");
                typeIntoRow(dialog, "DLC", "2");
            });
            // Changing the identifier and the length alone must not restart the streams.
            EXPECT_THAT(newInitMasks(), ElementsAre());
            EXPECT_THAT(menuOf(channels(editor), 1), ElementsAre("Remove item", "Add new item"));
            pick(channels(editor), 1, "Remove item");
            EXPECT_EQ(channels(editor).rows().size(), 2U);
            EXPECT_EQ(stream().item(0).offset, 0);
            // Items of all messages lie in one shared pool, and `first` is where a message's items
            // begin. Removing one item of message 0 moves message 1 from 2 to 1.
            EXPECT_EQ(stream().message(1).first, 1);
            // Deleting a message asks first.
            user.willAnswer(eAnswer::No);
            // The key press goes to the focused window, so the message list needs the focus first.
            focus(messages(editor));
            press("Delete");
            // Answered with No, the deletion leaves both messages in place.
            EXPECT_EQ(stream().messageCount(), 2);
            activateRow(editor, messages(editor), 0, [](wxDialog& dialog) { toggleRow(dialog, "RX msg"); });
            EXPECT_THAT(newInitMasks(), ElementsAre(kInitEverything));
            // Only the extra row is left: switching the direction dropped the remaining item of
            // message 0.
            EXPECT_THAT(channels(editor).rows().size(), 1U);
            // An item of a received message feeds a channel that the ECU can take from the bus.
            activateRow(editor, channels(editor), 0, [](wxDialog& dialog) {
                EXPECT_EQ(dialog.GetTitle(), "User CAN Message Rx");
                EXPECT_EQ(rowText(dialog, "Log channel"), "GPS speed");
                EXPECT_EQ(layoutFaults(dialog), "") << "can-item-rx";
                screenshot(dialog, "can-item-rx");
            });
        },
        "OK");
    const eUserCanStream result = stream();
    // Whole messages are compared, so fields left out here must hold their defaults. `first` is 0
    // for message 0, and its count of 1 is the received item added just above.
    EXPECT_EQ(result.message(0), (eUserCANMessage{.identifier = 0x123, .dlc = 2, .isRx = true, .count = 1}));
    // The dialog was accepted without choosing a channel, so the preselected one, shown as "GPS
    // speed", is stored as guid 144.
    EXPECT_EQ(result.item(0).guid, 144);
    EXPECT_EQ(result.message(1), (eUserCANMessage{.identifier = 0x600, .first = 1, .count = 1}));
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(UserCanStreamWindow, AFullPoolIsSaidBeforeAChannelIsFilledIn)
{
    startConnected();
    given([](eUserCanStream& changed) {
        // 15 + 15 + 2 fills the pool of 32, while the fourth message stays empty. The limit hit is
        // thus the shared one, not that of the message.
        for (const int items : {15, 15, 2, 0}) {
            changed.addMessage({});
            for (int item = 0; item < items; ++item)
                changed.insertChannel(changed.messageCount() - 1, {});
        }
    });
    const eBytes before = block(g_memoryMap);
    edit(
        [&](wxDialog& editor) {
            // Selecting the fourth message makes the item list show it, with just the row for
            // adding.
            click(messages(editor), rowOf(messages(editor), 3));
            ASSERT_EQ(channels(editor).rows().size(), 1U);
            // No channel dialog is expected: only the message.
            doubleClick(channels(editor), rowOf(channels(editor), 0));
            ASSERT_TRUE(waitUntil([&] { return user.hasMessages(); }));
            EXPECT_THAT(user.takeMessages(), HasSubstr("Only 32 items can be defined !"));
            // Checked before Cancel as well, because Cancel would hide a change made by the
            // refused attempt.
            EXPECT_EQ(block(g_memoryMap), before);
        },
        "Cancel");
    EXPECT_EQ(block(g_memoryMap), before);
}

TEST_F(UserCanStreamWindow, TheFilesKeepTheStreamAndSayWhatFails)
{
    startConnected();
    given([](eUserCanStream& changed) {
        changed.addMessage({.identifier = 0x321, .rateCode = 0});
        changed.insertChannel(0, {.multiplier = 2, .divider = 10, .offset = -40});
        eUserCANChannel bits{.bytePosition = 3, .type = eCanDataType::BitField};
        bits.setBitRange(2, 5);
        changed.insertChannel(0, bits);
    });
    const eBytes original = block(g_memoryMap);
    // The dialog is answered with "stream" further down, so finding the file here proves that the
    // extension was appended.
    const wxString saved = home.path("stream.canstr");
    const auto open = [&](const wxString& path, wxDialog& editor) {
        user.willChoose(path);
        clickTool(editor, "Open user CAN stream");
    };

    edit(
        [&](wxDialog& editor) {
            user.willChoose(home.path("stream"));
            clickTool(editor, "Save user CAN stream");
            EXPECT_THAT(readTestFile(saved), HasSubstr("<UserCANStream version=\"3.0\">"));
            EXPECT_EQ(user.fileRequests.back().title, "Save user can stream");

            user.willChoose(home.path("message"));
            clickTool(editor, "Export message as .CANX");
            EXPECT_EQ(user.fileRequests.back().name, "x_321");
            wxXmlDocument canx;
            ASSERT_TRUE(loadXmlFile(canx, home.path("message.canx")));
            const wxXmlNode* mob = findXmlChild(canx.GetRoot(), "mob");
            // The identifier is written as hexadecimal digits without a prefix, as in the proposed
            // name x_321.
            EXPECT_EQ(getXmlAttribute(mob, "canbusID"), "321");
            EXPECT_EQ(getXmlAttribute(findXmlChild(mob, "frame"), "frequency"), "100");
            wxString found;
            for (const wxXmlNode* channel : xmlChildren(findXmlChild(mob, "frame"))) {
                for (const char* name : {"byteOffset", "divider", "multiplier", "offset", "bitCount", "bitPosition"})
                    found += getXmlAttribute(channel, name, "-") + ' ';
            }
            // The export holds the inverse scaling. Sending computes value * 2 / 10 - 40, so
            // reading back is raw * 10 / 2 + 200: multiplier and divider change places and the
            // offset becomes 200. The bit field has only its byte 3, 5 bits and position 2; a dash
            // marks an absent attribute.
            EXPECT_EQ(found, "0 2 10 200 - - 3 - - - 5 2 ");

            user.willAnswer(eAnswer::Yes);
            clickTool(editor, "Remove CAN message");
            EXPECT_EQ(stream().messageCount(), 0);
            EXPECT_FALSE(find<eToolStrip>(editor).runTool("Export message as .CANX"));
            EXPECT_TRUE(ecuHoldsProject());

            open(saved, editor);
            // Saving and reopening must give the same bytes, not merely an equivalent stream.
            EXPECT_EQ(block(g_memoryMap), original);
            EXPECT_EQ(user.fileRequests.back().title, "Open user can stream");
            EXPECT_EQ(user.fileRequests.back().filter, "CAN Stream files (*.canstr)|*.canstr");
            EXPECT_TRUE(ecuHoldsProject());
            EXPECT_EQ(messages(editor).rows().front().cells[1], "321h");

            // Nothing that is refused changes the stream.
            user.willAnswer(eAnswer::Yes);
            clickTool(editor, "Remove CAN message");
            // The stream is emptied first, so a refused file that was loaded even in part would
            // show up against this snapshot.
            const eBytes empty = block(g_memoryMap);
            writeTestFile(home.path("broken.canstr"), "<UserCANStream");
            open(home.path("broken.canstr"), editor);
            EXPECT_THAT(user.takeMessages(),
                        testing::AllOf(HasSubstr("Cannot load user CAN stream definition!"), HasSubstr("line 1")));
            // Well-formed and of the right version, but without the stream's own tables, so it
            // gets past the parser and the version check.
            writeTestFile(home.path("other.canstr"),
                          "<UserCANStream version='3.0'><tables><symbol name='veTable' width='1' height='1' "
                          "data='1 '/></tables></UserCANStream>");
            open(home.path("other.canstr"), editor);
            EXPECT_THAT(user.takeMessages(), HasSubstr("The file holds no complete CAN stream."));
            writeTestFile(home.path("version.canstr"), "<UserCANStream version='three'/>");
            open(home.path("version.canstr"), editor);
            EXPECT_THAT(user.takeMessages(), HasSubstr("Unknown file version !"));
            std::string later = readTestFile(saved);
            // Only the version differs from a file that loads, so the refusal can have no other
            // cause.
            later.replace(later.find("3.0"), 3, "99");
            writeTestFile(home.path("later.canstr"), later);
            open(home.path("later.canstr"), editor);
            EXPECT_THAT(user.takeMessages(), HasSubstr("The file has version 99"));
            EXPECT_EQ(block(g_memoryMap), empty);
            EXPECT_TRUE(ecuHoldsProject());

            std::string old = readTestFile(saved);
            // An older version is loaded all the same, with a notice, unlike the later one above.
            old.replace(old.find("3.0"), 3, "2.9");
            writeTestFile(home.path("old.canstr"), old);
            open(home.path("old.canstr"), editor);
            EXPECT_THAT(user.takeMessages(), HasSubstr("created using V2 software"));
            EXPECT_EQ(stream().messageCount(), 1);
            EXPECT_TRUE(ecuHoldsProject());

            // The folder does not exist, so writing fails. The message must name the full path,
            // including the appended extension.
            user.willChoose(home.path("missing/stream"));
            clickTool(editor, "Save user CAN stream");
            EXPECT_THAT(user.takeMessages(), HasSubstr("missing/stream.canstr"));
            user.willChoose(home.path("missing/message"));
            clickTool(editor, "Export message as .CANX");
            EXPECT_THAT(user.takeMessages(), HasSubstr("missing/message.canx"));
        },
        "Cancel");
    // Cancel undoes the removals and loads made in the editor, although they had already reached
    // the ECU.
    EXPECT_EQ(block(g_memoryMap), original);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(UserCanStreamWindow, TheOlderModelEditsItsStreamFromTheTree)
{
    startConnected({.isFernlow = true});
    // Queued directly rather than through edit(), which would open the editor with the command
    // instead of the tree.
    user.willHandle([&](wxDialog& editor) {
        activateRow(editor, messages(editor), 0);
        activateRow(editor, channels(editor), 0,
                    [](wxDialog& dialog) { chooseInRow(dialog, "Data type", "Bitfield"); });
        screenshot(editor, "can-stream-fernlow");
        clickButton(editor, "OK");
    });
    openFromTree("CAN bus|User defined CAN stream");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    EXPECT_EQ(stream().item(0).type, eCanDataType::BitField);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(UserCanStreamWindow, ADamagedStreamIsOfferedEmptyAndCancelKeepsIt)
{
    startConnected();
    eModelEdit damage(g_memoryMap, "Damage");
    // Written inside an edit and committed, so the ECU holds the same damaged bytes and the
    // comparison at the end still makes sense.
    userCanBlock(g_memoryMap)[1] = 9;
    damage.commit();
    const eBytes damaged = block(g_memoryMap);

    // Answering No must not open the editor; no handler is queued for one here.
    user.willAnswer(eAnswer::No);
    choose(eCommandId::UserCanStream);
    EXPECT_THAT(user.takeMessages(), HasSubstr("damaged"));
    user.willAnswer(eAnswer::Yes);
    // The single row is the one for adding, so the editor starts from an empty stream. Cancel then
    // has to leave the damaged bytes exactly as they were.
    edit([](wxDialog& editor) { EXPECT_THAT(messages(editor).rows().size(), 1U); }, "Cancel");
    EXPECT_EQ(block(g_memoryMap), damaged);
    EXPECT_TRUE(ecuHoldsProject());
}
