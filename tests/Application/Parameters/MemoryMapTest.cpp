// Label: model
#include "support/TestModel.h"

#include <gmock/gmock.h>

namespace {

// ASSERT_TRUE returns from the enclosing function, so it needs a void one and cannot stand in the
// fixture's constructor. The symbols fill bytes 0 to 25: three words, limit at 6, the password at
// 8, passwdEnabled and mode together in byte 24, the second limit at 25. Bytes 26 to 31 are
// declared but have no symbol.
void define(eMemoryMap& map)
{
    const wxXmlDocument document = parseTestXml(R"(<project><memorymap>
        <variableSize value="32"/> <tablesSize value="9"/>
        <variables>
          <symbol name="variablesChecksum" storage="word"/> <symbol name="tablesChecksum" storage="word"/>
          <symbol name="initMask" storage="word"/>          <symbol name="limit" storage="sword" default="7000"/>
          <symbol name="password" storage="string16"/>      <symbol name="passwdEnabled" storage="ubyte:1"/>
          <symbol name="mode" storage="ubyte:3"/>           <symbol name="limit" storage="ubyte"/>
        </variables>
        <tables><symbol name="digits" storage="sbyte" width="9" defHex="1" default="31 32 33 34 35 36 37 38 39"/></tables>
        </memorymap></project>)");
    ASSERT_TRUE(map.parseMemoryMapNode(*document.GetRoot(), 3073));
}

class MemoryMap : public testing::Test {
protected:
    MemoryMap() { define(map); }

    eMemoryMap map;
};

TEST_F(MemoryMap, NamesAreExactAndTheFirstOfTwoCounts)
{
    // Entries count from 0 in the order of the XML. The ubyte of the same name is entry 7 and is
    // not reached by name.
    EXPECT_EQ(map.getVariableIndex(std::string_view("limit")), 3);
    EXPECT_EQ(map.getVariableIndex(wxString("limit")), 3);
    EXPECT_EQ(map.getVariableIndex("Limit"), -1);
    EXPECT_EQ(map.getVariableFloat("absent", -1), -1);
    EXPECT_FALSE(map.setVariableValue("absent", 1));

    std::string tables;
    for (int count = 1; count <= 11; ++count) {
        // The text grows by one unnamed table a round. None is called Autotune, yet with 11 tables
        // the lookup must answer 10.
        defineModel(map, "", tables += "<symbol storage='ubyte'/>");
        EXPECT_EQ(map.getTableIndex("Autotune"), count == 11 ? 10 : -1);
    }
}

TEST_F(MemoryMap, ChecksumsCoverTheFirmwaresBytesButNotThemselves)
{
    // The cells are the ASCII digits 1 to 9, for which CRC-16/XMODEM has the published check value
    // 0x31C3.
    EXPECT_EQ(map.getVariableValue("tablesChecksum"), 0x31C3);
    const int checksum = map.getVariableValue("variablesChecksum");
    EXPECT_EQ(map.calcVariablesChecksum(), checksum);
    // Byte 3 belongs to tablesChecksum and byte 32 is the first past the declared size, so neither
    // may change the sum. Byte 31 has no symbol but is covered.
    map.variablesImage[3] = map.variablesImage[32] = 1;
    EXPECT_EQ(map.calcVariablesChecksum(), checksum);
    map.variablesImage[31] = 1;
    EXPECT_NE(map.calcVariablesChecksum(), checksum);

    eMemoryMap comparison(eModelRole::Comparison);
    define(comparison);
    EXPECT_EQ(comparison.getVariableValue("tablesChecksum"), 0);
    EXPECT_TRUE(comparison.userNames.dirtyPages.none());
}

TEST_F(MemoryMap, DefaultsSpareThePasswordUnlessAsked)
{
    map.findVariable("password")->setStringValue("secret");
    map.setVariableValue("passwdEnabled", 1);
    map.setVariableValue("limit", 1);
    map.userNames.setUserName(0, "Name");
    map.userNames.dirtyPages.reset();

    map.setDefaults(false);
    EXPECT_EQ(map.getVariableValue("limit"), 7000);
    EXPECT_EQ(map.findVariable("password")->getStringValue(), "secret");
    EXPECT_EQ(map.getVariableValue("passwdEnabled"), 1);
    EXPECT_EQ(map.userNames.getUserName(0), "");
    EXPECT_TRUE(map.userNames.dirtyPages.all());
    // The kept password differs from what the definition held, so setDefaults must have taken a
    // new snapshot.
    EXPECT_TRUE(map.equalsSnapshot());

    map.setDefaults(true);
    EXPECT_EQ(map.findVariable("password")->getStringValue(), "");
    EXPECT_EQ(map.getVariableValue("passwdEnabled"), 0);
}

TEST_F(MemoryMap, ComparisonsSkipTheInitMaskAndWhatTheFirmwareLacks)
{
    EXPECT_FALSE(eMemoryMap().equalsSnapshot());
    map.deviceVariables = map.variablesImage;
    map.deviceTables = map.tablesImage;
    const auto check = [this](std::uint8_t& byte, bool counts) {
        ++byte;
        EXPECT_EQ(map.differsFromDeviceImage(), counts);
        EXPECT_EQ(map.equalsSnapshot(), !counts);
        map.useDeviceImage();
        EXPECT_FALSE(map.differsFromDeviceImage());
    };
    // Bytes 4 and 5 hold initMask; 32 and 33 lie past the declared size. The checksum words in
    // bytes 0 to 3 do count here.
    for (int i = 0; i < 34; ++i)
        check(map.variablesImage[i], i != 4 && i != 5 && i < 32);
    for (int i = 0; i < 11; ++i)
        check(map.tablesImage[i], i < 9);
}

TEST_F(MemoryMap, BitUsageTellsNeighbouringFieldsApart)
{
    const eMemoryMapEntry& mode = *map.findVariable("mode");
    map.markBitUsage(mode, 0x10);
    map.markBitUsage(mode, 0x20);
    map.markBitUsage(*map.findVariable("passwdEnabled"), 1);
    // passwdEnabled is bit 0 of the byte and mode bits 1 to 3. A change of bit 3 gives both flags
    // of mode, 0x10 | 0x20 = 0x30; bit 4 belongs to neither field.
    EXPECT_EQ(map.getChangedBitFlags(mode.byteOffset, 0b00001), 1U);
    EXPECT_EQ(map.getChangedBitFlags(mode.byteOffset, 0b01000), 0x30U);
    EXPECT_EQ(map.getChangedBitFlags(mode.byteOffset, 0b10000), 0U);

    eMemoryMapEntry overhanging = *map.findVariable("limit");
    overhanging.byteOffset = 4095;
    // The entry would cover bytes 4095 and 4096. It is passed over as a whole, so even 4095 stays
    // unmarked.
    map.markBitUsage(overhanging, 1);
    for (const int position : {-1, 4095, 4096})
        EXPECT_EQ(map.getChangedBitFlags(position, 0xFF), 0U);
}

TEST_F(MemoryMap, ACopyHasImagesAndAHistoryOfItsOwn)
{
    // add keeps the state before the change, so it has to come first; the undo at the end then
    // brings back 7000.
    map.undoList.add("Change");
    map.setVariableValue("limit", 6500);
    {
        eMemoryMap copy(map);
        EXPECT_EQ(copy.getVariableValue("limit"), 6500);
        EXPECT_EQ(copy.undoList.count(), 0);
        copy.undoList.add("Other");
        copy.setVariableValue("limit", 1);
        copy.findTable("digits")->setCell(0, 0, 1);
        copy.userNames.setUserName(0, "Copy");
    }
    EXPECT_EQ(map.getVariableValue("limit"), 6500);
    EXPECT_EQ(map.findTable("digits")->getRawCell(0), 0x31);
    EXPECT_EQ(map.userNames.getUserName(0), "");
    map.undoList.undo();
    EXPECT_EQ(map.getVariableValue("limit"), 7000);
}

TEST_F(MemoryMap, TakingOverACopyKeepsEntriesAndHistoryOnlyForTheSameDefinition)
{
    map.undoList.add("Change");
    const eMemoryMapEntry* limit = map.findVariable("limit");
    eMemoryMap scratch(map);
    scratch.setVariableValue("limit", 1);
    map.copyFrom(scratch);
    // The pointer was taken before copyFrom, so the entry must have stayed where it was.
    EXPECT_EQ(limit->getValue(), 1);
    EXPECT_EQ(map.undoList.count(), 1);

    defineModel(scratch, "");
    map.copyFrom(scratch);
    EXPECT_EQ(map.undoList.count(), 0);
}

TEST_F(MemoryMap, ConversionsTruncateBeforeTheyAdd)
{
    // 7000 * -0.00045 is -3.15, cut to -3, and plus 10 gives 7; adding first would end at 6. In
    // the table, 0x31 is 49: 24.5 is cut to 24, and less 30 that is -6, not -5.
    map.scaleVariable("limit", -0.00045F, 10);
    EXPECT_EQ(map.getVariableValue("limit"), 7);
    map.scaleTable("digits", 0.5F, -30);
    EXPECT_THAT(rawCells(map.tables[0]), testing::ElementsAre(-6, -5, -5, -4, -4, -3, -3, -2, -2));
    map.setTableLimitsByStorage("digits");
    EXPECT_EQ(std::pair(map.tables[0].minValue, map.tables[0].maxValue), std::pair(-32000, 32000));
}

} // namespace
