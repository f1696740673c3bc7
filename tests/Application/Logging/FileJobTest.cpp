// Label: loggraph
#include "Application/Logging/FileJob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

/// Works until `open`, or until cancelled; answers the length of its path, or -1 when cancelled.
class eGatedJob : public eFileJobOf<int> {
public:
    eGatedJob(const wxString& path, const std::atomic<bool>& open, std::atomic<int>& runs) : eFileJobOf(path)
    {
        startWith([this, &open, &runs](const wxString& copy) {
            while (!open && goOn(0.5))
                std::this_thread::yield();
            ++runs;
            return isCancelled() ? -1 : static_cast<int>(copy.length());
        });
    }

    /// Once `isDone`, without waiting: the result must be in place already.
    int peek() { return ownResult(); }

    void startAgain()
    {
        start([this](const wxString&) { ownResult() += 100; });
    }
};

void waitUntilDone(const eFileJob& job)
{
    while (!job.isDone())
        std::this_thread::yield();
}

TEST(FileJob, TheResultAndTheProgressAreInPlaceOnceItIsDone)
{
    std::atomic<bool> open = false;
    std::atomic<int> runs = 0;
    eGatedJob job("drive.csv", open, runs);
    while (job.progress() != 0.5)
        std::this_thread::yield();
    EXPECT_FALSE(job.isDone());
    open = true;
    waitUntilDone(job);
    EXPECT_EQ(job.progress(), 1);
    EXPECT_EQ(job.peek(), 9);
    EXPECT_EQ(job.result(), 9);
    EXPECT_FALSE(job.isCancelled());
    EXPECT_EQ(job.path(), "drive.csv");

    // Work started again runs after the first and ends the job anew.
    job.startAgain();
    waitUntilDone(job);
    EXPECT_EQ(job.peek(), 109);
    EXPECT_EQ(runs, 1);
}

TEST(FileJob, ACancelledJobStopsAtItsNextQuestion)
{
    const std::atomic<bool> closed = false;
    std::atomic<int> runs = 0;
    eGatedJob job("drive.csv", closed, runs);
    job.cancel();
    EXPECT_EQ(job.result(), -1);
    EXPECT_TRUE(job.isDone());
    EXPECT_TRUE(job.isCancelled());
    EXPECT_EQ(runs, 1);
}

TEST(FileJob, AJobLetGoWaitsForItsWork)
{
    std::atomic<bool> open = false;
    std::atomic<int> runs = 0;
    {
        eGatedJob job("drive.csv", open, runs);
        open = true;
    }
    EXPECT_EQ(runs, 1);
}

} // namespace
