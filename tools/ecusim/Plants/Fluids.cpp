/*
 * Lets the temperatures drift towards values set by the engine's speed and load, then reports them
 * with the pressures. Coolant moves first because the oil, and the exhaust of a standing engine,
 * follow it.
 */
#include "ecusim/Plants/Fluids.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kThermostat = 88;
constexpr float kOilReliefPressure = 5.5F;
constexpr float kFuelRailPressure = 3;
} // namespace

void eFluidsPlant::step(const ePlantContext& context)
{
    eSignals& signals = context.signals;
    const float rpm = signals.get(channels::RPM);
    const bool isRunning = rpm > 0;

    // Warming from 20 degrees reaches about 63 after one minute; cooling takes twenty times as
    // long.
    coolant = isRunning ? approach(coolant, kThermostat, 60) : approach(coolant, ambient, 1200);
    oil = approach(oil, coolant + rpm / 400, 90);
    // At 3000 rpm and 50 kPa the target is 300 + 150 + 100 = 550 degrees.
    exhaust = approach(exhaust, isRunning ? 300 + rpm / 20 + 2 * signals.get(channels::MAP) : coolant, 3);

    signals.set(channels::CLT, coolant);
    signals.set(channels::IAT, std::lerp(ambient, coolant, 0.2F));
    signals.set(channels::oilTemperature, oil);
    signals.set(channels::Egt1, exhaust);
    signals.set(channels::oilPressure, isRunning ? std::min(1 + rpm / 1100, kOilReliefPressure) : 0);
    signals.set(channels::fuelPressure, isRunning ? kFuelRailPressure : 0);
}
