// Label: foundation
#include "Common/Bytes.h"
#include "Common/Lzf.h"
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

using testing::ElementsAre;

namespace {

using eBytes = std::vector<std::uint8_t>;

// Checks the LZF compressors and decoders against each other and against exact bytes. pack and
// unpack allocate a buffer, run one call and cut the buffer to the returned size, so a refusal
// shows up as an empty result. unpackThroughRing does the same with the decoder that keeps only a
// window of the output. The later tests cover tight buffers, damaged streams, history, packet
// input and the self-test with its result files.
template <typename Compressor>
eBytes pack(const eBytes& input, Compressor compress)
{
    eBytes packed(2 * lzfCompressBound(input.size()));
    packed.resize(compress(input, packed));
    return packed;
}

eBytes unpack(const eBytes& packed, std::size_t size)
{
    // The decoder wants some room behind the last byte, even when the output size is known
    // exactly.
    eBytes output(size + kLzfSpareBytes);
    output.resize(lzf_decompress(packed, output));
    return output;
}

eBytes unpackThroughRing(const eBytes& packed)
{
    eBytes output;
    eLzfRing ring{};
    std::size_t offset = 0;
    // Each call continues at offset and returns the number of new bytes in the ring, or 0 at the
    // end or on an error. They must be copied out before the next call, which may overwrite them.
    while (std::size_t count = lzuf_decompressToRing(packed, offset, ring, output.size(), 700)) {
        while (count-- > 0)
            output.push_back(ring[output.size() % kLzfWindow]);
    }
    return output;
}

/// Random bytes below `alphabet` that repeat after `period`.
eBytes sample(std::size_t size, unsigned alphabet, std::size_t period = SIZE_MAX)
{
    std::minstd_rand random(alphabet);
    eBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = i < period ? static_cast<std::uint8_t>(random() % alphabet) : bytes[i - period];
    return bytes;
}

} // namespace

TEST(Lzf, WritesTheDocumentedTokens)
{
    EXPECT_THAT(pack({}, lzf_compress), ElementsAre());
    // A control byte below 32 starts a run of literals, one more than its value.
    EXPECT_THAT(pack({7, 8}, lzf_compress), ElementsAre(1, 7, 8));
    // Other control bytes start a reference. The upper five bits minus 1 are its length, 240 / 8 -
    // 1 = 29, and the lower three bits with the last byte give the distance minus 1.
    EXPECT_THAT(pack(eBytes(30, 7), lzf_compress), ElementsAre(0, 7, 240, 0));
    // With all five bits set, the next byte is added to 30: 30 + 9 = 39 copies of the first byte.
    EXPECT_THAT(pack(eBytes(40, 7), lzf_compress), ElementsAre(0, 7, 248, 9, 0));
    EXPECT_THAT(pack(eBytes(40, 7), lzuf_compressChunks), ElementsAre(0, 7, 248, 9, 0));
    // The longest reference is 30 + 255 = 285 bytes, so with the first literal one byte remains
    // for a run of its own.
    EXPECT_THAT(pack(eBytes(287, 7), lzf_compress), ElementsAre(0, 7, 248, 255, 0, 0, 7));

    eBytes distinct(70);
    std::iota(distinct.begin(), distinct.end(), 0);
    const eBytes runs = pack(distinct, lzf_compress);
    // A literal run holds at most 32 bytes, so 70 become 32 + 32 + 6 with three control bytes.
    ASSERT_EQ(runs.size(), 73U);
    EXPECT_THAT((eBytes{runs[0], runs[33], runs[66]}), ElementsAre(31, 31, 5));
}

TEST(Lzf, EveryCompressorRoundTripsThroughEveryDecoder)
{
    std::vector<eBytes> inputs{sample(3000, 256), sample(70'000, 2), sample(5000, 1), sample(1, 256)};
    // The 11-bit distance reaches back 2048 bytes. The larger periods lie just below, at and just
    // beyond that limit.
    for (const std::size_t period : {2, 3, 1024, 2045, 2046, 2048, 2049})
        inputs.push_back(sample(7000, 256, period));

    for (const eBytes& input : inputs) {
        for (const auto compress : {lzf_compress, lzuf_compressChunks, lzuf_compressOnce}) {
            const eBytes packed = pack(input, compress);
            EXPECT_TRUE(unpack(packed, input.size()) == input);
            EXPECT_TRUE(unpackThroughRing(packed) == input);
        }
    }
    // The first period costs 1024 literals and 32 control bytes, 1056 in all. A chunk that could
    // not refer to earlier ones would have to store the period again.
    EXPECT_LT(pack(sample(7000, 256, 1024), lzuf_compressChunks).size(), 1300U) << "chunks share their history";
}

TEST(Lzf, AnOutputOfAnySizeIsFilledOrRefusedButNeverOverrun)
{
    for (const eBytes& input : {sample(100, 3), sample(65, 256)}) {
        for (std::size_t room = 0; room <= lzfCompressBound(input.size()); ++room) {
            eBytes packed(room);
            packed.resize(lzf_compress(input, packed));
            // Too little room may be refused with an empty result, but with the full bound
            // compression has to succeed.
            if (!packed.empty() || room == lzfCompressBound(input.size())) {
                EXPECT_EQ(unpack(packed, input.size()), input) << room;
            }
        }
    }
}

TEST(Lzf, DecodingNamesWhatIsWrong)
{
    const std::vector<std::tuple<eBytes, std::size_t, int>> cases{
        {{0, 7, 248, 9, 0}, 42, E2BIG}, {{2, 7, 7, 7}, 2, E2BIG},     {{2, 7}, 99, EINVAL},
        {{0, 7, 32}, 99, EINVAL},       {{0, 7, 248, 9}, 99, EINVAL}, {{0, 7, 32, 1}, 99, EINVAL},
    };
    for (const auto& [stream, room, error] : cases) {
        eBytes output(room);
        errno = 0;
        EXPECT_EQ(lzf_decompress(stream, output), 0U);
        EXPECT_EQ(errno, error);
        // The ring decoder has no output limit, so the streams that were merely too big for the
        // buffer decode here.
        EXPECT_EQ(unpackThroughRing(stream).empty(), error == EINVAL);
    }
}

TEST(Lzf, AReferenceMayReachIntoTheHistory)
{
    eBytes buffer{1, 2, 0, 0, 0, 0, 0, 0};
    // The last argument is the number of bytes already present. A distance of 3 reaches before
    // them and is refused; a distance of 2 copies 1, 2 and then the 1 just written.
    EXPECT_EQ(lzf_decompressWithHistory(eBytes{32, 2}, buffer, 2), 0U);
    EXPECT_EQ(lzf_decompressWithHistory(eBytes{32, 1}, buffer, 2), 3U);
    EXPECT_THAT(buffer, ElementsAre(1, 2, 1, 2, 1, 0, 0, 0));
}

TEST(Lzf, OnlyWholePacketsAreCompressed)
{
    const eBytes stream(16 + 3 * 24, 2);
    for (std::size_t size = 1; size <= stream.size(); ++size) {
        const eBytes input(stream.data(), stream.data() + size);
        // A header of 16 bytes must be followed by at least one whole packet of 24, so only the
        // sizes 40, 64 and 88 are accepted.
        const bool isWhole = size > 16 && (size - 16) % 24 == 0;
        EXPECT_EQ(unpack(pack(input, lzuf_compressPackets), size), isWhole ? input : eBytes()) << size;
    }
}

TEST(Lzf, TheSelfTestLeavesAResultForEveryMethod)
{
    const eTempHome home;
    const eRecordingPrompts prompts;
    // The size fits the packet format as well, since otherwise lzuf_pk would have no identical
    // result.
    const std::string input(16 + 3 * 24, 2);
    writeTestFile(home.path("Documents/LzfTest/sample.raw"), input);
    // The self-test ends the program when it is done, which the test sees as an exception.
    EXPECT_THROW(runCompressionTest(), eProgramExit);
    for (const wxString method : {"lzf", "lzuf_ch", "lzuf_pk", "lzuf_1"}) {
        EXPECT_EQ(readTestFile(home.path("Documents/LzfTest/" + method + ".raw")), input);
        EXPECT_THAT(readTestFile(home.path("Documents/LzfTest/" + method + ".txt")), testing::HasSubstr("identical"));
    }
}
