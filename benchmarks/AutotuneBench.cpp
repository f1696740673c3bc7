/*
 * Times a whole autotune pass over one synthetic hour of log against the bare reading of fifteen
 * channels from each of its frames. Both sides build the same log before their timed loop starts,
 * so neither pays for making it.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Tables/Autotune.h"
#include "support/Ratio.h"

namespace {

/// An hour all over the table, of which every frame is fit for tuning.
eFrameStore steadyHour()
{
    if (!loadProjectDefinition(newestShippedVersion(), true))
        std::abort();
    eFrameStore log;
    // The strides differ so that the channels do not move in step: i = 1000 gives RPM 800 + 7000 %
    // 6500 = 1300 and MAP 25 + 90 = 115. RPM stays within 800 to 7299, MAP within 25 to 214.
    for (int i = 0; i < 3600 * eLogFrame::kPerSecond; ++i) {
        eLogFrame frame;
        g_logMap.findEntry(channels::RPM)->setValue(frame, 800 + i * 7 % 6500);
        g_logMap.findEntry(channels::MAP)->setValue(frame, 25 + i / 11 % 190);
        g_logMap.findEntry(channels::VE)->setValue(frame, 500 + i / 13 % 500);
        g_logMap.findEntry(channels::wboLambda)->setValue(frame, 900 + i * 31 % 199);
        g_logMap.findEntry(channels::lambdaTarget)->setFloatValue(frame, 1);
        log.append(frame);
    }
    return log;
}

void tune(benchmark::State& state)
{
    // Log, map and tuner serve all iterations, so a later pass starts from what the earlier ones
    // left in them.
    eFrameStore log = steadyHour();
    eAutotune autotune;
    for (auto _ : state) {
        if (!autotune.run(g_memoryMap, log, g_logMap))
            std::abort();
    }
}

void decode(benchmark::State& state)
{
    using namespace channels;
    const eFrameStore log = steadyHour();
    // The names are looked up once, ahead of the loop, to keep the search out of the floor.
    std::vector<const eLogMapEntry*> inputs;
    for (const std::string_view name :
         {RPM, MAP, TPS, wboLambda, lambdaTarget, VE, accEnrich, fuelCut, TPSRate, shorTermTrim, wboVS, wboRI,
          overrunFuelCorrection, fcProbability, sparkCutPercent})
        inputs.push_back(g_logMap.findEntry(name));
    for (auto _ : state) {
        for (std::size_t i = 0; i < log.size(); ++i) {
            for (const eLogMapEntry* input : inputs)
                benchmark::DoNotOptimize(input->getFloatValue(log[i]));
        }
    }
}

const eRatioBenchmark kHour("autotune-hour", 5, tune, decode);

} // namespace
