#pragma once

#include <cstdint>

/// Counts the ticks of the live windows, so that all alarms blink in step.
inline std::uint16_t g_alarmBlinkCounter = 0;

/// The tick, of every sixteen, from which an alarm is lit.
enum class eBlinkPhase { Box = 7, Dial = 8 };

inline bool isBlinkLit(eBlinkPhase phase)
{
    return g_alarmBlinkCounter % 16 >= static_cast<int>(phase);
}
