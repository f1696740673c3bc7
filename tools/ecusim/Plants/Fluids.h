#pragma once

#include "ecusim/Plant.h"

/// Temperatures and pressures: the engine warms up while it runs and cools down while it stands.
class eFluidsPlant : public ePlant {
public:
    void step(const ePlantContext& context) override;

    /// Degrees Celsius. They are the car's, so a power cycle of the ECU does not change them.
    float ambient = 20;
    float coolant = ambient;
    float oil = ambient;
    float exhaust = ambient;
};
