#pragma once

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/LogLoading.h"

#include <atomic>
#include <thread>

/// Reads a log file on a thread of its own into a store of its own, so that the windows and the link go on meanwhile;
/// `storeLogFile` then puts the frames into the log on the GUI thread. Use it on one thread.
class eLogLoad {
public:
    /// Starts at once, with its own copy of `map`, which may change meanwhile. `lead`: see `eLogDecoding`.
    eLogLoad(const wxString& path, eLogFileKind kind, const eLogMap& map, std::size_t lead = 0);
    /// Cancels, and waits for the reader to stop.
    ~eLogLoad();
    eLogLoad(const eLogLoad&) = delete;
    eLogLoad& operator=(const eLogLoad&) = delete;

    const wxString& path() const { return m_path; }
    /// From 0 to 1.
    double progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }

    /// The reader stops at its next block of frames.
    void cancel() { m_isCancelled = true; }
    bool isCancelled() const { return m_isCancelled; }

    /// Whether appending the frames read to a store whose `tailOffset` is `lead` takes their blocks over. Once done.
    bool linesUpWith(std::size_t lead);
    /// Once done, lays the frames out again on its thread, to line up with such a store.
    void layOutFor(std::size_t lead);

    /// Waits for the end. A cancelled read gives `eLogCondition::Cancelled`.
    eLogRead& result();

private:
    void run(const wxString& path, eLogFileKind kind, int newestVersion, std::size_t lead);

    wxString m_path;
    eLogMap m_map;
    std::atomic<double> m_progress = 0;
    std::atomic<bool> m_isCancelled = false;
    std::atomic<bool> m_isDone = false;
    eLogRead m_result;
    std::thread m_thread;
};
