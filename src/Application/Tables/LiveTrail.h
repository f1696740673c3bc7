#pragma once

#include <vector>

class eTable3DCfg;

/// An operating point, as `eTable3DCfg::xCursorPosition` and `yCursorPosition` give it.
struct eOperatingPoint {
    float x = 0;
    float y = 0;

    bool operator==(const eOperatingPoint&) const = default;
};

struct eTrailSegment {
    eOperatingPoint from;
    eOperatingPoint to;
    /// 1, except in the trail's oldest second.
    float opacity = 1;

    bool operator==(const eTrailSegment&) const = default;
};

/// The way that the engine took through a table in the last seconds, oldest first. Empty unless history lines are
/// switched on and there is live data or a log position.
std::vector<eTrailSegment> liveTrail(const eTable3DCfg& view);
