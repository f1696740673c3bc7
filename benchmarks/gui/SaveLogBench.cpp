/*
 * Measures how long the running window is held up at worst while ten hours of log are saved, or
 * exported as csv. Both benchmarks load the definitions, record a sample drive into the global
 * frame store and then run the same command function as the user interface, with a tenth of a
 * second as the limit.
 */
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogCsv.h"
#include "Application/Logging/LogLoading.h"
#include "UI/LogGraph/LogFileCommands.h"
#include "support/SampleDrive.h"
#include "support/TempHome.h"
#include "support/gui/Painting.h"
#include "support/gui/PauseMeter.h"

#include <wx/utils.h>

#include <optional>

namespace {

constexpr int kTenHours = 36'000 * eLogFrame::kPerSecond;
constexpr double kLongestPause = 0.1;

/// Saves the log as the menu's "Save log" does, while the window runs.
void saveTenHours(benchmark::State& state)
{
    // Comes before wxGetHomeDir is asked for the path, and lives until the measurement is over.
    const eTempHome home;
    if (const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true); !loaded)
        return state.SkipWithError(loaded.reason().utf8_str());
    recordSampleDrive(kTenHours);
    const wxString path = wxGetHomeDir() + "/ten hours.qyxglog3";
    const eBenchFrame frame({400, 300});

    // The recording is done by now, so only the saving counts towards the pause.
    if (const std::optional<double> longest = longestPauseOf(state, [&] { return saveLogTo(path); }))
        setCost(state, *longest);
}

/// Exports every channel of the whole log, as "Export to csv" does from Return in the file chooser on.
void exportTenHours(benchmark::State& state)
{
    const eTempHome home;
    if (const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true); !loaded)
        return state.SkipWithError(loaded.reason().utf8_str());
    recordSampleDrive(kTenHours);
    const wxString path = wxGetHomeDir() + "/ten hours.csv";
    const eBenchFrame frame({400, 300});

    // The cost is the longest single pause, so a long export passes if it lets the window run in
    // between.
    if (const std::optional<double> longest = longestPauseOf(state, [&] { return exportLogCsvTo(path, {}); }))
        setCost(state, *longest);
}

const eRatioBenchmark kSave("save_ten_hour_log_longest_pause", 1, saveTenHours, fixedCost(kLongestPause));
const eRatioBenchmark kExport("export_ten_hour_log_csv_longest_pause", 1, exportTenHours, fixedCost(kLongestPause));

} // namespace
