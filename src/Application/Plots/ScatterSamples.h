#pragma once

#include "Application/Desktops/DesktopState.h"
#include "Application/Logging/ChannelSamples.h"
#include "Application/Plots/ScatterAxis.h"

#include <array>
#include <optional>

class eLogMap;

/// What a scatter window keeps for a desktop. The arrays hold X, Y and Z, which is the colour.
struct eScatterConfig {
    static constexpr std::int32_t kLayout = 0;
    static constexpr int kLongestFilter = 25;
    static constexpr int kLargestPoint = 4;

    std::array<int, 3> channels{-1, -1, -1};
    std::array<int, 3> filters{2, 2, 2};
    int pointSize = 2;

    /// Manifold pressure across, engine speed upwards, lambda as the colour.
    static eScatterConfig standard(const eLogMap& map);
    /// With every number in its range; a channel that the map lacks becomes the standard one.
    eScatterConfig limited(const eLogMap& map) const;

    bool operator==(const eScatterConfig&) const = default;
};
static_assert(isDesktopStateLaidOut<eScatterConfig, 0, std::array<int, 3>, std::array<int, 3>, int>(),
              "eScatterConfig changed: bump its kLayout, then list its fields here");

/// Each from 0 to 1.
struct eScatterPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// The points of a scatter plot, kept in step with a log that grows.
class eScatterSamples {
public:
    /// Rebuilt: any point may have moved.
    enum class Change { None, Appended, Rebuilt };

    /// The next `update` reports a rebuild. Samples are read again only for other channels.
    void setConfiguration(const eScatterConfig& config);
    const eScatterConfig& configuration() const { return m_config; }
    /// The next `update` works every sample out again, as channel settings may have changed.
    void recompute() { m_revision.reset(); }

    /// Follows the frames between the markers, or the whole log when they are equal.
    Change update(const eFrameStore& store, const eLogMap& map, int markerA, int markerB);

    std::size_t size() const { return m_end - m_first; }
    /// Nothing for a sample outside the limits of X or Y.
    std::optional<eScatterPoint> point(std::size_t index) const;
    /// Calls `visit` with each point from the sample `first` on, as `point` gives them, but several times faster.
    /// Returns `visit`, as `std::for_each` does.
    template <class Visitor>
    Visitor forEachPoint(std::size_t first, Visitor visit) const;
    /// Where a stored frame lies without the filters, brought inside the limits; nothing when it is not plotted.
    std::optional<eScatterPoint> positionOfFrame(int frame) const;

    const eScatterAxis& x() const { return m_axes[0]; }
    const eScatterAxis& y() const { return m_axes[1]; }
    const eScatterAxis& z() const { return m_axes[2]; }

private:
    eScatterConfig m_config;
    std::array<eScatterAxis, 3> m_axes;
    /// Each axis's raw samples, which outlive a new configuration or selection when its channel stays.
    std::array<eChannelSamples, 3> m_raw;
    std::size_t m_first = 0;
    std::size_t m_end = 0;
    /// Of the store that the samples were read from.
    std::optional<std::uint64_t> m_revision;
    /// The filters or the point size have changed since the last update.
    bool m_isRestyled = false;
};

template <class Visitor>
Visitor eScatterSamples::forEachPoint(std::size_t first, Visitor visit) const
{
    constexpr std::size_t kChunk = 512;
    std::array<float, kChunk> across{};
    std::array<float, kChunk> up{};
    std::array<float, kChunk> colour{};
    // Past the samples of X or Y nothing is plottable.
    const std::size_t end = std::min({size(), x().size(), y().size()});
    for (std::size_t begin = first; begin < end; begin += kChunk) {
        const std::size_t count = std::min(kChunk, end - begin);
        x().averages(begin, count, m_config.filters[0], across.data());
        y().averages(begin, count, m_config.filters[1], up.data());
        z().averages(begin, count, m_config.filters[2], colour.data());
        const float* const plainX = x().fractions() + begin;
        const float* const plainY = y().fractions() + begin;
        for (std::size_t n = 0; n < count; ++n) {
            using Axis = eScatterAxis;
            if (Axis::isInUnitRange(across[n]) && Axis::isInUnitRange(up[n]) && Axis::isInUnitRange(plainX[n]) &&
                Axis::isInUnitRange(plainY[n]))
                visit(eScatterPoint{across[n], up[n], std::clamp(colour[n], 0.0F, 1.0F)});
        }
    }
    return visit;
}
