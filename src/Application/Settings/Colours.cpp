/*
 * Computes the colours for table values and rows and converts colours to and from their stored
 * form. Computed channels pass through toColourChannel, which does the limiting and truncating, so
 * the formulas may overshoot. Gradients are built once as 256 entries from a scheme, while row
 * colours are looked up in fixed light and dark pairs.
 */
#include "Application/Settings/Colours.h"

#include <algorithm>
#include <cmath>

namespace {

struct eColourPair {
    eColour light;
    eColour dark;
};

constexpr auto kTints = std::to_array<eColourPair>({
    {{255, 255, 255}, {255, 80, 80}},
    {{254, 236, 226}, {32, 255, 32}},
    {{234, 254, 226}, {255, 64, 187}},
    {{226, 247, 254}, {0, 255, 255}},
    {{233, 255, 164}, {255, 96, 16}},
    {{254, 254, 226}, {0, 128, 255}},
    {{254, 226, 252}, {255, 255, 0}},
});

/// These repeat up to kAccentCount.
constexpr auto kAccents = std::to_array<eColourPair>({
    {{255, 255, 255}, {255, 32, 32}},
    {{255, 226, 216}, {255, 80, 80}},
    {{204, 255, 206}, {32, 255, 32}},
    {{226, 231, 255}, {255, 64, 187}},
    {{233, 255, 164}, {255, 129, 64}},
    {{254, 254, 226}, {96, 128, 192}},
    {{254, 226, 252}, {0, 128, 255}},
    {{30, 72, 30}, {255, 255, 0}},
});
// The eight pairs go round three times: index 9 gives the second pair, and 24 is out of range and
// gives the first.
constexpr int kAccentCount = 24;

eColour makeColour(float red, float green, float blue)
{
    return {toColourChannel(red), toColourChannel(green), toColourChannel(blue)};
}

eColour gradientEntry(eColourScheme scheme, float position)
{
    switch (scheme) {
    case eColourScheme::Standard:
        // Green to yellow, then yellow to red: 0 gives red 1 with full green, 127 gives full
        // yellow, and 255 has no green left.
        return position <= 127 ? makeColour(2 * position + 1, 255, 0) : makeColour(255, 510 - 2 * position, 0);
    case eColourScheme::BlueViolet:
        return makeColour(position, 100, 255);
    default:
        // Also serves scheme numbers outside the enumeration. Entry 255 maps to 128, which the
        // callee limits to 127.
        return gradientColourForValue(position - 127);
    }
}

} // namespace

std::uint8_t toColourChannel(float level)
{
    // Limiting comes before the cast, since converting a float that does not fit the integer type
    // is undefined. A NaN fails the comparison and gives 0.
    return level > 0 ? static_cast<std::uint8_t>(std::min(level, 255.0F)) : 0;
}

eGradient buildGradient(eColourScheme scheme)
{
    eGradient gradient;
    for (std::size_t i = 0; i < gradient.size(); ++i)
        gradient[i] = gradientEntry(scheme, static_cast<float>(i));
    return gradient;
}

eColour gradientColourForValue(float value)
{
    // The two markers must be tested before the clamp, which would turn both into plain red.
    if (value == 599)
        return {32, 255, 254};
    if (value == 600)
        return {128, 255, 255};
    // Maps -127 to 1/255 and 127 to 1; the lower half mixes blue into green, the upper half green
    // into red.
    const float position = (std::clamp(value, -127.0F, 127.0F) + 128) / 255;
    if (position < 0.5F) {
        const float mix = 2 * position;
        return makeColour(0, 255 * mix, 255 * (1 - mix));
    }
    const float mix = 2 * (position - 0.5F);
    return makeColour(255 * mix, 255 * (1 - mix), 0);
}

eColour paletteTint(int index, bool dark)
{
    const eColourPair& pair = kTints[index >= 0 && index < std::ssize(kTints) ? index : 0];
    return dark ? pair.dark : pair.light;
}

eColour paletteAccent(int index, bool dark)
{
    const eColourPair& pair = kAccents[index >= 0 && index < kAccentCount ? index % kAccents.size() : 0];
    return dark ? pair.dark : pair.light;
}

eColour hsvToColour(float hue, float saturation, float value)
{
    const float chroma = value * saturation;
    // Wraps the hue, so 360 degrees falls into sector 0 again. The remainder keeps its sign, so a
    // negative hue gives a negative sector and ends below as plain grey.
    const float sector = std::fmod(hue / 60, 6.0F);
    const float second = chroma * (1 - std::abs(std::fmod(sector, 2.0F) - 1));
    // One row for each 60 degrees. Hue 120 at full saturation and value is sector 2 with `second`
    // 0, which gives pure green.
    const std::array<std::array<float, 3>, 6> sectors = {{
        {chroma, second, 0},
        {second, chroma, 0},
        {0, chroma, second},
        {0, second, chroma},
        {second, 0, chroma},
        {chroma, 0, second},
    }};
    const auto [red, green, blue] = sector >= 0 ? sectors[static_cast<std::size_t>(sector)] : std::array<float, 3>{};
    const float grey = value - chroma;
    return makeColour((red + grey) * 255, (green + grey) * 255, (blue + grey) * 255);
}

eColour scaleColour(eColour colour, float factor)
{
    const auto scale = [factor](float channel) { return channel * factor; };
    return makeColour(scale(colour.red), scale(colour.green), scale(colour.blue));
}

eColour invertColour(eColour colour)
{
    return eColour::fromRgb(~colour.rgb());
}

int packColour(eColour colour)
{
    // Red 1, green 2 and blue 3 pack to 1 + 512 + 196608 = 197121.
    return colour.red | colour.green << 8 | colour.blue << 16;
}

eColour unpackColour(int packed)
{
    // fromRgb expects red at the high end, so red and blue come out exchanged and are swapped
    // back.
    const eColour swapped = eColour::fromRgb(static_cast<std::uint32_t>(packed));
    return {swapped.blue, swapped.green, swapped.red};
}
