#pragma once

#include "ecusim/Plant.h"

/// An electronic throttle as it was built and wired.
struct eThrottleBody {
    /// The sensor's readings at the end stops, in 51ths of a volt. Either may be the greater.
    float closed = 30;
    float open = 220;
    /// Where the spring holds it, as a share of its travel.
    float limp = 0.1F;
    bool isMotorInverted = false;
    bool isStuck = false;
    /// Half the period, in milliseconds, of the swing that the ECU's oscillation test finds.
    float halfPeriod = 50;
};

/// The one that every simulator has. Change it only while time stands still.
inline eThrottleBody g_throttleBody;

/// The throttle while the ECU's override variables drive it; otherwise it follows the pedal, in the engine's plant.
class eThrottlePlant : public ePlant {
public:
    void step(const ePlantContext& context) override;

private:
    float m_position = 0;
};
