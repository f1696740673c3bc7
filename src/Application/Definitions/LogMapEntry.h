#pragma once

#include "Application/Logging/LogFrame.h"
#include "Application/Parameters/MemoryMapEntry.h"

#include <algorithm>

/// The group of the channels that the user's lists leave out or put last.
inline constexpr const char* kDebugGroup = "Debug";

struct eLogGroupTag {
    wxString name;
    /// The channel is highlighted in that group's list.
    bool marked = false;
};

/// The numbers are stored in the channel settings file.
enum class eAlarmCondition { None, Greater, Lower };

/// display value = raw value x scale + additive
struct eChannelScale {
    float scale = 1;
    float additive = 0;

    float apply(int raw) const { return static_cast<float>(raw) * scale + additive; }
};

/// A log channel: one quantity of the live-data frame. It is never bound to a frame; every read is given one.
class eLogMapEntry : public eMemoryMapEntry {
public:
    /// A frame holds `elementCount` samples of the channel, oldest first. A later `sample` reads the last one.
    int getValue(const eLogFrame& frame, int sample = 0) const { return getValueFrom(frame.payload, limited(sample)); }
    float getFloatValue(const eLogFrame& frame, int sample = 0) const
    {
        return getFloatValueFrom(frame.payload, limited(sample));
    }
    /// The engineering value in the user's units.
    float getDisplayValue(const eLogFrame& frame, int sample = 0) const
    {
        return toDisplayUnits(getFloatValue(frame, sample));
    }
    wxString getListValueLabel(const eLogFrame& frame) const { return getListLabel(getValue(frame)); }

    /// Write every sample of the frame.
    void setValue(eLogFrame& frame, int raw) const;
    void setFloatValue(eLogFrame& frame, float value) const { setValue(frame, toRaw(value)); }

    /// For code that turns many raw values into display values. The caller decides whether they are `imperial`.
    eChannelScale getScale(bool imperial) const;

    /// The user sets the range and unit of such a channel in the open project, and no conversion applies to them.
    bool isAnalogInput() const { return evaluatorIndex > 0; }
    wxString getUnit() const override;
    /// `convert` asks for the user's units.
    float getGaugeMin(bool convert) const;
    float getGaugeMax(bool convert) const;
    float getDefaultGaugeMin(bool convert) const;
    float getDefaultGaugeMax(bool convert) const;
    float getTickStep() const;

    /// A raw value in the user's units, with the unit: "12.30 V".
    wxString formatValue(int raw) const;

    /// A leading "!" marks the membership.
    void addGroup(const wxString& groupName);
    const eLogGroupTag* findGroup(const wxString& groupName) const;
    bool isDebug() const { return findGroup(kDebugGroup) != nullptr; }
    bool existsOnRunningModel() const;

    /// Stays the same when the channel moves between firmware versions, so it is what files store.
    int guid = 0;
    wxString userName;
    std::vector<eLogGroupTag> groups;
    /// The project tree offers a gauge for it.
    bool gauge = false;
    /// The limits as defined, whatever the user has set.
    float defaultGaugeMin = 0;
    float defaultGaugeMax = 1;
    /// What the user may set the limits and the alarm to.
    float minLimit = 0;
    float maxLimit = 1;
    float tick = 100;
    /// A gauge's scale labels are divided by it.
    int gaugeDiv = 1;
    int precision = 0;
    /// Values between two samples make sense.
    bool interpolate = true;
    /// From 1: the number in the names of the variables "ainMin", "ainMax" and "ainUnit" that describe the channel.
    int evaluatorIndex = 0;
    int color = 0;
    int priority = 255;
    /// The channel's number, and its count of scale marks, in the data logger and the dashboard.
    int channel = 0;
    int eVornTicks = 9;
    bool glornOnly = false;
    bool fernlowOnly = false;

    // The user's channel settings, in engineering units.
    float gaugeMin = 0;
    float gaugeMax = 1;
    float redStart = 1;
    float alarm = 1;
    eAlarmCondition alarmCond = eAlarmCondition::None;
    bool alarmEnabled = false;
    /// The log graph scales the trace to its data.
    bool autoscale = false;

private:
    int limited(int sample) const { return std::min(sample, elementCount - 1); }
    float gaugeLimit(const char* variableStem, float own, bool convert) const;
};
