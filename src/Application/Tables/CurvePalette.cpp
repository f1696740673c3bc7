/*
 * Derives the whole palette from a few settings by blending towards black or white. The order of
 * assignments matters: the plot fill comes from the background, grid and frame from the plot fill,
 * and the selection and hover colours from the finished curve colour.
 */
#include "Application/Tables/CurvePalette.h"

#include "Application/Settings/AppConfig.h"

namespace {

constexpr eColour grey(std::uint8_t level)
{
    return {level, level, level};
}

constexpr eColour kWhite = grey(255);
constexpr eColour kBlack = grey(0);

eColour blendColour(eColour from, eColour to, float share)
{
    const auto channel = [share](float a, float b) { return toColourChannel(a + share * (b - a)); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

/// Keeps a dark colour visible in the dark theme, and a pale one in the light theme.
eColour readableCurveColour(eColour colour, bool dark)
{
    // The weights add up to 100, so luma stays within 0 to 255. Pure blue gets 28 and goes 42%
    // towards white in the dark theme; pure yellow gets 226 and goes 35% towards black in the
    // light one.
    const int luma = (30 * colour.red + 59 * colour.green + 11 * colour.blue) / 100;
    if (dark)
        return blendColour(colour, kWhite, luma >= 90 ? 0.1F : 0.42F);
    return blendColour(colour, kBlack, luma > 210 ? 0.35F : 0.06F);
}

} // namespace

eCurvePalette eCurvePalette::of(const eAppConfig& config, bool readOnly)
{
    const bool dark = config.darkModeActive;
    // Moves a colour away from the theme's background: lighter in the dark theme, darker in the
    // light one.
    const auto strengthened = [dark](eColour colour, float inDark, float inLight) {
        return dark ? blendColour(colour, kWhite, inDark) : blendColour(colour, kBlack, inLight);
    };
    const eColour chosen = unpackColour(config.getOption(eOption::Table2dColour));
    const bool green = config.getColourScheme() == eColourScheme::EngineeringGreen;

    eCurvePalette palette;
    palette.background = config.getBackgroundColour();
    // Goes the opposite way to `strengthened`, which adds to the contrast of the grid and frame
    // derived from it.
    palette.plotFill = blendColour(palette.background, dark ? kBlack : kWhite, dark ? 0.12F : 0.22F);
    palette.grid = strengthened(palette.plotFill, 0.12F, 0.11F);
    palette.frame = strengthened(palette.plotFill, 0.24F, 0.22F);
    palette.hoverRing = strengthened(palette.plotFill, 0.82F, 0.78F);
    // A read-only curve is grey whatever curve colour or scheme is set.
    if (readOnly) {
        palette.text = grey(dark ? 155 : 145);
        palette.curve = palette.pointOutline = grey(dark ? 135 : 145);
        palette.area = grey(224);
    } else {
        palette.text = grey(dark ? 226 : 38);
        palette.curve = readableCurveColour(green ? kEngineeringGreen : chosen, dark);
        palette.pointOutline = strengthened(palette.curve, 0.12F, 0.1F);
        palette.area = chosen;
    }
    // From here on the colours build on the text and curve set in either branch above.
    palette.axisText = blendColour(palette.text, palette.plotFill, dark ? 0.25F : 0.22F);
    palette.selected = strengthened(palette.curve, 0.35F, 0.6F);
    palette.selectedOutline = strengthened(palette.selected, 0.45F, 0.3F);
    palette.hoverFill = strengthened(palette.curve, 0.58F, 0.72F);
    return palette;
}
