/*
 * Keeps two constant colour tables and hands out one of them by reference. Neither table names the
 * last four members of `eScopePalette`, so those take the defaults from the struct and look the
 * same in both.
 */
#include "Application/Scope/ScopePalette.h"

namespace {

constexpr eScopePalette kDark{
    .background = {1, 1, 1},
    .selection = {38, 38, 38},
    .text = {255, 255, 255},
    .minorGrid = {80, 80, 80},
    .majorGrid = {64, 64, 64},
    .separator = {{{96, 96, 96}, {96, 96, 96}}},
    .axis = {64, 64, 64},
    .axisLine = {96, 96, 96},
    .primary = {255, 32, 32},
    .auxMark = {128, 64, 64},
    .cams = {{{64, 64, 255}, {64, 255, 64}}},
    .ignition = {{22, 22, 22}, {255, 32, 144}, {255, 0, 144}},
    .injection = {{22, 22, 22}, {255, 32, 255}, {238, 0, 255}},
    .behindPrimaryLabel = {1, 1, 1},
    .behindLabel = {5, 5, 5},
    .behindCamNote = {5, 5, 5},
    .behindReadouts = {16, 16, 16},
};

// Designated initialisers must follow the order in which the struct declares its members, so
// moving a member there means moving it in both tables.
constexpr eScopePalette kLight{
    .background = {255, 254, 244},
    .selection = {224, 240, 240},
    .text = {0, 0, 0},
    .minorGrid = {216, 216, 216},
    .majorGrid = {176, 176, 176},
    .separator = {{{176, 176, 192}, {153, 153, 153}}},
    .axis = {176, 176, 192},
    .axisLine = {96, 96, 160},
    .primary = {240, 0, 0},
    .auxMark = {160, 160, 204},
    .cams = {{{0, 0, 240}, {0, 160, 0}}},
    .ignition = {{240, 240, 240}, {32, 32, 255}, {0, 0, 144}},
    .injection = {{240, 232, 240}, {255, 0, 255}, {144, 0, 144}},
    .behindPrimaryLabel = {255, 255, 255},
    .behindLabel = {255, 255, 255},
    .behindCamNote = {221, 221, 255},
    .behindReadouts = {255, 255, 255},
};

} // namespace

const eScopePalette& scopePalette(bool dark)
{
    // Both tables have static storage, so a caller such as `eScopeSketch` may keep the reference.
    return dark ? kDark : kLight;
}
