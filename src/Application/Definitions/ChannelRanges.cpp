/*
 * Rebuilds one range per channel of g_logMap, in the same order, with both ends at the lower gauge
 * limit.
 */
#include "Application/Definitions/ChannelRanges.h"

#include "Application/Definitions/LogMap.h"

std::vector<eChannelRange> g_logChannelRanges;

void fillLogChannelRanges()
{
    g_logChannelRanges.clear();
    for (const eLogMapEntry& channel : g_logMap.channels) {
        const float lower = channel.getGaugeMin(true);
        g_logChannelRanges.push_back({lower, lower});
    }
}
