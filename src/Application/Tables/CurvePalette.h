#pragma once

#include "Common/Colour.h"

class eAppConfig;

/// The colours of a curve. All derive from the user's curve colour and the window's background.
struct eCurvePalette {
    static eCurvePalette of(const eAppConfig& config, bool readOnly);

    bool operator==(const eCurvePalette&) const = default;

    eColour background;
    eColour plotFill;
    eColour grid;
    eColour frame;
    eColour text;
    eColour axisText;
    eColour curve;
    /// Under the curve.
    eColour area;
    eColour pointOutline;
    eColour selected;
    eColour selectedOutline;
    eColour hoverFill;
    eColour hoverRing;
};
