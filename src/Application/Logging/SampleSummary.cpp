/*
 * Builds a pyramid of the lowest and highest raw values of one channel, and answers the extremes
 * of a stretch from the largest blocks that fit it plus the raw samples at its ends. `update`
 * decodes settled frames into the lowest level and derives each higher level from the one below,
 * over several calls if it is limited. Meanwhile `extremes` and `eReader` cover the part not yet
 * reached from the pyramid kept from before a rewrite, from a few spread samples, or by reading
 * it. Blocks count from `originOf`, so that offset enters each conversion between samples and
 * blocks.
 */
#include "Application/Logging/SampleSummary.h"

#include "Application/Logging/FrameStore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

namespace {

/// Frames decoded at once while the summary catches up, so that a long log needs little room.
constexpr std::size_t kFramesAtOnce = 4096;

std::pair<int, int> combined(std::pair<int, int> a, std::pair<int, int> b)
{
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

/// Combines the blocks from `block` up to `endBlock` into `result`, taking the largest block that starts there and fits
/// every time. `blocksOf(level)` gives the first block of a level, of which there are `levelCount`.
template <class Blocks>
std::pair<int, int> combineBlocks(std::pair<int, int> result, std::size_t block, std::size_t endBlock,
                                  std::size_t levelCount, Blocks blocksOf)
{
    while (block < endBlock) {
        // A block of level n starts at a multiple of 2^n, which the trailing zeros of `block`
        // give; the bit width gives the largest size that still fits. From 3 up to 10 this takes
        // block 3, then 4 to 7 on level 2, then 8 and 9 on level 1.
        const auto level = std::min({static_cast<std::size_t>(std::countr_zero(block)),
                                     static_cast<std::size_t>(std::bit_width(endBlock - block)) - 1, levelCount - 1});
        result = combined(result, blocksOf(level)[block >> level]);
        block += std::size_t{1} << level;
    }
    return result;
}

/// Empties each level but keeps its room.
void clearLevels(std::vector<std::vector<std::pair<int, int>>>& levels)
{
    // `update` takes the front of the levels, so there has to be one even while nothing is
    // summarised.
    if (levels.empty())
        levels.emplace_back();
    for (std::vector<std::pair<int, int>>& level : levels)
        level.clear();
}

} // namespace

bool eSampleSummary::update(const eFrameStore& store, const eLogMapEntry& channel, std::size_t maxFrames,
                            std::chrono::steady_clock::time_point deadline)
{
    const eChannelSamples::eSource source = sourceOf(store, channel);
    // A rewrite of other channels' bytes, as autotune makes, leaves this one's summary as it was.
    const bool holds = stillHolds(m_source, store, channel);
    // Replaced only after `stillHolds` has compared the store with the source of the last call.
    const eChannelSamples::eSource before = std::exchange(m_source, source);
    if (!holds || channel.elementCount < 1) {
        // The same frames with other contents. Only then do old extremes still say something about
        // the same positions in the log.
        const bool isRewrite =
            source.store == before.store && source.lineage == before.lineage && source.layout == before.layout;
        // If rewrites follow each other before the summary has caught up, the one of the two that
        // covers more is kept, so a barely started summary does not displace a full one.
        if (!isRewrite)
            clearLevels(m_earlier);
        else if (coveredBy(m_levels) > coveredBy(m_earlier))
            std::swap(m_levels, m_earlier);
        clearLevels(m_levels);
        m_isComplete = channel.elementCount < 1;
        if (m_isComplete)
            return true;
        // The summary of before shows all of the log at once; the calls that follow bring in the rewrite.
        if (const std::size_t blocks = settledBlocks(store, channel);
            isRewrite && blocks > 0 && coveredBy(m_earlier) >= blocks * kBlock)
            return false;
    }
    const auto perFrame = static_cast<std::size_t>(channel.elementCount);
    // With three elements a frame the origin is 3, so block 1 starts at sample 11, which is the
    // last sample of frame 3. Decoding starts at whole frames, so the block begins 2 samples into
    // the buffer.
    const std::size_t origin = originOf(channel);
    const std::size_t blocks = settledBlocks(store, channel);
    std::vector<std::pair<int, int>>& lowest = m_levels.front();
    std::vector<int>& samples = m_samples;
    const auto isLate = [&] {
        return deadline != std::chrono::steady_clock::time_point::max() && std::chrono::steady_clock::now() >= deadline;
    };
    // `lowest` itself marks the progress, so a call that stops early needs no other state for the
    // next one to go on. The deadline is not looked at before the first batch.
    for (std::size_t read = 0; lowest.size() < blocks && read < maxFrames && (read == 0 || !isLate());) {
        const std::size_t firstSample = origin + lowest.size() * kBlock;
        const std::size_t firstFrame = firstSample / perFrame;
        // At least a block's worth, so that every call gets on.
        const std::size_t atOnce = std::clamp(maxFrames - read, kBlock, kFramesAtOnce);
        // Rounded up to the frame that holds the last sample of the settled blocks, so nothing
        // beyond it is decoded.
        const std::size_t endFrame =
            std::min(firstFrame + atOnce, (origin + blocks * kBlock + perFrame - 1) / perFrame);
        read += endFrame - firstFrame;
        samples.clear();
        decodeSamples(store, channel, firstFrame, endFrame, samples);
        // Only blocks whose samples are all decoded. One that is cut off at the end of the batch
        // is left out, and the next batch starts again at its first frame.
        const std::size_t endBlock = std::min(blocks, (endFrame * perFrame - origin) / kBlock);
        for (std::size_t block = lowest.size(); block < endBlock; ++block) {
            const auto begin =
                samples.begin() + static_cast<std::ptrdiff_t>(origin + block * kBlock - firstFrame * perFrame);
            const auto [low, high] = std::minmax_element(begin, begin + kBlock);
            lowest.emplace_back(*low, *high);
        }
    }
    // Decided before the levels grow: adding one may move the vectors inside `m_levels`, after
    // which `lowest` must not be used.
    m_isComplete = lowest.size() >= blocks;
    // Appends only the pairs that are new. Five blocks give two above and then one; the fifth
    // waits for a sixth to pair with.
    for (std::size_t level = 0; m_levels[level].size() >= 2; ++level) {
        if (level + 1 == m_levels.size())
            m_levels.emplace_back();
        // Taken after the level above is sure to exist, since adding it could leave both
        // references dangling.
        const std::vector<std::pair<int, int>>& below = m_levels[level];
        std::vector<std::pair<int, int>>& above = m_levels[level + 1];
        for (std::size_t block = above.size(); block < below.size() / 2; ++block)
            above.push_back(combined(below[2 * block], below[2 * block + 1]));
    }
    return m_isComplete;
}

std::pair<int, int> eSampleSummary::extremes(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first,
                                             std::size_t end) const
{
    // The limits are swapped so that the first sample replaces both. With no sample read, the
    // lowest stays above the highest.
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
    // The largest block that starts here and fits, every time; the samples beyond whole blocks are read.
    const auto walk = [&](const eLevels& levels, std::size_t from, std::size_t to) {
        // The start is rounded up and the end down to whole blocks. With origin 0, samples 5 to 29
        // use blocks 1 and 2, and 5 to 7 and 24 to 29 are read raw. `coveredBy` limits the end, so
        // samples that the levels do not hold are read raw as well.
        std::size_t block = from > origin ? (from - origin + kBlock - 1) / kBlock : 0;
        const std::size_t endBlock = to > origin ? std::min((to - origin) / kBlock, coveredBy(levels) / kBlock) : 0;
        // Without a whole block the two raw ends below would overlap or run past the stretch: for
        // samples 5 and 6, `block` is 1 and `endBlock` is 0.
        if (block >= endBlock) {
            readRaw(from, to);
            return;
        }
        readRaw(from, origin + block * kBlock);
        readRaw(origin + endBlock * kBlock, to);
        result = combineBlocks(result, block, endBlock, levels.size(),
                               [&](std::size_t level) { return levels[level].data(); });
    };
    // `reached` is where the part without a summary begins. If the earlier levels cover that part,
    // they answer for it, and `end` is pulled back so that the current levels answer for the rest.
    if (const std::size_t reached = std::max(first, origin + coveredBy(m_levels));
        !m_isComplete && end > reached && end <= origin + coveredBy(m_earlier)) {
        walk(m_earlier, reached, end);
        end = reached;
    } else if (const auto estimate = estimateOf(first, end, origin)) {
        prefetch(store, channel, first, end);
        for (const std::size_t sample : estimate->first)
            readRaw(sample, sample + 1);
        // The samples just read stand for everything from here on, so the walk below must not read
        // it again. With neither substitute, `end` stays and the walk reads the uncovered part
        // raw.
        end = estimate->second;
    }
    if (first < end)
        walk(m_levels, first, end);
    return result;
}

// Looks up the start of each level once, so that walking a stretch does not go through the nested
// vectors. The elements a frame are raised to at least 1 because `walk` divides by them.
eSampleSummary::eReader::eReader(const eSampleSummary& summary, const eFrameStore& store, const eLogMapEntry& channel)
    : m_summary(summary),
      m_store(store),
      m_channel(channel),
      m_perFrame(static_cast<std::size_t>(std::max(channel.elementCount, 1))),
      m_origin(originOf(channel)),
      m_levels(startsOf(summary.m_levels))
{
    // Once the summary is complete the earlier levels are not consulted, so they stay empty here.
    if (!summary.m_isComplete) {
        m_earlier = startsOf(summary.m_earlier);
        m_earlierEnd = m_origin + m_earlier.blocks * kBlock;
    }
}

eSampleSummary::eReader::eLevelStarts
eSampleSummary::eReader::startsOf(const std::vector<std::vector<std::pair<int, int>>>& levels)
{
    eLevelStarts starts;
    starts.blocks = coveredBy(levels) / kBlock;
    // These point into the summary's own vectors, which an `update` may move or empty.
    for (const std::vector<std::pair<int, int>>& level : levels)
        starts.starts.push_back(level.data());
    return starts;
}

// Splits a stretch as the walk in `extremes` does. The two have to change together, or a reader
// would give other values than the summary.
std::pair<int, int> eSampleSummary::eReader::walk(const eLevelStarts& levels, std::size_t first, std::size_t end) const
{
    std::pair result{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const auto readRaw = [&](std::size_t from, std::size_t to) {
        for (std::size_t sample = from; sample < to; ++sample) {
            const int raw = m_channel.getValue(m_store[sample / m_perFrame], static_cast<int>(sample % m_perFrame));
            result = combined(result, {raw, raw});
        }
    };
    std::size_t block = first > m_origin ? (first - m_origin + kBlock - 1) / kBlock : 0;
    const std::size_t endBlock = end > m_origin ? std::min((end - m_origin) / kBlock, levels.blocks) : 0;
    if (block >= endBlock) {
        readRaw(first, end);
        return result;
    }
    readRaw(first, m_origin + block * kBlock);
    readRaw(m_origin + endBlock * kBlock, end);
    return combineBlocks(result, block, endBlock, levels.starts.size(),
                         [&](std::size_t level) { return levels.starts[level]; });
}

std::pair<int, int> eSampleSummary::eReader::operator()(std::size_t first, std::size_t end) const
{
    // The same cases as `extremes`.
    const std::size_t reached = std::max(first, m_origin + m_levels.blocks * kBlock);
    // Everything is covered, or the summary is complete and what lies beyond its blocks is a short
    // tail to be read raw.
    if (m_summary.m_isComplete || end <= reached)
        return walk(m_levels, first, end);
    // The earlier summary does not reach that far, so `extremes` decides between an estimate from
    // samples and reading the whole part.
    if (end > m_earlierEnd)
        return m_summary.extremes(m_store, m_channel, first, end);
    // The earlier levels answer from `reached` on, and the current ones for what lies before it.
    const std::pair<int, int> before = walk(m_earlier, reached, end);
    return first < reached ? combined(before, walk(m_levels, first, reached)) : before;
}

std::size_t eSampleSummary::settledBlocks(const eFrameStore& store, const eLogMapEntry& channel)
{
    // Of 100 frames with three elements, 297 samples are settled. Less the origin of 3 that makes
    // 36 blocks, and the 6 samples left over wait for more frames.
    const std::size_t settled = store.empty() ? 0 : (store.size() - 1) * static_cast<std::size_t>(channel.elementCount);
    const std::size_t origin = originOf(channel);
    return settled > origin ? (settled - origin) / kBlock : 0;
}

std::optional<std::pair<std::array<std::size_t, eSampleSummary::kEstimateSamples>, std::size_t>>
eSampleSummary::estimateOf(std::size_t first, std::size_t end, std::size_t origin) const
{
    // A stretch that the summary has not reached is estimated once it is longer than a few times its samples; a
    // shorter one is read whole.
    constexpr std::size_t kEstimatedAbove = 4 * kEstimateSamples;
    // The part before `reached` has exact blocks, so only the length beyond it counts for the
    // choice.
    const std::size_t reached = std::max(first, origin + coveredBy(m_levels));
    // Earlier levels that reach the end are preferred to a few samples, since they took in every
    // sample of their revision.
    if (m_isComplete || end <= reached || end - reached <= kEstimatedAbove || end <= origin + coveredBy(m_earlier))
        return std::nullopt;
    std::array<std::size_t, kEstimateSamples> spread{};
    // The middles of equal parts: from 1000 to 1600 the samples are 1100, 1300 and 1500.
    // Multiplying before dividing keeps them evenly spread.
    for (std::size_t taken = 0; taken < kEstimateSamples; ++taken)
        spread[taken] = reached + (end - reached) * (2 * taken + 1) / (2 * kEstimateSamples);
    return std::pair{spread, reached};
}

// Asks for the samples of an estimate alone. A stretch that the levels answer, or that is read
// whole, gets no prefetch.
void eSampleSummary::prefetch(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first,
                              std::size_t end) const
{
    const auto perFrame = static_cast<std::size_t>(channel.elementCount);
    if (perFrame == 0)
        return;
    if (const auto estimate = estimateOf(first, end, originOf(channel))) {
        // Keeps the address taken below inside the payload, whatever offset the channel has.
        const auto byteOffset = std::min<std::size_t>(channel.byteOffset, eLogFrame::kPayloadSize - 1);
        // Each is a miss of the cache; asked for together, they arrive together.
        for (const std::size_t sample : estimate->first)
            __builtin_prefetch(&store[sample / perFrame].payload[byteOffset]);
    }
}
