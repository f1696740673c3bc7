/*
 * Makes file operations fail, wait or kill the process, and uses this to show that a save never
 * leaves a damaged file. All of it rests on one process-wide hook, which is asked at each file
 * operation and makes that operation fail by returning true. Setting a hook replaces the one
 * before it and the destructors clear it, so only one of these objects can be at work at a time.
 * The two `expect` functions repeat a save and move the fault one operation further each time,
 * until a run gets through without one.
 */
#include "support/FileFaults.h"

#include "Platform/Files.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> contentOf(const wxString& path)
{
    // A missing file gives nullopt and an empty one an empty string, so the two stay distinct when
    // contents are compared.
    return fs::exists(nativePath(path)) ? std::optional(readTestFile(path)) : std::nullopt;
}

std::set<fs::path> neighboursOf(const fs::path& file)
{
    std::set<fs::path> files;
    // With an error code, a folder that does not exist gives an empty set instead of an exception.
    std::error_code noFolderYet;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), noFolderYet)) {
        if (entry.is_regular_file() && entry.path().filename() != file.filename())
            files.insert(entry.path());
    }
    return files;
}

bool isUnfinishedTemporary(const fs::path& file)
{
    return file.filename().string().starts_with(".qyx-") && file.extension() == ".tmp";
}

/// Puts the file back as it was before the first try: its old content, or no file.
void restore(const wxString& path, const std::optional<std::string>& old)
{
    if (old)
        writeTestFile(path, *old);
    else
        fs::remove(nativePath(path));
}

} // namespace

eHeldFiles::eHeldFiles()
{
    setFileFaultHook([this](eFileOperation) {
        // The owner passes freely; if it were held too, it could never get to `release`. The
        // others wait while the flag is false and then go on with false, so they are delayed but
        // do not fail.
        if (std::this_thread::get_id() != m_owner)
            m_isReleased.wait(false);
        return false;
    });
}

eHeldFiles::eHeldFiles(eFileOperation from)
{
    // Shared, because the hook has to be copyable and an atomic is not; copies of the hook then
    // also see the same flag.
    auto reached = std::make_shared<std::atomic<bool>>(false);
    setFileFaultHook([this, from, reached](eFileOperation operation) {
        // Comes before the test for `from`, so the owner's own operations do not start the hold.
        if (std::this_thread::get_id() == m_owner)
            return false;
        if (operation == from)
            *reached = true;
        if (*reached)
            m_isReleased.wait(false);
        return false;
    });
}

eHeldFiles::~eHeldFiles()
{
    // Held threads wait on a member of this object, so they are woken before it goes.
    release();
    setFileFaultHook({});
}

void eHeldFiles::release()
{
    m_isReleased = true;
    m_isReleased.notify_all();
}

eFileFault::eFileFault(int nth)
{
    // Other threads may count at the same time.
    auto left = std::make_shared<std::atomic<int>>(nth);
    // With 3 the counter goes 2, 1, 0 and the third operation fails; the fourth makes it -1 and
    // passes. The assignment yields true, so it records the fault and reports the failure in one
    // go.
    setFileFaultHook([this, left](eFileOperation) { return --*left == 0 && (m_happened = true); });
}

eFileFault::eFileFault(eFileOperation kind)
{
    setFileFaultHook([this, kind](eFileOperation operation) { return operation == kind && (m_happened = true); });
}

eFileFault::~eFileFault()
{
    setFileFaultHook({});
}

void expectSafeSave(const wxString& path, const std::function<bool()>& save)
{
    const std::optional<std::string> old = contentOf(path);
    const std::set<fs::path> neighbours = neighboursOf(nativePath(path));
    std::vector<std::optional<std::string>> afterFaults;

    // A save of four operations takes five runs: the first four fail at operations 1 to 4, and the
    // fifth meets no fault and ends the loop.
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("failing file operation " + std::to_string(nth));
        // Done before the fault is armed, so that putting the file back does not count as an
        // operation of the save.
        restore(path, old);

        const eFileFault fault(nth);
        const bool saved = save();
        if (!fault.happened()) {
            ASSERT_TRUE(saved);
            ASSERT_GT(nth, 1) << "the save did not go through safeReplace";
            break;
        }
        EXPECT_FALSE(saved) << "the fault was not reported";
        EXPECT_EQ(neighboursOf(nativePath(path)), neighbours);
        afterFaults.push_back(contentOf(path));
    }

    // Sizes stand in for the new content, which may hold the time of the save.
    const std::optional<std::string> fresh = contentOf(path);
    ASSERT_TRUE(fresh);
    for (std::size_t i = 0; i < afterFaults.size(); ++i) {
        const auto& left = afterFaults[i];
        // If there was no file before, having none after a fault equals `old` and is accepted.
        EXPECT_TRUE(left == old || (left && left->size() == fresh->size())) << "after failing operation " << i + 1;
    }
}

int expectSaveSurvivesKills(const wxString& path, const std::function<bool()>& save,
                            const std::function<bool(const wxString&)>& opens)
{
    const std::optional<std::string> old = contentOf(path);
    const std::set<fs::path> neighbours = neighboursOf(nativePath(path));
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("killed at file operation " + std::to_string(nth));
        restore(path, old);

        const pid_t child = ::fork();
        if (child == 0) {
            // Nothing but the save may run here: the parent's other threads are gone.
            setFileFaultHook([nth](eFileOperation) mutable {
                // SIGKILL cannot be caught, so no destructor or handler tidies up after the save.
                // The counter and the hook are the child's own copies; the parent keeps its own.
                if (--nth == 0)
                    ::raise(SIGKILL);
                return false;
            });
            ::_exit(save() ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child) {
            ADD_FAILURE() << "the child did not run";
            return nth - 1;
        }
        // The child got through, so the kills number one less than `nth`: if the fifth child
        // finishes, four were killed.
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the save failed without a fault";
            EXPECT_GT(nth, 1) << "the save did not go through safeReplace";
            EXPECT_TRUE(opens(path));
            return nth - 1;
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const std::optional<std::string> left = contentOf(path);
        // A file that was there and is now gone also lands here, and fails because `left` is
        // empty.
        if (left != old) {
            EXPECT_TRUE(left && opens(path)) << "the file is neither the old one nor a whole new one";
        } else if (old) {
            EXPECT_TRUE(opens(path)) << "the old file no longer opens";
        }
        for (const fs::path& file : neighboursOf(nativePath(path))) {
            if (!neighbours.contains(file) && !isUnfinishedTemporary(file))
                ADD_FAILURE() << "a kill left " << file;
        }
        // Cleared after each kill, so that leftovers do not pile up from round to round.
        for (const fs::path& file : neighboursOf(nativePath(path))) {
            if (isUnfinishedTemporary(file))
                fs::remove(file);
        }
    }
}
