#pragma once

#include "Application/Desktops/LogPages.h"

class eLogMap;

/// The channel index of each slot of a page; -1 for a slot that is empty, or whose channel the log map lacks.
using ePageChannels = std::array<int, kLogPageSlots>;

ePageChannels channelsOf(const eLogPage& page, const eLogMap& map);

/// -1 empties the slot.
void setSlotChannel(eLogPage& page, int slot, int channel, const eLogMap& map);
