#pragma once

#include "Application/Logging/FrameStore.h"
#include "Application/Tables/Autotune.h"

#include <atomic>
#include <functional>
#include <thread>

/// An autotune run on a thread of its own, over a snapshot of the log, so that the windows and the link go on
/// meanwhile. It judges the frames that the log held when it began; frames that come meanwhile are left as they come.
/// Use it on one thread.
class eAutotunePass {
public:
    /// Starts at once.
    eAutotunePass(eAutotuneJob job, const eFrameStore& log);
    /// Cancels, and waits for the end.
    ~eAutotunePass();
    eAutotunePass(const eAutotunePass&) = delete;
    eAutotunePass& operator=(const eAutotunePass&) = delete;

    /// From 0 to 1.
    double progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }
    void cancel() { m_isCancelled = true; }

    /// Waits for the end. Unless cancelled, writes the verdicts into the frames that were judged, while `log` is still
    /// the log that they came from, and hands the results to `autotune`; false when cancelled, and nothing changed.
    bool finish(eAutotune& autotune, eFrameStore& log);

    /// For tests: each pass's thread calls it before it reads a frame, and waits for it.
    static void setStartHook(std::function<void()> hook);

private:
    void run();

    eAutotuneJob m_job;
    eFrameStore m_frames;
    /// The judged frames in the log, by its lineage and the newest of them, which live frames may replace.
    std::uint64_t m_lineage;
    std::size_t m_frameCount;
    eLogFrame m_newest;
    std::optional<eAutotuneOutcome> m_outcome;
    std::atomic<double> m_progress = 0;
    std::atomic<bool> m_isCancelled = false;
    std::atomic<bool> m_isDone = false;
    std::thread m_thread;
};
