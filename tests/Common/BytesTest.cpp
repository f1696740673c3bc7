// Label: foundation
#include "Common/Bytes.h"
#include "Common/Checksums.h"

#include <gmock/gmock.h>

// Checks the little-endian reader and writer, the range test and two checksums against fixed bytes
// and values.
TEST(Bytes, TheReaderStopsAtTheEndAndRemembersIt)
{
    std::vector<std::uint8_t> bytes{7};
    appendLittleEndian<std::int16_t>(bytes, -2);
    appendLittleEndian<std::uint32_t>(bytes, 0x01020304);
    ASSERT_THAT(bytes, testing::ElementsAre(7, 0xFE, 0xFF, 4, 3, 2, 1));

    eByteReader reader(bytes);
    reader.take(1);
    EXPECT_EQ(reader.read<std::int16_t>(), -2);
    EXPECT_FALSE(reader.overrun());
    // Four bytes remain, too few for eight. The failure sticks, so the one-byte read that follows
    // also gives 0.
    EXPECT_EQ(reader.read<std::uint64_t>(), 0U);
    EXPECT_EQ(reader.read<std::uint8_t>(), 0);
    EXPECT_TRUE(reader.overrun());
    // 2 + SIZE_MAX wraps to 1, which a plain sum would accept.
    EXPECT_FALSE(rangeFits(2, SIZE_MAX, bytes.size()));
}

TEST(Checksums, GiveTheStandardCheckValuesAlsoInPieces)
{
    // The checksum of the first piece is the start value for the second.
    EXPECT_EQ(crc16(asBytes("6789"), crc16(asBytes("12345"))), 0x4B37);
    EXPECT_EQ(crc16Xmodem(asBytes("6789"), crc16Xmodem(asBytes("12345"))), 0x31C3);
}
