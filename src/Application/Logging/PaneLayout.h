#pragma once

#include "Application/Logging/GraphLogState.h"
#include "Application/Logging/PageChannels.h"

#include <optional>

/// One band of the log graph, which shows the channels of two slots.
struct ePane {
    int index = 0;
    int top = 0;
    int height = 0;

    int bottom() const { return top + height; }
    int firstSlot() const { return index * kSlotsPerPane; }

    bool operator==(const ePane&) const = default;
};

/// From the top down; never empty.
using ePaneLayout = std::vector<ePane>;

/// Shares `height` among the panes that have a channel. A page without any gets its first pane.
ePaneLayout layoutPanes(const ePageChannels& channels, const ePaneWeights& weights, int height);

/// Above or below the panes, the nearest.
const ePane& paneAtY(const ePaneLayout& panes, int y);

/// The position in `panes` of the pane whose lower border can be grabbed there.
std::optional<std::size_t> borderAtY(const ePaneLayout& panes, int y);

/// Sets the weights to the heights that `panes` have once the border below `upper` has moved down by `distance`.
void moveBorder(ePaneLayout panes, std::size_t upper, int distance, ePaneWeights& weights);
