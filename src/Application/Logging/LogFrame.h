#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// One sample of every log channel, as the ECU sent it.
struct eLogFrame {
    static constexpr std::size_t kPayloadSize = 516;
    static constexpr int kPerSecond = 25;

    /// Laid out by the log map of the firmware that sent it.
    std::array<std::uint8_t, kPayloadSize> payload{};
    /// Seconds since local midnight when the frame arrived.
    std::uint32_t timeOfDay = 0;

    /// Counts up with each frame and wraps.
    std::uint8_t stamp() const { return payload[0]; }

    bool operator==(const eLogFrame&) const = default;
};

static_assert(sizeof(eLogFrame) == 520);
