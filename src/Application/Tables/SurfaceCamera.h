#pragma once

#include "Application/Settings/KeyMap.h"

/// The direction from which the surface is seen, in degrees.
struct eSurfaceCamera {
    void turn(int yawBy, int pitchBy);
    /// Alt with an arrow turns, Alt+Home looks from the front and Alt+End from behind. False for any other key.
    bool handleKey(eKeyStroke key);
    /// The arrow key that moves the grid's cursor in the direction in which this one points on the screen. Any other
    /// key stays as it is.
    int turnedArrow(int keyCode) const;

    bool operator==(const eSurfaceCamera&) const = default;

    int pitch = 31;
    int yaw = -182;
};
