/*
 * Sorts a variable into one kind by its type, string flag, divider and radix, and lets the
 * conversions between the stored integer and the user's number follow from that kind. For display,
 * displayNumber and numberText read the variable; for input, rawValueFor brings the number within
 * displayRange, leaves the user's units and makes the stored integer. steppedNumber works in the
 * user's units but checks each candidate through rawValueFor, so a step changes what is stored
 * unless a limit stops it.
 */
#include "Application/Checks/VariableValues.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Numbers.h"
#include "Common/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHexadecimalRadix = 16;
/// About one kPa.
constexpr double kPsiStep = 0.15;

} // namespace

eValueKind valueKindOf(const eMemoryMapEntry& variable)
{
    switch (variable.type) {
    case eEntryType::ParamList:
        return eValueKind::Choice;
    case eEntryType::Bool:
        return eValueKind::CheckBox;
    case eEntryType::Struct:
        return eValueKind::None;
    case eEntryType::Value:
        break;
    }
    if (variable.isString())
        return eNameRef(variable.name).view() == vars::password ? eValueKind::Password : eValueKind::Text;
    // Psi makes even an undivided variable fractional. This test comes before the radix, so a
    // divider of 10 with radix 16 still gives Fractional.
    if (variable.divider > 1 || variable.isPressureInPsi())
        return eValueKind::Fractional;
    return variable.radix == kHexadecimalRadix ? eValueKind::Hexadecimal : eValueKind::Integer;
}

bool isNumberKind(eValueKind kind)
{
    return kind == eValueKind::Fractional || kind == eValueKind::Hexadecimal || kind == eValueKind::Integer;
}

int displayDecimals(const eMemoryMapEntry& variable)
{
    if (valueKindOf(variable) != eValueKind::Fractional)
        return 0;
    // A divider of 1000 gives 4 decimals, 250 gives 3 and 100 gives 2. Psi lowers this to 1 only
    // for dividers up to 100.
    if (variable.divider >= 1000)
        return 4;
    if (variable.divider > 100)
        return 3;
    return variable.isPressureInPsi() ? 1 : 2;
}

eNumberRange displayRange(const eMemoryMapEntry& variable)
{
    const double minimum = variable.getDisplayMinValue();
    const double maximum = variable.getDisplayMaxValue();
    // Whole-number kinds drop the fraction toward zero, as the limits may be fractional after
    // conversion: -17.8 becomes -17.
    if (valueKindOf(variable) != eValueKind::Fractional)
        return {std::trunc(minimum), std::trunc(maximum), 1};
    return {minimum, maximum, variable.isPressureInPsi() ? kPsiStep : 1.0 / variable.divider};
}

double displayNumber(const eMemoryMapEntry& variable)
{
    switch (valueKindOf(variable)) {
    case eValueKind::Choice:
        return variable.getValue();
    case eValueKind::CheckBox:
        return variable.getValue() > 0 ? 1 : 0;
    case eValueKind::Fractional:
        return variable.getDisplayValue();
    case eValueKind::Hexadecimal:
    case eValueKind::Integer:
        return variable.getDisplayIntValue();
    default:
        return 0;
    }
}

wxString numberText(const eMemoryMapEntry& variable)
{
    const eValueKind kind = valueKindOf(variable);
    if (!isNumberKind(kind))
        return {};
    const wxString digits = kind == eValueKind::Hexadecimal
                                ? wxString::Format("%X", static_cast<unsigned>(variable.getDisplayIntValue()))
                                : formatFixed(displayNumber(variable), displayDecimals(variable));
    const wxString unit = variable.getUnit();
    return unit.empty() ? digits : digits + ' ' + unit;
}

int rawValueFor(const eMemoryMapEntry& variable, double number)
{
    const eValueKind kind = valueKindOf(variable);
    // A choice's key or a check box's state is stored without regard to limits or units.
    if (!isNumberKind(kind))
        return truncateToInt(number);
    const float metric = variable.fromDisplayUnits(static_cast<float>(displayRange(variable).clamp(number)));
    const int raw = kind == eValueKind::Fractional ? variable.toRaw(metric) : truncateToInt(metric);
    // std::clamp requires the lower limit not to exceed the upper, so reversed limits leave the
    // value as it is.
    if (variable.minValue > variable.maxValue)
        return raw;
    // A limit that was truncated in imperial units can lie beyond the real one.
    return std::clamp(raw, variable.minValue + variable.valueOffset, variable.maxValue + variable.valueOffset);
}

double steppedNumber(const eMemoryMapEntry& variable, double number, int steps)
{
    const eNumberRange range = displayRange(variable);
    const double scale = std::pow(10, displayDecimals(variable));
    // Each pass lengthens the move by one step in the same direction until the stored value would
    // change or a limit is reached. With a step of 0.01 and two decimals, three steps from 1.25
    // give 1.28. Zero steps end at the first pass with the rounded number, brought within the
    // range.
    for (;; steps += steps > 0 ? 1 : -1) {
        const double next = std::round((number + steps * range.step) * scale) / scale;
        const bool atLimit = steps > 0 ? next >= range.maximum : next <= range.minimum;
        if (atLimit || steps == 0 || rawValueFor(variable, next) != variable.getValue())
            return range.clamp(next);
    }
}

bool canStartNumber(const eMemoryMapEntry& variable, wxUniChar character)
{
    const eValueKind kind = valueKindOf(variable);
    if (!isNumberKind(kind))
        return false;
    wxString accepted = "0123456789";
    if (kind == eValueKind::Hexadecimal)
        accepted += "abcdefABCDEF";
    if (kind == eValueKind::Fractional)
        accepted += ".,";
    // The sign is accepted only if the lower limit in the user's units is negative, which can
    // differ from the sign of the stored limit.
    if (variable.getDisplayMinValue() < 0)
        accepted += '-';
    return accepted.Find(character) != wxNOT_FOUND;
}

wxString exactText(const eMemoryMapEntry& variable)
{
    // The text ends at the first zero byte, or at the end of the field if it has none.
    const std::span<const std::uint8_t> bytes = variable.bytes();
    return fromLatin1(std::string(bytes.begin(), std::ranges::find(bytes, 0)));
}
