// Label: link
#include "Core/Link/Packet.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {
// The payload holds the bytes that open and close a packet, 0xA5 0x5A and 0xE7, so a parser that
// searched for them alone would cut it in the wrong place.
const ePacket kFirst{eEcuCommand::ReadTables, eEcuResult::Done, {1, 0xA5, 0x5A, 0xE7, 5}};
const ePacket kSecond{eEcuCommand::StartLiveData, eEcuResult::LiveFrame, eBytes(40, 0xA5)};

// Feeds single bytes, which forces the parser to keep a half-read packet from one call to the
// next.
std::vector<ePacket> parse(std::initializer_list<eBytes> pieces)
{
    ePacketParser parser;
    std::vector<ePacket> packets;
    for (const eBytes& piece : pieces) {
        for (const std::uint8_t byte : piece) {
            parser.feed({&byte, 1});
            while (auto packet = parser.next())
                packets.push_back(*packet);
        }
    }
    return packets;
}
} // namespace

TEST(Packet, IsFramedAsDocumented)
{
    EXPECT_THAT(encodePacket({eEcuCommand::WriteTables, eEcuResult::Ready, {}}),
                ElementsAre(0xA5, 0x5A, 8, 1, 0, 0, 0xFF, 0xFF, 0x4D, 0x71, 0xE7));
}

TEST(Packet, NoFlippedBitOrCutGetsThroughOrHidesTheNextPacket)
{
    const eBytes first = encodePacket(kFirst);
    const eBytes second = encodePacket(kSecond);
    ASSERT_THAT(parse({{0, 0xA5, 0xA5, 0x5A}, first, {0xE7}, second}), ElementsAre(kFirst, kSecond));

    for (std::size_t byte = 0; byte < first.size(); ++byte) {
        SCOPED_TRACE(byte);
        // Cuts the first packet at each length from nothing to one byte short.
        EXPECT_THAT(parse({eBytes(first.data(), first.data() + byte), second}), ElementsAre(kSecond));
        for (int bit = 0; bit < 8; ++bit) {
            eBytes damaged = first;
            // A flipped length bit may make the parser wait for bytes that belong to the next
            // packet, which must still come out.
            damaged[byte] ^= static_cast<std::uint8_t>(1 << bit);
            EXPECT_THAT(parse({damaged, second}), ElementsAre(kSecond));
        }
    }
}

TEST(Packet, AnOversizedOneIsNoise)
{
    // One byte above the limit, so the limit itself is what is tested.
    EXPECT_THAT(parse({encodePacket({.payload = eBytes(ePacket::kMaxPayload + 1)}), encodePacket(kFirst)}),
                ElementsAre(kFirst));
}
