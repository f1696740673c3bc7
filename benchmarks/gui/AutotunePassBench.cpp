/*
 * Measures the longest time for which an autotune pass over ten hours of log holds up the running
 * window, rather than how long the pass takes. The log is recorded into the global frame store
 * beforehand, which is where the pass, called without arguments, finds it. The limit is a fixed
 * tenth of a second.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Tables/Autotune.h"
#include "UI/Tables/AutotuneFeature.h"
#include "support/TempHome.h"
#include "support/gui/Painting.h"
#include "support/gui/PauseMeter.h"

#include <optional>

namespace {

constexpr int kTenHours = 36'000 * eLogFrame::kPerSecond;
constexpr double kLongestPause = 0.1;

/// Ten hours all over the table, nearly every frame fit for tuning, with a throttle stab every minute.
void recordTenSteadyHours()
{
    g_frameStore.clear();
    g_frameStore.firmwareVersion = g_logMap.firmwareVersion;
    // The entries are looked up once, outside a loop that runs for every frame of ten hours.
    const eLogMapEntry& rpm = *g_logMap.findEntry(channels::RPM);
    const eLogMapEntry& map = *g_logMap.findEntry(channels::MAP);
    const eLogMapEntry& ve = *g_logMap.findEntry(channels::VE);
    const eLogMapEntry& lambda = *g_logMap.findEntry(channels::wboLambda);
    const eLogMapEntry& target = *g_logMap.findEntry(channels::lambdaTarget);
    const eLogMapEntry& throttleRate = *g_logMap.findEntry(channels::TPSRate);
    for (int i = 0; i < kTenHours; ++i) {
        eLogFrame frame;
        // The low byte of the index, which counts from 0 to 255 and starts over.
        frame.payload[0] = static_cast<std::uint8_t>(i);
        rpm.setValue(frame, 800 + i * 7 % 6500);
        map.setValue(frame, 25 + i / 11 % 190);
        ve.setValue(frame, 500 + i / 13 % 500);
        lambda.setValue(frame, 900 + i * 31 % 199);
        target.setFloatValue(frame, 1);
        // True for the first frame of each minute, frame 0 included, which makes 600 stabs in ten
        // hours.
        throttleRate.setFloatValue(frame, i % (60 * eLogFrame::kPerSecond) == 0 ? 80 : 0);
        g_frameStore.append(frame);
    }
}

/// Tunes from the log as OK in the autotune settings does, while the window runs.
void tuneTenHours(benchmark::State& state)
{
    const eTempHome home;
    if (const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true); !loaded)
        return state.SkipWithError(loaded.reason().utf8_str());
    // The definitions have to be loaded by now, as the recording writes through the channels of
    // g_logMap.
    recordTenSteadyHours();
    const eBenchFrame frame({400, 300});

    // Without a result no cost is set.
    if (const std::optional<double> longest = longestPauseOf(state, [&] { return runAutotunePass(); }))
        setCost(state, *longest);
}

const eRatioBenchmark kTune("autotune_ten_hour_log_longest_pause", 1, tuneTenHours, fixedCost(kLongestPause));

} // namespace
