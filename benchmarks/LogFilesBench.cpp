/*
 * Sets opening, saving, holding and exporting a log against the least that such work takes: plain
 * zlib calls, the raw size of the frames, and a printf for each value. All of them share one
 * sample hour, which is written to disk when the first of them asks for it. The saving and
 * exporting sides overwrite one output file.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/LogCsv.h"
#include "Application/Logging/LogFile.h"
#include "Application/Logging/LogLoading.h"
#include "Platform/Files.h"
#include "support/Memory.h"
#include "support/Ratio.h"
#include "support/SampleFrames.h"

#include <wx/utils.h>

#include <zlib.h>

#include <cstdio>

namespace {

constexpr int kHour = 3600 * eLogFrame::kPerSecond;
// The unpacked size of the hour, which serves as read size, compression input and memory floor
// alike.
constexpr std::size_t kHourBytes = kHour * sizeof(eLogFrame);
constexpr int kCsvFrames = 120 * eLogFrame::kPerSecond;

// The members are initialised before the constructor body runs, so the frames and the path are
// ready when the body saves them.
struct eSample {
    eSample()
    {
        if (!readLogMap(3073, map) || !saveLogFile(path, hour))
            std::abort();
    }

    eLogMap map;
    eFrameStore hour = numberedFrames(kHour);
    wxString path = wxGetHomeDir() + "/hour.qyxglog3";
    wxString output = wxGetHomeDir() + "/output";
};

const eSample& sample()
{
    // Built on first use and only once, so a run without these benchmarks writes no file.
    static const eSample instance;
    return instance;
}

void openLog(benchmark::State& state)
{
    const eSample& log = sample();
    for (auto _ : state) {
        eFrameStore store;
        loadLogFile(log.path, eLogFileKind::Log, false, log.map, store);
    }
}

void inflateFile(benchmark::State& state)
{
    const eSample& log = sample();
    for (auto _ : state) {
        // Left uninitialised, since zeroing the buffer would add to the floor a cost that
        // inflating does not have.
        const auto bytes = std::make_unique_for_overwrite<char[]>(kHourBytes);
        gzFile file = gzopen(log.path.utf8_str(), "rb");
        // zlib accepts a new buffer size only before the first read.
        gzbuffer(file, 1 << 17);
        gzread(file, bytes.get(), kHourBytes);
        gzclose(file);
    }
}

void saveLog(benchmark::State& state)
{
    const eSample& log = sample();
    for (auto _ : state) {
        if (!saveLogFile(log.output, log.hour))
            state.SkipWithError("not saved");
    }
}

void deflateFrames(benchmark::State& state)
{
    const std::vector<eLogFrame> frames = framesOf(sample().hour);
    // compressBound gives the worst case, so the output fits even if the frames do not shrink.
    std::vector<Bytef> packed(compressBound(kHourBytes));
    for (auto _ : state) {
        // compress reads the capacity from this variable and overwrites it with the packed length,
        // so it has to be set afresh on every pass.
        uLongf size = packed.size();
        compress(packed.data(), &size, reinterpret_cast<const Bytef*>(frames.data()), kHourBytes);
    }
}

void logMemory(benchmark::State& state)
{
    const eSample& log = sample();
    for (auto _ : state) {
        const double before = residentBytes();
        eFrameStore store;
        loadLogFile(log.path, eLogFileKind::Log, false, log.map, store);
        // Read while the store is still alive, so that its frames count. The cost here is bytes,
        // not time.
        setCost(state, residentBytes() - before);
    }
}

void exportCsv(benchmark::State& state)
{
    const eSample& log = sample();
    for (auto _ : state) {
        if (!exportLogCsv(log.output, log.hour, log.map, {.markerB = kCsvFrames}))
            state.SkipWithError("not exported");
    }
}

void printEveryValue(benchmark::State& state)
{
    const eSample& log = sample();
    std::vector<const eLogMapEntry*> exported;
    for (const eLogMapEntry& channel : log.map.channels) {
        if (channel.existsOnRunningModel() && !channel.name.StartsWith("placeholder"))
            exported.push_back(&channel);
    }
    for (auto _ : state) {
        std::FILE* file = std::fopen(log.output.utf8_str(), "w");
        char cell[64];
        for (int index = 0; index < kCsvFrames; ++index) {
            for (const eLogMapEntry* channel : exported) {
                const float value = channel->getDisplayValue(log.hour[index]);
                // snprintf returns the length that fwrite needs. A float has at most 39 digits
                // before the point, so with sign, point, comma and terminator up to 21 decimals
                // fit into the 64 characters.
                std::fwrite(cell, 1, std::snprintf(cell, sizeof cell, "%.*f,", channel->precision, value), file);
            }
        }
        std::fclose(file);
    }
}

const eRatioBenchmark kOpen("log-open", 1.3, openLog, inflateFile);
const eRatioBenchmark kSave("log-save", 1.2, saveLog, deflateFrames);
const eRatioBenchmark kMemory("log-memory", 1.15, logMemory, fixedCost(kHourBytes));
// A limit below one: the export has to take no more than a third of the time of the plain
// printing.
const eRatioBenchmark kCsv("log-csv-export", 1.0 / 3, exportCsv, printEveryValue);

} // namespace
