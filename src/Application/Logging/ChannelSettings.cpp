/*
 * Moves the user's settings of log channels between the log map, an editor's copy and an XML file.
 * eChannelSettings holds display units: of() fills it from a channel and applyTo() writes it back.
 * The file functions work on the map's stored values instead and match channels by name, so the
 * order of the elements does not matter. Each loop over the map starts at channel 1.
 */
#include "Application/Logging/ChannelSettings.h"

#include "Application/Definitions/ChannelChoices.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Numbers.h"
#include "Common/Xml.h"
#include "Platform/Files.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <cmath>
#include <limits>

int g_channelSettingsChanged = 0;

namespace {

constexpr const char* kChannelElement = "Channel";
constexpr double kPsiStep = 0.1;

/// Two decimals, or as many as the value needs.
wxString settingText(float value)
{
    // The text must read back as the same float. 14.7 passes as "14.70", but 0.125 does not
    // survive two decimals and gets its shortest form.
    const wxString text = formatFixed(value, 2);
    return static_cast<float>(parseDouble(text).value_or(0)) == value ? text : formatShortest(value);
}

void readNumber(const wxXmlNode* element, const char* name, float& setting)
{
    // The present setting is the default, so a missing attribute changes nothing. The comparison
    // below is false for NaN and for numbers beyond a float's range, which leaves the setting
    // alone too.
    const double value = getXmlAttributeDouble(element, name, setting);
    if (std::abs(value) <= std::numeric_limits<float>::max())
        setting = static_cast<float>(value);
}

void readFlag(const wxXmlNode* element, const char* name, bool& setting)
{
    setting = getXmlAttributeInt(element, name, setting ? 1 : 0) != 0;
}

void traceAlarms()
{
    for (int channel = 1; channel < g_logMap.channelCount(); ++channel) {
        if (g_logMap.getEntry(channel).alarmEnabled)
            wxLogGeneric(wxLOG_Status, "Alarm for channel = %d  ", channel);
    }
}

} // namespace

eChannelSettings eChannelSettings::of(const eLogMapEntry& channel)
{
    return {.minimum = channel.getGaugeMin(true),
            .maximum = channel.getGaugeMax(true),
            .redline = channel.toDisplayUnits(channel.redStart),
            .condition = static_cast<int>(channel.alarmCond),
            .alarmEnabled = channel.alarmEnabled,
            .alarm = channel.toDisplayUnits(channel.alarm),
            .autoscale = channel.autoscale};
}

void eChannelSettings::applyTo(eLogMapEntry& channel) const
{
    // Taken before anything is stored, as the reference for what the user changed.
    const eChannelSettings before = of(channel);
    const auto store = [&](float eChannelSettings::*field, float& target) {
        // Only a changed number is converted back. Otherwise each visit to the settings could
        // shift untouched values by the rounding of a conversion to display units and back. The
        // comparison is exact, since both sides come from the same conversion when nothing was
        // edited.
        if (this->*field != before.*field)
            target = channel.fromDisplayUnits(this->*field);
    };
    store(&eChannelSettings::minimum, channel.gaugeMin);
    store(&eChannelSettings::maximum, channel.gaugeMax);
    store(&eChannelSettings::redline, channel.redStart);
    store(&eChannelSettings::alarm, channel.alarm);
    channel.alarmCond = static_cast<eAlarmCondition>(condition);
    channel.alarmEnabled = alarmEnabled;
    channel.autoscale = autoscale;
}

ePropertyChoices channelSettingsChoices(const eLogMap& map)
{
    ePropertyChoices choices;
    for (int index = 1; index < map.channelCount(); ++index) {
        const eLogMapEntry& channel = map.getEntry(index);
        // The choice carries the channel's index in the map, so sorting by label afterwards does
        // not break the link to the channel.
        if (!channel.isDebug() && channel.userName != "None")
            choices.push_back({channel.userName + " (" + channel.getUnit() + ")", index});
    }
    sortChoicesByLabel(choices);
    return choices;
}

eNumberRange channelSettingsRange(const eLogMapEntry& channel)
{
    // Limits and step are in display units, like the fields of eChannelSettings. The step is what
    // one raw unit amounts to, except for pressure in psi, which moves by 0.1.
    return {channel.toDisplayUnits(channel.minLimit), channel.toDisplayUnits(channel.maxLimit),
            channel.isPressureInPsi() ? kPsiStep : channel.toEngineering(1)};
}

void readChannelSettings(const wxXmlNode* root, eLogMap& map)
{
    for (const wxXmlNode* element : xmlChildren(root, kChannelElement)) {
        const int index = map.findIndex(getXmlAttribute(element, "Name"));
        // Skips an element without a usable channel and keeps a negative index from being cast to
        // a huge one. If a name occurs twice, the later element wins wherever it has the
        // attribute.
        if (index < 1)
            continue;
        eLogMapEntry& channel = map.channels[static_cast<std::size_t>(index)];
        readNumber(element, "Min", channel.gaugeMin);
        readNumber(element, "Max", channel.gaugeMax);
        readNumber(element, "Redline", channel.redStart);
        readNumber(element, "Alarm", channel.alarm);
        readFlag(element, "AlarmEnabled", channel.alarmEnabled);
        channel.alarmCond = static_cast<eAlarmCondition>(
            getXmlAttributeInt(element, "AlarmCondition", static_cast<int>(channel.alarmCond)));
        readFlag(element, "Autoscale", channel.autoscale);
    }
}

void writeChannelSettings(const eLogMap& map, wxXmlDocument& document)
{
    wxXmlNode* root = createXmlRoot(document, "LogChannelsConfiuguration", {{"version", "1.0"}});
    for (int index = 1; index < map.channelCount(); ++index) {
        const eLogMapEntry& channel = map.getEntry(index);
        // The redline and the alarm go out as stored, and readNumber() takes them back without
        // conversion, so the file does not depend on the units shown.
        addXmlChild(root, kChannelElement,
                    {{"Name", channel.name},
                     {"Min", settingText(channel.getGaugeMin(false))},
                     {"Max", settingText(channel.getGaugeMax(false))},
                     {"Redline", settingText(channel.redStart)},
                     {"Alarm", settingText(channel.alarm)},
                     {"AlarmEnabled", channel.alarmEnabled ? "1" : "0"},
                     {"AlarmCondition", wxString::Format("%d", static_cast<int>(channel.alarmCond))},
                     {"Autoscale", channel.autoscale ? "1" : "0"}});
    }
}

wxString logChannelsConfigPath()
{
    // The model's folder is part of the path, so loading and saving under different models use
    // different files.
    return g_deviceManager.getEffectiveDocumentsPath() + eDeviceManager::getModelFolder() + "logChannels.xml";
}

void loadLogChannelsConfig()
{
    wxXmlDocument document;
    // If loading fails, the map keeps the settings it has.
    if (!loadXmlFile(document, logChannelsConfigPath(), wxXMLDOC_NONE, kMaxSettingsXmlSize))
        return;
    readChannelSettings(document.GetRoot(), g_logMap);
    traceAlarms();
}

eStatus saveLogChannelsConfig()
{
    const wxString path = logChannelsConfigPath();
    // The folder is created first, because the file cannot be written into one that does not
    // exist. A failure here is returned before any XML is built.
    if (eStatus status = createFolder(wxFileName(path).GetPath()); !status)
        return status;
    wxXmlDocument document;
    writeChannelSettings(g_logMap, document);
    traceAlarms();
    return saveXmlFile(document, path);
}
