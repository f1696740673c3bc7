/*
 * Gives arbitrary bytes to the decompressors, then packs the same bytes with three compressors and
 * expects them back unchanged. The buffer size comes from the input, so buffers that are too small
 * occur too.
 */
#include "Common/Lzf.h"

#include <algorithm>
#include <cstdlib>

namespace {

void decodeAsStream(std::span<const std::uint8_t> stream, std::size_t room)
{
    std::vector<std::uint8_t> output(room);
    lzf_decompress(stream, output);
    lzf_decompressWithHistory(stream, output, room / 2);

    eLzfRing ring{};
    std::size_t offset = 0;
    std::size_t produced = 0;
    while (const std::size_t count = lzuf_decompressToRing(stream, offset, ring, produced, room))
        produced += count;
}

void roundTrip(std::span<const std::uint8_t> input, std::size_t room)
{
    for (const auto compress : {lzf_compress, lzuf_compressChunks, lzuf_compressPackets}) {
        std::vector<std::uint8_t> packed(room);
        packed.resize(compress(input, packed));
        std::vector<std::uint8_t> unpacked(input.size() + kLzfSpareBytes);
        unpacked.resize(lzf_decompress(packed, unpacked));
        // An empty packed result is let through, since a compressor may find too little room.
        if (!packed.empty() && !std::ranges::equal(input, unpacked))
            std::abort();
    }
}

} // namespace

/// The first two bytes choose the size of the output buffer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // From 0 to 65025 bytes: 16 and 64 give 1024, and a zero in either byte gives no room.
    const std::size_t room = data[0] * data[1];
    decodeAsStream({data + 2, size - 2}, room);
    roundTrip({data + 2, size - 2}, room);
    return 0;
}
