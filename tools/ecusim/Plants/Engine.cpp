/*
 * Models the throttle, speed and manifold pressure of an engine out of gear. Each frame the pedal
 * moves the throttle, the throttle sets the speed to aim for, and the speed and throttle together
 * set the pressure; the state channels are derived last. The runtime advances at the end, so the
 * pedal pattern and the idle's wobble use the previous frame's time. The coolant temperature is
 * also the previous frame's, because the fluids step later.
 */
#include "ecusim/Plants/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float kAtmosphere = 101;
constexpr float kIdlePressure = 34;
constexpr float kStallRpm = 50;
constexpr float kWarmCoolant = 70;
constexpr float kClosedThrottle = 1;

// Keys of the channels' value lists.
constexpr float kStopped = 0;
constexpr float kWarmingUp = 3;
constexpr float kRunning = 4;
constexpr float kFullySynchronised = 3;
constexpr float kIdleActive = 4;
constexpr float kSensorGood = 1;

/// Idle, then a squeeze of the pedal that is a different one each time.
float blippedPedal(float time)
{
    constexpr float kPeriod = 14;
    constexpr float kIdleTime = 8;
    constexpr std::array kDepths{25.0F, 60.0F, 12.0F, 100.0F, 40.0F};
    // The phase stays 0 for the first 8 s, then runs to 1 in the remaining 6. At 11 s it is 0.5,
    // the peak of the 25 % squeeze; at 25 s the second depth peaks at 60 %. Squaring the sine
    // makes the pedal start and stop gently.
    const float phase = std::max(std::fmod(time, kPeriod) - kIdleTime, 0.0F) / (kPeriod - kIdleTime);
    const float squeeze = std::sin(std::numbers::pi_v<float> * phase);
    return kDepths[static_cast<std::size_t>(time / kPeriod) % kDepths.size()] * squeeze * squeeze;
}
} // namespace

void eEnginePlant::step(const ePlantContext& context)
{
    moveThrottle(context);
    turn(context);
    reportState(context);
}

void eEnginePlant::moveThrottle(const ePlantContext& context)
{
    eSignals& signals = context.signals;
    // The pattern takes the place of the driver's own pedal, and a pull overrides both.
    const float pedal = context.driver.blipsThrottle ? blippedPedal(m_runtime) : context.driver.pedal;
    signals.set(channels::PPS, context.driver.makesPull ? 100 : pedal);
    const float before = signals.get(channels::TPS);
    signals.set(channels::TPS, approach(before, signals.get(channels::PPS), 0.08F));
    signals.set(channels::TPSRate, (signals.get(channels::TPS) - before) / kFrameTime);
    // The voltage runs from 0.5 V closed to 4.5 V open, so half throttle gives 2.5 V.
    signals.set(channels::tpsVoltage, std::lerp(0.5F, 4.5F, signals.get(channels::TPS) / 100));
    signals.set(channels::tpsStatusMain, kSensorGood);
}

void eEnginePlant::turn(const ePlantContext& context)
{
    eSignals& signals = context.signals;
    const float opening = std::clamp(signals.get(channels::TPS) / 100, 0.0F, 1.0F);
    // Read from the working memory each frame, so a changed limit acts at once.
    const float limit = context.memory.getVariableFloat(vars::rpmLimit);
    signals.set(channels::revLimiterTarget, limit);
    signals.set(channels::idleTarget, lookUp(context.memory, tables::idleRPM, signals.get(channels::CLT)));

    const float hunting = 12 * std::sin(1.7F * m_runtime) + 5 * std::sin(7.3F * m_runtime);
    // With an idle target of 900 and half throttle, the engine aims for about 900 + 0.574 * 7100 =
    // 4980 rpm, give or take the wobble.
    const float freeRpm = std::lerp(signals.get(channels::idleTarget) + hunting, 8000.0F, std::pow(opening, 0.8F));
    const float rpm = signals.get(channels::RPM);
    // Speed builds faster than it falls. When switched off, the lag alone would only creep towards
    // zero, so below the stall speed it is set to 0, which `reportState` needs to see the engine
    // as stopped.
    if (context.driver.runsEngine)
        signals.set(channels::RPM, std::min(approach(rpm, freeRpm, freeRpm > rpm ? 0.5F : 0.9F), limit));
    else
        signals.set(channels::RPM, rpm < kStallRpm ? 0 : approach(rpm, 0, 0.2F));

    // The faster the engine turns, the more it pumps the manifold empty behind the same throttle.
    const float supply = kIdlePressure / kAtmosphere + 6 * opening;
    // The floor avoids dividing by zero at rest, where the clamp then gives atmospheric pressure.
    // With the throttle closed, 1000 rpm gives 34 kPa; 4000 rpm would give 17 and is held at 18.
    const float demand = std::sqrt(std::max(signals.get(channels::RPM), kStallRpm) / 1000);
    const float pressure = std::clamp(kAtmosphere * supply / demand, 18.0F, kAtmosphere);
    signals.set(channels::MAP, approach(signals.get(channels::MAP), pressure, 0.1F));
    signals.set(channels::Baro, kAtmosphere);
}

void eEnginePlant::reportState(const ePlantContext& context)
{
    eSignals& signals = context.signals;
    const bool isTurning = signals.get(channels::RPM) > 0;
    const bool isIdling = isTurning && signals.get(channels::TPS) < kClosedThrottle;
    const float runningState = signals.get(channels::CLT) < kWarmCoolant ? kWarmingUp : kRunning;
    // Starts again from 0 after a stop, which also restarts the pedal pattern in its idle part.
    m_runtime = isTurning ? m_runtime + kFrameTime : 0;

    signals.set(channels::engineRuntime, m_runtime);
    signals.set(channels::engineState, isTurning ? runningState : kStopped);
    signals.set(channels::triggerSync, isTurning ? kFullySynchronised : 0);
    signals.set(channels::idleState, isIdling ? kIdleActive : 0);
    // Positive when the engine turns too slowly.
    signals.set(channels::idleRPMError, isIdling ? signals.get(channels::idleTarget) - signals.get(channels::RPM) : 0);
    signals.set(channels::fuelPump, isTurning ? 1 : 0);
    signals.set(channels::Batt, isTurning ? 13.9F + 0.05F * std::sin(3 * m_runtime) : 12.5F);
}
