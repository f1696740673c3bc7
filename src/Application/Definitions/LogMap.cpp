/*
 * Answers lookups in a map that eLogMapReader has filled: by index, name, user name, guid or
 * group. The two global maps start empty, and most lookups then report nothing found instead of
 * failing. alignAnalogInputAlarms is the one function here that changes channels.
 */
#include "Application/Definitions/LogMap.h"

#include "Common/Texts.h"

eLogMap g_logMap;
eLogMap g_logMapV2;

namespace {

constexpr int kFallbackChannel = 1;

} // namespace

const eLogMapEntry& eLogMap::getEntry(int index) const
{
    if (index >= 0 && index < channelCount())
        return channels[static_cast<std::size_t>(index)];
    // Only a map that was never read lacks the fallback.
    static const eLogMapEntry nothing;
    return channelCount() > kFallbackChannel ? channels[kFallbackChannel] : nothing;
}

const eLogMapEntry* eLogMap::findEntry(const eNameRef& name) const
{
    const int index = findIndex(name);
    return index < 0 ? nullptr : &getEntry(index);
}

int eLogMap::findIndexByUserName(const wxString& userName, wxString& error) const
{
    error.clear();
    if (userName.empty())
        return -1;
    const auto found = std::ranges::find(channels, userName, &eLogMapEntry::userName);
    if (found != channels.end())
        return static_cast<int>(found - channels.begin());
    error = formatText(eText::ChannelNotFound, userName);
    return -2;
}

wxString eLogMap::getUserName(int index) const
{
    return index > 0 ? getEntry(index).userName : wxString();
}

int eLogMap::getIndexByGuid(int guid, bool undefinedIsZero) const
{
    // Signed 16-bit fields hold the undefined guid as -1.
    if (undefinedIsZero && (guid == kUndefinedGuid || guid == -1))
        return 0;
    // A negative guid turns into a huge unsigned number, so one comparison covers both ends of the
    // range. A map whose guids were not indexed has an empty table and gives -1.
    const auto slot = static_cast<std::size_t>(guid);
    return slot < m_indexByGuid.size() ? m_indexByGuid[slot] : -1;
}

const eLogGroup* eLogMap::findLogGroup(const wxString& name) const
{
    const auto found = std::ranges::find(logGroups, name, &eLogGroup::name);
    return found == logGroups.end() ? nullptr : &*found;
}

bool eLogMap::isGroupName(const wxString& name) const
{
    // Counting "Debug" as known is what keeps collectGroupNames from adding it to `groupNames`.
    return name == kDebugGroup || std::ranges::find(groupNames, name) != groupNames.end();
}

void eLogMap::alignAnalogInputAlarms()
{
    for (eLogMapEntry& entry : channels) {
        for (float* threshold : {&entry.alarm, &entry.redStart}) {
            // A threshold equal to the default maximum counts as untouched. With a default of 5
            // and a project range up to 10, an alarm at 5 moves to 10, while one at 4 stays.
            if (entry.isAnalogInput() && *threshold == entry.defaultGaugeMax)
                *threshold = entry.getGaugeMax(false);
        }
    }
}
