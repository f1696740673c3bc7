#pragma once

#include "Application/Logging/FrameStore.h"
#include "Platform/Status.h"

#include <atomic>
#include <thread>

/// Writes a ".qyxglog3" file on a thread of its own, from a snapshot of the frames, so that the windows and the link
/// go on meanwhile. Like every save it replaces the file only once the whole log is written. Use it on one thread.
class eLogSave {
public:
    /// Starts at once.
    eLogSave(const wxString& path, eFrameStore snapshot);
    /// Waits for the end.
    ~eLogSave();
    eLogSave(const eLogSave&) = delete;
    eLogSave& operator=(const eLogSave&) = delete;

    const wxString& path() const { return m_path; }
    std::size_t frameCount() const { return m_frameCount; }
    /// From 0 to 1.
    double progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }

    /// Leaves the file as it was, unless the new one is already being written out.
    void cancel() { m_isCancelled = true; }
    bool isCancelled() const { return m_isCancelled; }

    /// Waits for the end. A cancelled save is a failure too.
    const eStatus& result();

private:
    void run(const wxString& path);

    wxString m_path;
    eFrameStore m_frames;
    std::size_t m_frameCount;
    std::atomic<double> m_progress = 0;
    std::atomic<bool> m_isCancelled = false;
    std::atomic<bool> m_isDone = false;
    eStatus m_result;
    std::thread m_thread;
};
