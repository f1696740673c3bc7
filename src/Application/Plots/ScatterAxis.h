#pragma once

#include <wx/string.h>

#include <algorithm>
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
    bool isPlottable(std::size_t index) const
    {
        return index < m_values.size() && m_values[index] >= 0 && m_values[index] <= 1;
    }
    /// The mean of the `window` samples that end at `index`; 0 where there is no sample.
    float average(std::size_t index, int window) const
    {
        if (index >= m_values.size())
            return 0;
        const std::size_t count = std::min(static_cast<std::size_t>(std::max(window, 1)), index + 1);
        return static_cast<float>((m_prefixSums[index + 1] - m_prefixSums[index + 1 - count]) /
                                  static_cast<double>(count));
    }

    /// `average(first + n, window)` into `out[n]`, for `count` samples.
    void averages(std::size_t first, std::size_t count, int window, float* out) const
    {
        const auto widest = static_cast<std::size_t>(std::max(window, 1));
        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t index = first + n;
            const std::size_t samples = std::min(widest, index + 1);
            out[n] = index < m_values.size()
                         ? static_cast<float>((m_prefixSums[index + 1] - m_prefixSums[index + 1 - samples]) /
                                              static_cast<double>(samples))
                         : 0;
        }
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
        return legend() == other.legend() && m_values == other.m_values && m_prefixSums == other.m_prefixSums;
    }

private:
    static constexpr float kLeastSpan = 0.0001F;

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
    std::vector<float> m_values;
    std::vector<double> m_prefixSums{0.0};
};
