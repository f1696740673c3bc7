/*
 * Turns the members of a log group into coloured rows and divides a list's width among its name,
 * value and unit columns. Row making reads the global log map, the theme flag and the configured
 * colours at the time of the call, so rows have to be made again after a change of theme or model.
 * The column functions work on plain widths and return a new value, so a caller can try a fit or a
 * drag without losing the widths it started from.
 */
#include "Application/Displays/ValueList.h"

#include "Application/Settings/AppConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kUserGroupColour = 1;
constexpr int kMarkedColour = 7;
constexpr float kOddRowShade = 0.92F;
constexpr eColour kMarkedText{255, 255, 255};
constexpr eColour kOtherModelText{160, 160, 160};
constexpr double kReadableContrast = 4.5;

constexpr int kNameMargin = 30;
constexpr int kValueWidth = 100;
constexpr int kLeastUnitWidth = 40;
constexpr int kUnitMargin = 10;
constexpr int kWidestColumn = 8192;

int multiplied(int length, double factor)
{
    return static_cast<int>(std::lround(length * factor));
}

eValueRow makeRow(const eLogGroup::eMember& member, bool isOdd)
{
    const eLogMapEntry& channel = g_logMap.getEntry(member.channel);
    const bool isMarked = member.color == kMarkedColour;
    const bool isGreen = !isMarked && g_appConfig.getColourScheme() == eColourScheme::EngineeringGreen;
    // In the dark theme the accent colours the letters, so there the shade of odd rows shows in
    // the text and not behind it.
    const eColour accent =
        scaleColour(isGreen ? kEngineeringGreen : g_appConfig.getAccentColour(member.color), isOdd ? kOddRowShade : 1);

    eValueRow row{member.channel, channel.userName, channel.getUnit(),
                  g_darkMode ? g_appConfig.getBackgroundColour() : accent, std::nullopt};
    if (!channel.existsOnRunningModel())
        row.textColour = kOtherModelText;
    else if (isMarked)
        row.textColour = kMarkedText;
    else if (g_darkMode)
        row.textColour = accent;
    // A colour that repeats the marked one, or a dark accent on the dark list, would hide the text.
    const eColour text = row.textColour.value_or(g_appConfig.getForegroundColour());
    // Rows of channels that the running model lacks skip this test and stay grey at whatever
    // contrast that gives.
    if (channel.existsOnRunningModel() && contrastRatio(text, row.background) < kReadableContrast) {
        const eColour black{0, 0, 0};
        const eColour white{255, 255, 255};
        row.textColour = contrastRatio(black, row.background) > contrastRatio(white, row.background) ? black : white;
    }
    return row;
}

} // namespace

std::vector<eValueRow> makeValueRows(const std::vector<eLogGroup::eMember>& members)
{
    std::vector<eValueRow> rows;
    rows.reserve(members.size());
    // The size before the push is the new row's index, so the second, fourth and later even lines
    // are the shaded ones.
    for (const eLogGroup::eMember& member : members)
        rows.push_back(makeRow(member, rows.size() % 2 == 1));
    return rows;
}

std::vector<eLogGroup::eMember> userGroupMembers(const std::vector<int>& channels)
{
    std::vector<eLogGroup::eMember> members;
    members.reserve(channels.size());
    for (const int channel : channels)
        members.push_back({channel, kUserGroupColour});
    return members;
}

eValueColumns eValueColumns::forTexts(int nameWidth, int unitWidth, double displayScale)
{
    // At a scale of 1.5 a unit width of 30 gives max(30, 60) + 15 = 75. With no units the column
    // is 0 wide, without margin.
    const int unitRoom =
        std::max(unitWidth, multiplied(kLeastUnitWidth, displayScale)) + multiplied(kUnitMargin, displayScale);
    return {nameWidth + multiplied(kNameMargin, displayScale), multiplied(kValueWidth, displayScale),
            unitWidth > 0 ? unitRoom : 0};
}

eValueColumns eValueColumns::fittedTo(int width) const
{
    // One pixel stays free, so the columns end just inside the list.
    if (width > total())
        return {name, width - name - unit - 1, unit};
    // Values are short numbers: they give up their room first, so that names and units stay whole where they can.
    const int leastValue = value / 2;
    if (width > name + unit + leastValue)
        return {name, width - name - unit - 1, unit};
    // Columns of 100, 80 and 40 in a width of 200 become 100, 59 and 40. In a width of 90 the
    // values count as 40, the factor is 90 / 180, and the result is 50, 20 and 20. The lower bound
    // of 1 prevents a division by zero when the columns are empty.
    const double factor = static_cast<double>(width) / std::max(name + leastValue + unit, 1);
    return {multiplied(name, factor), multiplied(leastValue, factor), multiplied(unit, factor)};
}

std::optional<int> eValueColumns::dividerAt(int x, int reach) const
{
    if (std::abs(x - name) <= reach)
        return 0;
    // Without a unit column there is nothing to trade width with, so this divider is not offered.
    // Where both are in reach, the one after the name wins.
    if (unit > 0 && std::abs(x - name - value) <= reach)
        return 1;
    return std::nullopt;
}

eValueColumns eValueColumns::withDivider(int divider, int x, int least) const
{
    eValueColumns moved = *this;
    if (divider == 0) {
        const int pair = name + value;
        // The bounds include the present width, so a column already narrower than the least is not
        // forced wider and the lower bound cannot exceed the upper, which std::clamp requires.
        // Name 100, value 80, least 30 and x 170 give 150 and 30.
        moved.name = std::clamp(x, std::min(least, name), std::max(pair - least, name));
        moved.value = pair - moved.name;
    } else {
        const int pair = value + unit;
        // The position counts from the list's left edge, so the name column is taken off first.
        moved.value = std::clamp(x - name, std::min(least, value), std::max(pair - least, value));
        moved.unit = pair - moved.value;
    }
    return moved;
}

bool eValueColumns::isUsable() const
{
    return name > 0 && value > 0 && unit >= 0 && std::max({name, value, unit}) <= kWidestColumn;
}
