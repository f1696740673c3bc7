#pragma once

#include <array>

/// A table's surface over its axes, to be read at other axis values.
struct eResampleGrid {
    static constexpr int kMaxBins = 64;

    /// Bilinear. Beyond the ends of an axis the surface is level.
    float valueAt(float x, float y) const;

    std::array<float, kMaxBins> xBins{};
    std::array<float, kMaxBins> yBins{};
    /// Indexed `[x][y]`.
    std::array<std::array<float, kMaxBins>, kMaxBins> cells{};
    int xCount = 0;
    int yCount = 0;
};
