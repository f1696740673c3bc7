#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogLoading.h"
#include "UI/LogGraph/LogFileCommands.h"
#include "support/SampleDrive.h"
#include "support/TempHome.h"
#include "support/gui/Painting.h"
#include "support/gui/PauseMeter.h"
#include "support/gui/Waiting.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kTenHours = 36'000 * eLogFrame::kPerSecond;
constexpr double kLongestPause = 0.1;

/// Saves the log as the menu's "Save log" does, while the window runs.
void saveTenHours(benchmark::State& state)
{
    const eTempHome home;
    if (const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true); !loaded)
        return state.SkipWithError(loaded.reason().utf8_str());
    recordSampleDrive(kTenHours);
    const wxString path = wxGetHomeDir() + "/ten hours.qyxglog3";
    const eBenchFrame frame({400, 300});

    double longest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ePauseMeter meter;
        runFor(std::chrono::milliseconds(5));
        bool isSaved = false;
        wxTheApp->CallAfter([&] {
            if (!saveLogTo(path))
                state.SkipWithError("not saved");
            isSaved = true;
        });
        if (!waitUntil([&] { return isSaved; }, std::chrono::minutes(2)))
            return state.SkipWithError("not saved in time");
        runFor(std::chrono::milliseconds(5));
        longest = std::max(longest, meter.longest);
    }
    setCost(state, longest);
}

const eRatioBenchmark kSave("save_ten_hour_log_longest_pause", 1, saveTenHours, fixedCost(kLongestPause));

} // namespace
