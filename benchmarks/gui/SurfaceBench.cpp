/*
 * Measures the share of one processor that a 32 x 32 table and its surface take while they follow
 * an idling engine. The benchmark object registers itself during static initialisation; each run
 * then builds model, view, frame and panes in that order, lets them settle, and sends one log
 * frame a tick through the global frame store. With a floor of 1, the printed ratio is the share
 * itself.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Tables/Table3DCfg.h"
#include "UI/Tables/ChildTable3D.h"
#include "UI/Tables/Graph3D.h"
#include "UI/Tables/Table3D.h"
#include "support/TestModel.h"
#include "support/gui/Painting.h"
#include "support/gui/Waiting.h"

#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

const wxSize kWindowSize(1400, 700);
constexpr auto kTick = std::chrono::milliseconds(47);
constexpr auto kSecond = std::chrono::seconds(1);
constexpr int kSide = 32;

// Counts the processor time of all threads of this process, so drawing done on other threads is
// included and time spent waiting is not.
double processorSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// A 32 x 32 table over engine speed and load, as a tuner might define one.
void defineLargeTable(eMemoryMap& model)
{
    const std::string side = std::to_string(kSide);
    defineModel(model, R"(<symbol name="v" storage="ubyte"/>)",
                R"(<symbol name="large" width=")" + side + R"(" height=")" + side +
                    R"(" xBins="loadBins" yBins="speedBins" storage="word" max="4000" desc="Large"/>
                   <symbol name="loadBins" bins="1" width=")" +
                    side +
                    R"(" storage="word" max="400" desc="Load" logdep="MAP"/>
                   <symbol name="speedBins" bins="1" width=")" +
                    side + R"(" storage="word" max="10000" desc="Speed" logdep="RPM"/>)");
    eMemoryMapTblEntry& table = *model.findTable("large");
    for (int x = 0; x < kSide; ++x) {
        model.findTable("loadBins")->setCell(x, 0, 20 + 10 * x);
        model.findTable("speedBins")->setCell(x, 0, 500 + 250 * x);
        // The remainder roughens an otherwise even slope. The largest cell, at x = y = 31, is 1000
        // + 1240 + 930 + 9 = 3179, within the maximum of 4000.
        for (int y = 0; y < kSide; ++y)
            table.setCell(x, y, 1000 + 40 * x + 30 * y + (x * y) % 17);
    }
}

/// Processor seconds in each second of live data from an idling engine.
void idleWithSurface(benchmark::State& state)
{
    if (!loadProjectDefinition(newestShippedVersion(), true))
        return state.SkipWithError("no definitions");
    eMemoryMap model;
    defineLargeTable(model);
    eTable3DCfg view(model);
    view.setTable(*model.findTable("large"));

    eBenchFrame frame(kWindowSize);
    auto* grid = new eTable3D(&frame, view);
    eGraph3D* surface = eGraph3D::create(&frame, *grid);
    if (!surface)
        return state.SkipWithError("no OpenGL");
    auto* panes = new wxBoxSizer(wxHORIZONTAL);
    panes->Add(grid, 1, wxEXPAND);
    panes->Add(surface, 1, wxEXPAND);
    frame.SetSizer(panes);
    frame.Layout();
    // The toolkit gives the panes their sizes a little later; their first paints at those sizes are not live ticks.
    settle();
    repaintNow(*grid);
    repaintNow(*surface);

    const eLogMapEntry& speed = *g_logMap.findEntry(channels::RPM);
    const eLogMapEntry& load = *g_logMap.findEntry(channels::MAP);
    g_frameStore.clear();
    // Taken once, so that the waves run on from one iteration to the next.
    const auto first = Clock::now();
    double busy = 0;
    std::chrono::duration<double> elapsed{};
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        const double before = processorSeconds();
        // Ticks start at 0, 47, ... 987 ms, which makes 22, and the last one ends at 1034 ms. An
        // iteration is thus longer than a second, so the share is divided by the measured time.
        for (auto tick = start; tick < start + kSecond; tick += kTick) {
            // As the simulator's engine hunts at idle.
            const float seconds = std::chrono::duration<float>(tick - first).count();
            eLogFrame live{};
            // Speed stays within 833 to 867, between the bins 750 and 1000, and load within 34.5
            // to 35.5, between 30 and 40.
            speed.setFloatValue(live, 850 + 12 * std::sin(1.7F * seconds) + 5 * std::sin(7.3F * seconds));
            load.setFloatValue(live, 35 + 0.5F * std::sin(1.7F * seconds));
            g_frameStore.append(live);
            grid->followEngine();
            repaintLivePanes(*grid, surface);
            // Aims at the planned end of the tick, so a late tick is made up for by shorter rests.
            // Even with no time left, the event loop gets a millisecond.
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(tick + kTick - Clock::now());
            runFor(std::max(rest, std::chrono::milliseconds(1)));
        }
        busy += processorSeconds() - before;
        elapsed += Clock::now() - start;
    }
    setCost(state, busy / elapsed.count());
    g_frameStore.clear();
}

const eRatioBenchmark kIdle("table32_surface_live_processor_share", 0.05, idleWithSurface, fixedCost(1));

} // namespace
