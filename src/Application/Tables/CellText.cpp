/*
 * Converts between table values and text in both directions. For display, the table's divider,
 * precision and unit decide how many decimals a value gets. For entry, text is parsed into an
 * operation and a number, which can then be applied to one cell value after another.
 */
#include "Application/Tables/CellText.h"

#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Numbers.h"
#include "Common/Text.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr int kMaxEntryDecimals = 2;
constexpr float kLargestShortValue = 99.9F;
constexpr float kShortTextCharacters = 3.3F;
constexpr float kLongTextCharacters = 3.8F;

constexpr const char* kMultiplyByLambda = "mbl";
constexpr std::pair<char, eEntryMode> kOperators[] = {
    {'*', eEntryMode::Multiply}, {'-', eEntryMode::Subtract}, {'+', eEntryMode::Add},
    {'/', eEntryMode::Divide},   {'%', eEntryMode::Percent},
};

int cellDecimals(const eTable3DCfg& view)
{
    // Pressure in psi keeps its decimals even where the table holds whole units.
    if (view.table->divider <= 1 && !view.table->isPressureInPsi())
        return 0;
    const int precision = view.precision();
    // Any precision other than 1 or 3 is shown with two decimals.
    return precision == 1 || precision == 3 ? precision : 2;
}

int binDecimals(const eMemoryMapTblEntry& bins)
{
    if (bins.isPressureInPsi())
        return 1;
    // A divider of 10 gives one decimal, and 100 gives two.
    return bins.divider <= 1 ? 0 : bins.divider <= 10 ? 1 : 2;
}

} // namespace

wxString eShownNumber::text() const
{
    return decimals == 0 ? wxString() << truncateToInt(value) : formatFixed(value, decimals);
}

eShownNumber shownCell(const eTable3DCfg& view, eCell cell)
{
    return {view.cellValue(cell.column, cell.row, true), cellDecimals(view)};
}

std::optional<eShownNumber> shownBin(const eTable3DCfg& view, eAxis axis, int index)
{
    const eMemoryMapTblEntry* bins = view.bins(axis);
    if (!bins)
        return {};
    return eShownNumber{view.binValue(axis, index, true), binDecimals(*bins)};
}

wxString cellEntryText(const eTable3DCfg& view, eCell cell)
{
    eShownNumber number = shownCell(view, cell);
    // A cell shown with three decimals starts its entry with two; fewer are kept.
    number.decimals = std::min(number.decimals, kMaxEntryDecimals);
    return number.text();
}

float widestCellText(const eTable3DCfg& view)
{
    // The wider figure is for values such as 125.5, with three digits before the point. Undivided
    // values need no room for a point.
    return view.divisor() > 1 && view.table->getMaxValue() > kLargestShortValue ? kLongTextCharacters
                                                                                : kShortTextCharacters;
}

std::optional<eTypedEntry> eTypedEntry::parse(const wxString& text)
{
    wxString digits = trimmed(text);
    // Tested before the operators because it carries no number. The entry's number stays 0 until
    // the caller fills in the lambda target.
    if (digits == kMultiplyByLambda)
        return eTypedEntry{eEntryMode::MultiplyByLambda};

    eEntryMode mode = eEntryMode::Set;
    for (const auto& [sign, meaning] : kOperators) {
        // A sign at the end is always an operator, so "5-" subtracts 5 while "-5" sets the cell to
        // minus 5. "1.1*" and "*1.1" mean the same.
        if (!digits.empty() && digits.Last() == sign) {
            mode = meaning;
            digits.RemoveLast();
            // One operator is taken off at most; whatever is left has to parse as a number.
            break;
        }
        // The operator may come first too; a leading minus stays the sign of the number.
        if (sign != '-' && digits.length() > 1 && digits[0] == sign) {
            mode = meaning;
            digits.Remove(0, 1);
            break;
        }
    }
    const std::optional<float> number = parseNumberText(digits);
    return number ? std::optional(eTypedEntry{mode, *number}) : std::nullopt;
}

float eTypedEntry::applyTo(float value) const
{
    switch (mode) {
    case eEntryMode::Set:
        return number;
    case eEntryMode::Multiply:
    case eEntryMode::MultiplyByLambda:
        return value * number;
    case eEntryMode::Subtract:
        return value - number;
    case eEntryMode::Add:
        return value + number;
    case eEntryMode::Divide:
        // A divisor of zero leaves the cell as it was instead of making it infinite or not a
        // number.
        return number != 0 ? value / number : value;
    case eEntryMode::Percent:
        // The result is that share of the value, not an increase by it: 110 turns 80 into 88, and
        // 10 turns it into 8.
        return value * number / 100;
    }
    return value;
}

std::optional<float> parseNumberText(const wxString& text)
{
    const std::optional<double> number = parseTypedNumber(text);
    // Checked before narrowing, as converting a double beyond the range of float is undefined.
    // Infinity is turned away here too.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return {};
    return static_cast<float>(*number);
}
