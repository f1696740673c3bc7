// Label: userlogic
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/ProjectWriter.h"
#include "Application/UserLogic/CanStreamFiles.h"
#include "Application/UserLogic/UserCanStream.h"
#include "Common/Xml.h"
#include "support/ShippedDefinitions.h"
#include "support/TempHome.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using eBytes = std::vector<std::uint8_t>;

// Checks the user CAN stream both as packed bytes and as files. eUserCanStream edits messages and
// their channel items directly in a byte block; a random run compares it with plain lists, and the
// parameterised tests fill the block of g_memoryMap, save it to a temporary file, alter the
// document or the map, and load it back. A refused load has to leave the map as it was. A document
// without the version attribute is read as an old one, whose channel numbers are indexes into
// g_logMapV2.
class CanStreamFiles : public eShippedDefinitionsTest {
protected:
    // Each call makes a new view of the block in g_memoryMap, so edits through one view are seen
    // by the next and by saveCanStream.
    static eUserCanStream stream() { return eUserCanStream(userCanBlock(g_memoryMap)); }

    wxXmlDocument saved() const
    {
        wxXmlDocument document;
        // The load runs only if the save succeeded, so a failed save is not hidden by a file left
        // from an earlier call.
        EXPECT_TRUE(saveCanStream(g_memoryMap, m_path) && loadXmlFile(document, m_path));
        return document;
    }

    // Must stay ahead of m_path, whose initializer uses it.
    eTempHome m_home;
    wxString m_path = m_home.path("file");
    bool m_converted = false;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Shipped, CanStreamFiles, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);

TEST(UserCanStream, RecordsLieWhereTheEcuReadsThem)
{
    eBytes block(eUserCanStream::kBlockSize);
    eUserCanStream stream(block);
    stream.addMessage({});
    eUserCANChannel item{0x201, 5, eCanDataType::BitField, 2, 10, 0x1200};
    // A bit range has to end within its byte: from position 3 only 5 of the 20 bits remain. Count
    // and position share the low byte of the offset as 0x53, and the high byte 0x12 is kept.
    item.setBitRange(3, 20);
    stream.insertChannel(0, item);
    EXPECT_EQ(eBytes(&block[0], &block[9]), (eBytes{0, 1, 0x00, 0x05, 0x00, 0xE0, 0, 0, 0x62}));
    // Item records start at byte 122 and take 6 bytes. The channel 0x201 is split: 0x01 comes
    // first, and its upper bits, 2, are the lowest two bits of 0xFA.
    EXPECT_EQ(eBytes(&block[122], &block[128]), (eBytes{0x01, 0xFA, 2, 10, 0x53, 0x12}));
    // An identifier above 11 bits is limited to 0x7FF. Masking would give 0x234 instead.
    stream.setMessage(0, {.identifier = 0x1234, .isRx = true});
    EXPECT_EQ(stream.message(0), (eUserCANMessage{.identifier = 0x7FF, .isRx = true}));
}

TEST(UserCanStream, ARandomRunAgreesWithPlainLists)
{
    eBytes block(eUserCanStream::kBlockSize);
    eUserCanStream stream(block);
    std::vector<std::vector<int>> model;
    std::mt19937 random(1);
    for (int step = 0; step < 20000; ++step) {
        // Of 20 actions, 2 add a message, 1 removes one, 12 insert a channel and 5 remove one, so
        // the run keeps pressing against the limits.
        const int action = static_cast<int>(random() % 20);
        const int index = model.empty() ? 0 : static_cast<int>(random() % model.size());
        if (action < 2 || model.empty()) {
            // The ninth message is refused. The expected result is taken before the model is
            // resized.
            ASSERT_EQ(stream.addMessage({}), model.size() < 8);
            model.resize(std::min<std::size_t>(model.size() + 1, 8));
        } else if (action == 2) {
            // Removing a message takes its channels with it, just as erasing the list does in the
            // model.
            stream.removeMessage(index);
            model.erase(model.begin() + index);
        } else if (action < 15) {
            // Two limits apply: 32 items shared by all messages and 15 in one message. This is
            // worked out before the insert, which changes nextFreeItem.
            const bool hasRoom = stream.nextFreeItem() < 32 && model[index].size() < 15;
            ASSERT_EQ(stream.insertChannel(index, {.offset = step}), hasRoom);
            if (hasRoom)
                model[index].push_back(step);
        } else if (!model[index].empty()) {
            const int position = static_cast<int>(random() % model[index].size());
            // removeChannel wants the index in the shared item list, so the position within the
            // message is added to the message's first item.
            stream.removeChannel(index, stream.message(index).first + position);
            model[index].erase(model[index].begin() + position);
        }

        ASSERT_TRUE(stream.isWellFormed());
        std::vector<std::vector<int>> stored(stream.messageCount());
        int total = 0;
        for (int message = 0; message < stream.messageCount(); ++message) {
            for (int item = stream.message(message).first; item < stream.message(message).end(); ++item, ++total)
                stored[message].push_back(stream.item(item).offset);
        }
        ASSERT_EQ(stored, model);
        // No item may be left between or behind the messages' ranges, so the first free index
        // equals the number of items that the messages own.
        ASSERT_EQ(stream.nextFreeItem(), total);
    }
}

TEST_P(CanStreamFiles, OnlyAWellFormedStreamIsTaken)
{
    stream().addMessage({});
    stream().insertChannel(0, {});
    // Taken before the block is damaged below, so the comparison at the end also shows that the
    // good file repaired it.
    const eTablesImage expected = g_memoryMap.tablesImage;
    const wxXmlDocument good = saved();
    eMemoryMap other(g_memoryMap);
    other.findTable(tables::userFunctions)->setCell(0, 0, 'x');
    // Puts a changed table of another kind into the good file. Loading must take the stream alone
    // and ignore this one.
    writeTablesXML(findXmlChild(good.GetRoot(), "tables"), other.findTable(tables::userFunctions));
    // Byte 1 is the message count, and 9 is one more than the block can hold.
    userCanBlock(g_memoryMap)[1] = 9;
    const wxXmlDocument tooMany = saved();

    EXPECT_TRUE(loadCanStream(g_memoryMap, good, m_converted));
    EXPECT_FALSE(m_converted);
    EXPECT_FALSE(loadCanStream(g_memoryMap, tooMany, m_converted));
    EXPECT_TRUE(g_memoryMap.tablesImage == expected);
}

TEST_P(CanStreamFiles, OldFilesNameChannelsByIndex)
{
    stream().addMessage({});
    // The guid field holds an index of the old log map here, as an old file would.
    stream().insertChannel(0, {.guid = g_logMapV2.findIndex("CLT")});
    const wxXmlDocument document = saved();
    document.GetRoot()->DeleteAttribute("version");
    EXPECT_TRUE(loadCanStream(g_memoryMap, document, m_converted) && m_converted);
    EXPECT_EQ(stream().item(0).guid, g_logMap.findEntry("CLT")->guid);
}

TEST_P(CanStreamFiles, AnOldChannelThatThisFirmwareLacksIsNamed)
{
    int lacking = -1;
    // Looks for the first old channel whose name the current log map does not know; which one it
    // is depends on the definitions under test.
    for (int index = 1; index < g_logMapV2.channelCount() && lacking < 0; ++index) {
        if (!g_logMap.findEntry(g_logMapV2.getEntry(index).name))
            lacking = index;
    }
    ASSERT_GE(lacking, 0);
    stream().addMessage({});
    stream().insertChannel(0, {.guid = lacking});
    wxXmlDocument document = saved();
    document.GetRoot()->DeleteAttribute("version");
    std::vector<wxString> lost;
    // A missing channel does not make the load fail: its name is added to the list and the item
    // falls back to guid 0.
    EXPECT_TRUE(loadCanStream(g_memoryMap, document, m_converted, &lost) && m_converted);
    EXPECT_THAT(lost, testing::ElementsAre(g_logMapV2.getEntry(lacking).name));
    EXPECT_EQ(stream().item(0).guid, 0);
}

TEST_P(CanStreamFiles, TheExportUndoesTheScaling)
{
    stream().addMessage({});
    // The stream computes raw * 2 / 10 - 40. Solved for raw this is (value + 40) * 10 / 2, so the
    // export swaps the factors and writes the offset 40 * 10 / 2 = 200.
    stream().insertChannel(0, {.multiplier = 2, .divider = 10, .offset = -40});
    // In a bit field, 0x43 means 4 bits from position 3, and no scaling is exported.
    stream().insertChannel(0, {.type = eCanDataType::BitField, .offset = 0x43});
    // A multiplier of 0 cannot be inverted, so this channel is left out and only two appear below.
    stream().insertChannel(0, {.multiplier = 0});
    wxXmlDocument document;
    ASSERT_TRUE(exportCanx(stream(), 0, m_path) && loadXmlFile(document, m_path));
    wxString found;
    for (const wxXmlNode* channel : xmlChildren(findXmlChild(findXmlChild(document.GetRoot(), "mob"), "frame"))) {
        for (const char* name : {"divider", "multiplier", "offset", "bitCount", "bitPosition"})
            found += getXmlAttribute(channel, name, "-") + ' ';
    }
    EXPECT_EQ(found, "2 10 200 - - - - - 4 3 ");
}

TEST(UserCanStream, AShortTableIsNoStream)
{
    eMemoryMap map;
    // One byte less than the block needs. userCanBlock then gives an empty span, and loading fails
    // with a reason that the user can act on.
    defineModel(map, "", "<symbol name='userCANStream' storage='ubyte' width='313'/>");
    EXPECT_TRUE(userCanBlock(map).empty());
    wxXmlDocument document = parseTestXml("<UserCANStream version='3.0'><tables/></UserCANStream>");
    bool converted = false;
    const eStatus status = loadCanStream(map, document, converted);
    EXPECT_THAT(status.reason().utf8_string(), testing::HasSubstr("firmware version 2.030 or higher"));
}
