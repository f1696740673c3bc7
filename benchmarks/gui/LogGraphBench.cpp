#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogRecorder.h"
#include "UI/LogGraph/GraphLog.h"
#include "support/SampleDrive.h"
#include "support/TempHome.h"
#include "support/gui/Painting.h"

namespace {

const wxSize kSize(1600, 900);
constexpr int kMinute = 60 * eLogFrame::kPerSecond;
constexpr int kTenHours = 600 * kMinute;
constexpr double kLimit = 5;

/// Sixteen traces of a drive of `frames` frames at the widest zoom, filling `frame`; null when the definitions are
/// missing, which skips the benchmark.
eGraphLog* showDrive(benchmark::State& state, eBenchFrame& frame, int frames)
{
    if (const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true); !loaded) {
        state.SkipWithError(loaded.reason().utf8_str());
        return nullptr;
    }
    if (std::ssize(g_frameStore) != frames)
        recordSampleDrive(frames);
    g_logRunning = false;

    auto* graph = new eGraphLog(&frame);
    showSampleChannels(graph->page());
    graph->view.setZoomLevel(0);
    frame.fillWith(*graph);
    // As the ticks after the first paint do.
    while (graph->isEstimated())
        repaintNow(*graph);
    return graph;
}

/// Each repaint has a new picture to draw, `step` frames away from the last.
eMeasurement repaint(int frames, int step)
{
    return [=](benchmark::State& state) {
        const eTempHome home;
        eBenchFrame frame(kSize);
        eGraphLog* graph = showDrive(state, frame, frames);
        if (!graph)
            return;

        int position = frames / 2;
        for ([[maybe_unused]] auto iteration : state) {
            position = frames / 2 + (position + step) % (frames / 2);
            graph->view.scrollTo(position);
            // A short log cannot scroll, but a marker that has moved makes a new picture too.
            graph->view.markerA = graph->view.markerB = position;
            repaintNow(*graph);
        }
    };
}

/// As after an autotune run, which rewrites every frame: what the graph had derived from the log is stale, and the
/// next paint shows the whole log again.
void repaintRewritten(benchmark::State& state)
{
    const eTempHome home;
    eBenchFrame frame(kSize);
    eGraphLog* graph = showDrive(state, frame, kTenHours);
    if (!graph)
        return;
    for ([[maybe_unused]] auto iteration : state) {
        g_frameStore.modify(0) = g_frameStore[0];
        repaintNow(*graph);
    }
}

/// A live log at the first zoom, in which each repaint follows a new frame: the whole picture moves, the labels stay.
void repaintLive(benchmark::State& state)
{
    const eTempHome home;
    eBenchFrame frame(kSize);
    eGraphLog* graph = showDrive(state, frame, kMinute);
    if (!graph)
        return;
    g_logRunning = true;
    graph->view.setZoomLevel(4);
    repaintNow(*graph);
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        g_frameStore.append(g_frameStore[next++]);
        repaintNow(*graph);
    }
    g_logRunning = false;
}

const eRatioBenchmark kOneMinute("LogGraph/oneMinute", kLimit, repaint(kMinute, 1), oneBlit(kSize));
const eRatioBenchmark kScrolling("LogGraph/tenHoursScrolling", kLimit, repaint(kTenHours, 24), oneBlit(kSize));
const eRatioBenchmark kJumping("LogGraph/tenHoursJumping", kLimit, repaint(kTenHours, 70001), oneBlit(kSize));
const eRatioBenchmark kLive("LogGraph/liveFirstZoom", kLimit, repaintLive, oneBlit(kSize));
const eRatioBenchmark kRewritten("LogGraph/tenHoursFirstPaint", kLimit, repaintRewritten, oneBlit(kSize));

} // namespace
