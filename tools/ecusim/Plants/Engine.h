#pragma once

#include "ecusim/Plant.h"

/// An engine in neutral: it idles at the ECU's target and revs with the pedal, up to the ECU's limit.
class eEnginePlant : public ePlant {
public:
    void step(const ePlantContext& context) override;

private:
    void moveThrottle(const ePlantContext& context);
    void turn(const ePlantContext& context);
    void reportState(const ePlantContext& context);

    float m_runtime = 0;
};
