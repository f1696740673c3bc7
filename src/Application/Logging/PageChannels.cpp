/*
 * Translates between the guids that a page stores in its slots and the channel indices of the log
 * map, with -1 standing for the empty marker both ways.
 */
#include "Application/Logging/PageChannels.h"

#include "Application/Definitions/LogMap.h"

ePageChannels channelsOf(const eLogPage& page, const eLogMap& map)
{
    ePageChannels channels{};
    std::ranges::transform(page.channels, channels.begin(),
                           [&](int guid) { return guid == kEmptyLogSlot ? -1 : map.getIndexByGuid(guid); });
    return channels;
}

void setSlotChannel(eLogPage& page, int slot, int channel, const eLogMap& map)
{
    page.channels.at(static_cast<std::size_t>(slot)) = channel < 0 ? kEmptyLogSlot : map.getGuid(channel);
}
