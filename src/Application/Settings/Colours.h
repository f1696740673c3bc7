#pragma once

#include "Common/Colour.h"

#include <array>
#include <cstdint>

/// How tables colour their values. A stored number beyond these is kept, and behaves like BlueGreenRed.
enum class eColourScheme { Standard, BlueViolet, BlueGreenRed, EngineeringGreen };

using eGradient = std::array<eColour, 256>;

/// The scheme's colours from the lowest value to the highest.
eGradient buildGradient(eColourScheme scheme);

/// Blue at -127, through green, to red at 127. Exactly 599 and 600 stand for two fixed marker colours.
eColour gradientColourForValue(float value);

/// Colours of rows. An index beyond the palette gives its first colour.
eColour paletteTint(int index, bool dark);
eColour paletteAccent(int index, bool dark);

/// `hue` in degrees; `saturation` and `value` from 0 to 1.
eColour hsvToColour(float hue, float saturation, float value);
eColour scaleColour(eColour colour, float factor);
eColour invertColour(eColour colour);

/// A colour as an option stores it: red in the low byte, then green, then blue.
int packColour(eColour colour);
eColour unpackColour(int packed);

constexpr eColour darkBackgroundColour()
{
    return {45, 45, 45};
}

constexpr eColour highlightBlueColour()
{
    return {150, 150, 255};
}

constexpr eColour lavenderColour(bool strong)
{
    return strong ? eColour{200, 150, 255} : eColour{240, 220, 255};
}

/// The text colour of eColourScheme::EngineeringGreen.
inline constexpr eColour kEngineeringGreen{0, 255, 0};

/// Truncates to a colour channel; what lies outside 0 to 255 gives the nearer end.
std::uint8_t toColourChannel(float level);
