#pragma once

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FrameStore.h"
#include "Platform/Status.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

struct eCsvExport {
    /// Channel numbers, in the order of the columns; those outside the map are skipped. Not set: every channel.
    std::optional<std::vector<int>> channels;
    /// 1, 2 or 4, for 25, 50 or 100 rows a second.
    int rowsPerFrame = 1;
    /// The frames between the two markers are written, or all of them when the markers are equal.
    int markerA = 0;
    int markerB = 0;
};

/// `goOn` hears the share done, from 0 to 1, and stops the export by answering false: no file is written then, and the
/// result is a success.
eStatus exportLogCsv(const wxString& path, const eFrameStore& store, const eLogMap& map, const eCsvExport& options,
                     const std::function<bool(double)>& goOn = {});

/// Exports on a thread of its own, from a snapshot of the frames and a copy of the map, so that the windows and the
/// link go on meanwhile, also while the file is synced and put in place. Use it on one thread.
class eLogCsvExport {
public:
    /// Starts at once.
    eLogCsvExport(const wxString& path, eFrameStore snapshot, const eLogMap& map, const eCsvExport& options);
    /// Cancels, and waits for the end.
    ~eLogCsvExport();
    eLogCsvExport(const eLogCsvExport&) = delete;
    eLogCsvExport& operator=(const eLogCsvExport&) = delete;

    const wxString& path() const { return m_path; }
    /// From 0 to 1.
    double progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }

    /// Leaves the file as it was, unless the new one is already being put in place.
    void cancel() { m_isCancelled = true; }
    bool isCancelled() const { return m_isCancelled; }

    /// Waits for the end. A cancelled export is a success.
    const eStatus& result();

private:
    void run(const wxString& path, const eCsvExport& options);

    wxString m_path;
    eFrameStore m_frames;
    eLogMap m_map;
    std::atomic<double> m_progress = 0;
    std::atomic<bool> m_isCancelled = false;
    std::atomic<bool> m_isDone = false;
    eStatus m_result;
    std::thread m_thread;
};
