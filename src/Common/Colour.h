#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/// An opaque colour for the layers that have no wxColour.
struct eColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// From 0xRRGGBB.
    static constexpr eColour fromRgb(std::uint32_t rgb)
    {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    /// As 0xRRGGBB.
    constexpr std::uint32_t rgb() const { return std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue; }

    bool operator==(const eColour&) const = default;
};

/// How far apart two colours are in perceived lightness: 1 for equal ones, 21 for black and white. Text wants 4.5.
inline double contrastRatio(eColour a, eColour b)
{
    const auto luminance = [](eColour colour) {
        const auto linear = [](std::uint8_t channel) {
            constexpr double kKnee = 0.03928;
            const double value = channel / 255.0;
            return value <= kKnee ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
    };
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}
