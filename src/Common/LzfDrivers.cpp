#include "Common/Lzf.h"
#include "Common/Trace.h"
#include "Common/UserPrompts.h"
#include "Common/WholeFile.h"
#include "Platform/UserFolders.h"

#include <algorithm>

namespace {

using eInput = std::span<const std::uint8_t>;
using eOutput = std::span<std::uint8_t>;

/// The length of the chunk that starts at an offset; 0 when the input holds none there.
using eChunkLength = std::size_t (*)(eInput input, std::size_t offset);

std::size_t fixedChunkLength(eInput input, std::size_t offset)
{
    constexpr std::size_t kChunkSize = 1024;
    return std::min(input.size() - offset, kChunkSize);
}

std::size_t packetLength(eInput input, std::size_t offset)
{
    constexpr std::size_t kStreamHeaderSize = 16;
    constexpr std::size_t kPacketUnit = 8;
    const std::size_t header = offset == 0 ? kStreamHeaderSize : 0;
    const eInput rest = input.subspan(offset);
    if (rest.size() < header + kPacketUnit)
        return 0;
    const std::size_t length = header + kPacketUnit + kPacketUnit * rest[header + 1];
    return length <= rest.size() ? length : 0;
}

std::size_t compressInChunks(eInput input, eOutput output, eChunkLength chunkLength)
{
    eLzufState state;
    std::vector<std::uint8_t> buffer;
    std::size_t total = 0;
    for (std::size_t offset = 0; offset < input.size();) {
        const eInput chunk = input.subspan(offset, chunkLength(input, offset));
        buffer.resize(lzfCompressBound(chunk.size()));
        const std::size_t size = lzuf_compressChunk(chunk, buffer, state);
        if (size == 0 || size > output.size() - total)
            return 0;
        std::copy_n(buffer.data(), size, output.data() + total);
        total += size;
        offset += chunk.size();
    }
    return total;
}

struct eMethod {
    const char* name;
    std::size_t (*compress)(eInput, eOutput);
};

void runMethod(const eMethod& method, eInput sample, const wxString& folder)
{
    const wxString stem = folder + method.name;
    openTraceFile((stem + ".txt").utf8_str());

    // Twice the bound, as each of many small chunks brings a control byte of its own.
    std::vector<std::uint8_t> packed(2 * lzfCompressBound(sample.size()));
    packed.resize(method.compress(sample, packed));
    std::vector<std::uint8_t> unpacked(sample.size() + kLzfSpareBytes);
    unpacked.resize(lzf_decompress(packed, unpacked));
    debugTrace("%s: %zu -> %zu -> %zu, %s\n", method.name, sample.size(), packed.size(), unpacked.size(),
               std::ranges::equal(sample, unpacked) ? "identical" : "DIFFERENT");

    writeWholeFile(stem + ".lzf", packed);
    writeWholeFile(stem + ".raw", unpacked);
    openTraceFile(nullptr);
}

} // namespace

std::size_t lzuf_compressChunks(std::span<const std::uint8_t> input, std::span<std::uint8_t> output)
{
    return compressInChunks(input, output, fixedChunkLength);
}

std::size_t lzuf_compressPackets(std::span<const std::uint8_t> input, std::span<std::uint8_t> output)
{
    return compressInChunks(input, output, packetLength);
}

std::size_t lzuf_compressOnce(std::span<const std::uint8_t> input, std::span<std::uint8_t> output)
{
    constexpr const char* kSeparator = "=====================================\n";
    debugTrace("%sB lzuf_compressChunk\n", kSeparator);
    eLzufState state;
    const std::size_t size = lzuf_compressChunk(input, output, state);
    debugTrace("A lzuf_compressChunk: %zu -> %zu\n%s", input.size(), size, kSeparator);
    return size;
}

void runCompressionTest()
{
    constexpr std::array kMethods{eMethod{"lzf", lzf_compress}, eMethod{"lzuf_ch", lzuf_compressChunks},
                                  eMethod{"lzuf_pk", lzuf_compressPackets}, eMethod{"lzuf_1", lzuf_compressOnce}};
    const wxString folder = documentsFolder() + "/LzfTest/";
    const eWholeFile sample = readWholeFile(folder + "sample.raw");
    if (sample.size > 0) {
        for (const eMethod& method : kMethods)
            runMethod(method, sample.buffer, folder);
    }
    userPrompts().exitProgram(sample.size > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}
