/*
 * Supplies the colours of the graph for light and dark mode. The palettes are constants, and the
 * mode is read at each call, so a switch shows at the next drawing. Text colours for use on top of
 * a trace are worked out once per palette and then looked up.
 */
#include "UI/LogGraph/GraphPalette.h"

#include "Application/Settings/AppConfig.h"
#include "Common/Colour.h"

namespace {

constexpr ePixel kBlack = 0x000000;
constexpr ePixel kWhite = 0xFFFFFF;

constexpr eGraphPalette kLight{
    .evenPane = 0xFFFEF4,
    .oddPane = 0xF4FEFF,
    .selection = 0xE0F0F0,
    .separator = 0x909090,
    .strongGrid = 0xA0A0A0,
    .weakGrid = 0xD2D2D2,
    .text = kBlack,
    .absentChannel = 0xC0C0C0,
    .callout = 0x707070,
    .cursor = 0x000080,
    // Each as dark as text must be on either pane.
    .traces = {0xE00000, 0x0000F0, 0x008800, 0x980098, 0x986120, 0x204080, 0x000000, 0x008080, 0xB05800, 0xD000B0,
               0x0078B8, 0x767600, 0x408000, 0x5858D8, 0xB838B8, 0xC84848},
};

constexpr eGraphPalette kDark{
    .evenPane = 0x000000,
    .oddPane = 0x101010,
    .selection = 0x262626,
    .separator = 0x808080,
    .strongGrid = 0x303030,
    .weakGrid = 0x404040,
    .text = kWhite,
    .absentChannel = 0x404040,
    .callout = 0x9A9A9A,
    .cursor = 0x4040FF,
    // Each as light as text must be on the pane and on the labels' background.
    .traces = {0xFF4040, 0x8C80FF, 0x20FF20, 0xFF00FF, 0xFF8140, 0x7090D0, 0x2090FF, 0xFFFF00, 0xFF6010, 0xFF50A0,
               0x00FFFF, 0xAAAA20, 0x60B010, 0xA0A0F0, 0xF080F0, 0xF08080},
};

} // namespace

const eGraphPalette& graphPalette()
{
    return g_darkMode ? kDark : kLight;
}

ePixel textOnTrace(int slot)
{
    // Asked for by every readout and mark at each drawing; the palettes never change.
    using eTexts = std::array<ePixel, std::tuple_size_v<decltype(eGraphPalette::traces)>>;
    const auto textsOn = [](const eGraphPalette& palette) {
        eTexts texts{};
        const eColour black = eColour::fromRgb(kBlack);
        const eColour white = eColour::fromRgb(kWhite);
        for (std::size_t index = 0; index < texts.size(); ++index) {
            const eColour trace = eColour::fromRgb(palette.traces.at(index));
            // Takes whichever of black and white stands out more from the trace, and white on a
            // tie. The black trace of the light palette, for example, gets white text.
            texts.at(index) = contrastRatio(trace, black) > contrastRatio(trace, white) ? kBlack : kWhite;
        }
        return texts;
    };
    // Both tables are filled on the first call, whatever the mode is, so a later switch costs
    // nothing.
    static const eTexts kOnLight = textsOn(kLight);
    static const eTexts kOnDark = textsOn(kDark);
    // `at` throws for a slot outside the palette, a negative one included, since the cast makes it
    // huge.
    return (g_darkMode ? kOnDark : kOnLight).at(static_cast<std::size_t>(slot));
}

ePixel labelBackground()
{
    // Read afresh each time instead of cached, because the dark background comes from the
    // settings.
    return g_darkMode ? g_appConfig.getBackgroundColour().rgb() : kWhite;
}
