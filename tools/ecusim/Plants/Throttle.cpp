/*
 * Moves the throttle plate once a frame, towards where the motor's duty balances the spring or
 * towards a set target, and reports the sensor's voltage. Without an override the plate rests at
 * limp and the voltage is left alone.
 */
#include "ecusim/Plants/Throttle.h"

#include <algorithm>
#include <cmath>

namespace {
// Forces are percent of the motor's duty.
constexpr float kPreload = 12;
constexpr float kSpringOverTravel = 15;
constexpr float kFriction = 3;
constexpr float kTravelPerFrame = 0.25F;

/// Where the spring balances the force.
float balance(float force, float limp)
{
    // Up to the preload the plate stays at limp. With limp 0.1, a force of 19.5 gives a share of
    // 0.5 and a position of 0.55.
    const float share = std::clamp((std::abs(force) - kPreload) / kSpringOverTravel, 0.0F, 1.0F);
    return std::lerp(limp, force > 0 ? 1.0F : 0.0F, share);
}
} // namespace

void eThrottlePlant::step(const ePlantContext& context)
{
    const eMemoryMap& memory = context.memory;
    const eThrottleBody& body = g_throttleBody;
    const bool isTuning = memory.getVariableValue(vars::dbwPIDTuning) != 0;
    context.signals.set(channels::dbwPIDTu, isTuning && !body.isStuck ? body.halfPeriod : 0);

    float goal = body.limp;
    if (memory.getVariableValue(vars::dbwOverrideDC) != 0) {
        const bool isReversed = body.isMotorInverted != (memory.getVariableValue(vars::dbwInvertMotor) != 0);
        const float force = memory.getVariableFloat(vars::dbwOverridedDC) * (isReversed ? -1.0F : 1.0F);
        // Friction leaves the plate where it is while that lies between the two balances.
        goal = std::clamp(m_position, balance(force - kFriction, body.limp), balance(force + kFriction, body.limp));
    } else if (memory.getVariableValue(vars::dbwOverrideTarget) != 0) {
        goal = memory.getVariableFloat(vars::dbwOverridedTarget) / 100;
    } else {
        m_position = goal;
        return;
    }

    if (!body.isStuck)
        m_position += std::clamp(goal - m_position, -kTravelPerFrame, kTravelPerFrame);
    context.signals.set(channels::tpsVoltage, std::lerp(body.closed, body.open, m_position) / 51);
}
