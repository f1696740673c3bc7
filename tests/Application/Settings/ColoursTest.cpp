// Label: foundation
#include "Application/Settings/AppConfig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using enum eColourScheme;

TEST(Colours, EachSchemeBuildsItsGradient)
{
    // The Standard entries climb and fall by two: entry 127 has red 2 * 127 + 1 = 255, and entry
    // 128 has green 2 * (255 - 128) = 254. The value 5 is cast in to show that it gets the first
    // entry of BlueGreenRed.
    const struct {
        eColourScheme scheme;
        int entry;
        eColour colour;
    } cases[] = {
        {Standard, 0, {1, 255, 0}},         {Standard, 127, {255, 255, 0}},     {Standard, 128, {255, 254, 0}},
        {Standard, 255, {255, 0, 0}},       {BlueViolet, 0, {0, 100, 255}},     {BlueViolet, 255, {255, 100, 255}},
        {BlueGreenRed, 0, {0, 2, 253}},     {BlueGreenRed, 64, {0, 130, 124}},  {BlueGreenRed, 126, {0, 254, 0}},
        {BlueGreenRed, 127, {1, 253, 0}},   {BlueGreenRed, 192, {131, 123, 0}}, {BlueGreenRed, 254, {255, 0, 0}},
        {eColourScheme{5}, 0, {0, 2, 253}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(buildGradient(test.scheme)[test.entry].rgb(), test.colour.rgb()) << test.entry;
}

TEST(Colours, AGradientColourIsClampedAndShaded)
{
    // The position is limited before it picks an entry, so NAN and negative positions give entry 0
    // and 1e30 the last one. In between it is truncated: 0.999 * 255 = 254.7 picks entry 254,
    // whose green is still 2.
    const eAppConfig config;
    EXPECT_EQ(config.getGradientColour(-0.5F), (eColour{1, 255, 0}));
    EXPECT_EQ(config.getGradientColour(NAN), (eColour{1, 255, 0}));
    EXPECT_EQ(config.getGradientColour(0.999F), (eColour{255, 2, 0}));
    EXPECT_EQ(config.getGradientColour(1e30F), (eColour{255, 0, 0}));
    // With a second argument of 0 the hue is gone, and the third scales what is left: 0.5 * 255 =
    // 127.5 becomes 127.
    EXPECT_EQ(config.getGradientColour(0.3F, 0, 0.5F), (eColour{127, 127, 127}));
}

TEST(Colours, PalettesFollowTheThemeAndTheScheme)
{
    eAppConfig config;
    EXPECT_EQ(config.getTintColour(1), (eColour{32, 255, 32}));
    EXPECT_EQ(config.getTintColour(7), config.getTintColour(0));
    // Nothing is rebuilt after this assignment, so the lookup itself has to read the flag.
    config.darkModeActive = false;
    EXPECT_EQ(config.getTintColour(1), (eColour{254, 236, 226}));
    EXPECT_EQ(config.getAccentColour(10), config.getAccentColour(2));
    EXPECT_EQ(config.getAccentColour(25), config.getAccentColour(0));

    config.buildColourScheme(EngineeringGreen);
    for (const eColour colour : {config.getGradientColour(0.5F), config.getTintColour(2), config.getAccentColour(2)})
        EXPECT_EQ(colour, eColour{});
}

TEST(Colours, Conversions)
{
    // Values are limited to -127 and 127, except that 599 and 600 have colours of their own. 598.5
    // is not rounded up to 599 but limited to 127.
    EXPECT_EQ(gradientColourForValue(-200), gradientColourForValue(-127));
    EXPECT_EQ(gradientColourForValue(598.5F), gradientColourForValue(127));
    EXPECT_EQ(packColour(gradientColourForValue(599)), 0xFEFF20);
    EXPECT_EQ(gradientColourForValue(600), unpackColour(0xFFFF80));
    EXPECT_EQ(hsvToColour(120, 1, 1), (eColour{0, 255, 0}));
    // A hue past the full circle wraps, 420 - 360 = 60 being yellow, while a negative one gives
    // the default colour.
    EXPECT_EQ(hsvToColour(420, 1, 1), (eColour{255, 255, 0}));
    EXPECT_EQ(hsvToColour(-30, 1, 1), eColour{});
    // Channels are truncated, not rounded: 255 * 0.92 = 234.6 becomes 234 and 101 * 0.92 = 92.92
    // becomes 92.
    EXPECT_EQ(scaleColour({255, 101, 0}, 0.92F), (eColour{234, 92, 0}));
    EXPECT_EQ(invertColour({255, 100, 0}), (eColour{0, 155, 255}));
}

} // namespace
