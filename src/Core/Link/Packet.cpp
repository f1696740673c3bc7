/*
 * Frames packets for the link and cuts received bytes back into packets. A packet is a 10-byte
 * header, the payload and a closing byte; the header carries one CRC for the payload and one for
 * itself. feed appends to a buffer, and next is then called until it returns nothing, judging the
 * bytes at m_position each time.
 */
#include "Core/Link/Packet.h"

#include "Common/Bytes.h"
#include "Common/Checksums.h"

namespace {
constexpr std::uint8_t kSecondByte = 0x5A;
constexpr std::uint8_t kLastByte = 0xE7;

constexpr std::size_t kKindOffset = 2;
constexpr std::size_t kResultOffset = 3;
constexpr std::size_t kLengthOffset = 4;
constexpr std::size_t kPayloadCrcOffset = 6;
constexpr std::size_t kHeaderCrcOffset = 8;
constexpr std::size_t kPayloadOffset = 10;

enum class eVerdict { Sound, Incomplete, Noise };

// Trusts the length field, so the caller must already know that the whole payload is present.
std::span<const std::uint8_t> payloadOf(std::span<const std::uint8_t> packet)
{
    return packet.subspan(kPayloadOffset, readLittleEndian<std::uint16_t>(packet, kLengthOffset));
}

/// Judges whether a packet begins at the first of the bytes.
eVerdict judge(std::span<const std::uint8_t> bytes)
{
    // Needs at least one byte, which the loop in next guarantees.
    if (bytes[0] != ePacket::kFirstByte)
        return eVerdict::Noise;
    if (bytes.size() < kPayloadOffset)
        return eVerdict::Incomplete;

    // The header has a CRC of its own, so that a damaged length never makes us wait for bytes that will not come.
    const std::size_t length = readLittleEndian<std::uint16_t>(bytes, kLengthOffset);
    if (bytes[1] != kSecondByte || length > ePacket::kMaxPayload ||
        readLittleEndian<std::uint16_t>(bytes, kHeaderCrcOffset) != crc16(bytes.first(kHeaderCrcOffset)))
        return eVerdict::Noise;
    // A packet takes 10 + length + 1 bytes. With a length of 4, 14 bytes are still incomplete and
    // 15 are enough.
    if (bytes.size() <= kPayloadOffset + length)
        return eVerdict::Incomplete;

    const bool isSound = bytes[kPayloadOffset + length] == kLastByte &&
                         readLittleEndian<std::uint16_t>(bytes, kPayloadCrcOffset) == crc16(payloadOf(bytes));
    return isSound ? eVerdict::Sound : eVerdict::Noise;
}
} // namespace

eBytes encodePacket(const ePacket& packet)
{
    eBytes bytes{ePacket::kFirstByte, kSecondByte, static_cast<std::uint8_t>(packet.kind),
                 static_cast<std::uint8_t>(packet.result)};
    bytes.reserve(kPayloadOffset + packet.payload.size() + 1);
    appendLittleEndian<std::uint16_t>(bytes, static_cast<std::uint16_t>(packet.payload.size()));
    appendLittleEndian<std::uint16_t>(bytes, crc16(packet.payload));
    // Taken while bytes holds just the first eight header bytes, the same range that judge checks.
    // Appending the payload earlier would change the result.
    appendLittleEndian<std::uint16_t>(bytes, crc16(bytes));
    bytes.insert(bytes.end(), packet.payload.begin(), packet.payload.end());
    bytes.push_back(kLastByte);
    return bytes;
}

eBytes receiptFor(std::span<const std::uint8_t> block)
{
    eBytes receipt;
    appendLittleEndian<std::uint16_t>(receipt, crc16(block));
    return receipt;
}

void ePacketParser::feed(std::span<const std::uint8_t> bytes)
{
    // Drops what next has consumed or skipped. Doing it here moves the remaining bytes once per
    // feed instead of once per packet.
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_position));
    m_position = 0;
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<ePacket> ePacketParser::next()
{
    // Skipping a single byte recovers the packets that a cut one has swallowed.
    for (; m_position < m_buffer.size(); ++m_position, ++m_skipped) {
        const auto bytes = std::span<const std::uint8_t>(m_buffer).subspan(m_position);
        const eVerdict verdict = judge(bytes);
        // The position stays put, so the same start is judged again after the next feed and none
        // of its bytes count as skipped.
        if (verdict == eVerdict::Incomplete)
            break;
        if (verdict == eVerdict::Sound) {
            const auto payload = payloadOf(bytes);
            m_position += kPayloadOffset + payload.size() + 1;
            // The payload is copied out, so the packet outlives later changes to the buffer. The
            // kind is not checked against the known commands; that is left to the receiver.
            return ePacket{eEcuCommand{bytes[kKindOffset]}, eEcuResult{bytes[kResultOffset]},
                           eBytes(payload.begin(), payload.end())};
        }
    }
    return std::nullopt;
}
