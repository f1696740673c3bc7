#pragma once

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FileJob.h"
#include "Application/Logging/FrameStore.h"
#include "Platform/Status.h"

#include <functional>
#include <optional>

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
/// link go on meanwhile, also while the file is synced and put in place. `cancel` leaves the file as it was, unless the
/// new one is already being put in place; a cancelled export is a success. Use it on one thread.
class eLogCsvExport : public eFileJobOf<eStatus> {
public:
    /// Starts at once.
    eLogCsvExport(const wxString& path, eFrameStore snapshot, const eLogMap& map, const eCsvExport& options);
    /// Cancels, and waits for the end.
    ~eLogCsvExport() { cancel(); }
};
