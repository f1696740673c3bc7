/*
 * Turns the raw values of a log channel into pixel heights, grid lines, labels and readings for
 * one pane. The free functions choose and widen the range that an axis is built with, and the axis
 * then keeps its own copy, so a range that grows later needs a new axis. Lists with sorted keys
 * get a row for each state, while the other channels are placed by their share of the range.
 * Heights are computed upwards from the pane's bottom and then subtracted from its height.
 */
#include "Application/Logging/ChannelAxis.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Numbers.h"

#include <cmath>

namespace {

constexpr int kLargestFont = 15;
constexpr int kStateInset = 6;
constexpr int kBitInset = 4;
/// A pane must be higher than this to show the quarters of its range.
constexpr int kQuartersHeight = 90;
constexpr int kValueBits = 32;
constexpr double kAutoscaleHeadroom = 1.05;

bool hasDecimals(const eLogMapEntry& channel)
{
    return channel.divider > 1 || channel.isPressureInPsi();
}

eChannelScale displayScale(const eLogMapEntry& channel)
{
    return channel.getScale(g_appConfig.isImperialUnits());
}

/// The height of a row above the pane's bottom.
int rowHeight(int row, int rowCount, int paneHeight, int inset)
{
    // Three rows in a pane of 100 pixels with an inset of 6 lie at 6, 50 and 94. Fewer than two
    // rows go to the middle, which also avoids a division by zero.
    return rowCount > 1 ? inset + row * (paneHeight - 2 * inset) / (rowCount - 1) : paneHeight / 2;
}

} // namespace

ePaneMetrics ePaneMetrics::forHeight(int graphHeight, int desktopHeight, double scale)
{
    // A graph of 800 pixels on a desktop of 1000 gives 8 points: the labels take 8, but the
    // read-outs stay at their minimum of 9. The defaults of ePaneMetrics serve as the lower
    // limits.
    const int points = 10 * graphHeight / std::max(desktopHeight, 1);
    const ePaneMetrics smallest;
    return {std::clamp(points, smallest.readoutFont, kLargestFont),
            std::clamp(points, smallest.labelFont, kLargestFont), scale};
}

eChannelRange shownRange(int channel)
{
    const eLogMapEntry& entry = g_logMap.getEntry(channel);
    // An autoscaled channel past the end of the range table falls back to its gauge's range, just
    // as growAutoscaleRange() ignores it.
    if (entry.autoscale && channel < std::ssize(g_logChannelRanges))
        return g_logChannelRanges[static_cast<std::size_t>(channel)];
    return {entry.getGaugeMin(true), entry.getGaugeMax(true)};
}

void growAutoscaleRange(int channel, int highestRaw)
{
    const eLogMapEntry& entry = g_logMap.getEntry(channel);
    if (entry.type != eEntryType::Value || !entry.paramList.empty() || channel >= std::ssize(g_logChannelRanges))
        return;
    const float highest = displayScale(entry).apply(highestRaw);
    const auto roomy = static_cast<float>(highest * kAutoscaleHeadroom);
    // The upper limit only rises here, and the lower one stays as it is. A highest value of 100
    // asks for 105.
    float& upper = g_logChannelRanges[static_cast<std::size_t>(channel)].upper;
    // Rounding, or 5 % more of a negative value, must not leave the value itself outside.
    upper = std::max({upper, hasDecimals(entry) ? std::round(roomy) : roomy, highest});
}

wxString formatCaption(const eLogMapEntry& channel, bool withRate)
{
    wxString caption = channel.userName;
    if (channel.autoscale)
        caption += L"\u25B2\u25BC";
    caption += " (" + channel.getUnit() + ")";
    if (withRate)
        caption += "[" + formatInteger(channel.elementCount * eLogFrame::kPerSecond) + "Hz]";
    return caption;
}

// The axis keeps a reference to the channel, so the entry must outlive it.
eChannelAxis::eChannelAxis(const eLogMapEntry& channel, eChannelRange range, int paneHeight,
                           const ePaneMetrics& metrics)
    : m_channel(channel),
      m_range(range),
      m_scale(displayScale(channel)),
      m_height(paneHeight),
      m_metrics(metrics),
      m_margin(metrics.margin())
{
    // Bit flags leave the keys empty. yOf() and listLabels() test for that: the first then goes by
    // the range, the second labels rows by bit.
    if (channel.paramList.bitFlags)
        return;
    for (const eParamListItem& item : channel.paramList.items)
        m_keys.push_back(item.key);
    // yOfState() searches by halves and takes the position found as the row, so the keys must
    // rise.
    std::ranges::sort(m_keys);
}

int eChannelAxis::yOfState(double raw) const
{
    // With keys 0, 2 and 5, a raw 2 gives row 1 and a raw 3 goes up to row 2. A raw 6 gives row 3,
    // above the top one, and limitedY() brings it back into the pane. The transparent std::less
    // compares the double without cutting it to an int.
    const auto row = static_cast<int>(std::ranges::lower_bound(m_keys, raw, std::less()) - m_keys.begin());
    return m_height - rowHeight(row, rowCount(), m_height, m_metrics.pixels(kStateInset));
}

int eChannelAxis::yOfBit(int bit) const
{
    return m_height - rowHeight(bit, rowCount(), m_height, m_metrics.pixels(kBitInset));
}

bool eChannelAxis::showsQuarters() const
{
    return m_height > m_metrics.pixels(kQuartersHeight) && !isUnitRange();
}

std::vector<int> eChannelAxis::strongLines() const
{
    if (isUnitRange())
        return {yOfFraction(0), yOfFraction(1)};
    return {yOfFraction(0), yOfFraction(0.5), yOfFraction(1)};
}

std::vector<int> eChannelAxis::weakLines() const
{
    return showsQuarters() ? std::vector{yOfFraction(0.25), yOfFraction(0.75)} : std::vector<int>();
}

eAxisFont eChannelAxis::labelFont() const
{
    constexpr int kSmallestNumberFont = 8;
    constexpr int kSmallestListFont = 5;
    constexpr int kRowGap = 4;
    const int points = m_metrics.labelFont;
    if (rowCount() < 2)
        return {std::max(points, kSmallestNumberFont)};
    // A point is about a pixel at 96 DPI.
    const int textHeight = m_metrics.pixels(points);
    const int rowGap = m_metrics.pixels(kRowGap);
    if (textHeight <= (m_height - 2 * textHeight) / rowCount() - rowGap)
        return {points};
    // In a pane of 200 pixels at scale 1, 10 rows leave 14 pixels each, so 9 points fit. With 20
    // rows only 5 are left, and the labels become 5 points and lose their bold face.
    const int rowRoom = m_height / (rowCount() + 2) - rowGap;
    return {std::max(kSmallestListFont, static_cast<int>(rowRoom / m_metrics.scale)), false};
}

std::vector<eAxisLabel> eChannelAxis::labels() const
{
    if (rowCount() > 1)
        return listLabels();
    // The steps match the grid: both ends for a unit range, all five quarters where weak lines are
    // drawn, otherwise the ends and the middle.
    const int step = isUnitRange() ? 4 : showsQuarters() ? 1 : 2;
    std::vector<eAxisLabel> labels;
    for (int quarters = 4; quarters >= 0; quarters -= step) {
        const double fraction = quarters / 4.0;
        labels.push_back(
            {formatValue(std::lerp(double(m_range.lower), double(m_range.upper), fraction)), yOfFraction(fraction)});
    }
    return labels;
}

std::vector<eAxisLabel> eChannelAxis::listLabels() const
{
    // A label is centred on its row, so the end rows keep a text's height from the pane's edges
    // instead of the smaller inset of the traces.
    const int inset = m_metrics.pixels(labelFont().points);
    std::vector<eAxisLabel> labels;
    for (int row = rowCount() - 1; row >= 0; --row) {
        // Shifting a 32-bit number by 32 or more is undefined, so later rows get 0.
        const int bit = row < kValueBits ? static_cast<int>(1U << row) : 0;
        labels.push_back({m_channel.getListLabel(m_keys.empty() ? bit : m_keys[static_cast<std::size_t>(row)]),
                          m_height - rowHeight(row, rowCount(), m_height, inset)});
    }
    return labels;
}

wxString eChannelAxis::formatValue(double value) const
{
    // The value is already in display units here, unlike in formatReading(), which converts a raw
    // one itself.
    if (!m_channel.paramList.empty())
        return m_channel.getListLabel(truncateToInt(std::round(value)));
    if (m_channel.divider >= 100)
        return formatFixed(value, m_channel.divider >= 1000 ? 3 : 2);
    return formatFixed(value, hasDecimals(m_channel) ? 1 : 0);
}

wxString eChannelAxis::formatReading(double raw) const
{
    const auto value = static_cast<float>(raw) * m_scale.scale + m_scale.additive;
    if (m_channel.precision == 3 || m_channel.precision == 4)
        return formatFixed(value, m_channel.precision);
    return hasDecimals(m_channel) ? formatFixed(value, 2) : formatInteger(truncateToInt(value));
}
