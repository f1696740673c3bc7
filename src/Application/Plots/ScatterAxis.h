#pragma once

#include <wx/string.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

class eLogMapEntry;

/// One channel of a scatter plot: its values over a stretch of the log, mapped from the gauge limits onto 0..1.
/// Each is moved by up to half a raw step, so that coarse channels do not pile their points onto a grid.
class eScatterAxis {
public:
    /// Binds the axis and empties it. The same `seed` always gives the same jitter.
    void setup(const eLogMapEntry& channel, std::uint8_t seed);
    /// False once the channel's limits or the units have changed.
    bool isStillValid(const eLogMapEntry& channel) const;
    /// Adds frames from their raw samples, `elementCount` a frame as `eChannelSamples` reads them. The first of each
    /// frame is plotted.
    void appendSamples(const eLogMapEntry& channel, std::span<const int> samples);

    /// An axis whose limits are equal is invalid, and has no samples.
    bool isValid() const { return m_maximum - m_minimum >= kLeastSpan; }
    std::size_t size() const { return m_size; }
    bool isPlottable(std::size_t index) const { return index < m_size && isInUnitRange(m_values[index]); }
    /// The samples before any filter; `size()` of them.
    const float* fractions() const { return m_values.data(); }
    /// The mean of the `window` samples that end at `index`; 0 where there is no sample.
    float average(std::size_t index, int window) const
    {
        if (index >= m_size)
            return 0;
        const std::size_t count = std::min(static_cast<std::size_t>(std::max(window, 1)), index + 1);
        return static_cast<float>((m_prefixSums[index + 1] - m_prefixSums[index + 1 - count]) /
                                  static_cast<double>(count));
    }

    /// `average(first + n, window)` into `out[n]`, for `count` samples.
    void averages(std::size_t first, std::size_t count, int window, float* out) const
    {
        const auto widest = static_cast<std::size_t>(std::max(window, 1));
        // Samples near the start have fewer before them, and those past the end none: only the rest, nearly all,
        // take the quick way.
        const std::size_t quickFirst = std::clamp(widest - 1, first, first + count);
        const std::size_t quickEnd = std::clamp(m_size, quickFirst, first + count);
        for (std::size_t index = first; index < quickFirst; ++index)
            out[index - first] = average(index, window);
        if (quickFirst < quickEnd)
            quickAverages(quickFirst, quickEnd - quickFirst, widest, out + (quickFirst - first));
        std::fill(out + (quickEnd - first), out + count, 0.0F);
    }

    /// The label at this fraction of the axis.
    wxString labelAt(float fraction) const { return formatValue(m_minimum + (m_maximum - m_minimum) * fraction); }
    wxString formatValue(float value) const;
    const wxString& title() const { return m_title; }
    /// All that the labels and the title depend on.
    std::tuple<float, float, int, wxString> legend() const { return {m_minimum, m_maximum, m_decimals, m_title}; }

    /// Alike when they show the same: the kept jitter bytes do not count.
    bool operator==(const eScatterAxis& other) const
    {
        const auto kept = [](const auto& values, std::size_t count) { return std::span(values).first(count); };
        return legend() == other.legend() && m_size == other.m_size &&
               std::ranges::equal(kept(m_values, m_size), kept(other.m_values, m_size)) &&
               std::ranges::equal(kept(m_prefixSums, m_size + 1), kept(other.m_prefixSums, m_size + 1));
    }

    static bool isInUnitRange(float value) { return value >= 0 && value <= 1; }

private:
    static constexpr float kLeastSpan = 0.0001F;

    /// `averages` of samples that each have `window` samples up to them.
    void quickAverages(std::size_t first, std::size_t count, std::size_t window, float* out) const
    {
        const double* const upper = m_prefixSums.data() + first + 1;
        const double* const lower = upper - window;
        // Dividing by a power of two gives what multiplying by its reciprocal gives, bit for bit, at a fraction of
        // the cost; only other windows divide.
        if (std::has_single_bit(window)) {
            const double reciprocal = 1 / static_cast<double>(window);
            inBlocks(count, [&](std::size_t n) { out[n] = static_cast<float>((upper[n] - lower[n]) * reciprocal); });
        } else {
            const auto divisor = static_cast<double>(window);
            inBlocks(count, [&](std::size_t n) { out[n] = static_cast<float>((upper[n] - lower[n]) / divisor); });
        }
    }

    /// `step(n)` for each n below `count`, most of them in blocks of a fixed length, which the compiler turns into
    /// vector steps where a loop of any length stays one by one.
    template <class Step>
    static void inBlocks(std::size_t count, Step step)
    {
        constexpr std::size_t kBlock = 8;
        std::size_t n = 0;
        for (; n + kBlock <= count; n += kBlock) {
            for (std::size_t k = 0; k < kBlock; ++k)
                step(n + k);
        }
        for (; n < count; ++n)
            step(n);
    }

    struct eJitter {
        std::uint8_t a = 0;
        std::uint8_t b = 0;
        std::uint8_t c = 0;
        std::uint8_t x = 0;

        std::uint8_t nextJitterByte();
        bool operator==(const eJitter&) const = default;
    };

    float m_minimum = 0;
    float m_maximum = 1;
    int m_decimals = 0;
    wxString m_title;
    /// The jitter of each sample since `setup`, which its seed fixes; kept, as working it out again would be most of
    /// the cost of a new selection. `m_jitter` is the generator after the last kept byte.
    std::optional<std::uint8_t> m_seed;
    eJitter m_jitter;
    std::vector<std::uint8_t> m_jitterBytes;
    /// Of each sample in `m_values`; `m_prefixSums` has one sum more, the 0 before the first. Both vectors only grow,
    /// so that a rebuild does not clear again what it is about to write.
    std::size_t m_size = 0;
    std::vector<float> m_values;
    std::vector<double> m_prefixSums{0.0};
};
