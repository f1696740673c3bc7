#pragma once

class eMemoryMap;
class eNameRef;

// These write the images only: call them inside the eModelEdit of the change.

/// Recomputes what follows from a variable: a fixed tooth count, the fuel pressure curves, the launch gains' units.
void updateDependentValues(eMemoryMap& map, const eNameRef& variable);

/// Gives the launch gains the units of the value that launch control holds. It changes no image, so a refresh may
/// call it.
void updateLaunchGainUnits(eMemoryMap& map);

/// Gives "numTeeth" the count of the trigger type, if the type has one.
void setTeethOfTriggerType(eMemoryMap& map);
