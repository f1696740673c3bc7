#include "Application/Plots/ScatterAxis.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Numbers.h"

#include <array>

namespace {

std::pair<float, float> limitsOf(const eLogMapEntry& channel)
{
    return std::minmax({channel.getGaugeMin(true), channel.getGaugeMax(true)});
}

wxString titleOf(const eLogMapEntry& channel)
{
    return channel.userName + " [" + channel.getUnit() + "]";
}

int decimalsOf(const eLogMapEntry& channel)
{
    if (channel.isPressureInPsi())
        return 1;
    if (channel.divider == 1)
        return 0;
    return channel.divider > 10 ? 2 : 1;
}

/// A jitter byte as a share of one step, from -0.5 to 0.5: worked out once for each byte, which takes a division out
/// of every sample and gives the same floats.
const std::array<float, 256> kJitterShares = [] {
    std::array<float, 256> shares{};
    for (std::size_t byte = 0; byte < shares.size(); ++byte)
        shares[byte] = static_cast<float>(byte) / 255 - 0.5F;
    return shares;
}();

} // namespace

std::uint8_t eScatterAxis::eJitter::nextJitterByte()
{
    x = static_cast<std::uint8_t>(x + 51);
    a = static_cast<std::uint8_t>(a ^ c ^ x);
    b = static_cast<std::uint8_t>(b + a);
    c = static_cast<std::uint8_t>(((b >> 1) + c) ^ a);
    return c;
}

void eScatterAxis::setup(const eLogMapEntry& channel, std::uint8_t seed)
{
    std::tie(m_minimum, m_maximum) = limitsOf(channel);
    m_decimals = decimalsOf(channel);
    m_title = titleOf(channel);

    if (m_seed != seed) {
        const auto b = static_cast<std::uint8_t>(seed + 126);
        m_seed = seed;
        m_jitter = {.a = 126, .b = b, .c = static_cast<std::uint8_t>(((b >> 1) + 201) ^ 126), .x = 17};
        m_jitterBytes.clear();
    }
    m_size = 0;
}

bool eScatterAxis::isStillValid(const eLogMapEntry& channel) const
{
    // The title holds the unit.
    return limitsOf(channel) == std::pair(m_minimum, m_maximum) && titleOf(channel) == m_title;
}

void eScatterAxis::appendSamples(const eLogMapEntry& channel, std::span<const int> samples)
{
    if (!isValid())
        return;

    const eChannelScale scale = channel.getScale(g_appConfig.isImperialUnits());
    const float step = 1 / static_cast<float>(channel.divider);
    const float minimum = m_minimum;
    const float maximum = m_maximum;
    const float span = maximum - minimum;
    const auto perFrame = static_cast<std::size_t>(std::max(channel.elementCount, 1));
    const std::size_t before = m_size;
    const std::size_t needed = before + (samples.size() + perFrame - 1) / perFrame;
    // Room ahead, grown as a vector grows, for a live tick adds a frame or two.
    if (m_values.size() < needed) {
        m_values.resize(std::max(needed, 2 * m_values.size()));
        m_prefixSums.resize(m_values.size() + 1);
    }
    while (m_jitterBytes.size() < needed)
        m_jitterBytes.push_back(m_jitter.nextJitterByte());
    const std::uint8_t* const jitter = m_jitterBytes.data() + before;
    m_size = needed;
    // Locals and plain pointers, so that the loops keep no vector's end up to date. The fractions are worked out a
    // chunk at a time over the whole chunk, a count the compiler can split into vector steps; the running sum, whose
    // bits depend on its order, follows for the samples that are there.
    constexpr std::size_t kChunk = 256;
    std::array<int, kChunk> raw{};
    std::array<float, kChunk> shares{};
    std::array<float, kChunk> chunk{};
    float* fractions = m_values.data() + before;
    double* sums = m_prefixSums.data() + before + 1;
    double sum = sums[-1];
    const std::size_t frames = needed - before;
    for (std::size_t start = 0; start < frames; start += kChunk) {
        const std::size_t count = std::min(kChunk, frames - start);
        const int* const from = samples.data() + start * perFrame;
        for (std::size_t n = 0; n < count; ++n) {
            raw[n] = from[n * perFrame];
            shares[n] = kJitterShares[jitter[start + n]];
        }
        for (std::size_t n = 0; n < kChunk; ++n) {
            const float value = scale.apply(raw[n]);
            const float moved = value + step * shares[n];
            chunk[n] = ((moved >= minimum && moved <= maximum ? moved : value) - minimum) / span;
        }
        for (std::size_t n = 0; n < count; ++n) {
            const float fraction = chunk[n];
            *fractions++ = fraction;
            sum += fraction;
            *sums++ = sum;
        }
    }
}

wxString eScatterAxis::formatValue(float value) const
{
    return m_decimals == 0 ? wxString::Format("%d", static_cast<int>(value)) : formatFixed(value, m_decimals);
}
