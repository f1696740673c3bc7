#pragma once

class eMemoryMap;

/// Brings the three variables that scale the ECU's torque figures in step with the largest cell of the engine torque
/// table. It writes the image only: call it inside the eModelEdit of any change that may have touched either.
void updateEngineTorqueScale(eMemoryMap& model);
