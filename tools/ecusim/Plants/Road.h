#pragma once

#include "ecusim/Plant.h"

/// The car in fourth gear on a level road, for as long as the driver makes a pull. It is the car that the dyno's
/// default parameters describe.
class eRoadPlant : public ePlant {
public:
    static constexpr float kStartRpm = 2000;
    static constexpr float kEndRpm = 6500;

    /// Newton metres at full throttle.
    static float torqueAt(float rpm);

    void step(const ePlantContext& context) override;

private:
    float m_rpm = kStartRpm;
};
