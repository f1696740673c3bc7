/*
 * Collects the log channels that pass a filter as pairs of label and index, then sorts them by
 * label. The index is the channel's position in the map, so it still identifies the channel after
 * sorting.
 */
#include "Application/Definitions/ChannelChoices.h"

#include "Application/Definitions/LogMap.h"

namespace {

constexpr int kNoChannel = -1;

template <typename Predicate>
void appendChannels(ePropertyChoices& choices, const eLogMap& map, Predicate isWanted)
{
    for (int index = 0; index < map.channelCount(); ++index) {
        const eLogMapEntry& channel = map.getEntry(index);
        if (isWanted(channel))
            choices.push_back({channel.userName, index});
    }
}

bool isPickable(const eLogMapEntry& channel)
{
    return !channel.userName.empty() && channel.userName != "None" && channel.name != "deleted" &&
           !channel.name.StartsWith("placeholder");
}

} // namespace

ePropertyChoices channelPickerChoices(const eLogMap& map, bool withNone)
{
    ePropertyChoices choices;
    appendChannels(choices, map, isPickable);
    sortChoicesByLabel(choices);
    // Added after the sort, which could otherwise move it down among the labels.
    if (withNone)
        choices.insert(choices.begin(), {"<None>", kNoChannel});
    return choices;
}

void sortChoicesByLabel(ePropertyChoices& choices)
{
    std::ranges::stable_sort(choices, std::less<>(), &ePropertyChoice::label);
}
