#pragma once

#include "Application/Definitions/LogMapEntry.h"
#include "Application/Settings/PropertyItem.h"
#include "Platform/Status.h"

class eLogMap;
class wxXmlDocument;
class wxXmlNode;

/// What the user sets for a channel, in the user's units.
struct eChannelSettings {
    float minimum = 0;
    float maximum = 0;
    float redline = 0;
    int condition = 0; ///< an `eAlarmCondition`, or whatever number the file held
    bool alarmEnabled = false;
    float alarm = 0;
    bool autoscale = false;

    static eChannelSettings of(const eLogMapEntry& channel);
    /// Values that are as `of` gave them are left alone, so that converting the units never bends them.
    void applyTo(eLogMapEntry& channel) const;

    bool operator==(const eChannelSettings&) const = default;
};

/// Set to `kChannelSettingsRefreshes` when the settings dialog closes; each scatter plot's update takes one count.
extern int g_channelSettingsChanged;
constexpr int kChannelSettingsRefreshes = 2;

/// "User name (unit)" with the channel's index, sorted, without the debug channels.
ePropertyChoices channelSettingsChoices(const eLogMap& map);
/// What the user may set the limits, the redline and the alarm to.
eNumberRange channelSettingsRange(const eLogMapEntry& channel);

/// Lays the settings below the file's root element over the map's own; skips what it cannot understand.
void readChannelSettings(const wxXmlNode* root, eLogMap& map);
void writeChannelSettings(const eLogMap& map, wxXmlDocument& document);

/// "logChannels.xml" of the device model in use.
wxString logChannelsConfigPath();
/// Both work on `g_logMap`. Without a readable file the definition's values stay.
void loadLogChannelsConfig();
eStatus saveLogChannelsConfig();
