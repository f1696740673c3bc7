// Label: link
#include "Application/Logging/LogFile.h"
#include "Common/Bytes.h"
#include "support/SampleFrames.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Log files and data logger files are built in memory, decoded again, and checked for both the
// frames and the condition reported. The logger files are put together here byte by byte, because
// encodeLog() produces only the other format. Damage is then made on purpose by cutting a file
// short, flipping bits, adding a byte or storing odd header values, to tell a file that still
// yields its first frames from one that must yield none.
constexpr std::size_t kLoggerPayload = 40;

// The CRC-32 covers just the bytes of this call and follows them, so the header and each frame can
// be checked on their own.
void appendChecked(std::vector<std::uint8_t>& file, std::span<const std::uint8_t> bytes)
{
    file.insert(file.end(), bytes.begin(), bytes.end());
    appendLittleEndian<std::uint32_t>(file, static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size())));
}

// The header is 4 + 4 * 4 = 20 bytes and each payload 40, each with 4 bytes of checksum, so three
// frames make 24 + 3 * 44 = 156 bytes.
std::vector<std::uint8_t> loggerFile(int frameCount, std::uint32_t version = 1, int firmware = 3016)
{
    std::vector<std::uint8_t> header{'G', 'Q', 'Q', '3'};
    for (std::uint32_t word : {version, static_cast<std::uint32_t>(firmware), std::uint32_t{kLoggerPayload}, 86399U})
        appendLittleEndian<std::uint32_t>(header, word);
    std::vector<std::uint8_t> file;
    appendChecked(file, header);
    for (int number = 0; number < frameCount; ++number) {
        const eLogFrame frame = numberedFrame(number);
        appendChecked(file, std::span(frame.payload).first(kLoggerPayload));
    }
    return file;
}

} // namespace

TEST(LogFile, RoundTrips)
{
    for (int count : {0, 1, 1024, 2500}) {
        const eFrameStore store = numberedFrames(count, 3016);
        const eLogContents read = decodeLog(encodeLog(store));
        EXPECT_EQ(read.condition, eLogCondition::Whole) << count;
        EXPECT_EQ(read.frames.firmwareVersion, 3016);
        EXPECT_TRUE(framesOf(read.frames) == framesOf(store)) << count;
    }
}

// No frames means Invalid and at least one means Cut. The loop stops one byte short of the full
// file, and even then all 12 frames must be found.
TEST(LogFile, CutAtAnyByteItYieldsItsWholeFrames)
{
    const eFrameStore store = numberedFrames(12);
    const auto file = encodeLog(store);
    std::size_t most = 0;
    for (std::size_t length = 0; length < file.size(); ++length) {
        const eLogContents read = decodeLog(std::span(file).first(length));
        ASSERT_EQ(read.condition, read.frames.empty() ? eLogCondition::Invalid : eLogCondition::Cut) << length;
        ASSERT_GE(read.frames.size(), most);
        most = read.frames.size();
        for (std::size_t index = 0; index < most; ++index)
            ASSERT_EQ(read.frames[index], store[index]);
    }
    EXPECT_EQ(most, store.size());
}

// The file keeps its length, so damage may not pass for a cut. The bit is flipped back before the
// assertions, so each pass tests a single error.
TEST(LogFile, AnyFlippedBitIsRefusedOrHarmless)
{
    const eFrameStore store = numberedFrames(5);
    auto file = encodeLog(store);
    for (std::size_t bit = 0; bit < file.size() * 8; ++bit) {
        file[bit / 8] ^= 1 << bit % 8;
        const eLogContents read = decodeLog(file);
        file[bit / 8] ^= 1 << bit % 8;
        ASSERT_NE(read.condition, eLogCondition::Cut) << bit;
        ASSERT_TRUE(read.condition == eLogCondition::Whole ? framesOf(read.frames) == framesOf(store)
                                                           : read.frames.empty())
            << bit;
    }
}

TEST(LogFile, BytesBeyondTheStatedLengthOrANegativeFirmwareAreDamage)
{
    auto tailed = encodeLog(numberedFrames(3));
    tailed.push_back(0);
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"a byte after the stream", tailed},
        {"firmware -3073", encodeLog(numberedFrames(3, -3073))},
        {"logger firmware -3073", loggerFile(3, 1, -3073)},
    };
    // The first byte picks the decoder, as loggerFile() starts its files with 'G'.
    for (const auto& [name, file] : cases) {
        const eLogContents read = file[0] == 'G' ? decodeLoggerFile(file) : decodeLog(file);
        EXPECT_EQ(read.condition, eLogCondition::Invalid) << name;
        EXPECT_TRUE(read.frames.empty()) << name;
    }
}

TEST(LoggerFile, GivesItsFramesAndTheirTimes)
{
    const eLogContents read = decodeLoggerFile(loggerFile(30));
    ASSERT_EQ(read.condition, eLogCondition::Whole);
    ASSERT_EQ(read.frames.size(), 30U);
    EXPECT_EQ(read.frames.firmwareVersion, 3016);
    EXPECT_EQ(read.frames[29].payload[kLoggerPayload - 1], numberedFrame(29).payload[kLoggerPayload - 1]);
    // Frames come 25 to the second, so frames 0 to 24 carry the header's 86399, the day's last
    // second, and frame 25 wraps to 0.
    EXPECT_EQ(read.frames[24].timeOfDay, 86399U);
    EXPECT_EQ(read.frames[25].timeOfDay, 0U);
}

TEST(LoggerFile, TellsCutFromDamagedAndTooNew)
{
    auto file = loggerFile(3);
    const eLogContents cut = decodeLoggerFile(std::span(file).first(file.size() - 1));
    EXPECT_EQ(cut.condition, eLogCondition::Cut);
    EXPECT_EQ(cut.frames.size(), 2U);

    // A damaged byte in the last frame also discards the sound frames before it, unlike a missing
    // byte, which costs only the frame it belongs to.
    for (std::uint8_t& byte : file) {
        byte ^= 0x10;
        EXPECT_TRUE(decodeLoggerFile(file).frames.empty());
        byte ^= 0x10;
    }
    EXPECT_EQ(decodeLoggerFile(loggerFile(1, 2)).condition, eLogCondition::TooNew);
}
