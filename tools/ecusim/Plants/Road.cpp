/*
 * Accelerates the car through one gear while the driver makes a pull, and replaces the engine's
 * RPM with the speed that results. Otherwise the car stands still and the next pull starts afresh.
 */
#include "ecusim/Plants/Road.h"

#include <numbers>

namespace {
constexpr float kMass = 1300;
constexpr float kRollingForce = kMass * 9.81F * 0.012F;
constexpr float kDragPerSpeedSquared = 1.225F / 2 * 0.32F * 2.1F;
constexpr float kDriveTrainEfficiency = 0.85F;
constexpr float kSpeedPerRpm = 83.3F / 3.6F / 3000;
// Torque times angular speed equals force times road speed, so in a fixed gear their ratio is
// constant.
constexpr float kForcePerTorque = 2 * std::numbers::pi_v<float> / 60 / kSpeedPerRpm * kDriveTrainEfficiency;
} // namespace

float eRoadPlant::torqueAt(float rpm)
{
    const float offPeak = (rpm - 4200) / 2200;
    return 250 - 60 * offPeak * offPeak;
}

void eRoadPlant::step(const ePlantContext& context)
{
    if (m_rpm >= kEndRpm)
        context.driver.makesPull = false;
    if (!context.driver.makesPull) {
        m_rpm = kStartRpm;
        context.signals.set(channels::vssSpeed, 0);
        return;
    }

    const float speed = m_rpm * kSpeedPerRpm;
    // At 4200 rpm this is about 2885 - 153 - 432 = 2300 N, or 1.77 m/s².
    const float force = torqueAt(m_rpm) * kForcePerTorque - kRollingForce - kDragPerSpeedSquared * speed * speed;
    m_rpm += force / kMass * kFrameTime / kSpeedPerRpm;
    context.signals.set(channels::RPM, m_rpm);
    context.signals.set(channels::vssSpeed, m_rpm * kSpeedPerRpm * 3.6F);
}
