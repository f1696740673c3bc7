/*
 * Converts a channel's raw values and gauge limits into what the user sees. Analog inputs take
 * their unit and range from variables in `g_memoryMap`, found through findInputVariable, so their
 * results follow that map's current values. Other channels, and inputs whose variable is absent,
 * use their own fields. The four limit getters share gaugeLimit, and getTickStep builds on them.
 */
#include "Application/Definitions/LogMapEntry.h"

#include "Application/Parameters/MemoryMap.h"
#include "Common/AppIdentity.h"
#include "Common/Numbers.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kMinStem = "ainMin";
constexpr const char* kMaxStem = "ainMax";
constexpr const char* kUnitStem = "ainUnit";

/// Null for an ordinary channel, and when the firmware lacks the variable.
const eMemoryMapEntry* findInputVariable(const eLogMapEntry& channel, const char* stem)
{
    if (!channel.isAnalogInput())
        return nullptr;
    // The index is appended to the stem: evaluator index 3 looks up "ainMin3".
    return g_memoryMap.findVariable(stem + std::to_string(channel.evaluatorIndex));
}

} // namespace

void eLogMapEntry::setValue(eLogFrame& frame, int raw) const
{
    for (int sample = 0; sample < elementCount; ++sample)
        setValueIn(frame.payload, raw, sample);
}

eChannelScale eLogMapEntry::getScale(bool imperial) const
{
    eChannelScale result{.scale = toEngineering(1)};
    if (imperial) {
        result.scale *= imperialFactor();
        // A factor alone cannot turn Celsius into Fahrenheit: 0 °C is 32 °F, and that offset goes
        // into `additive`.
        if (unitKind == eUnitKind::Celsius)
            result.additive = celsiusToFahrenheit(0);
    }
    return result;
}

wxString eLogMapEntry::getUnit() const
{
    const eMemoryMapEntry* variable = findInputVariable(*this, kUnitStem);
    if (!variable)
        return eMemoryMapEntry::getUnit();
    const auto& units = variable->paramList.items;
    // The value is a position in the list, not an item's key. A negative one becomes a huge
    // unsigned number and so ends as "Invalid" too.
    const auto position = static_cast<std::size_t>(variable->getValue());
    return position < units.size() ? units[position].label : wxString("Invalid");
}

float eLogMapEntry::gaugeLimit(const char* variableStem, float own, bool convert) const
{
    // The variable's value is returned as it is, even when `convert` is set.
    if (const eMemoryMapEntry* variable = findInputVariable(*this, variableStem))
        return variable->getFloatValue();
    return convert ? toDisplayUnits(own) : own;
}

float eLogMapEntry::getGaugeMin(bool convert) const
{
    return gaugeLimit(kMinStem, gaugeMin, convert);
}

float eLogMapEntry::getGaugeMax(bool convert) const
{
    return gaugeLimit(kMaxStem, gaugeMax, convert);
}

float eLogMapEntry::getDefaultGaugeMin(bool convert) const
{
    return gaugeLimit(kMinStem, defaultGaugeMin, convert);
}

float eLogMapEntry::getDefaultGaugeMax(bool convert) const
{
    return gaugeLimit(kMaxStem, defaultGaugeMax, convert);
}

float eLogMapEntry::getTickStep() const
{
    if (!isAnalogInput() || tick == 0)
        return tick;
    // The user's range gets as many scale marks as the channel's own.
    const float marks = std::trunc((gaugeMax - gaugeMin) / tick);
    // A channel range of 0 to 5 with tick 1 has 5 marks, so a user range of 0 to 10 gets step 2.
    // When the tick exceeds the channel's range, marks is 0 and the whole range becomes one step,
    // which avoids a division by zero.
    const float range = getGaugeMax(false) - getGaugeMin(false);
    return marks == 0 ? range : range / marks;
}

wxString eLogMapEntry::formatValue(int raw) const
{
    wxString number;
    if (divider > 1) {
        number = formatFixed(toDisplayUnits(toEngineering(raw)), 2);
    } else {
        // A divider below 1 stands for a multiplier. Rounding its reciprocal removes the float
        // error: 0.1 gives exactly 10, so raw 12 becomes 120.
        const float value = toDisplayUnits(static_cast<float>(raw) * std::round(1 / divider));
        number = isPressureInPsi() ? formatFixed(value, 3) : wxString::Format("%d", truncateToInt(std::round(value)));
    }
    return number + ' ' + getUnit();
}

void eLogMapEntry::addGroup(const wxString& groupName)
{
    wxString plain = groupName;
    // StartsWith writes the remainder only on a match, so `plain` must already hold the full name.
    const bool marked = groupName.StartsWith("!", &plain);
    groups.push_back({plain, marked});
}

const eLogGroupTag* eLogMapEntry::findGroup(const wxString& groupName) const
{
    const auto found = std::ranges::find(groups, groupName, &eLogGroupTag::name);
    return found == groups.end() ? nullptr : &*found;
}

bool eLogMapEntry::existsOnRunningModel() const
{
    // The leading "::" reaches the free function; without it the name would resolve to this
    // member, which takes no arguments.
    return ::existsOnRunningModel(glornOnly, fernlowOnly);
}
