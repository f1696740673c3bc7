#pragma once

#include <vector>

struct eCurvePoint {
    float x;
    float y;
};

/// Drops inner points, each time the one around which the curve changes least, until `count` or the two ends remain.
void reducePoints(std::vector<eCurvePoint>& points, int count);
