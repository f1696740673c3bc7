#pragma once

#include "Core/Link/Protocol.h"

#include <optional>
#include <span>

/// A reply or live frame from the ECU, or the block that follows a command.
struct ePacket {
    static constexpr std::uint8_t kFirstByte = 0xA5;
    static constexpr std::size_t kMaxImageSize = 16384;
    /// The largest is an upload of a whole image, behind its start and size.
    static constexpr std::size_t kMaxPayload = 4 + kMaxImageSize;

    eEcuCommand kind = eEcuCommand::Unknown;
    eEcuResult result = eEcuResult::Done;
    eBytes payload;

    bool operator==(const ePacket&) const = default;
};

eBytes encodePacket(const ePacket& packet);

/// The payload with which the ECU confirms a block: it tells this confirmation from a late one for another block.
eBytes receiptFor(std::span<const std::uint8_t> block);

/// Cuts a stream of bytes into packets and finds its way back after noise.
class ePacketParser {
public:
    void feed(std::span<const std::uint8_t> bytes);
    /// The next whole packet, or nothing until more bytes are fed.
    std::optional<ePacket> next();

    /// How many bytes have belonged to no sound packet.
    std::size_t skippedBytes() const { return m_skipped; }

private:
    eBytes m_buffer;
    std::size_t m_position = 0;
    std::size_t m_skipped = 0;
};
