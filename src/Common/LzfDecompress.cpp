#include "Common/Bytes.h"
#include "Common/Lzf.h"
#include "Common/LzfTokens.h"

#include <algorithm>
#include <cerrno>

using namespace lzf;

namespace {

struct eToken {
    std::size_t length = 0;
    /// 0 for a literal run.
    std::size_t distance = 0;
    std::span<const std::uint8_t> literals;
};

/// A token that is cut short leaves the reader overrun.
eToken readToken(eByteReader& reader)
{
    const std::size_t control = reader.read<std::uint8_t>();
    if (control < kMaxRun)
        return {.length = control + 1, .literals = reader.take(control + 1)};

    const std::size_t code = control >> kDistanceBits;
    const std::size_t length = code == kLongCode ? kLongMatch + reader.read<std::uint8_t>() : code - 1;
    const std::size_t high = control & ((1U << kDistanceBits) - 1);
    return {.length = length, .distance = (high << 8 | reader.read<std::uint8_t>()) + 1};
}

std::size_t fail(int error)
{
    errno = error;
    return 0;
}

} // namespace

std::size_t lzf_decompress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output)
{
    return lzf_decompressWithHistory(input, output, 0);
}

std::size_t lzf_decompressWithHistory(std::span<const std::uint8_t> input, std::span<std::uint8_t> buffer,
                                      std::size_t historySize)
{
    eByteReader reader(input);
    std::size_t next = historySize;
    while (reader.remaining() > 0) {
        const eToken token = readToken(reader);
        const bool isReference = token.distance > 0;
        if (isReference && reader.overrun())
            return fail(EINVAL);
        if (!rangeFits(next, token.length + (isReference ? kLzfSpareBytes : 0), buffer.size()))
            return fail(E2BIG);
        if (reader.overrun() || token.distance > next)
            return fail(EINVAL);

        // Byte by byte, because a reference may overlap its own output.
        for (std::size_t i = 0; i < token.length; ++i, ++next)
            buffer[next] = isReference ? buffer[next - token.distance] : token.literals[i];
    }
    return next - historySize;
}

std::size_t lzuf_decompressToRing(std::span<const std::uint8_t> stream, std::size_t& offset, eLzfRing& ring,
                                  std::size_t producedBefore, std::size_t wanted)
{
    if (offset > stream.size())
        return fail(EINVAL);

    eByteReader reader(stream.subspan(offset));
    std::size_t next = producedBefore;
    while (reader.remaining() > 0 && next - producedBefore < wanted) {
        const eToken token = readToken(reader);
        if (reader.overrun() || token.distance > next)
            return fail(EINVAL);
        for (std::size_t i = 0; i < token.length; ++i, ++next)
            ring[next % kLzfWindow] =
                token.distance > 0 ? ring[(next - token.distance) % kLzfWindow] : token.literals[i];
    }
    offset = stream.size() - reader.remaining();
    return next - producedBefore;
}
