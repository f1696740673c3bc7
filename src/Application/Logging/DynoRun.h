#pragma once

#include <vector>

class eFrameStore;
class eLogMap;

/// One frame of a full-throttle pull, in metric units.
struct eDynoSample {
    float time = 0; ///< seconds since the start of the run
    float rpm = 0;
    float map = 0;   ///< kPa
    float boost = 0; ///< kPa
    float iat = 0;   ///< degrees Celsius
    float afr = 0;
    float power = 0;    ///< kW; left to the dyno computation
    float torque = 0;   ///< Nm; left to the dyno computation
    float vssSpeed = 0; ///< m/s, from the speed sensor
    float rpmSpeed = 0; ///< m/s, from the engine speed
    float lambda = 0;
};

/// The last run that was taken from the log.
extern std::vector<eDynoSample> g_dynoSamples;
/// The run or the vehicle data have changed; the dyno computation clears it.
extern bool g_dynoNewRun;

/// The road speed in m/s, in the gear that gives `speedAt3000` km/h at 3000 rpm.
float speedAtRpm(float rpm, float speedAt3000);

/// The distinct frames between two markers, which may come in either order. `speedAt3000` is in km/h at 3000 rpm.
std::vector<eDynoSample> sampleDynoRun(const eFrameStore& store, const eLogMap& map, int markerA, int markerB,
                                       float speedAt3000);

/// Replaces `g_dynoSamples` by that stretch of the log, and sets `g_dynoNewRun`.
void createDynoRun(int markerA, int markerB);
