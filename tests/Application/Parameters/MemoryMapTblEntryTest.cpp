// Label: model
#include "support/TestModel.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;

namespace {

// Checks how table cells are packed, limited, filled from defaults, searched and compared with the
// flash copy. The table under test lies between two guard tables in the same image, and after the
// test the guards must still hold their default of 85, which reveals a write past either end.
// Defining a table replaces the whole map, so a reference from an earlier define must not be used
// again.
class MemoryMapTblEntry : public testing::Test {
protected:
    /// A table between two others, whose bytes must never change.
    eMemoryMapTblEntry& define(const std::string& attributes)
    {
        // Both guards share one name, so they are reached as the first and last table and not by
        // lookup.
        const std::string guard = "<symbol name='guard' storage='ubyte' width='4' default='85'/>";
        defineModel(map, "", guard + "<symbol name='table' " + attributes + "/>" + guard);
        return *map.findTable("table");
    }

    // Also called by hand where a test defines several tables, since the next definition would
    // replace the guards before they were checked.
    void TearDown() override
    {
        EXPECT_THAT(rawCells(map.tables.front()), testing::Each(85));
        EXPECT_THAT(rawCells(map.tables.back()), testing::Each(85));
    }

    eMemoryMap map;
};

TEST_F(MemoryMapTblEntry, TwelveBitCellsShareTheirMiddleByte)
{
    eMemoryMapTblEntry& table = define("storage='u12' width='4' height='2' max='4095'");
    // Writing the second cell before the first shows that neither clears the other's half of byte
    // 1. 0x123 gives 0x23 and the high digit 1, 0xABC the low digit A and 0xBC, so that byte is
    // 0x1A. Cell (2, 1) is number 6 and starts at byte 6 * 3 / 2 = 9.
    table.setCell(1, 0, 0xABC);
    table.setCell(0, 0, 0x123);
    table.setCell(2, 1, 0x456);
    EXPECT_THAT(std::as_const(table).bytes(),
                testing::ElementsAreArray({0x23, 0x1A, 0xBC, 0, 0, 0, 0, 0, 0, 0x56, 0x40, 0}));
}

TEST_F(MemoryMapTblEntry, EveryStorageKeepsEachCellApart)
{
    std::mt19937 random(2);
    for (const std::string storage : {"'ubyte'", "'sbyte'", "'word' offset='1000'", "'sword'", "'u12' max='4095'"}) {
        eMemoryMapTblEntry& table = define("width='6' height='3' storage=" + storage);
        std::vector<int> expected = rawCells(table);
        for (int round = 0; round < 300; ++round) {
            const int index = std::uniform_int_distribution(0, 17)(random);
            // The limits apply before the offset, so the offset is added to get the value a cell
            // returns.
            expected[index] = std::uniform_int_distribution(table.minValue, table.maxValue)(random) + table.valueOffset;
            table.setCell(index % 6, index / 6, expected[index]);
            ASSERT_EQ(rawCells(table), expected) << storage;
        }
        // Checks the guards of this storage before the next round replaces the map.
        TearDown();
    }
}

TEST_F(MemoryMapTblEntry, CellsAreLimitedScaledAndKeptInsideTheTable)
{
    // 250 is held at 200 - 40 = 160 and -50 at -40. The float -1.25 is scaled to -2.5 and rounded
    // away from zero to -3, which displays as -1.5.
    eMemoryMapTblEntry& table = define("storage='ubyte' width='2' height='2' max='200' offset='-40' divider='2'");
    table.setCell(0, 0, 250);
    table.setCell(1, 0, -50);
    table.setCellFloat(0, 1, -1.25F);
    // Both coordinates have to be checked on their own: (2, 0) and (-1, 1) would give the valid
    // cell numbers 2 and 1.
    for (const auto& [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}, {-1, 1}}) {
        table.setCell(x, y, 7);
        EXPECT_EQ(table.getCell(x, y), 0);
    }
    EXPECT_THAT(rawCells(table), ElementsAre(160, -40, -3, 0));
    EXPECT_EQ(table.getCellDisplayValue(0, 1, false), -1.5F);
}

TEST_F(MemoryMapTblEntry, HexDefaultsFillAsFarAsTheyReach)
{
    eMemoryMapTblEntry& table = define("storage='ubyte' width='3' height='2' default='9'");
    const auto filledFrom = [&table](const char* hex) {
        // Fills the table with 9 first, so cells the hex text does not reach stand out.
        table.setDefaultValue();
        table.defaultHex = hex;
        table.setDefaultFromHex();
        return rawCells(table);
    };
    EXPECT_THAT(filledFrom("10 20  ff zz 7"), ElementsAre(16, 32, 255, 0, 7, 9));
    EXPECT_THAT(filledFrom("1 2 3 4 5 6 7 8 "), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(filledFrom(""), ElementsAre(0, 0, 0, 9, 9, 9));
    EXPECT_THAT(filledFrom(" 1"), testing::Each(9));
    // The leading blank yields a cell of 0, the trailing one none. Signs and a 0x prefix are
    // accepted; text that is not fully hex, or a number too large for int such as FFFFFFFF,
    // becomes 0.
    EXPECT_THAT(parseHexCells(" -A +b 0x1F 1g --1 FFFFFFFF 123456789 "), ElementsAre(0, -10, 11, 31, 0, 0, 0, 0));
}

TEST_F(MemoryMapTblEntry, TheLargestCellIsTheFirstByColumnsAndNeverNegative)
{
    eMemoryMapTblEntry& table = define("storage='sbyte' width='3' height='2' defHex='1' default='1 2 9 3 9 9'");
    EXPECT_EQ(table.findMaxCell(), 9);
    // The 9 appears at (2, 0), (1, 1) and (2, 1). Going down column 1 before column 2 meets (1, 1)
    // first, while going by rows would give (2, 0).
    EXPECT_EQ(std::pair(table.maxCellX, table.maxCellY), std::pair(1, 1));
    table.defaultValue = -5;
    table.setDefaultValue();
    // The search starts from 0 at cell (0, 0), so a table of -5 never beats it.
    EXPECT_EQ(table.findMaxCell(), 0);
    EXPECT_EQ(std::pair(table.maxCellX, table.maxCellY), std::pair(0, 0));
}

TEST_F(MemoryMapTblEntry, CellsAreComparedWithTheFlashCopy)
{
    eMemoryMapTblEntry& table = define("storage='sword' width='3' default='5'");
    // Has to be stored before the cells change, so the copy holds 5 throughout.
    map.storeFlashCopy();
    table.setCell(0, 0, -200);
    table.setCell(2, 0, 6);
    // The comparison is signed: the bits of -200 read as an unsigned word would be 65336 and count
    // as larger than 5.
    EXPECT_EQ(table.compareCellWithFlash(0, 0), -1);
    EXPECT_EQ(table.compareCellWithFlash(1, 0), 0);
    EXPECT_EQ(table.compareCellWithFlash(2, 0), 1);
}

} // namespace
