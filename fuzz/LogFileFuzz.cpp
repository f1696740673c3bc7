#include "Application/Logging/LogFile.h"

#include <zlib.h>

#include <cstdlib>

namespace {

/// Random bytes are hardly ever a valid gzip stream, so the reader also gets them as the content of one.
std::vector<std::uint8_t> gzipped(std::span<const std::uint8_t> content)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 1, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> file(deflateBound(&stream, content.size()));
    stream.next_in = const_cast<std::uint8_t*>(content.data());
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = file.data();
    stream.avail_out = static_cast<uInt>(file.size());
    deflate(&stream, Z_FINISH);
    file.resize(stream.total_out);
    deflateEnd(&stream);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    decodeLog({data, size});

    const eLogContents read = decodeLog(gzipped({data, size}));
    if (read.condition == eLogCondition::Whole && decodeLog(encodeLog(read.frames)).frames.size() != read.frames.size())
        std::abort();
    return 0;
}
