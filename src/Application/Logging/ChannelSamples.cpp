/*
 * Decodes the raw samples of a channel from stored frames and keeps the stretch that was read
 * last. read() first asks stillHolds() whether its samples may be reused, then decodes the frames
 * missing before and after the kept part. decodeSamples() takes the store run by run and tries the
 * direct loop for plain numbers before it asks the channel for each value.
 */
#include "Application/Logging/ChannelSamples.h"

#include "Application/Definitions/LogMapEntry.h"
#include "Application/Logging/FrameStore.h"

namespace {

template <class Number>
bool decodeDirectly(std::span<const eLogFrame> frames, const eLogMapEntry& channel, int* samples)
{
    const auto offset = static_cast<std::size_t>(channel.byteOffset);
    const auto count = static_cast<std::size_t>(channel.elementCount);
    const int valueOffset = channel.valueOffset;
    // Refuses before anything is written, so the caller can fill the same space the general way.
    if (channel.isBitField() || offset + count * sizeof(Number) > eLogFrame::kPayloadSize)
        return false;
    // Each frame costs a miss of the cache, so ask for it well ahead.
    constexpr std::size_t kFramesAhead = 24;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        // The index stops at the last frame, so the address stays inside the run.
        __builtin_prefetch(&frames[std::min(frame + kFramesAhead, frames.size() - 1)].payload[offset]);
        const std::uint8_t* bytes = &frames[frame].payload[offset];
        for (std::size_t sample = 0; sample < count; ++sample, bytes += sizeof(Number)) {
            // The low byte comes first. For a signed word, the bytes 254 and 255 give 65534, which
            // the cast to Number turns into -2. The offset is then added in 64 bits, where the sum
            // cannot overflow.
            const int stored = sizeof(Number) == 1 ? bytes[0] : bytes[0] | bytes[1] << 8;
            *samples++ = static_cast<int>(std::int64_t{static_cast<Number>(stored)} + valueOffset);
        }
    }
    return true;
}

/// Plain bytes and words, which nearly all channels are, go several times faster than the general way.
bool decodePlainNumbers(std::span<const eLogFrame> frames, const eLogMapEntry& channel, int* samples)
{
    switch (channel.storageKind) {
    case eStorageKind::UByte:
        return decodeDirectly<std::uint8_t>(frames, channel, samples);
    case eStorageKind::SByte:
        return decodeDirectly<std::int8_t>(frames, channel, samples);
    case eStorageKind::Word:
        return decodeDirectly<std::uint16_t>(frames, channel, samples);
    case eStorageKind::SWord:
        return decodeDirectly<std::int16_t>(frames, channel, samples);
    default:
        return false;
    }
}

} // namespace

void decodeSamples(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first, std::size_t end,
                   std::vector<int>& samples)
{
    store.forEachRun(first, end - first, [&](std::span<const eLogFrame> frames) {
        const std::size_t filled = samples.size();
        samples.resize(filled + frames.size() * static_cast<std::size_t>(channel.elementCount));
        // Taken after the resize, which may move the samples.
        int* next = samples.data() + filled;
        if (decodePlainNumbers(frames, channel, next))
            return;
        for (const eLogFrame& frame : frames) {
            for (int sample = 0; sample < channel.elementCount; ++sample)
                *next++ = channel.getValue(frame, sample);
        }
    });
}

eChannelSamples::eSource sourceOf(const eFrameStore& store, const eLogMapEntry& channel)
{
    // These six fields decide whether samples can be reused. If decoding comes to depend on
    // another one, it must be added here, or read() would return stale samples.
    return {&store,
            store.lineage(),
            store.revision(),
            {channel.byteOffset, static_cast<int>(channel.storageKind), channel.bitShift, channel.bitCount,
             channel.valueOffset, channel.elementCount}};
}

bool stillHolds(const eChannelSamples::eSource& source, const eFrameStore& store, const eLogMapEntry& channel)
{
    const eChannelSamples::eSource now = sourceOf(store, channel);
    return now == source || (now.store == source.store && now.layout == source.layout &&
                             store.keepsBytes(channel.byteRange(), source.lineage, source.revision));
}

// Needs `first` to be no greater than `end`, since their difference is unsigned. If frames 100 to
// 199 are held and 120 to 219 are wanted, 99 frames stay, 199 to 219 are decoded, and the result
// skips the first 20.
std::span<const int> eChannelSamples::read(const eFrameStore& store, const eLogMapEntry& channel, std::size_t first,
                                           std::size_t end)
{
    // The last frame that was read may have been the newest, which is replaced without a new revision.
    std::size_t validEnd = stillHolds(m_source, store, channel) && m_end > m_first ? m_end - 1 : m_first;
    const auto perFrame = static_cast<std::size_t>(channel.elementCount);

    // Frames that have scrolled out are dropped only once they outnumber those in view.
    if (first < m_first || first > validEnd || first - m_first > end - first) {
        // Going from frames 100 to 199 back to 80 to 179 decodes 80 to 99 and copies the rest. For
        // a stretch that does not touch the old one, both limits meet and nothing is copied.
        const std::size_t keptFirst = std::clamp(m_first, first, end);
        const std::size_t keptEnd = std::clamp(validEnd, keptFirst, end);
        m_spare.clear();
        decodeSamples(store, channel, first, keptFirst, m_spare);
        if (keptFirst < keptEnd) {
            const auto kept =
                std::span(m_samples).subspan((keptFirst - m_first) * perFrame, (keptEnd - keptFirst) * perFrame);
            m_spare.insert(m_spare.end(), kept.begin(), kept.end());
        }
        // Swapping keeps the memory of both vectors for later calls.
        m_samples.swap(m_spare);
        m_first = first;
        validEnd = keptEnd;
    }
    validEnd = std::min(validEnd, end);
    // Cuts off the frames that are no longer valid or wanted, because decodeSamples() appends.
    // This is also how the newest frame gets decoded again.
    m_samples.resize((validEnd - m_first) * perFrame);
    decodeSamples(store, channel, validEnd, end, m_samples);
    m_source = sourceOf(store, channel);
    m_end = end;
    return std::span(m_samples).subspan((first - m_first) * perFrame);
}
