#pragma once

#include "Application/Logging/DynoRun.h"

#include <optional>
#include <span>

class eMemoryMap;

/// The vehicle data of the project.
struct eDynoVehicle {
    float mass = 0;        ///< kg
    float frontalArea = 0; ///< square metres
    float dragCoefficient = 0;
    float driveTrainEfficiency = 0;
    float speedAt3000 = 0; ///< km/h
    bool takesSpeedFromRpm = false;

    static eDynoVehicle of(const eMemoryMap& map);
    bool operator==(const eDynoVehicle&) const = default;
};

struct eDynoPeak {
    float value = 0;
    float rpm = 0;
};

/// The power and torque of one pull, from the force that it took to accelerate the vehicle against road and air.
class eDynoCalc {
public:
    static constexpr std::size_t kShortestRun = 25;

    /// Replaces the curves. A run that is too short leaves none.
    void computeCurves(std::span<const eDynoSample> run, const eDynoVehicle& vehicle);

    /// Nothing for an engine speed that the run did not rise through.
    std::optional<eDynoSample> sampleAtRpm(float rpm) const;
    eDynoPeak maxPower() const { return peakOf(&eDynoSample::power); }
    eDynoPeak maxTorque() const { return peakOf(&eDynoSample::torque); }
    /// In m/s, from the source that the curves were computed with.
    float speedOf(const eDynoSample& sample) const { return sample.*m_speed; }

private:
    eDynoPeak peakOf(float eDynoSample::*field) const;

    std::vector<eDynoSample> m_samples;
    float eDynoSample::*m_speed = &eDynoSample::vssSpeed;
};
