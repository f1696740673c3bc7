#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

class eFrameStore;
class eLogMapEntry;

/// The raw samples of one channel over a stretch of the log. Only that stretch is kept, whatever the log's length,
/// and when it moves only the frames that are new to it are decoded.
class eChannelSamples {
public:
    /// What samples were decoded from: the store as it was, and where the channel lies in a frame.
    struct eSource {
        const eFrameStore* store = nullptr;
        std::uint64_t lineage = 0;
        std::uint64_t revision = 0;
        std::tuple<int, int, int, int, int, int> layout;

        bool operator==(const eSource&) const = default;
    };

    /// `elementCount` samples for each frame from `first` up to `end`, which must be stored. Valid until the next call.
    std::span<const int> read(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first,
                              std::size_t end);

    const eSource& source() const { return m_source; }

private:
    eSource m_source;
    std::size_t m_first = 0;
    std::size_t m_end = 0;
    std::vector<int> m_samples;
    std::vector<int> m_spare;
};

eChannelSamples::eSource sourceOf(const eFrameStore& store, const eLogMapEntry& channel);

/// Whether what was decoded from `source` still holds for the channel in the store, but for the newest frame, which may
/// be replaced at any time: no change has come since that can have touched the channel's bytes.
bool stillHolds(const eChannelSamples::eSource& source, const eFrameStore& store, const eLogMapEntry& channel);

/// Appends the `elementCount` samples of each frame from `first` up to `end`.
void decodeSamples(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first, std::size_t end,
                   std::vector<int>& samples);
