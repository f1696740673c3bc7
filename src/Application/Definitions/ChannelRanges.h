#pragma once

#include <vector>

/// In the user's units.
struct eChannelRange {
    float lower = 0;
    float upper = 0;

    bool operator==(const eChannelRange&) const = default;
};

/// The range to which the log graph scales each channel of `g_logMap`, by index. It grows with the values drawn.
extern std::vector<eChannelRange> g_logChannelRanges;

/// Starts every channel's range anew, empty at its lower gauge limit.
void fillLogChannelRanges();
