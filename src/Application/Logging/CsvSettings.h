#pragma once

#include <wx/string.h>

#include <cstddef>

/// What the user chooses for a CSV export.
struct eCsvSettings {
    static constexpr int kAllChannels = 0;
    static constexpr int kVisibleChannels = 1;

    int channelChoice = kAllChannels;
    /// 1, 2 or 4.
    int rowsPerFrame = 1;

    bool operator==(const eCsvSettings&) const = default;
};

/// " 2 MB" or " < 1 MB".
wxString estimateCsvSize(std::size_t frames, const eCsvSettings& settings);

/// "2 MB", by the rate alone.
wxString roughCsvSize(std::size_t frames, int rowsPerFrame);
