// Label: loggraph
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/LogFile.h"
#include "Application/Logging/LogLoad.h"
#include "Common/Bytes.h"
#include "Platform/Files.h"
#include "support/FileFaults.h"
#include "support/RecordingPrompts.h"
#include "support/SampleFrames.h"
#include "support/TempHome.h"

#include <gmock/gmock.h>
#include <zlib.h>

using testing::HasSubstr;

namespace {

/// A data logger's file of the frames' first `payloadSize` bytes.
std::vector<std::uint8_t> loggerFileOf(const eFrameStore& frames, std::uint32_t payloadSize)
{
    // The lambda serves both the header and the payloads, since each is followed by a CRC-32 of
    // its own bytes.
    const auto checksum = [](std::span<const std::uint8_t> bytes) {
        return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
    };
    std::vector<std::uint8_t> file{'G', 'Q', 'Q', '3'};
    for (const std::uint32_t word : {1U, static_cast<std::uint32_t>(frames.firmwareVersion), payloadSize, 0U})
        appendLittleEndian<std::uint32_t>(file, word);
    // The checksum is computed before the call appends anything, so it covers the 20 header bytes
    // and not itself.
    appendLittleEndian<std::uint32_t>(file, checksum(file));
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // first() requires that payloadSize is no larger than a frame's payload.
        const std::span<const std::uint8_t> payload = std::span(frames[index].payload).first(payloadSize);
        file.insert(file.end(), payload.begin(), payload.end());
        appendLittleEndian<std::uint32_t>(file, checksum(payload));
    }
    return file;
}

class LogLoad : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running with an unread map.
    void SetUp() override { ASSERT_TRUE(readLogMap(3073, map)); }

    /// What the threaded read puts into `store`.
    bool loadAside(bool append, eLogFileKind kind = eLogFileKind::Log)
    {
        // An appended log is laid out from the place where the store ends; one that replaces the
        // store starts at offset 0.
        eLogLoad load(path, kind, map, append ? store.tailOffset() : 0);
        // result() waits for the thread, so isDone() must hold after it and the progress must be
        // 1, for a refused file too.
        eLogRead& read = load.result();
        EXPECT_TRUE(load.isDone());
        EXPECT_EQ(load.progress(), 1);
        // Nothing is said from the reader's thread.
        EXPECT_EQ(prompts.shown(), "");
        // The messages come from this step, on the calling thread, which is why the callers
        // compare prompts only after loadAside() has returned.
        return storeLogFile(std::move(read), append, map, store);
    }

    eTempHome home;
    // The path is built from home, so home has to be declared before it.
    wxString path = home.path("drive.qyxglog3");
    eRecordingPrompts prompts;
    eLogMap map;
    eFrameStore store;
};

} // namespace

// loadLogFile() serves as the reference: the threaded read must leave equal frames and show equal
// messages, for six files, three stores and both ways of opening.
TEST_F(LogLoad, GivesTheFramesOfTheReadOnTheGuiThread)
{
    eFrameStore cropped = numberedFrames(3000);
    cropped.crop(700, 2000);
    struct eCase {
        const char* name;
        std::vector<std::uint8_t> file;
        eLogFileKind kind;
    };
    const eCase cases[] = {
        {"one frame", encodeLog(numberedFrames(1)), eLogFileKind::Log},
        {"whole blocks", encodeLog(numberedFrames(2048)), eLogFileKind::Log},
        {"cropped", encodeLog(cropped), eLogFileKind::Log},
        {"another firmware", encodeLog(numberedFrames(1500, 3016)), eLogFileKind::Log},
        {"cut short",
         [] {
             auto file = encodeLog(numberedFrames(3000));
             // Half of the bytes still hold whole frames, so this file loads with a message, which
             // both reads must word alike.
             file.resize(file.size() / 2);
             return file;
         }(),
         eLogFileKind::Log},
        {"data logger", loggerFileOf(numberedFrames(1300), static_cast<std::uint32_t>(map.frameSize)),
         eLogFileKind::DataLogger},
    };
    // Before a store that ends inside a block, on a block's end, or that is empty; opened over or appended to.
    for (const auto& [name, file, kind] : cases) {
        ASSERT_TRUE(safeReplace(path, file));
        // A block holds 1024 frames, so 1024 ends on a block's end and 1500 lies 476 frames into
        // the second block.
        for (const int before : {0, 1024, 1500}) {
            for (const bool append : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << ", " << before << " frames before, append " << append);
                eFrameStore expected = numberedFrames(before, 3073);
                ASSERT_EQ(loadLogFile(path, kind, append, map, expected), true);
                // The prompts gather what is shown, so the text is kept and the list cleared
                // before the second read adds its own.
                const std::string told = prompts.shown();
                prompts.messages.clear();

                store = numberedFrames(before, 3073);
                // The snapshot is taken before the load and compared after it, which shows that
                // storing the file does not write into frames that a snapshot still holds.
                const eFrameStore shared = store.snapshot();
                ASSERT_EQ(loadAside(append, kind), true);
                EXPECT_EQ(prompts.shown(), told);
                prompts.messages.clear();
                // Frames of firmware 3016 are converted on the way in, so the store keeps the
                // version of the map.
                EXPECT_EQ(store.firmwareVersion, 3073);
                EXPECT_TRUE(framesOf(store) == framesOf(expected));
                EXPECT_TRUE(framesOf(shared) == framesOf(numberedFrames(before, 3073)));
                // The store takes live frames after the file's.
                store.append(numberedFrame(-1));
                EXPECT_EQ(store.newest(), numberedFrame(-1));
                EXPECT_EQ(store.size(), expected.size() + 1);
            }
        }
    }
}

// The reason must appear in the message of the direct read, and the threaded read must then give
// exactly the same text.
TEST_F(LogLoad, ARefusedFileSaysWhatTheReadOnTheGuiThreadSaysAndLeavesTheStore)
{
    for (const auto& [file, reason] : refusedLogFiles()) {
        SCOPED_TRACE(reason);
        ASSERT_TRUE(safeReplace(path, file));
        for (const bool append : {false, true}) {
            // The store is filled anew for each pass, so a change made by one pass cannot hide in
            // the next.
            store = numberedFrames(7);
            EXPECT_FALSE(loadLogFile(path, eLogFileKind::Log, append, map, store));
            const std::string told = prompts.shown();
            EXPECT_THAT(told, HasSubstr(reason));
            prompts.messages.clear();

            EXPECT_FALSE(loadAside(append));
            EXPECT_EQ(prompts.shown(), told);
            prompts.messages.clear();
            EXPECT_TRUE(framesOf(store) == framesOf(numberedFrames(7)));
        }
    }
    // A file that is gone.
    wxRemoveFile(path);
    // The last pass of the loop left seven frames in the store, and the failed read must leave
    // them there.
    EXPECT_FALSE(loadAside(false));
    EXPECT_THAT(prompts.shown(), HasSubstr("drive.qyxglog3"));
    EXPECT_EQ(store.size(), 7U);
}

TEST_F(LogLoad, ACancelledReadStopsAndChangesNothing)
{
    // The log is long so that the second case below can catch the read while it is still decoding.
    ASSERT_TRUE(safeReplace(path, encodeLog(numberedFrames(50'000))));
    store = numberedFrames(7);
    {
        // Cancelled before it has read a byte.
        eHeldFiles held;
        // The files are held before the read starts, and released only after cancel(), so the read
        // cannot get ahead of the cancellation.
        eLogLoad load(path, eLogFileKind::Log, map);
        load.cancel();
        held.release();
        EXPECT_EQ(load.result().log.condition, eLogCondition::Cancelled);
        EXPECT_TRUE(load.result().log.frames.empty());
        EXPECT_FALSE(storeLogFile(std::move(load.result()), false, map, store));
    }
    {
        // Cancelled while it decodes: it stops at its next block of frames.
        eLogLoad load(path, eLogFileKind::Log, map);
        // The check of isDone() ends the wait if the read finishes or fails before its progress is
        // seen to reach a tenth.
        while (load.progress() < 0.1 && !load.isDone())
            std::this_thread::yield();
        load.cancel();
        EXPECT_EQ(load.result().log.condition, eLogCondition::Cancelled);
        EXPECT_FALSE(storeLogFile(std::move(load.result()), true, map, store));
    }
    {
        // Cancelled once it has ended, which the user cannot tell from before.
        eLogLoad load(path, eLogFileKind::Log, map);
        // Waiting for the result makes sure that the read has ended. A cancel() after that must
        // still make storeLogFile() refuse the frames.
        std::ignore = load.result();
        load.cancel();
        EXPECT_FALSE(storeLogFile(std::move(load.result()), false, map, store));
    }
    // Let go while it runs, as when the program ends.
    std::make_unique<eLogLoad>(path, eLogFileKind::Log, map).reset();
    // One check at the end covers all the cases: none of them may touch the store or show a
    // message.
    EXPECT_TRUE(framesOf(store) == framesOf(numberedFrames(7)));
    EXPECT_EQ(prompts.shown(), "");
}

TEST_F(LogLoad, FramesLaidOutAgainFollowALogThatGrewMeanwhile)
{
    ASSERT_TRUE(safeReplace(path, encodeLog(numberedFrames(5000))));
    store = numberedFrames(300);
    // The read is laid out for the end of a store of 300 frames. The frame appended next moves
    // that end, so linesUpWith() turns false and the result no longer fits.
    eLogLoad load(path, eLogFileKind::Log, map, store.tailOffset());
    ASSERT_TRUE(load.linesUpWith(store.tailOffset()));
    store.append(numberedFrame(-1));
    ASSERT_FALSE(load.linesUpWith(store.tailOffset()));
    // No wait for the result is needed before this call, and once it returns the read is done.
    load.layOutFor(store.tailOffset());
    EXPECT_TRUE(load.linesUpWith(store.tailOffset()));
    EXPECT_TRUE(load.isDone());
    // The copy is taken after the live frame was appended, so the expected log has 301 + 5000 =
    // 5301 frames, the live one ahead of the file's.
    std::vector<eLogFrame> expected = framesOf(store);
    const std::vector<eLogFrame> read = framesOf(numberedFrames(5000));
    expected.insert(expected.end(), read.begin(), read.end());
    ASSERT_TRUE(storeLogFile(std::move(load.result()), true, map, store));
    EXPECT_TRUE(framesOf(store) == expected);
}
