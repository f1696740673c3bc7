#pragma once

#include "ecusim/Plant.h"

/// The trigger wheels, coils and injectors as the ECU's scope sees them, following its own settings. Crank wheels with
/// one gap have it; any other kind is taken for a wheel of even teeth.
class eTriggerWheelPlant : public ePlant {
public:
    void step(const ePlantContext& context) override;

private:
    void record(const ePlantContext& context, double degreesPerMs);

    /// Degrees since tooth 0, through both turns of the cycle.
    double m_angle = 0;
    /// Since the capture began.
    double m_milliseconds = 0;
    bool m_hasNumberedTooth = false;
};
