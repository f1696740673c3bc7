/*
 * Times the repaint of a table's curve while both the live marker and the mouse move, against one
 * blit of the window's size. The marker is driven through the global log map and frame store,
 * which are put back at the end.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/MemoryMap.h"
#include "UI/Tables/Graph2D.h"
#include "UI/Tables/Table3D.h"
#include "support/gui/Painting.h"

namespace {

const wxSize kWindowSize(1000, 600);

/// At every repaint the live marker has moved, and the mouse is over another point or segment.
void hoverAndMoveMarker(benchmark::State& state)
{
    if (!loadProjectDefinition(newestShippedVersion(), true))
        return state.SkipWithError("no definitions");
    eTable3DCfg view;
    view.setTable(*g_memoryMap.findTable(tables::cltTbl));
    constexpr int kFrames = 50;
    for (int i = 0; i < kFrames; ++i) {
        eLogFrame frame{};
        // The table's own x channel gets 0 to 4.9 in steps of 0.1 over the 50 frames.
        view.xChannel->setFloatValue(frame, static_cast<float>(i) / 10);
        g_frameStore.append(frame);
    }
    eBenchFrame frame(kWindowSize);
    // The curve is built on a grid, which therefore has to exist but stays hidden. Both are
    // children of the frame, which deletes them.
    auto* grid = new eTable3D(&frame, view);
    grid->Hide();
    auto* curve = new eGraph2D(&frame, *grid);
    frame.fillWith(*curve);

    int step = 0;
    for ([[maybe_unused]] auto iteration : state) {
        g_logMap.currentFrameIndex = step++ % kFrames;
        // The step has already advanced here: the first pass shows frame 0 with the mouse at 1/50
        // of the way.
        const ePoint point = curve->layout()->pointAt(static_cast<float>(step % kFrames) / kFrames);
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition({point.x, point.y});
        curve->ProcessWindowEvent(motion);
        repaintNow(*curve);
    }
    // Reset before the store is emptied, so that the index does not point at a frame that is gone.
    g_logMap.currentFrameIndex = -1;
    g_frameStore.clear();
}

const eRatioBenchmark kHover("curve-hover", 2, hoverAndMoveMarker, oneBlit(kWindowSize));

} // namespace
