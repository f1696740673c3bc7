/*
 * Works out the fuel, the spark and the lambda reading for each frame. The ECU's tables are read
 * first at the present pressure and speed, since both the injection and the exhaust need the
 * results. The exhaust then compares the table's VE with what the engine really draws, and the
 * answer reaches the sensor late, through a queue of past frames and a lag.
 */
#include "ecusim/Plants/Combustion.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kStoichiometricAfr = 14.7F;
constexpr float kRichestReading = 0.5F;
constexpr float kLeanestReading = 2;
constexpr float kSensorReady = 2;
constexpr float kHealthySensorVs = 2.77F;
constexpr float kHealthySensorRi = 0.75F;

/// Grams in a litre, for each kPa.
constexpr float kAirDensity = 0.0117F;
/// Grams in a cubic centimetre.
constexpr float kFuelDensity = 0.74F;
// Milliseconds added to each pulse on top of the time that the fuel itself takes.
constexpr float kInjectorDeadTime = 0.9F;

/// The exhaust leaves the cylinder some revolutions after its fuel went in, then travels to the sensor, whose cell
/// follows it with a lag of its own.
constexpr float kRevolutionsToExhaust = 3;
constexpr float kTravelTime = 0.05F;
constexpr float kSensorLag = 0.12F;
// Keeps the delay finite for a standing engine: at most 0.6 s for the revolutions plus the travel
// time.
constexpr float kSlowestRpm = 300;
constexpr std::size_t kLongestDelayFrames = 32;

/// Frames, with a fraction.
float exhaustDelay(float rpm)
{
    // At 3000 rpm three revolutions take 0.06 s, so the delay is 0.11 s, here converted to frames.
    return (kRevolutionsToExhaust * 60 / std::max(rpm, kSlowestRpm) + kTravelTime) / kFrameTime;
}
} // namespace

void eCombustionPlant::step(const ePlantContext& context)
{
    eSignals& signals = context.signals;
    const auto atOperatingPoint = [&](std::string_view table) {
        return lookUp(context.memory, table, signals.get(channels::MAP), signals.get(channels::RPM));
    };
    signals.set(channels::VE, atOperatingPoint(tables::veTable));
    signals.set(channels::lambdaTarget, atOperatingPoint(tables::lambdaTable));
    signals.set(channels::afrTarget, signals.get(channels::lambdaTarget) * kStoichiometricAfr);
    signals.set(channels::ignFromTable, atOperatingPoint(tables::ignTable));
    signals.set(channels::IgnAngle, signals.get(channels::ignFromTable));
    inject(context);
    measureExhaust(context);
}

void eCombustionPlant::inject(const ePlantContext& context)
{
    eSignals& signals = context.signals;
    // Settings below 1 count as 1, which keeps the divisors below from being zero.
    const auto setting = [&](std::string_view name) { return std::max(context.memory.getVariableFloat(name), 1.0F); };

    // A four-stroke cycle takes two revolutions, so 3000 rpm makes 25 cycles a second.
    const float cyclesPerSecond = signals.get(channels::RPM) / 120;
    // Two litres at 80 % VE and 100 kPa draw 2 * 0.8 * 100 * 0.0117 = 1.87 g.
    const float airPerCycle = setting(vars::engineDisplacement) / 1000 * signals.get(channels::VE) / 100 *
                              signals.get(channels::MAP) * kAirDensity;
    const float fuelPerCylinder =
        airPerCycle / setting(vars::numCylinders) / std::max(signals.get(channels::afrTarget), 1.0F);
    const float fuelPerMs = setting(vars::injectorsSize) * kFuelDensity / 60000;
    // For that air, four cylinders, an AFR of 14.7 and 440 cc/min injectors, this is 5.87 + 0.9 =
    // 6.77 ms.
    const float pulseWidth = cyclesPerSecond > 0 ? fuelPerCylinder / fuelPerMs + kInjectorDeadTime : 0;

    signals.set(channels::airFlow, airPerCycle * cyclesPerSecond);
    signals.set(channels::pulseWidth, pulseWidth);
    // Milliseconds times cycles per second, over 10, is a percentage: 6.77 ms at 25 cycles gives
    // 16.9 %.
    signals.set(channels::injDC, std::min(pulseWidth * cyclesPerSecond / 10, 100.0F));
}

void eCombustionPlant::measureExhaust(const ePlantContext& context)
{
    eSignals& signals = context.signals;
    const float pressure = signals.get(channels::MAP);
    const float rpm = signals.get(channels::RPM);
    const float drawn = trueVe ? trueVe(pressure, rpm) : lookUp(context.defaults, tables::veTable, pressure, rpm);
    const float fuelled = signals.get(channels::VE);
    // If the table says 80 where the engine draws 72, a target of 1.0 comes out as 0.9, which is
    // rich. Without rotation or fuel the sensor sees plain air.
    const float lambda =
        rpm > 0 && fuelled > 0 ? signals.get(channels::lambdaTarget) * drawn / fuelled : kLeanestReading;

    m_exhaust.push_back(lambda);
    if (m_exhaust.size() > kLongestDelayFrames)
        m_exhaust.pop_front();
    // The push above guarantees at least one entry, so the subtraction cannot wrap. A delay longer
    // than the history uses the oldest entry.
    const float delay = std::min(exhaustDelay(rpm), static_cast<float>(m_exhaust.size() - 1));
    // With ten entries and a delay of 2.25 frames, this is index 7, blended a quarter of the way
    // towards index 6.
    const auto newer = m_exhaust.size() - 1 - static_cast<std::size_t>(delay);
    const float atSensor =
        newer == 0 ? m_exhaust.front() : std::lerp(m_exhaust[newer], m_exhaust[newer - 1], delay - std::floor(delay));
    const float reading = approach(signals.get(channels::wboLambda), atSensor, kSensorLag);
    signals.set(channels::wboLambda, std::clamp(reading, kRichestReading, kLeanestReading));
    signals.set(channels::wboAFR, signals.get(channels::wboLambda) * kStoichiometricAfr);
    signals.set(channels::wboState, kSensorReady);
    signals.set(channels::wboVS, kHealthySensorVs);
    signals.set(channels::wboRI, kHealthySensorRi);
}
