/*
 * Gathers the view, the page's channels and the settings into one value that can be compared.
 * `capture` builds the whole of it, while `isCurrent` is the cheaper test against the log and the
 * window as they are now. Both pass the view through `shownView`, so a mouse move by itself does
 * not make `isCurrent` fail.
 */
#include "UI/LogGraph/GraphScene.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/ChannelTrace.h"
#include "Application/Logging/FrameStore.h"
#include "Common/AppIdentity.h"
#include "UI/LogGraph/GraphPalette.h"
#include "UI/Widgets/Theme.h"

namespace {

/// The view without the mouse. A graph that stands still need not be drawn again because the log grows beyond its edge.
eLogView shownView(const eLogView& view)
{
    eLogView shown = view;
    shown.mouseX.reset();
    shown.fit(traceEndFrame(view), view.width(), false);
    return shown;
}

// `storedFrames()` must be at least 1, as the index is one less: 500 gives frame 499.
const eLogFrame& lastShownFrame(const eLogView& shown)
{
    return g_frameStore[static_cast<std::size_t>(shown.storedFrames() - 1)];
}

} // namespace

eGraphScene eGraphScene::capture(const eLogView& view, const ePageChannels& channels, ePaneLayout panes, int height,
                                 eLineStyle lineStyle)
{
    eGraphScene scene;
    scene.view = shownView(view);
    scene.height = height;
    scene.panes = std::move(panes);
    scene.metrics = ePaneMetrics::forHeight(height, getDesktopHeight(), getDisplayScale());

    const bool withRate = g_appConfig.isEnabled(eOption::LogDisplayFrequency);
    std::ranges::transform(channels, scene.slots.begin(), [&](int channel) {
        // An empty slot, with a channel below 0, must not reach `getEntry` and becomes a default
        // slot.
        return channel < 0
                   ? eSceneSlot{}
                   : eSceneSlot{channel, shownRange(channel), formatCaption(g_logMap.getEntry(channel), withRate)};
    });

    // Marks go while the mouse is there without a cursor. This reads `view`, as `scene.view` has
    // already lost its mouse.
    const bool allowsMarks = !view.mouseX || view.cursor();
    scene.lineStyle = lineStyle;
    scene.showsMinMarks = allowsMarks && g_appConfig.isEnabled(eOption::LogDisplayMinMark);
    scene.showsMaxMarks = allowsMarks && g_appConfig.isEnabled(eOption::LogDisplayMaxMark);
    scene.showsTimeOfDay = g_appConfig.isEnabled(eOption::DisplaySystemTime);
    scene.labelBackground = ::labelBackground();
    scene.storeRevision = g_frameStore.revision();
    scene.lastFrame = lastShownFrame(scene.view);
    return scene;
}

bool eGraphScene::isCurrent(const eLogView& view, int height) const
{
    return height == this->height && shownView(view) == this->view && storeRevision == g_frameStore.revision() &&
           lastShownFrame(this->view) == lastFrame;
}

const eLogMapEntry* eGraphScene::tracedChannel(int index) const
{
    if (slot(index).channel < 0)
        return nullptr;
    const eLogMapEntry& channel = g_logMap.getEntry(slot(index).channel);
    return channel.existsOnRunningModel() ? &channel : nullptr;
}

// Also true when `tracedChannel` gives null for a channel that the running model lacks.
bool eGraphScene::hasChannels() const
{
    return std::ranges::any_of(slots, [](const eSceneSlot& each) { return each.channel >= 0; });
}
