/*
 * Turns a stretch of the log between two markers into samples in metric units and publishes it for
 * the dyno computation. Each sample is built from a stored frame and the one before it, with
 * channels looked up by name in the log map. The run and its flag are globals, and the samples are
 * replaced before the flag is raised.
 */
#include "Application/Logging/DynoRun.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/MemoryMap.h"

std::vector<eDynoSample> g_dynoSamples;
bool g_dynoNewRun = false;

namespace {

constexpr float kMetresPerSecondPerKmh = 1 / 3.6F;
constexpr float kReferenceRpm = 3000;
constexpr float kMinIat = -20;
constexpr float kMaxIat = 110;
constexpr float kMinAfr = 10;
constexpr float kMaxAfr = 19;

/// A channel that the firmware lacks reads 0.
float valueOf(const eLogMap& map, std::string_view name, const eLogFrame& frame, int sample = 0)
{
    const eLogMapEntry* channel = map.findEntry(name);
    return channel ? channel->getFloatValue(frame, sample) : 0;
}

float meanOfTwoSamples(const eLogMap& map, std::string_view name, const eLogFrame& frame)
{
    return (valueOf(map, name, frame, 0) + valueOf(map, name, frame, 1)) / 2;
}

eDynoSample sampleOf(const eLogMap& map, const eLogFrame& before, const eLogFrame& frame)
{
    // `map` averages four readings, two from each frame. The clamps also apply to a missing
    // channel's 0: `iat` stays 0 but `afr` becomes 10. Power and torque keep their default 0.
    return {
        .rpm = meanOfTwoSamples(map, channels::RPM, frame),
        .map = (meanOfTwoSamples(map, channels::MAP, before) + meanOfTwoSamples(map, channels::MAP, frame)) / 2,
        .boost = valueOf(map, channels::Boost, frame),
        .iat = std::clamp(valueOf(map, channels::IAT, frame), kMinIat, kMaxIat),
        .afr = std::clamp(valueOf(map, channels::wboAFR, frame), kMinAfr, kMaxAfr),
        .vssSpeed = valueOf(map, channels::vssSpeed, frame) * kMetresPerSecondPerKmh,
        .lambda = valueOf(map, channels::wboLambda, frame),
    };
}

} // namespace

float speedAtRpm(float rpm, float speedAt3000)
{
    // With 90 km/h at 3000 rpm, 6000 rpm gives 180 km/h, which is 50 m/s.
    return speedAt3000 / kReferenceRpm * rpm * kMetresPerSecondPerKmh;
}

std::vector<eDynoSample> sampleDynoRun(const eFrameStore& store, const eLogMap& map, int markerA, int markerB,
                                       float speedAt3000)
{
    // Negative markers count as 0, which keeps the casts to an unsigned type from wrapping.
    const auto first = static_cast<std::size_t>(std::max(std::min(markerA, markerB), 0));
    const auto end = std::min(static_cast<std::size_t>(std::max({markerA, markerB, 0})), store.size());

    std::vector<eDynoSample> run;
    int elapsedFrames = 0;
    // Starts one late because each sample needs a frame before it: markers 10 and 20 read frames
    // 11 to 19, and adjacent markers give an empty run.
    for (std::size_t index = first + 1; index < end; ++index) {
        // The cast takes the difference modulo 256, so a stamp that goes from 250 to 4 has
        // advanced by 10.
        const auto advance = static_cast<std::uint8_t>(store[index].stamp() - store[index - 1].stamp());
        if (advance == 0)
            continue;
        eDynoSample& sample = run.emplace_back(sampleOf(map, store[index - 1], store[index]));
        sample.time = static_cast<float>(elapsedFrames) / eLogFrame::kPerSecond;
        sample.rpmSpeed = speedAtRpm(sample.rpm, speedAt3000);
        elapsedFrames += advance;
    }
    return run;
}

void createDynoRun(int markerA, int markerB)
{
    g_dynoSamples =
        sampleDynoRun(g_frameStore, g_logMap, markerA, markerB, g_memoryMap.getVariableFloat(vars::dynoVSSAt3000));
    // Raised for an empty run too.
    g_dynoNewRun = true;
}
