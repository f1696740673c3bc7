#include "UI/LogGraph/GraphPalette.h"

#include "Application/Settings/AppConfig.h"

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
    .callout = kBlack,
    .cursor = 0x000080,
    .traces = {0xF00000, 0x0000F0, 0x00A000, 0x980098, 0x986120, 0x204080, 0x000000, 0x009698, 0xF08000, 0xFF20E0,
               0x00AAFF, 0xAAAA00, 0x408000, 0x8080F0, 0xF080F0, 0xF08080},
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
    .callout = 0xE0E0E0,
    .cursor = 0x4040FF,
    .traces = {0xFF2020, 0x7060FF, 0x20FF20, 0xFF00FF, 0xFF8140, 0x6080C0, 0x0080FF, 0xFFFF00, 0xFF6010, 0xFF50A0,
               0x00FFFF, 0xAAAA20, 0x60B010, 0xA0A0F0, 0xF080F0, 0xF08080},
};

} // namespace

const eGraphPalette& graphPalette()
{
    return g_darkMode ? kDark : kLight;
}

ePixel textOnTrace(int slot)
{
    const bool isBright = g_darkMode && (slot == 2 || slot == 7 || slot == 10);
    return isBright ? kBlack : kWhite;
}

ePixel labelBackground()
{
    return g_darkMode ? g_appConfig.getBackgroundColour().rgb() : kWhite;
}
