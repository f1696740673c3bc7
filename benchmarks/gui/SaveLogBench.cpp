#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogLoading.h"
#include "UI/LogGraph/LogFileCommands.h"
#include "support/SampleDrive.h"
#include "support/TempHome.h"
#include "support/gui/Painting.h"
#include "support/gui/Waiting.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTenHours = 36'000 * eLogFrame::kPerSecond;
constexpr double kLongestPause = 0.1;

/// The longest time for which the event loop did not come round, as long as the object lives.
class ePauseMeter : public wxTimer {
public:
    ePauseMeter() { Start(1); }

    void Notify() override
    {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(now - m_last).count());
        m_last = now;
    }

    double longest = 0;

private:
    Clock::time_point m_last = Clock::now();
};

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
