#include "Application/Logging/LogFile.h"

#include "Common/Bytes.h"

#define ZLIB_CONST
#include <zlib.h>

#include <climits>
#include <optional>
#include <utility>

namespace {

constexpr std::uint32_t kLogMagic = 0x474C5951;    // "QYLG"
constexpr std::uint32_t kLoggerMagic = 0x33515147; // "GQQ3"
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::uint32_t kSecondsPerDay = 24 * 3600;

/// A hundred hours: no file may claim more memory than that.
constexpr std::uint32_t kMaxFrames = 100 * 3600 * eLogFrame::kPerSecond;

constexpr int kGzipWindow = MAX_WBITS + 16;

/// A gzip extra field that holds the file's length, by which a cut file is told from a damaged one.
constexpr std::array<std::uint8_t, 4> kLengthTag{'Q', 'L', 8, 0};
constexpr std::size_t kLengthTagOffset = 12;
constexpr std::size_t kLengthOffset = kLengthTagOffset + kLengthTag.size();

struct eLogHeader {
    std::uint32_t magic = kLogMagic;
    std::uint32_t version = kFormatVersion;
    std::int32_t firmwareVersion = 0;
    std::uint32_t frameCount = 0;
};

template <class T>
std::span<const std::uint8_t> bytesOf(std::span<const T> values)
{
    return {reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()};
}

class eInflater {
public:
    explicit eInflater(std::span<const std::uint8_t> file)
    {
        m_stream.next_in = file.data();
        m_stream.avail_in = static_cast<uInt>(std::min<std::size_t>(file.size(), UINT_MAX));
        m_result = inflateInit2(&m_stream, kGzipWindow);
    }
    ~eInflater() { inflateEnd(&m_stream); }
    eInflater(const eInflater&) = delete;
    eInflater& operator=(const eInflater&) = delete;

    /// Returns how many whole values were read.
    template <class T>
    std::size_t read(std::span<T> values)
    {
        m_stream.next_out = reinterpret_cast<Bytef*>(values.data());
        m_stream.avail_out = static_cast<uInt>(values.size_bytes());
        while (m_result == Z_OK && m_stream.avail_out > 0)
            m_result = inflate(&m_stream, Z_NO_FLUSH);
        return (values.size_bytes() - m_stream.avail_out) / sizeof(T);
    }

    /// The stream is over and its checksum was right.
    bool ended() const { return m_result == Z_STREAM_END; }
    bool ranOutOfInput() const { return m_result == Z_BUF_ERROR; }
    std::size_t consumed() const { return m_stream.total_in; }

private:
    z_stream m_stream{};
    int m_result;
};

class eDeflater {
public:
    /// `inputSize` is what will be written, so that the output is never moved as it grows.
    explicit eDeflater(std::size_t inputSize)
    {
        constexpr int kMemoryLevel = 8;
        constexpr int kUnix = 3;
        deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
        std::ranges::copy(kLengthTag, m_extra.begin());
        m_header.extra = m_extra.data();
        m_header.extra_len = m_extra.size();
        m_header.os = kUnix;
        deflateSetHeader(&m_stream, &m_header);
        m_file.reserve(deflateBound(&m_stream, static_cast<uLong>(inputSize)));
    }
    ~eDeflater() { deflateEnd(&m_stream); }
    eDeflater(const eDeflater&) = delete;
    eDeflater& operator=(const eDeflater&) = delete;

    void write(std::span<const std::uint8_t> bytes, int flush = Z_NO_FLUSH)
    {
        m_stream.next_in = bytes.data();
        m_stream.avail_in = static_cast<uInt>(bytes.size());
        std::array<std::uint8_t, 64 * 1024> chunk;
        do {
            m_stream.next_out = chunk.data();
            m_stream.avail_out = chunk.size();
            deflate(&m_stream, flush);
            m_file.insert(m_file.end(), chunk.begin(), chunk.end() - m_stream.avail_out);
        } while (m_stream.avail_out == 0);
    }

    std::vector<std::uint8_t> finish()
    {
        write({}, Z_FINISH);
        writeLittleEndian<std::uint64_t>(m_file, kLengthOffset, m_file.size());
        return std::move(m_file);
    }

private:
    z_stream m_stream{};
    gz_header m_header{};
    std::array<std::uint8_t, kLengthTag.size() + sizeof(std::uint64_t)> m_extra{};
    std::vector<std::uint8_t> m_file;
};

/// The length that the file states for itself, if it holds the tag.
std::optional<std::uint64_t> statedLength(std::span<const std::uint8_t> file)
{
    if (!rangeFits(kLengthOffset, sizeof(std::uint64_t), file.size()) ||
        !std::ranges::equal(file.subspan(kLengthTagOffset, kLengthTag.size()), kLengthTag))
        return std::nullopt;
    return readLittleEndian<std::uint64_t>(file, kLengthOffset);
}

/// Damage near the end can look like missing input; the stated length tells them apart.
bool hasStatedLength(std::span<const std::uint8_t> file)
{
    const std::optional<std::uint64_t> length = statedLength(file);
    return length && *length <= file.size();
}

/// Bytes after the stream, where the file says it is shorter, are damage too: the file is not what was written.
bool hasUnstatedTail(std::span<const std::uint8_t> file)
{
    const std::optional<std::uint64_t> length = statedLength(file);
    return length && *length != file.size();
}

eLogCondition judgeVersion(std::uint32_t version)
{
    if (version == kFormatVersion)
        return eLogCondition::Whole;
    return version > kFormatVersion ? eLogCondition::TooNew : eLogCondition::TooOld;
}

std::uint32_t checksumOf(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

/// Between reports the reader runs for a few milliseconds at most.
constexpr std::size_t kFramesPerReport = 1024;

bool goesOn(const eLogDecoding& decoding, std::size_t done, std::size_t total)
{
    return !decoding.goOn || decoding.goOn(total == 0 ? 1 : static_cast<double>(done) / static_cast<double>(total));
}

/// A cut file that holds no whole frame has nothing to offer in place of the present log.
eLogContents cutShort(eFrameStore frames)
{
    if (frames.empty())
        return {};
    return {eLogCondition::Cut, std::move(frames)};
}

} // namespace

eLogContents decodeLog(std::span<const std::uint8_t> file, const eLogDecoding& decoding)
{
    eInflater input(file);
    eLogHeader header;
    if (input.read(std::span(&header, 1)) != 1 || header.magic != kLogMagic)
        return {};
    if (header.version != kFormatVersion)
        return {judgeVersion(header.version)};
    // Each frame that this program writes takes some bytes even when no channel moves, for its counter moves. A file
    // with fewer bytes than it claims frames is no log but a way to make memory run out: 520 bytes for each.
    if (header.frameCount > kMaxFrames || header.frameCount > file.size() || header.firmwareVersion < 0)
        return {};

    eFrameStore frames;
    frames.leaveRoom(decoding.lead);
    frames.firmwareVersion = header.firmwareVersion;
    while (frames.size() < header.frameCount) {
        if (!goesOn(decoding, frames.size(), header.frameCount))
            return {eLogCondition::Cancelled};
        auto room = frames.spareRoom();
        room = room.first(std::min(room.size(), header.frameCount - frames.size()));
        const std::size_t count = input.read(room);
        frames.commit(count);
        // The same holds for the bytes read so far, which bytes after the stream cannot pad.
        if (frames.size() > input.consumed())
            return {};
        if (count < room.size())
            break;
    }

    std::uint8_t surplus = 0;
    if (input.read(std::span(&surplus, 1)) != 0)
        return {};
    if (input.ended() && frames.size() == header.frameCount)
        return hasUnstatedTail(file) ? eLogContents{} : eLogContents{eLogCondition::Whole, std::move(frames)};
    if (input.ranOutOfInput() && !hasStatedLength(file))
        return cutShort(std::move(frames));
    return {};
}

eLogContents decodeLoggerFile(std::span<const std::uint8_t> file, const std::function<int(int)>& frameSizeOf,
                              const eLogDecoding& decoding)
{
    constexpr std::size_t kCheckedHeaderSize = 20;

    eByteReader input(file);
    const auto magic = input.read<std::uint32_t>();
    const auto version = input.read<std::uint32_t>();
    eFrameStore frames;
    frames.leaveRoom(decoding.lead);
    frames.firmwareVersion = input.read<std::int32_t>();
    const auto payloadSize = input.read<std::uint32_t>();
    const auto startTime = input.read<std::uint32_t>();
    const auto headerChecksum = input.read<std::uint32_t>();
    if (input.overrun() || magic != kLoggerMagic || frames.firmwareVersion < 0)
        return {};
    if (version != kFormatVersion)
        return {judgeVersion(version)};
    if (headerChecksum != checksumOf(file.first(kCheckedHeaderSize)) || payloadSize == 0 ||
        payloadSize > eLogFrame::kPayloadSize)
        return {};
    // A logger records whole frames of its firmware's log map; shorter records would each take a whole frame's memory.
    if (frameSizeOf && std::cmp_less(payloadSize, frameSizeOf(frames.firmwareVersion)))
        return {};

    const std::size_t recordSize = payloadSize + sizeof(std::uint32_t);
    while (input.remaining() > 0) {
        if (frames.size() % kFramesPerReport == 0 &&
            !goesOn(decoding, frames.size(), frames.size() + input.remaining() / recordSize))
            return {eLogCondition::Cancelled};
        const auto payload = input.take(payloadSize);
        const auto checksum = input.read<std::uint32_t>();
        if (input.overrun())
            return cutShort(std::move(frames));
        if (checksum != checksumOf(payload) || frames.size() == kMaxFrames)
            return {};
        eLogFrame frame;
        std::ranges::copy(payload, frame.payload.begin());
        frame.timeOfDay = (startTime + frames.size() / eLogFrame::kPerSecond) % kSecondsPerDay;
        frames.append(frame);
    }
    return {eLogCondition::Whole, std::move(frames)};
}

std::vector<std::uint8_t> encodeLog(const eFrameStore& frames)
{
    return *encodeLog(frames, [](double) { return true; });
}

std::optional<std::vector<std::uint8_t>> encodeLog(const eFrameStore& frames, const std::function<bool(double)>& goOn)
{
    const eLogHeader header{.firmwareVersion = frames.firmwareVersion,
                            .frameCount = static_cast<std::uint32_t>(frames.size())};
    eDeflater output(sizeof header + frames.size() * sizeof(eLogFrame));
    output.write(bytesOf(std::span(&header, 1)));
    std::size_t done = 0;
    bool goesOn = true;
    frames.forEachRun(0, frames.size(), [&](std::span<const eLogFrame> run) {
        if (!goesOn)
            return;
        output.write(bytesOf(run));
        done += run.size();
        goesOn = goOn(static_cast<double>(done) / static_cast<double>(frames.size()));
    });
    if (!goesOn)
        return std::nullopt;
    return output.finish();
}
