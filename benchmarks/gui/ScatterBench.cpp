#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "UI/Plots/ScatterPlot.h"
#include "support/SampleDrive.h"
#include "support/TempHome.h"
#include "support/gui/Painting.h"

namespace {

const wxSize kSize(1600, 900);

/// From the frames to the screen, as after a change of the selection.
void redrawOneHour(benchmark::State& state)
{
    const eTempHome home;
    if (const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true); !loaded)
        return state.SkipWithError(loaded.reason().utf8_str());
    recordSampleDrive(90'000);

    eBenchFrame frame(kSize);
    auto* plot = new eScatterPlot(&frame);
    frame.fillWith(*plot);
    for ([[maybe_unused]] auto iteration : state) {
        plot->setConfiguration(eScatterConfig::standard(g_logMap));
        repaintNow(*plot);
    }
}

const eRatioBenchmark kRedraw("Scatter/redraw", 5, redrawOneHour, oneBlit(kSize));

} // namespace
