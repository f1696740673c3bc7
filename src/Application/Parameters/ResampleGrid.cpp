#include "Application/Parameters/ResampleGrid.h"

#include <algorithm>

namespace {

/// The last bin counts as the end of the interval before it, so that every position has a next bin.
struct eBinPosition {
    int index = 0;
    float fraction = 0;
};

eBinPosition positionOf(float value, const std::array<float, eResampleGrid::kMaxBins>& bins, int count)
{
    count = std::min(count, eResampleGrid::kMaxBins);
    if (count < 2 || value < bins[0])
        return {};
    if (value >= bins[count - 1])
        return {count - 2, 1};
    for (int i = 0; i + 1 < count; ++i) {
        if (bins[i] <= value && value < bins[i + 1])
            return {i, (value - bins[i]) / (bins[i + 1] - bins[i])};
    }
    return {};
}

} // namespace

float eResampleGrid::valueAt(float x, float y) const
{
    const auto [i, fx] = positionOf(x, xBins, xCount);
    const auto [j, fy] = positionOf(y, yBins, yCount);
    const float nearRow = (1 - fx) * cells[i][j] + fx * cells[i + 1][j];
    const float farRow = (1 - fx) * cells[i][j + 1] + fx * cells[i + 1][j + 1];
    return nearRow * (1 - fy) + fy * farRow;
}
