#pragma once

#include "Application/Definitions/LogMapEntry.h"
#include "Application/Logging/ChannelSamples.h"

#include <limits>
#include <utility>
#include <vector>

/// The lowest and highest raw sample of one channel, block by block and level by level over the whole log, so that the
/// extremes of any stretch cost by its blocks, not by its frames. Only frames that are new to it are ever read.
class eSampleSummary {
public:
    /// Brings the summary towards the store, reading `maxFrames` frames at the most, so that a long log that is new or
    /// rewritten is summarised over several calls. True once it is up to date.
    bool update(const eFrameStore& store, const eLogMapEntry& channel,
                std::size_t maxFrames = std::numeric_limits<std::size_t>::max());

    /// Until then a long stretch that it has not yet reached is estimated from a few of its samples.
    bool isComplete() const { return m_isComplete; }

    /// Of the samples from `first` up to `end` (not empty), counted from the log's first; they must be stored. Exact
    /// once the summary is complete.
    std::pair<int, int> extremes(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first,
                                 std::size_t end) const;

private:
    /// Samples in a block of the lowest level; each level's blocks are twice those of the one below.
    static constexpr std::size_t kBlock = 8;

    /// The first sample of the first block. A trace puts a frame's sub-samples before the frame, so that its columns
    /// begin a frame later; the blocks do too, and so a column is nearly always made of whole blocks.
    static std::size_t originOf(const eLogMapEntry& channel)
    {
        return channel.elementCount > 1 ? channel.elementCount : 0;
    }

    eChannelSamples::eSource m_source;
    bool m_isComplete = true;
    std::vector<std::vector<std::pair<int, int>>> m_levels;
};
