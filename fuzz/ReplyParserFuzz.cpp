#include "Core/Link/CustomCommand.h"
#include "Core/Link/EcuVersionInfo.h"
#include "Core/Link/Logbook.h"
#include "Core/Link/Packet.h"

#include <algorithm>
#include <cstdlib>

namespace {
std::vector<ePacket> parseInPieces(std::span<const std::uint8_t> bytes, std::size_t pieceSize)
{
    ePacketParser parser;
    std::vector<ePacket> packets;
    for (std::size_t start = 0; start < bytes.size(); start += pieceSize) {
        parser.feed(bytes.subspan(start, std::min(pieceSize, bytes.size() - start)));
        while (std::optional<ePacket> packet = parser.next())
            packets.push_back(std::move(*packet));
    }
    return packets;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    eEcuVersionInfo::decode(input);
    eLogbook::decode(input);
    eCustomCommand::decode(input);
    if (input.empty() || size > ePacket::kMaxPayload)
        return 0;

    // A fuzzer would hardly ever hit two CRCs, so the input also travels as a packet, first cut and then whole.
    const eBytes whole = encodePacket({.payload = {input.begin(), input.end()}});
    eBytes stream(input.begin(), input.end());
    stream.insert(stream.end(), whole.data(), whole.data() + input.back() % whole.size());
    stream.insert(stream.end(), whole.begin(), whole.end());

    // What is found must be in the stream, and must not depend on how the stream arrives.
    const std::vector<ePacket> packets = parseInPieces(stream, stream.size());
    const bool areGenuine = std::ranges::all_of(
        packets, [&](const ePacket& packet) { return !std::ranges::search(stream, encodePacket(packet)).empty(); });
    if (!areGenuine || packets != parseInPieces(stream, std::size_t{1} + input.front()))
        std::abort();
    return 0;
}
