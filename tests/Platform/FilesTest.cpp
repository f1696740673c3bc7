// Label: foundation
#include "Platform/Files.h"
#include "support/FileFaults.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <wx/stream.h>

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

// Exercises safeReplace, readFile, keepDamagedFile and isDirectoryWritable on real files in a
// temporary home. Each test gets a fresh fixture with one target, held as a wxString for the code
// under test and as a native path for std::filesystem; its name carries a percent sign and a
// space. Faults and observations come in through a hook that sees each file operation. A hook that
// captures locals has to be cleared again before they go out of scope.
class Files : public testing::Test {
protected:
    eTempHome home;
    wxString path = home.path("100%s tune");
    // Members are initialised in the order they are declared, so path needs home above it and
    // native needs path above it.
    fs::path native = nativePath(path);
};

TEST_F(Files, EveryFaultLeavesTheOldOrTheNewFile)
{
    expectSafeSave(path, [&] { return bool(safeReplace(path, "the first content")); });
    EXPECT_EQ(readTestFile(path), "the first content");
    // Empty content is a valid save: it must leave a file of 0 bytes, not a missing file or the
    // earlier text.
    expectSafeSave(path, [&] { return bool(safeReplace(path, "")); });
    EXPECT_EQ(fs::file_size(native), 0U);
}

TEST_F(Files, AStreamKeepsItsOrderAndAnUncheckedFaultStillFailsTheSave)
{
    // Each piece has its own letter, so pieces written out of order would show. Together they make
    // 1,100,008 bytes.
    const std::vector<std::string> pieces{"head", std::string(700'000, 'a'), std::string(200'000, 'b'),
                                          std::string(200'000, 'c'), "tail"};
    writeTestFile(path, "old");
    expectSafeSave(path, [&] {
        return bool(safeReplace(path, [&](wxOutputStream& stream) {
            // Reset clears the stream's error after each write and the writer then reports
            // success, so a failed write fails the save only if safeReplace notices it by itself.
            for (const std::string& piece : pieces)
                stream.Write(piece.data(), piece.size()).Reset();
            return eStatus();
        }));
    });
    EXPECT_TRUE(readTestFile(path) == pieces[0] + pieces[1] + pieces[2] + pieces[3] + pieces[4]);
}

TEST_F(Files, AWriterThatGivesUpKeepsTheOldFile)
{
    writeTestFile(path, "old");
    const eStatus status = safeReplace(path, [](wxOutputStream& stream) {
        // One byte goes out before the writer gives up, so the old content must survive a save
        // that has already begun.
        stream.PutC('x');
        return eStatus::failure("cancelled");
    });
    EXPECT_EQ(status.reason(), "cancelled");
    EXPECT_EQ(readTestFile(path), "old");
    // One entry, the old file itself, means that no temporary file stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(native.parent_path()), {}), 1);
}

TEST_F(Files, TheDataReachesTheDiskBeforeItsNameDoes)
{
    std::vector<eFileOperation> operations;
    // Returning false lets the operation go ahead; the hook only records the order.
    setFileFaultHook([&](eFileOperation operation) {
        operations.push_back(operation);
        return false;
    });
    EXPECT_TRUE(safeReplace(path, "new"));
    setFileFaultHook({});
    using enum eFileOperation;
    // Sync has to come before Rename, or a crash could leave the new name on a file whose data
    // never reached the disk. The second Open and SyncFolder then make the rename itself durable.
    EXPECT_THAT(operations, testing::ElementsAre(Open, Write, Sync, Close, Rename, Open, SyncFolder));
}

TEST_F(Files, ALinkIsFollowedAndPermissionsAreKept)
{
    const fs::path real = native.parent_path() / "shared/real";
    fs::create_directory(real.parent_path());
    // The target is relative to the folder of the link and does not exist yet, so the first save
    // has to create it there.
    fs::create_symlink("shared/real", native);
    ASSERT_TRUE(safeReplace(path, "through a dangling link"));

    // The save renames a new file into place, so mode 0660 survives only if it is carried over
    // from the file being replaced.
    fs::permissions(real, fs::perms(0660));
    ASSERT_TRUE(safeReplace(path, "new"));
    EXPECT_TRUE(fs::is_symlink(native));
    EXPECT_EQ(readTestFile(real.string()), "new");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0660));
}

TEST_F(Files, OnlyRegularFilesAreReadOrReplaced)
{
    // Opening a pipe that has no other end would normally block, so the pipe must be recognised
    // without waiting on it.
    ASSERT_EQ(mkfifo(nativePath(home.path("pipe")).c_str(), 0600), 0);
    // The link points to itself and can never be resolved.
    fs::create_symlink(native, native);
    for (const wxString& target : {home.path(), home.path("pipe"), path, home.path("missing/file"), wxString()}) {
        std::vector<std::uint8_t> bytes;
        EXPECT_FALSE(readFile(target, bytes)) << target;
        const eStatus status = safeReplace(target, "new");
        EXPECT_FALSE(status) << target;
        EXPECT_TRUE(status.reason().Contains(target));
    }
}

TEST_F(Files, AWriteProtectedFileIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "nothing is write-protected against root";
    writeTestFile(path, "old");
    // Only the file loses its write permission. Its folder stays writable, so a rename over it
    // would still work and the refusal has to come from looking at the file itself.
    fs::permissions(native, fs::perms::owner_read);
    EXPECT_FALSE(safeReplace(path, "new"));
    EXPECT_EQ(readTestFile(path), "old");
}

TEST_F(Files, AFailedReadChangesNothing)
{
    writeTestFile(path, "12345");
    // The single 9 stands for the caller's earlier data and has to outlast the three failed reads
    // below.
    std::vector<std::uint8_t> bytes{9};
    EXPECT_THAT(readFile(path, bytes, 4).reason().utf8_string(), HasSubstr("too big"));
    {
        const eFileFault fault(eFileOperation::Read);
        EXPECT_FALSE(readFile(path, bytes));
    }
    // Shrinks the file from 5 bytes to 2 just as it is being read, so fewer bytes arrive than its
    // size had promised.
    setFileFaultHook([&](eFileOperation operation) {
        if (operation == eFileOperation::Read)
            fs::resize_file(native, 2);
        return false;
    });
    EXPECT_THAT(readFile(path, bytes).reason().utf8_string(), HasSubstr("ended early"));
    setFileFaultHook({});
    EXPECT_EQ(bytes.size(), 1U);

    // The file now holds 2 bytes and the limit is 2, so a file exactly at the limit is accepted.
    // The result replaces the 9 and is not appended to it.
    EXPECT_TRUE(readFile(path, bytes, 2));
    EXPECT_THAT(bytes, testing::ElementsAre('1', '2'));
}

TEST_F(Files, ADamagedFileNeverOverwritesAnEarlierOne)
{
    wxString keptAs;
    // The second round finds the .damaged name taken, so it has to choose another and report it
    // through keptAs.
    for (const char* content : {"first", "second"}) {
        writeTestFile(path, content);
        ASSERT_TRUE(keepDamagedFile(path, &keptAs));
    }
    EXPECT_EQ(readTestFile(path + ".damaged"), "first");
    EXPECT_EQ(readTestFile(keptAs), "second");
    EXPECT_FALSE(fs::exists(native));
}

TEST_F(Files, TheProbeLeavesTheFolderAsItWas)
{
    // A file that is already there must be neither overwritten nor removed by the probe.
    writeTestFile(home.path("temp"), "mine");
    EXPECT_TRUE(isDirectoryWritable(home.path()));
    EXPECT_EQ(readTestFile(home.path("temp")), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(native.parent_path()), {}), 1);
    EXPECT_FALSE(isDirectoryWritable(home.path("missing")));
    EXPECT_FALSE(isDirectoryWritable(""));
}

TEST_F(Files, ASaveRemovesWhatKilledSavesLeftAndNothingElse)
{
    // The child ends at once and is reaped below, which leaves a process id that no running
    // process holds. Until it is reaped it would still exist as a zombie.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const fs::path folder = native.parent_path();
    const auto now = fs::file_time_type::clock::now();

    struct eCase {
        std::string name;
        bool isOld;
        bool isRemoved;
    };
    // Only the first row may go: its name fits the pattern in full, its process is dead and it is
    // two hours old. The other rows each fail one of these, two of them by naming this process or
    // its parent, which are both alive.
    const std::vector<eCase> cases = {
        {".qyx-" + dead + "-3.tmp", true, true},
        {".qyx-" + dead + "-4.tmp", false, false}, // may be a save in progress on another computer
        {".qyx-" + std::to_string(::getppid()) + "-1.tmp", true, false},
        {".qyx-" + std::to_string(::getpid()) + "-9.tmp", true, false},
        {".qyx-" + dead + "-5.tmp.keep", true, false},
        {".qyx-" + dead + ".tmp", true, false},
        {".qyx-x-1.tmp", true, false},
        {"notes.tmp", true, false},
    };
    for (const eCase& test : cases) {
        writeTestFile(wxString::FromUTF8((folder / test.name).native()), "left");
        if (test.isOld)
            fs::last_write_time(folder / test.name, now - std::chrono::hours(2));
    }
    writeTestFile(home.path("target"), "linked");
    // The name fits the pattern, but this is a symbolic link, so both it and the file it points to
    // must stay.
    const fs::path link = folder / (".qyx-" + dead + "-6.tmp");
    fs::create_symlink(folder / "target", link);
    fs::last_write_time(link, now - std::chrono::hours(2));

    ASSERT_TRUE(safeReplace(path, "new"));
    for (const eCase& test : cases)
        EXPECT_EQ(fs::exists(folder / test.name), !test.isRemoved) << test.name;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readTestFile(home.path("target")), "linked");
    EXPECT_EQ(readTestFile(path), "new");
}
