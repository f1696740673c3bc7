// Label: loggraph
#include "Application/Logging/LogFile.h"
#include "Application/Logging/LogSave.h"
#include "Platform/Files.h"
#include "support/FileFaults.h"
#include "support/SampleFrames.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// Frame stores are written by a save that runs aside, and the file on disk is compared with what
// encodeLog() gives for the same frames. The tests change the store, cancel the save or make the
// disk fail while it runs, and look at which file is left. Where the timing matters, the files are
// held before the save starts and released once the test has done its part; result() then waits
// for the end.
std::string bytesOf(const std::vector<std::uint8_t>& file)
{
    return {file.begin(), file.end()};
}

class LogSave : public testing::Test {
protected:
    eTempHome home;
    // The member home must come first, as the path is made from it.
    wxString path = home.path("drive.qyxglog3");
};

TEST_F(LogSave, WritesTheSameBytesAsASaveOnTheGuiThread)
{
    eFrameStore cropped = numberedFrames(3000);
    cropped.crop(700, 2000);
    const std::pair<const char*, eFrameStore> logs[] = {
        {"empty", eFrameStore()},
        {"one frame", numberedFrames(1)},
        {"one whole block", numberedFrames(1024)},
        {"cropped", std::move(cropped)},
    };
    for (const auto& [name, frames] : logs) {
        SCOPED_TRACE(name);
        // The save works on a snapshot, and result() waits until it has ended, so the file can be
        // read right after.
        eLogSave save(path, frames.snapshot());
        ASSERT_TRUE(save.result()) << save.result().reason();
        EXPECT_EQ(save.progress(), 1);
        EXPECT_TRUE(readTestFile(path) == bytesOf(encodeLog(frames)));
    }
}

TEST_F(LogSave, FramesThatChangeMeanwhileDoNotReachTheFile)
{
    eFrameStore store = numberedFrames(5000);
    // The expected bytes are encoded before the store changes.
    const std::string expected = bytesOf(encodeLog(store));
    // Holding the files keeps the save from finishing until every kind of change has been made.
    eHeldFiles held;
    eLogSave save(path, store.snapshot());
    store.modify(0) = numberedFrame(-1);
    store.add(numberedFrame(-2), false);
    store.append(numberedFrames(2000, 0));
    store.crop(100, 1000);
    store.append(numberedFrames(3000, 0));
    EXPECT_FALSE(save.isDone());
    held.release();
    ASSERT_TRUE(save.result());
    EXPECT_TRUE(readTestFile(path) == expected);
}

TEST_F(LogSave, ACancelledSaveLeavesTheOldFileAndNothingElse)
{
    writeTestFile(path, "the old log");
    eHeldFiles held;
    eLogSave save(path, numberedFrames(3000).snapshot());
    save.cancel();
    held.release();
    EXPECT_FALSE(save.result());
    EXPECT_TRUE(save.isCancelled());
    EXPECT_EQ(readTestFile(path), "the old log");
    // One entry in the folder is the old log, so no partly written file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path().utf8_string()), fs::directory_iterator()), 1);
}

TEST_F(LogSave, EveryFailureNamesTheFileAndLeavesTheOldOrTheNewOne)
{
    const eFrameStore frames = numberedFrames(1500);
    // The lambda waits for the result before its save is destroyed, and returns whether it
    // succeeded.
    expectSafeSave(path, [&] {
        eLogSave save(path, frames.snapshot());
        return static_cast<bool>(save.result());
    });
    EXPECT_TRUE(readTestFile(path) == bytesOf(encodeLog(frames)));

    // The fault is set before the save starts. The file left by the larger save above must survive
    // it.
    const eFileFault fullDisk(eFileOperation::Write);
    eLogSave save(path, numberedFrames(10).snapshot());
    EXPECT_THAT(save.result().reason(), HasSubstr("drive.qyxglog3"));
    EXPECT_TRUE(readTestFile(path) == bytesOf(encodeLog(frames)));
}

TEST_F(LogSave, AReadOnlyFolderIsRefusedAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "nothing is write-protected against root";
    writeTestFile(path, "the old log");
    // Without write permission no new file can be created in the folder, though its files can
    // still be read.
    fs::permissions(home.path().utf8_string(), fs::perms::owner_read | fs::perms::owner_exec);
    eLogSave save(path, numberedFrames(10).snapshot());
    // The result is awaited before the permissions return, or the save might still succeed. They
    // return before the checks, so that the folder can be cleaned up.
    const eStatus status = save.result();
    fs::permissions(home.path().utf8_string(), fs::perms::owner_all);
    EXPECT_THAT(status.reason(), HasSubstr("drive.qyxglog3"));
    EXPECT_EQ(readTestFile(path), "the old log");
}

} // namespace
