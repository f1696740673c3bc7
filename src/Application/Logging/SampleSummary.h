#pragma once

#include "Application/Definitions/LogMapEntry.h"
#include "Application/Logging/ChannelSamples.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

/// The lowest and highest raw sample of one channel, block by block and level by level over the whole log, so that the
/// extremes of any stretch cost by its blocks, not by its frames. Only frames that are new to it are ever read.
class eSampleSummary {
public:
    /// Brings the summary towards the store, reading `maxFrames` frames at the most and stopping once `deadline` has
    /// passed, so that a long log that is new or rewritten is summarised over several calls. Every call reads some
    /// frames, so that it gets on however late. True once it is up to date.
    bool update(const eFrameStore& store, const eLogMapEntry& channel,
                std::size_t maxFrames = std::numeric_limits<std::size_t>::max(),
                std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

    /// Until then a stretch that it has not yet reached is estimated: after a rewrite in place, from the summary of
    /// before; otherwise, if long, from a few of its samples. A rewrite that the store knows to have left the channel's
    /// bytes alone, as autotune's, keeps the summary as it is.
    bool isComplete() const { return m_isComplete; }

    /// Of the samples from `first` up to `end` (not empty), counted from the log's first; they must be stored. Exact
    /// once the summary is complete.
    std::pair<int, int> extremes(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first,
                                 std::size_t end) const;

    /// Gives what `extremes` gives, at a fraction of its cost for each stretch that needs no estimate from samples: for
    /// the thousands of columns of a wide view. Valid while neither the summary nor the store changes.
    class eReader {
    public:
        std::pair<int, int> operator()(std::size_t first, std::size_t end) const;

    private:
        friend class eSampleSummary;
        eReader(const eSampleSummary& summary, const eFrameStore& store, const eLogMapEntry& channel);

        /// The first block of each level, and the blocks of the lowest.
        struct eLevelStarts {
            std::vector<const std::pair<int, int>*> starts;
            std::size_t blocks = 0;
        };

        static eLevelStarts startsOf(const std::vector<std::vector<std::pair<int, int>>>& levels);
        std::pair<int, int> walk(const eLevelStarts& levels, std::size_t first, std::size_t end) const;

        const eSampleSummary& m_summary;
        const eFrameStore& m_store;
        const eLogMapEntry& m_channel;
        std::size_t m_perFrame;
        std::size_t m_origin;
        eLevelStarts m_levels;
        /// Those of the summary of before, and the sample that they reach, while it stands in for what is not yet read.
        eLevelStarts m_earlier;
        std::size_t m_earlierEnd = 0;
    };

    eReader reader(const eFrameStore& store, const eLogMapEntry& channel) const { return {*this, store, channel}; }

    /// Asks for the frames that `extremes` of that stretch will read to be brought into the cache, so that a caller
    /// who walks many stretches can ask a few ahead and wait for them together.
    void prefetch(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first, std::size_t end) const;

private:
    /// Samples in a block of the lowest level; each level's blocks are twice those of the one below.
    static constexpr std::size_t kBlock = 8;

    /// The first sample of the first block. A trace puts a frame's sub-samples before the frame, so that its columns
    /// begin a frame later; the blocks do too, and so a column is nearly always made of whole blocks.
    static std::size_t originOf(const eLogMapEntry& channel)
    {
        return channel.elementCount > 1 ? channel.elementCount : 0;
    }

    static constexpr std::size_t kEstimateSamples = 3;

    /// The whole blocks of the log, without the newest frame, which may still be replaced.
    static std::size_t settledBlocks(const eFrameStore& store, const eLogMapEntry& channel);

    /// The samples from which a stretch that the summary has not reached is estimated, and where that part begins;
    /// none when it is read whole.
    std::optional<std::pair<std::array<std::size_t, kEstimateSamples>, std::size_t>>
    estimateOf(std::size_t first, std::size_t end, std::size_t origin) const;

    using eLevels = std::vector<std::vector<std::pair<int, int>>>;

    /// The samples that the lowest level of `levels` holds, counted from the origin.
    static std::size_t coveredBy(const eLevels& levels) { return levels.empty() ? 0 : levels.front().size() * kBlock; }

    eChannelSamples::eSource m_source;
    bool m_isComplete = true;
    /// Levels keep their room when the log is rewritten, so that summarising it again does not allocate.
    eLevels m_levels;
    /// Those of an earlier revision of the same frames, while the summary catches up with a rewrite.
    eLevels m_earlier;
    /// Decoded samples, kept between updates for the same reason.
    std::vector<int> m_samples;
};
