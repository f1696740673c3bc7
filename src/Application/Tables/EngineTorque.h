#pragma once

class eMemoryMap;
class eMemoryMapTblEntry;

/// Brings the three variables that scale the ECU's torque figures in step with the largest cell of the engine torque
/// table. It writes the image only: call it inside the eModelEdit of any change that may have touched either.
void updateEngineTorqueScale(eMemoryMap& model);
/// The same, but only when the table that has changed is the torque table.
void updateEngineTorqueScale(eMemoryMap& model, const eMemoryMapTblEntry& changedTable);
