/*
 * Works out engine power and torque from how fast a vehicle gains speed in a logged pull.
 * computeCurves smooths engine speed and road speed, turns the usable samples into force and
 * power, sorts the results into bins by engine speed, reduces the bins to two smooth curves and
 * writes those back into its own copy of the samples. sampleAtRpm and peakOf read that copy, so
 * they answer for the run last given to computeCurves.
 */
#include "Application/Plots/DynoCalc.h"

#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Plots/CurveMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr float kGravity = 9.80665F;
constexpr float kRollingResistance = 0.012F;
constexpr float kAirDensity = 1.225F;
constexpr float kLeastSpeed = 1.5F;
// Floor of the divisor in enginePower: an efficiency of 0 counts as 0.05, so the result is at most
// 20 times the power at the wheels.
constexpr float kLeastEfficiency = 0.05F;
constexpr float kSamplePeriod = 1.0F / eLogFrame::kPerSecond;
/// 0.44 s.
constexpr int kSmoothingWindow = 11;

constexpr std::size_t kBinCount = 171;
constexpr float kFirstBinRpm = 1000;
constexpr float kBinWidth = 100;
constexpr std::size_t kLeastSamplesInBin = 5;
constexpr float kPercentile = 0.95F;
constexpr int kCurveWindow = 5;

/// The values of one quantity, sorted by the engine speed at which they were found.
using eBins = std::array<std::vector<float>, kBinCount>;

float binPosition(float rpm)
{
    return (rpm - kFirstBinRpm) / kBinWidth;
}

std::vector<float> seriesOf(std::span<const eDynoSample> run, float eDynoSample::*field)
{
    std::vector<float> series;
    for (const eDynoSample& sample : run)
        series.push_back(sample.*field);
    return series;
}

std::vector<float> smoothEngineSpeed(const std::vector<float>& rpm)
{
    const auto weights = savitzkyGolayCoefficients(kSmoothingWindow, 3);
    return weights ? weightedAverage(rpm, *weights) : rpm;
}

// Spans two periods, or one at either end, where a neighbour is missing. Needs two speeds or more,
// as a single one would divide 0 by 0; kShortestRun sees to that.
float accelerationAt(const std::vector<float>& speed, std::size_t index)
{
    const std::size_t before = index > 0 ? index - 1 : 0;
    const std::size_t after = std::min(index + 1, speed.size() - 1);
    return (speed[after] - speed[before]) / (static_cast<float>(after - before) * kSamplePeriod);
}

/// In watts.
float enginePower(const eDynoVehicle& vehicle, float speed, float acceleration)
{
    const float drag = kAirDensity / 2 * vehicle.dragCoefficient * vehicle.frontalArea * speed * speed;
    // With 1500 kg, 20 m/s, 2 m/s², a drag coefficient of 0.3 and 2 square metres, drag is 147 N
    // and the force about 3324 N; an efficiency of 0.85 then gives about 78.2 kW. A negative
    // force, as in braking, counts as no power.
    const float force = vehicle.mass * (kGravity * kRollingResistance + acceleration) + drag;
    return std::max(force, 0.0F) * speed / std::clamp(vehicle.driveTrainEfficiency, kLeastEfficiency, 1.0F);
}

std::vector<float> curveOf(const eBins& bins)
{
    std::vector<float> curve;
    for (const std::vector<float>& bin : bins) {
        // A sparse bin is marked NaN and filled before the average runs, since one NaN makes a
        // whole sum NaN.
        curve.push_back(bin.size() >= kLeastSamplesInBin ? selectPercentile(bin, kPercentile)
                                                         : std::numeric_limits<float>::quiet_NaN());
    }
    fillNanGaps(curve);
    return movingAverage(curve, kCurveWindow);
}

float interpolateCurve(const std::vector<float>& curve, float rpm)
{
    const float position = std::clamp(binPosition(std::trunc(rpm)), 0.0F, float{kBinCount - 1});
    // Keeps below + 1 inside the curve: from 18000 rpm on, position is 170, below is 169 and the
    // share is 1, which gives the last value. 2550 rpm lies at 15.5, midway between bins 15 and
    // 16.
    const std::size_t below = std::min(static_cast<std::size_t>(position), kBinCount - 2);
    return std::lerp(curve[below], curve[below + 1], position - static_cast<float>(below));
}

eDynoSample between(const eDynoSample& from, const eDynoSample& to, float fraction)
{
    eDynoSample sample;
    for (const auto field : {&eDynoSample::rpm, &eDynoSample::map, &eDynoSample::boost, &eDynoSample::iat,
                             &eDynoSample::afr, &eDynoSample::vssSpeed, &eDynoSample::rpmSpeed, &eDynoSample::lambda})
        sample.*field = std::lerp(from.*field, to.*field, fraction);

    // Power and torque go half by a straight line and half by a cosine ease: 0.25 eases to 0.146,
    // and the mean of the two, 0.198, is used.
    const float eased = (1 - std::cos(std::numbers::pi_v<float> * fraction)) / 2;
    for (const auto field : {&eDynoSample::power, &eDynoSample::torque})
        sample.*field = std::lerp(from.*field, to.*field, (fraction + eased) / 2);
    return sample;
}

} // namespace

eDynoVehicle eDynoVehicle::of(const eMemoryMap& map)
{
    return {.mass = map.getVariableFloat(vars::dynoCarMass),
            .frontalArea = map.getVariableFloat(vars::dynoFrontalArea),
            .dragCoefficient = map.getVariableFloat(vars::dynoCoefOfDrag),
            .driveTrainEfficiency = map.getVariableFloat(vars::dynoDriveTrainEff),
            .speedAt3000 = map.getVariableFloat(vars::dynoVSSAt3000),
            .takesSpeedFromRpm = map.getVariableFloat(vars::dynoVSSType) > 0};
}

void eDynoCalc::computeCurves(std::span<const eDynoSample> run, const eDynoVehicle& vehicle)
{
    m_samples.clear();
    if (run.size() < kShortestRun)
        return;
    m_samples.assign(run.begin(), run.end());
    m_speed = vehicle.takesSpeedFromRpm ? &eDynoSample::rpmSpeed : &eDynoSample::vssSpeed;
    // The gearing may have been corrected since the run was taken.
    for (eDynoSample& sample : m_samples)
        sample.rpmSpeed = speedAtRpm(sample.rpm, vehicle.speedAt3000);

    const std::vector<float> rpm = smoothEngineSpeed(seriesOf(m_samples, &eDynoSample::rpm));
    const std::vector<float> speed = movingAverage(seriesOf(m_samples, m_speed), kSmoothingWindow);
    eBins powerBins;
    eBins torqueBins;
    for (std::size_t index = 0; index < m_samples.size(); ++index) {
        // Rounds to the nearest bin, so 1050 up to just under 1150 rpm fall into bin 1. Skipping
        // what lies outside the bins also keeps rpm well above 0 for the torque division.
        const float bin = std::floor(binPosition(rpm[index]) + 0.5F);
        if (speed[index] < kLeastSpeed || bin < 0 || bin >= kBinCount)
            continue;
        const float power = enginePower(vehicle, speed[index], accelerationAt(speed, index));
        powerBins[static_cast<std::size_t>(bin)].push_back(power / 1000);
        torqueBins[static_cast<std::size_t>(bin)].push_back(power / (2 * std::numbers::pi_v<float> * rpm[index] / 60));
    }

    const std::vector<float> power = curveOf(powerBins);
    const std::vector<float> torque = curveOf(torqueBins);
    // The curves are read at the unsmoothed rpm, so samples left out of the bins get values too.
    for (eDynoSample& sample : m_samples) {
        sample.power = interpolateCurve(power, sample.rpm);
        sample.torque = interpolateCurve(torque, sample.rpm);
    }
}

std::optional<eDynoSample> eDynoCalc::sampleAtRpm(float rpm) const
{
    if (m_samples.size() < 2)
        return std::nullopt;
    const std::size_t last = m_samples.size() - 1;
    // When the middle sample is already below rpm, only the second half is searched.
    for (std::size_t index = rpm > m_samples[last / 2].rpm ? last / 2 : 0; index < last; ++index) {
        const eDynoSample& from = m_samples[index];
        const eDynoSample& to = m_samples[index + 1];
        // Only a rising pair matches, so the divisor is above 0. Between 3000 and 3040 rpm, 3010
        // gives a fraction of 0.25.
        if (from.rpm <= rpm && rpm < to.rpm)
            return between(from, to, (rpm - from.rpm) / (to.rpm - from.rpm));
    }
    return std::nullopt;
}

eDynoPeak eDynoCalc::peakOf(float eDynoSample::*field) const
{
    eDynoPeak peak;
    for (const eDynoSample& sample : m_samples) {
        // The first of equal peaks wins, and without a value above 0 the peak stays 0 at 0 rpm.
        if (sample.*field > peak.value)
            peak = {sample.*field, sample.rpm};
    }
    return peak;
}
