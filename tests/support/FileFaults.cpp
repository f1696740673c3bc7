#include "support/FileFaults.h"

#include "Platform/Files.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> contentOf(const wxString& path)
{
    return fs::exists(nativePath(path)) ? std::optional(readTestFile(path)) : std::nullopt;
}

std::set<fs::path> neighboursOf(const fs::path& file)
{
    std::set<fs::path> files;
    std::error_code noFolderYet;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), noFolderYet)) {
        if (entry.is_regular_file() && entry.path().filename() != file.filename())
            files.insert(entry.path());
    }
    return files;
}

} // namespace

eFileFault::eFileFault(int nth)
{
    setFileFaultHook([this, nth](eFileOperation) mutable { return --nth == 0 && (m_happened = true); });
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

    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("failing file operation " + std::to_string(nth));
        if (old)
            writeTestFile(path, *old);
        else
            fs::remove(nativePath(path));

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
        EXPECT_TRUE(left == old || (left && left->size() == fresh->size())) << "after failing operation " << i + 1;
    }
}
