/*
 * Times the repaint of the table grid as the live marker and its trail move over it, against one
 * blit of the window's size. A drive is recorded into the global frame store first, and the loop
 * then only moves the current frame index through it.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/MemoryMap.h"
#include "UI/Tables/Table3D.h"
#include "support/gui/Painting.h"

#include <cmath>

namespace {

const wxSize kWindowSize(1000, 700);
constexpr int kFrames = 1000;
constexpr int kFirstFrameWithFullTrail = 250;

void recordDrive()
{
    g_frameStore.clear();
    for (int i = 0; i < kFrames; ++i) {
        const float seconds = static_cast<float>(i) / 25;
        eLogFrame frame{};
        // RPM swings between 1500 and 6500 at half the pace of MAP's 40 to 180, so the path is a
        // figure of eight that crosses many cells.
        g_logMap.findEntry(channels::RPM)->setFloatValue(frame, 4000 + 2500 * std::sin(seconds / 2));
        g_logMap.findEntry(channels::MAP)->setFloatValue(frame, 110 + 70 * std::sin(seconds));
        g_frameStore.append(frame);
    }
}

/// The marker moves through the 16 x 20 VE table, with the trail of the default settings behind it.
void moveMarker(benchmark::State& state)
{
    if (!loadProjectDefinition(newestShippedVersion(), true))
        return state.SkipWithError("no definitions");
    recordDrive();
    eTable3DCfg view;
    view.setTable(*g_memoryMap.findTable(tables::veTable));
    eBenchFrame frame(kWindowSize);
    auto* grid = new eTable3D(&frame, view);
    frame.fillWith(*grid);

    int step = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Cycles through frames 250 to 999: step 749 shows the last one and step 750 starts again
        // at 250, so there are always at least 250 frames behind the marker.
        g_logMap.currentFrameIndex = kFirstFrameWithFullTrail + step++ % (kFrames - kFirstFrameWithFullTrail);
        repaintNow(*grid);
    }
    // The index goes first, so that it never refers to a cleared frame.
    g_logMap.currentFrameIndex = -1;
    g_frameStore.clear();
}

const eRatioBenchmark kLiveMarker("grid-live-marker", 2, moveMarker, oneBlit(kWindowSize));

} // namespace
