#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Logging/LogRecorder.h"
#include "UI/LogGraph/LogFileCommands.h"
#include "support/Memory.h"
#include "support/SampleDrive.h"
#include "support/TempHome.h"
#include "support/gui/Painting.h"
#include "support/gui/PauseMeter.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <optional>
#include <utility>

namespace {

constexpr int kTenHours = 36'000 * eLogFrame::kPerSecond;
constexpr double kLongestPause = 0.1;

/// Writes a ten-hour log, and empties the store, as a fresh program has it.
std::optional<wxString> writeTenHours(benchmark::State& state)
{
    if (const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true); !loaded) {
        state.SkipWithError(loaded.reason().utf8_str());
        return std::nullopt;
    }
    recordSampleDrive(kTenHours);
    const wxString path = wxGetHomeDir() + "/ten hours.qyxglog3";
    if (const eStatus saved = saveLogFile(path, g_frameStore); !saved) {
        state.SkipWithError(saved.reason().utf8_str());
        return std::nullopt;
    }
    g_frameStore.clear();
    return path;
}

/// Opens the log as the toolbar's "Open log" does, while the window runs.
void openTenHours(benchmark::State& state)
{
    const eTempHome home;
    const std::optional<wxString> path = writeTenHours(state);
    if (!path)
        return;
    const eBenchFrame frame({400, 300});
    const auto open = [&] { return openLogFile(*path, false) && g_frameStore.size() == kTenHours; };
    if (const std::optional<double> longest = longestPauseOf(state, open))
        setCost(state, *longest);
    g_frameStore.clear();
}

/// Appends it to a log of a few seconds that ends inside a block, as "Append log" does. `liveFrames` come while the
/// file is read, so that the file's frames no longer line up with the log's.
void appendTenHours(benchmark::State& state, int liveFrames)
{
    const eTempHome home;
    const std::optional<wxString> path = writeTenHours(state);
    if (!path)
        return;
    const eBenchFrame frame({400, 300});
    constexpr int kLead = 100;
    const auto append = [&] {
        for (int live = 0; live < liveFrames; ++live)
            wxTheApp->CallAfter([] { g_frameStore.append(g_frameStore.newest()); });
        return openLogFile(*path, true) && std::cmp_equal(g_frameStore.size(), kLead + liveFrames + kTenHours);
    };
    if (const std::optional<double> longest = longestPauseOf(state, append, [] { recordSampleDrive(kLead); }))
        setCost(state, *longest);
    g_frameStore.clear();
}

/// What stays resident, beyond a fresh program's, after opening, appending and clearing as a tuner would, ending with
/// the ten hours held once.
void heldLogMemory(benchmark::State& state)
{
    const eTempHome home;
    const std::optional<wxString> path = writeTenHours(state);
    if (!path)
        return;
    // As big as a tuner's: the toolkit's picture of it then moves the allocator's threshold for mapping blocks.
    const eBenchFrame frame({1600, 1000});
    const double before = residentBytes();
    for ([[maybe_unused]] auto iteration : state) {
        for (const char step : std::string_view("oooacoao")) {
            if (step == 'c')
                g_logRecorder.clear();
            else if (!openLogFile(*path, step == 'a'))
                state.SkipWithError("not read");
        }
        setCost(state, residentBytes() - before);
    }
    g_frameStore.clear();
}

const eRatioBenchmark kOpen("open_ten_hour_log_longest_pause", 1, openTenHours, fixedCost(kLongestPause));
const eRatioBenchmark kAppend(
    "append_ten_hour_log_longest_pause", 1, [](benchmark::State& state) { appendTenHours(state, 0); },
    fixedCost(kLongestPause));
const eRatioBenchmark kAppendLive(
    "append_ten_hour_log_while_recording_longest_pause", 1, [](benchmark::State& state) { appendTenHours(state, 1); },
    fixedCost(kLongestPause));
const eRatioBenchmark kHeldMemory("log-memory-held", 1.3, heldLogMemory,
                                  fixedCost(kTenHours* static_cast<double>(sizeof(eLogFrame))));

} // namespace
