/*
 * Starts the real application, fills it with gauges, two log groups and the tune display, and
 * times one timer tick with all the painting it causes. Each tick gets one new frame in the global
 * store, from which the displays take their values. The cost is judged as a share of the tick's
 * length.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Displays/TuneView.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Settings/AppConfig.h"
#include "UI/Displays/GaugeChild.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"
#include "support/Ratio.h"
#include "support/gui/AppDriver.h"
#include "support/gui/Waiting.h"

#include <gtk/gtk.h>

#include <cmath>

namespace {

constexpr double kTickSeconds = 0.047;
constexpr int kQuickTuneChannels = 12;

/// `kinds` gauges of each kind in `types`, the first twelve also in the tune display.
void openDisplays(std::initializer_list<eGaugeType> types, int kinds)
{
    const int gauges = static_cast<int>(types.size()) * kinds;
    int opened = 0;
    // `index` walks all channels while `opened` counts only those that got a gauge. With too few
    // suitable channels, at() throws.
    for (int index = 0; opened < gauges; ++index) {
        const eLogMapEntry& channel = g_logMap.channels.at(index);
        if (!channel.gauge || !channel.paramList.empty())
            continue;
        auto* gauge = dynamic_cast<eGaugeChild*>(g_windowRegistry.open(eWindowId::gauge(channel.userName, index)));
        // The kinds come in runs: with three types and `kinds` = 6, gauges 0 to 5 get the first
        // type, 6 to 11 the second and 12 to 17 the third.
        gauge->setGaugeType(std::data(types)[opened / kinds]);
        // The cells fill three columns of a grid whose rows are kMaxQuickTuneGrid apart: gauge 7
        // goes to row 2, column 1.
        if (opened < kQuickTuneChannels)
            setQuickTuneChannel(opened / 3 * eAppConfig::kMaxQuickTuneGrid + opened % 3, index);
        ++opened;
    }
    for (const eWindowId& id : {eWindowId::logGroup("Basic"), eWindowId::logGroup("Lambda"), eWindowId::tuneDisplay()})
        g_windowRegistry.open(id);
    settle();
}

/// Every channel sweeps its scale, so that no display can skip a repaint.
std::vector<eLogFrame> restlessFrames()
{
    std::vector<eLogFrame> frames(25);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Runs from 0 to 0.96, so a scale of 0 to 100 moves by 4 a frame and jumps back to 0 after
        // the 25th.
        const float fraction = static_cast<float>(i) / static_cast<float>(frames.size());
        for (const eLogMapEntry& channel : g_logMap.channels)
            channel.setFloatValue(frames[i], std::lerp(channel.gaugeMin, channel.gaugeMax, fraction));
    }
    return frames;
}

void measureTick(benchmark::State& state, std::initializer_list<eGaugeType> types, int kinds)
{
    eAppDriver app;
    g_appConfig.helpPanelShow = false;
    app.start();
    openDisplays(types, kinds);
    // Made after the start, since it needs the channels of the loaded definitions.
    const std::vector<eLogFrame> frames = restlessFrames();
    for ([[maybe_unused]] auto iteration : state) {
        // The store grows by one each time, so its size picks the next frame in turn.
        g_frameStore.append(frames[g_frameStore.size() % frames.size()]);
        g_childrenManager.onTimer();
        // Update paints at once what the tick invalidated, and the sync waits until the display
        // has handled the requests. Without them part of the work would fall outside the
        // measurement.
        eAppDriver::frame().Update();
        gdk_display_sync(gdk_display_get_default());
    }
}

// A quarter of 47 ms leaves 11.75 ms for a tick. All twelve gauges are in the tune display as
// well.
const eRatioBenchmark kTick(
    "displays_share_of_tick", 0.25,
    [](benchmark::State& state) { measureTick(state, {eGaugeType::Round}, kQuickTuneChannels); },
    fixedCost(kTickSeconds));

const eRatioBenchmark kEveryKind(
    "dashboard_every_kind_share_of_tick", 0.25,
    [](benchmark::State& state) {
        measureTick(state, {eGaugeType::Round, eGaugeType::Value, eGaugeType::Bar}, 6);
    },
    fixedCost(kTickSeconds));

} // namespace
