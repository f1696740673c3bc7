/*
 * Names the scope's colours by their role, so that drawing code can read one palette without
 * asking whether it is the dark or the light one.
 */
#pragma once

#include "Common/Colour.h"

#include <array>

struct eLaneColours {
    eColour stripe;
    eColour start;
    eColour end;
};

struct eScopePalette {
    eColour background;
    eColour selection;
    eColour text;
    eColour minorGrid;
    eColour majorGrid;
    std::array<eColour, 2> separator;
    eColour axis;
    eColour axisLine;
    eColour primary;
    eColour auxMark;
    std::array<eColour, 2> cams;
    eLaneColours ignition;
    eLaneColours injection;
    eColour behindPrimaryLabel;
    eColour behindLabel;
    /// Behind a cam's interval ratio or nearest tooth.
    eColour behindCamNote;
    eColour behindReadouts;
    // From here on the members have defaults, which a table overrides only by naming them.
    eColour topDeadCentre{0, 255, 64};
    eColour expectedSpark{0, 128, 32};
    eColour cursor{32, 32, 128};
    eColour startReadout{255, 0, 0};
};

const eScopePalette& scopePalette(bool dark);
