#pragma once

#include "Platform/Status.h"

/// Adds the commands of the Desktops menu and those that arrange windows.
void installDesktopsFeature();

/// Loads the desktops of the current device, or else the default ones. Call it after the definitions have loaded.
/// A damaged file is reported and set aside.
void restoreDesktops();

/// Call it when an ECU has been identified. If its desktops are not those in use, they take their place.
void followDeviceWithDesktops(bool storeCurrent);

/// Saves the desktops for the current device. Call it before the windows are closed for a change of definitions.
eStatus storeDesktops();
