#pragma once

#include "ecusim/Plant.h"

#include <deque>
#include <functional>

/// Fuel and spark from the ECU's tables, and the lambda that results: on target where the VE table tells the truth,
/// rich where it claims more air than the engine draws.
class eCombustionPlant : public ePlant {
public:
    void step(const ePlantContext& context) override;

    /// What the engine really draws, in percent. Unless set, the factory's VE table is the truth.
    std::function<float(float manifoldPressure, float rpm)> trueVe;

private:
    static void inject(const ePlantContext& context);
    void measureExhaust(const ePlantContext& context);

    /// The lambda of each frame's cycles on their way to the sensor, the newest last.
    std::deque<float> m_exhaust;
};
