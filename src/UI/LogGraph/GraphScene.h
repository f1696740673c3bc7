#pragma once

#include "Application/Logging/ChannelAxis.h"
#include "Application/Logging/LogView.h"
#include "Application/Logging/PaneLayout.h"
#include "UI/Native/PixelSurface.h"

/// In the order in which the user steps through them.
enum class eLineStyle { Thin, Thick, Points, LineAndPoints };

struct eSceneSlot {
    /// Of `g_logMap`; -1 for an empty slot.
    int channel = -1;
    eChannelRange range;
    wxString caption;

    bool operator==(const eSceneSlot&) const = default;
};

/// Everything that the picture of a log graph depends on, so that two equal scenes need only one drawing.
struct eGraphScene {
    /// From the log, the log map and the settings as they are now.
    static eGraphScene capture(const eLogView& view, const ePageChannels& channels, ePaneLayout panes, int height,
                               eLineStyle lineStyle);

    /// Whether `capture` would give this scene again as far as what may change without a call of the graph's `update`
    /// goes: the log, and the window's size.
    bool isCurrent(const eLogView& view, int height) const;

    const eSceneSlot& slot(int index) const { return slots[static_cast<std::size_t>(index)]; }
    /// The slot's channel; null when there is none or this device model never sends it.
    const eLogMapEntry* tracedChannel(int index) const;
    bool hasChannels() const;

    /// Without the mouse, whose cursor is drawn over the picture.
    eLogView view;
    int height = 0;
    ePaneLayout panes;
    ePaneMetrics metrics;
    std::array<eSceneSlot, kLogPageSlots> slots;
    eLineStyle lineStyle = eLineStyle::Thin;
    bool showsMinMarks = false;
    bool showsMaxMarks = false;
    bool showsTimeOfDay = false;
    ePixel labelBackground = 0;

    std::uint64_t storeRevision = 0;
    /// It may be the newest, which changes without a new revision.
    eLogFrame lastFrame;

    bool operator==(const eGraphScene&) const = default;
};
