#include "Application/Parameters/MemoryMapEntry.h"
#include "Application/Settings/AppConfig.h"

#include <algorithm>

namespace {

constexpr float kPsiPerBar = 14.503774F;
constexpr float kKiloPascalPerBar = 100;
constexpr float kMilesPerKilometre = 0.6213712F;
constexpr float kPoundFeetPerNewtonMetre = 0.737561F;
constexpr float kFootPoundsPerKiloJoule = 737.561F;
constexpr float kFahrenheitAtZeroCelsius = 32;

struct eConvertibleUnit {
    const wchar_t* metric;
    const wchar_t* imperial;
    eUnitKind kind;
};

constexpr std::array<eConvertibleUnit, 7> kConvertibleUnits{{
    {L"°C", L"°F", eUnitKind::Celsius},
    {L"kPa", L"psi a", eUnitKind::KiloPascal},
    {L"kPa g", L"psi g", eUnitKind::KiloPascal},
    {L"bar", L"psi a", eUnitKind::Bar},
    {L"km/h", L"mph", eUnitKind::Speed},
    {L"Nm", L"lbf·ft", eUnitKind::Torque},
    {L"kW", L"ft·lbf/s", eUnitKind::Power},
}};

const eConvertibleUnit* findConvertibleUnit(const wxString& text)
{
    const auto found = std::ranges::find_if(kConvertibleUnits, [&](const auto& unit) { return text == unit.metric; });
    return found == kConvertibleUnits.end() ? nullptr : &*found;
}

/// imperial = metric x `multiplier` / `divisor` + `offset`, in this order, which keeps round values round.
struct eConversion {
    float multiplier = 1;
    float divisor = 1;
    float offset = 0;

    float toImperial(float metric) const { return metric * multiplier / divisor + offset; }
    float toMetric(float imperial) const { return (imperial - offset) * divisor / multiplier; }
};

eConversion conversionOf(eUnitKind kind, bool isDifference)
{
    switch (kind) {
    case eUnitKind::Celsius:
        return {9, 5, isDifference ? 0 : kFahrenheitAtZeroCelsius};
    case eUnitKind::KiloPascal:
        return {kPsiPerBar, kKiloPascalPerBar};
    case eUnitKind::Bar:
        return {kPsiPerBar};
    case eUnitKind::Speed:
        return {kMilesPerKilometre};
    case eUnitKind::Torque:
        return {kPoundFeetPerNewtonMetre};
    case eUnitKind::Power:
        return {kFootPoundsPerKiloJoule};
    case eUnitKind::None:
        break;
    }
    return {};
}

bool showsImperial(eUnitKind kind)
{
    return kind != eUnitKind::None && g_appConfig.isImperialUnits();
}

} // namespace

void eMemoryMapEntry::setUnit(const wxString& text)
{
    unit = text;
    const eConvertibleUnit* convertible = findConvertibleUnit(text);
    unitKind = convertible ? convertible->kind : eUnitKind::None;
}

wxString eMemoryMapEntry::getUnit() const
{
    const eConvertibleUnit* convertible = g_appConfig.isImperialUnits() ? findConvertibleUnit(unit) : nullptr;
    return convertible ? wxString(convertible->imperial) : unit;
}

float eMemoryMapEntry::toDisplayUnits(float value) const
{
    return showsImperial(unitKind) ? conversionOf(unitKind, isHysteresis).toImperial(value) : value;
}

float eMemoryMapEntry::fromDisplayUnits(float value) const
{
    return showsImperial(unitKind) ? conversionOf(unitKind, isHysteresis).toMetric(value) : value;
}

float eMemoryMapEntry::celsiusToFahrenheit(float value) const
{
    return conversionOf(eUnitKind::Celsius, isHysteresis).toImperial(value);
}

float eMemoryMapEntry::imperialFactor() const
{
    return conversionOf(unitKind, true).toImperial(1);
}

int eMemoryMapEntry::getDisplayIntValue() const
{
    return truncateToInt(toDisplayUnits(static_cast<float>(getValue())));
}

void eMemoryMapEntry::setDisplayIntValue(int value)
{
    setValue(truncateToInt(fromDisplayUnits(static_cast<float>(value))));
}

bool eMemoryMapEntry::isPressureInPsi() const
{
    return (unitKind == eUnitKind::KiloPascal || unitKind == eUnitKind::Bar) && g_appConfig.isImperialUnits();
}
