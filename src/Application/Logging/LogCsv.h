#pragma once

#include "Application/Logging/FrameStore.h"
#include "Platform/Status.h"

#include <optional>

class eLogMap;

struct eCsvExport {
    /// Channel numbers, in the order of the columns; those outside the map are skipped. Not set: every channel.
    std::optional<std::vector<int>> channels;
    /// 1, 2 or 4, for 25, 50 or 100 rows a second.
    int rowsPerFrame = 1;
    /// The frames between the two markers are written, or all of them when the markers are equal.
    int markerA = 0;
    int markerB = 0;
};

/// Shows progress. When the user cancels, no file is written and the result is a success.
eStatus exportLogCsv(const wxString& path, const eFrameStore& store, const eLogMap& map, const eCsvExport& options);
