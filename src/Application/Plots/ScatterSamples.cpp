/*
 * Turns a stretch of the log into scatter points from 0 to 1 and keeps them in step as the log
 * grows. update compares the store, the stretch and the axes with what it last read, then either
 * appends the new frames or sets the axes up afresh, and its result tells the caller which of
 * these happened. Filters leave the stored samples alone: point applies them when it is asked.
 */
#include "Application/Plots/ScatterSamples.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"

#include <utility>

namespace {

constexpr std::array<std::uint8_t, 3> kSeeds{37, 70, 200};

// Markers may come in either order and lie outside the log: 80 and 20 in a log of 50 frames give
// 20 up to, but not including, 50.
std::pair<std::size_t, std::size_t> plottedFrames(const eFrameStore& store, int markerA, int markerB)
{
    if (markerA == markerB)
        return {0, store.size()};
    const auto stored = [&](int marker) {
        return std::min(static_cast<std::size_t>(std::max(marker, 0)), store.size());
    };
    return std::minmax({stored(markerA), stored(markerB)});
}

float toUnitRange(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

} // namespace

eScatterConfig eScatterConfig::standard(const eLogMap& map)
{
    return {
        .channels = {map.findIndex(channels::MAP), map.findIndex(channels::RPM), map.findIndex(channels::wboLambda)}};
}

eScatterConfig eScatterConfig::limited(const eLogMap& map) const
{
    eScatterConfig result = standard(map);
    for (std::size_t axis = 0; axis < channels.size(); ++axis) {
        if (channels[axis] >= 0 && channels[axis] < map.channelCount())
            result.channels[axis] = channels[axis];
        result.filters[axis] = std::clamp(filters[axis], 1, kLongestFilter);
    }
    result.pointSize = std::clamp(pointSize, 1, kLargestPoint);
    return result;
}

void eScatterSamples::setConfiguration(const eScatterConfig& config)
{
    // An axis's samples depend on its channel only; filters and sizes apply as points are drawn.
    if (config.channels != m_config.channels)
        m_revision.reset();
    m_config = config;
    m_isRestyled = true;
}

eScatterSamples::Change eScatterSamples::update(const eFrameStore& store, const eLogMap& map, int markerA, int markerB)
{
    const auto [first, end] = plottedFrames(store, markerA, markerB);
    const auto channel = [&](std::size_t axis) -> const eLogMapEntry& { return map.getEntry(m_config.channels[axis]); };

    // Only growth at the end keeps the samples; another start or an earlier end sets the axes up
    // again.
    bool isCurrent = m_revision == store.revision() && first == m_first && end >= m_end;
    for (std::size_t axis = 0; axis < m_axes.size(); ++axis)
        isCurrent = isCurrent && m_axes[axis].isStillValid(channel(axis));
    // Read and cleared before either return, so that a restyle is reported once.
    const bool isRestyled = std::exchange(m_isRestyled, false);
    if (isCurrent && end == m_end)
        return isRestyled ? Change::Rebuilt : Change::None;

    const std::size_t from = isCurrent ? m_end : first;
    for (std::size_t axis = 0; axis < m_axes.size(); ++axis) {
        if (!isCurrent)
            m_axes[axis].setup(channel(axis), kSeeds[axis]);
        if (!m_axes[axis].isValid())
            continue;
        const auto perFrame = static_cast<std::size_t>(channel(axis).elementCount);
        const std::span<const int> samples = m_raw[axis].read(store, channel(axis), first, end);
        // With 100 frames held and 103 in the stretch, from - first is 100, and only the last 3
        // frames are appended.
        m_axes[axis].appendSamples(channel(axis), samples.subspan((from - first) * perFrame));
    }
    m_first = first;
    m_end = end;
    m_revision = store.revision();
    return isCurrent && !isRestyled ? Change::Appended : Change::Rebuilt;
}

std::optional<eScatterPoint> eScatterSamples::point(std::size_t index) const
{
    // The sample itself must lie inside as well as its average: after 0.4, a sample of 1.2
    // averages 0.8 with a filter of 2 but is still left out.
    if (!x().isPlottable(index) || !y().isPlottable(index))
        return std::nullopt;
    const float across = x().average(index, m_config.filters[0]);
    const float up = y().average(index, m_config.filters[1]);
    if (across != toUnitRange(across) || up != toUnitRange(up))
        return std::nullopt;
    return eScatterPoint{across, up, toUnitRange(z().average(index, m_config.filters[2]))};
}

std::optional<eScatterPoint> eScatterSamples::positionOfFrame(int frame) const
{
    // A frame before m_first wraps round to a huge index, so the comparison with size() turns it
    // away too.
    const std::size_t index = static_cast<std::size_t>(frame) - m_first;
    if (index >= size() || !x().isValid() || !y().isValid())
        return std::nullopt;
    return eScatterPoint{toUnitRange(x().average(index, 1)), toUnitRange(y().average(index, 1))};
}
