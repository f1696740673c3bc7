#include "Application/Logging/SampleSummary.h"

#include "Application/Logging/FrameStore.h"

#include <algorithm>
#include <limits>

namespace {

/// Frames decoded at once while the summary catches up, so that a long log needs little room.
constexpr std::size_t kFramesAtOnce = 4096;

std::pair<int, int> combined(std::pair<int, int> a, std::pair<int, int> b)
{
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

} // namespace

void eSampleSummary::update(const eFrameStore& store, const eLogMapEntry& channel)
{
    const eChannelSamples::eSource source = sourceOf(store, channel);
    if (source != m_source || channel.elementCount < 1) {
        m_source = source;
        m_levels.assign(1, {});
        if (channel.elementCount < 1)
            return;
    }
    const auto perFrame = static_cast<std::size_t>(channel.elementCount);
    const std::size_t origin = originOf(channel);
    // The newest frame may still be replaced.
    const std::size_t settled = store.empty() ? 0 : (store.size() - 1) * perFrame;
    const std::size_t blocks = settled > origin ? (settled - origin) / kBlock : 0;
    std::vector<std::pair<int, int>>& lowest = m_levels.front();
    std::vector<int> samples;
    while (lowest.size() < blocks) {
        const std::size_t firstSample = origin + lowest.size() * kBlock;
        const std::size_t firstFrame = firstSample / perFrame;
        const std::size_t endFrame =
            std::min(firstFrame + kFramesAtOnce, (origin + blocks * kBlock + perFrame - 1) / perFrame);
        samples.clear();
        decodeSamples(store, channel, firstFrame, endFrame, samples);
        const std::size_t endBlock = std::min(blocks, (endFrame * perFrame - origin) / kBlock);
        for (std::size_t block = lowest.size(); block < endBlock; ++block) {
            const auto begin =
                samples.begin() + static_cast<std::ptrdiff_t>(origin + block * kBlock - firstFrame * perFrame);
            const auto [low, high] = std::minmax_element(begin, begin + kBlock);
            lowest.emplace_back(*low, *high);
        }
    }
    for (std::size_t level = 0; m_levels[level].size() >= 2; ++level) {
        if (level + 1 == m_levels.size())
            m_levels.emplace_back();
        const std::vector<std::pair<int, int>>& below = m_levels[level];
        std::vector<std::pair<int, int>>& above = m_levels[level + 1];
        for (std::size_t block = above.size(); block < below.size() / 2; ++block)
            above.push_back(combined(below[2 * block], below[2 * block + 1]));
    }
}

std::pair<int, int> eSampleSummary::extremes(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first,
                                             std::size_t end) const
{
    std::pair result{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const auto perFrame = static_cast<std::size_t>(channel.elementCount);
    if (perFrame == 0)
        return result;
    const auto readRaw = [&](std::size_t from, std::size_t to) {
        for (std::size_t sample = from; sample < to; ++sample) {
            const int raw = channel.getValue(store[sample / perFrame], static_cast<int>(sample % perFrame));
            result = combined(result, {raw, raw});
        }
    };
    const std::size_t origin = originOf(channel);
    const std::size_t summarised = m_levels.empty() ? 0 : m_levels.front().size();
    std::size_t block = first > origin ? (first - origin + kBlock - 1) / kBlock : 0;
    const std::size_t endBlock = end > origin ? std::min((end - origin) / kBlock, summarised) : 0;
    if (block >= endBlock) {
        readRaw(first, end);
        return result;
    }
    readRaw(first, origin + block * kBlock);
    readRaw(origin + endBlock * kBlock, end);
    // The largest block that starts here and fits, every time.
    while (block < endBlock) {
        std::size_t level = 0;
        while (level + 1 < m_levels.size() && block % (std::size_t{2} << level) == 0 &&
               block + (std::size_t{2} << level) <= endBlock)
            ++level;
        result = combined(result, m_levels[level][block >> level]);
        block += std::size_t{1} << level;
    }
    return result;
}
