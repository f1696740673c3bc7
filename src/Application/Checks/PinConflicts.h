#pragma once

#include <wx/string.h>

#include <optional>

class eMemoryMap;
class eMemoryMapEntry;

/// Whether a value of "idleValveType" is a stepper motor, which takes all four H-bridge outputs.
bool isStepperIdleValve(int valveType);

/// The value of "dbwMode" with which the throttle takes both outputs of the first H-bridge.
inline constexpr int kDbwModeOnHBridge = 1;

/// Lists what else uses the pin that the variable selects, by paths in `g_configTree`; nothing when the pin is its own.
std::optional<wxString> checkDuplicateAssignment(const eMemoryMap& map, const eMemoryMapEntry& variable);
