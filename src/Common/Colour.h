#pragma once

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
