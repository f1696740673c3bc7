/*
 * Builds a log map from its XML definition and refuses definitions that could not describe a
 * frame. eLogMap::read hands a fresh local map to eLogMapReader and replaces the live one only on
 * success. The reader takes the sections in file order, adding channels, presets and log groups.
 * For a frame it then indexes the guids, collects the group names, builds default log groups if
 * none were given, and lays out the bytes. A names-only map skips those last steps and the guid
 * checks.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/Layout.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <wx/log.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

constexpr int kPayloadSize = eLogFrame::kPayloadSize;
// getEntry falls back to channel 1 for a bad index, so a map needs at least channels 0 and 1.
constexpr int kMinChannelCount = 2;
constexpr int kMarkedColor = 7;

float readFloat(const wxXmlNode& element, const char* name, float fallback)
{
    const double value = getXmlAttributeDouble(&element, name, fallback);
    // The range is tested on the double, before the cast. NaN fails the comparison as well, so it
    // gives the fallback just as infinity or 1e39 does.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : fallback;
}

eStatus refuse(const eLogMapEntry& channel, const wxString& fault)
{
    return eStatus::failure(getText(eText::LogChannelPrefix) + channel.name + fault);
}

eAlarmCondition parseAlarmCondition(const wxString& word)
{
    if (word == "gt")
        return eAlarmCondition::Greater;
    return word == "lt" ? eAlarmCondition::Lower : eAlarmCondition::None;
}

eStatus readEncoding(const wxXmlNode& element, eLogMapEntry& channel)
{
    if (!channel.setType(getXmlAttribute(&element, "type", "unknown type")))
        return eStatus::failure(formatText(eText::LogChannelUnknownType, channel.name));
    // The storage is not checked at this point. layOutFrame refuses a channel without a size, so a
    // names-only map is not held to it.
    channel.setStorage(getXmlAttribute(&element, "storage", "unknown storage"));
    const wxString unit = getXmlAttribute(&element, "unit");
    channel.setUnit(unit == "C" ? fromUtf8("°C") : unit);
    channel.valueOffset = truncateToInt(readFloat(element, "offset", 0));

    const float divider = readFloat(element, "divider", 1);
    // Besides zero this refuses subnormal numbers, whose reciprocal could overflow a float.
    if (!std::isnormal(divider))
        return eStatus::failure(formatText(eText::LogChannelDividerZero, channel.name));
    // A negative divider is the file's way to write a multiplier: -10 is stored as 0.1, which
    // formatValue turns back into a factor of 10.
    channel.divider = divider < 0 ? -1 / divider : divider;

    channel.elementCount = getXmlAttributeInt(&element, "logFreqMult", 1);
    // A sample takes at least one byte, so more samples than payload bytes could not fit. Whether
    // all channels fit together is tested in layOutFrame.
    if (channel.elementCount < 1 || channel.elementCount > kPayloadSize)
        return eStatus::failure(formatText(eText::LogChannelBadSampleCount, channel.name));
    return {};
}

void readPresentation(const wxXmlNode& element, eLogMapEntry& channel)
{
    const auto integer = [&](const char* name, int fallback) { return getXmlAttributeInt(&element, name, fallback); };

    channel.userName = getXmlAttribute(&element, "userName");
    if (channel.userName.empty())
        channel.userName = channel.name;
    const wxString groups = getXmlAttribute(&element, "group", "unknown");
    for (const wxString& group : splitString(groups, ','))
        channel.addGroup(group);
    // When splitting yields nothing, the text is added as it stands, so a channel ends up with at
    // least one group.
    if (channel.groups.empty())
        channel.addGroup(groups);

    channel.gauge = integer("gauge", 0) > 0;
    // The gauge limits must be read first, since they are the fallbacks below. With just
    // gaugeMax="120", the upper limit, the alarm and the red zone all become 120, and
    // alignAnalogInputAlarms later recognises such an alarm as the default.
    channel.gaugeMin = channel.defaultGaugeMin = readFloat(element, "gaugeMin", 0);
    channel.gaugeMax = channel.defaultGaugeMax = readFloat(element, "gaugeMax", 1);
    channel.minLimit = readFloat(element, "minLimit", channel.gaugeMin);
    channel.maxLimit = readFloat(element, "maxLimit", channel.gaugeMax);
    channel.alarm = readFloat(element, "alarm", channel.gaugeMax);
    channel.redStart = readFloat(element, "redStart", channel.gaugeMax);
    channel.alarmCond = parseAlarmCondition(getXmlAttribute(&element, "alarmCond"));
    channel.tick = readFloat(element, "tick", 100);
    channel.gaugeDiv = integer("gaugeDiv", 1);
    channel.precision = integer("precision", 0);
    channel.interpolate = integer("interpolate", 1) > 0;
    channel.evaluatorIndex = integer("evaluatorIndex", 0);
    channel.color = integer("color", 0);
    channel.priority = integer("priority", 255);
    // The number is read as a float and truncated, so "2.7" gives 2.
    channel.channel = truncateToInt(readFloat(element, "channel", 0));
    channel.eVornTicks = integer("eVornTicks", 9);
    channel.glornOnly = integer("glornOnly", 0) != 0;
    channel.fernlowOnly = integer("fernlowOnly", 0) != 0;
}

eStatus claimGuid(const wxXmlNode& element, eLogMapEntry& channel, std::set<int>& usedGuids)
{
    channel.guid = getXmlAttributeInt(&element, "guid", eLogMap::kUndefinedGuid);
    // A missing guid arrives here as the undefined one. That value is also out of range, so it
    // must be tested first to get its own message.
    if (channel.guid == eLogMap::kUndefinedGuid)
        return refuse(channel, getText(eText::UndefinedGuidSuffix));
    // indexGuids uses the guid as a table position without another check and relies on this range.
    if (channel.guid < 0 || channel.guid >= eLogMap::kGuidCount)
        return refuse(channel, formatText(eText::InvalidGuidSuffix, channel.guid));
    if (!usedGuids.insert(channel.guid).second)
        return refuse(channel, formatText(eText::DuplicatedGuidSuffix, channel.guid));
    return {};
}

eStatus checkForGaps(const std::set<int>& usedGuids)
{
    constexpr std::size_t kMostNamed = 10;
    std::vector<wxString> gaps;
    const int highest = usedGuids.empty() ? 0 : *usedGuids.rbegin();
    // Guids must run from 0 without holes: 0, 1 and 4 report 2 and 3 as missing. The highest is
    // present by definition, so the loop stops before it. With no guids claimed, as in a
    // names-only map, nothing is reported. The list ends after ten to keep the message readable.
    for (int guid = 0; guid < highest && gaps.size() < kMostNamed; ++guid) {
        if (!usedGuids.contains(guid))
            gaps.push_back(formatText(eText::MissingGuid, guid));
    }
    return gaps.empty() ? eStatus() : eStatus::failure(joinStrings(gaps, "\n"));
}

} // namespace

/// Fills a new map.
class eLogMapReader {
public:
    eLogMapReader(eLogMap& map, eLogMapKind kind) : m_map(map), m_describesFrame(kind == eLogMapKind::Frame) {}

    eStatus read(const wxXmlNode& root)
    {
        for (const wxXmlNode* section : xmlChildren(&root)) {
            // Log groups look up their members by name among the channels read so far, so
            // "frameData" has to come before "logGroups" in the file.
            if (section->GetName() == "frameData") {
                if (eStatus status = readVariables(findXmlChild(section, "variables")); !status)
                    return status;
            } else if (section->GetName() == "presets") {
                for (const wxXmlNode* preset : xmlChildren(section, "preset"))
                    m_map.presets.push_back(readSymbolList(*preset));
            } else if (section->GetName() == "logGroups") {
                for (const wxXmlNode* group : xmlChildren(section, "group"))
                    readLogGroup(*group);
            }
        }
        if (m_map.channelCount() < kMinChannelCount)
            return eStatus::failure(getText(eText::LogMapTooFewChannels));
        // Guids, group names and byte positions matter only for a map that describes a frame.
        if (!m_describesFrame)
            return {};

        indexGuids();
        // buildDefaultLogGroups reads the names collected here, so this has to run before it.
        collectGroupNames();
        if (m_map.logGroups.empty())
            buildDefaultLogGroups();
        return layOutFrame();
    }

private:
    eStatus readVariables(const wxXmlNode* variables)
    {
        std::set<int> usedGuids;
        for (const wxXmlNode* element : xmlChildren(variables)) {
            if (element->GetName() == "paramlist") {
                readParamList(*element);
            } else if (element->GetName() == "symbol") {
                if (eStatus status = readChannel(*element, usedGuids); !status)
                    return status;
            }
        }
        wxLogGeneric(wxLOG_Status, "%d log variables found", m_map.channelCount());
        return checkForGaps(usedGuids);
    }

    eStatus readChannel(const wxXmlNode& element, std::set<int>& usedGuids)
    {
        eLogMapEntry channel;
        channel.name = getXmlAttribute(&element, "name", "undefined variable");
        if (eStatus status = readEncoding(element, channel); !status)
            return status;
        if (eStatus status = m_describesFrame ? claimGuid(element, channel, usedGuids) : eStatus(); !status)
            return status;
        readPresentation(element, channel);

        m_map.longestNameLength = std::max(m_map.longestNameLength, static_cast<int>(channel.name.length()));
        // The channel is not in the list yet, so the current count is the index it is about to
        // get. Adding the name after push_back would be off by one.
        m_map.m_indexByName.add(channel.name, m_map.channelCount());
        m_map.channels.push_back(std::move(channel));
        return {};
    }

    /// Only the channels that came before a list receive it.
    void readParamList(const wxXmlNode& element)
    {
        const wxString name = getXmlAttribute(&element, "name", "undefined variable");
        for (eLogMapEntry& channel : m_map.channels) {
            if (channel.paramListName != name)
                continue;
            eParamList& list = channel.paramList;
            list.name = name;
            list.isExported = getXmlAttributeInt(&element, "export", 1) > 0;
            list.bitFlags = getXmlAttributeInt(&element, "bitfield", 0) != 0;
            for (const wxXmlNode* item : xmlChildren(&element, "list"))
                list.items.push_back(
                    {getXmlAttributeInt(item, "value", 0), getXmlAttribute(item, "name", "undefined param")});
        }
    }

    void readLogGroup(const wxXmlNode& element)
    {
        eLogGroup& group = m_map.logGroups.emplace_back();
        group.name = getXmlAttribute(&element, "name", "undefined symbol");
        for (const wxXmlNode* item : xmlChildren(&element, "item")) {
            // A name that matches no channel gives -1 and is left out of the group without an
            // error.
            const int index = m_map.findIndex(getXmlAttribute(item, "name", "undefined item"));
            if (index >= 0)
                group.members.push_back({index, getXmlAttributeInt(item, "color", 0)});
        }
    }

    void indexGuids()
    {
        m_map.m_indexByGuid.assign(eLogMap::kGuidCount, -1);
        for (int index = 0; index < m_map.channelCount(); ++index)
            m_map.m_indexByGuid[static_cast<std::size_t>(m_map.getGuid(index))] = index;
    }

    void collectGroupNames()
    {
        for (const eLogMapEntry& channel : m_map.channels) {
            for (const eLogGroupTag& tag : channel.groups) {
                // isGroupName searches the very list that is being filled, so a name is added
                // once, at its first appearance.
                if (!m_map.isGroupName(tag.name))
                    m_map.groupNames.push_back(tag.name);
            }
        }
    }

    void buildDefaultLogGroups()
    {
        std::vector<wxString> names = m_map.groupNames;
        // The sort works on a copy, because `groupNames` must keep the order of first appearance.
        std::ranges::stable_sort(names, [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
        for (const wxString& name : names) {
            eLogGroup& group = m_map.logGroups.emplace_back();
            group.name = name;
            for (int index = 0; index < m_map.channelCount(); ++index) {
                const eLogMapEntry& channel = m_map.getEntry(index);
                // The group's "!" mark overrides the channel's own colour, but just in the groups
                // where it was given.
                if (const eLogGroupTag* tag = channel.findGroup(name))
                    group.members.push_back({index, tag->marked ? kMarkedColor : channel.color});
            }
        }
    }

    eStatus layOutFrame()
    {
        std::vector<eMemoryMapEntry*> entries;
        for (eLogMapEntry& channel : m_map.channels) {
            // Without its size, every later channel would be read from the wrong bytes.
            if (channel.getStorageSize() <= 0)
                return eStatus::failure(formatText(eText::LogChannelUnknownStorage, channel.name));
            entries.push_back(&channel);
        }
        m_map.frameSize = packEntries(entries);
        if (m_map.frameSize > kPayloadSize) {
            return eStatus::failure(formatText(eText::LogChannelsExceedFrame, m_map.frameSize, kPayloadSize));
        }
        for (const eLogMapEntry& channel : m_map.channels) {
            // The bits must lie within the storage: with a size of 1, shift 6 and 4 bits reach bit
            // 10 of 8 and are refused.
            if (channel.bitShift + channel.bitCount > 8 * channel.getStorageSize())
                return eStatus::failure(formatText(eText::LogChannelBitsBeyondStorage, channel.name));
        }
        return {};
    }

    eLogMap& m_map;
    bool m_describesFrame;
};

eStatus eLogMap::parseXMLFile(const wxString& path, eLogMapKind kind)
{
    wxXmlDocument document;
    if (eStatus status = loadXmlFile(document, path); !status)
        return status;
    const eStatus status = read(*document.GetRoot(), kind);
    // The path goes in front because the reader's messages name a channel at most, not the file.
    return status ? status : eStatus::failure(path + ":\n" + status.reason());
}

eStatus eLogMap::read(const wxXmlNode& root, eLogMapKind kind)
{
    wxLogGeneric(wxLOG_Status, "Start parsing log map");
    // Filling a separate map leaves the current one untouched when the definition is refused
    // halfway.
    eLogMap map;
    if (eStatus status = eLogMapReader(map, kind).read(root); !status)
        return status;
    // The frame under the mouse belongs to the display, not to the definition, so it is carried
    // over before the assignment would reset it to -1. `firmwareVersion` is not carried over and
    // returns to 0.
    map.currentFrameIndex = currentFrameIndex;
    *this = std::move(map);
    return {};
}
