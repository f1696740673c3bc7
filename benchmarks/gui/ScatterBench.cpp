/*
 * Times a full redraw of a scatter plot with 90,000 points against one blit of the window's size.
 * The selection is held in two global log markers, which the loop shifts before every repaint.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/LogCursor.h"
#include "UI/Plots/ScatterPlot.h"
#include "support/SampleDrive.h"
#include "support/TempHome.h"
#include "support/gui/Painting.h"

namespace {

const wxSize kSize(1600, 900);

/// A plot that shows the log draws every point again, as after a change of the selection.
void redrawOneHour(benchmark::State& state)
{
    constexpr int kPoints = 90'000;
    const eTempHome home;
    if (const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true); !loaded)
        return state.SkipWithError(loaded.reason().utf8_str());
    // One frame more than the points, because the selection starts at frame 0 and frame 1 in turn.
    recordSampleDrive(kPoints + 1);

    eBenchFrame frame(kSize);
    auto* plot = new eScatterPlot(&frame);
    plot->setConfiguration(eScatterConfig::standard(g_logMap));
    frame.fillWith(*plot);
    int first = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Alternates between 1 and 0, so no repaint can reuse the picture of the last selection.
        first = 1 - first;
        g_logMarkerAFrame = first;
        g_logMarkerBFrame = first + kPoints;
        repaintNow(*plot);
    }
    g_logMarkerAFrame = g_logMarkerBFrame = 0;
}

const eRatioBenchmark kRedraw("Scatter/redraw", 5, redrawOneHour, oneBlit(kSize));

} // namespace
