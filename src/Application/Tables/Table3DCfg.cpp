/*
 * Translates between a table as stored and as displayed: cell access passes through one swap of
 * column and row, and values are scaled by the table's divider. Binding a table settles the swap
 * first, then the bins and channels of the displayed axes, then the value range that colours and
 * heights are measured against. Live positions come from a separate axis scale, which places a
 * channel's value between the bins and which the view builds anew for each query.
 */
#include "Application/Tables/Table3DCfg.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/TableClass.h"
#include "Common/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Short of 1, yet it still rounds to the last column in tables of up to 100 columns.
constexpr float kLastXPosition = 0.995F;
constexpr float kLastYPosition = 1;

/// Small differences stay pale: the colours span at least this share of the table's limits.
constexpr float kMinColourSpan = 0.1F;
/// The surface of a nearly level table stays nearly level: its height spans at least so many steps.
constexpr float kMinHeightSteps = 20;
constexpr float kMinDifferenceHeightSteps = 2;

const eLogMapEntry* channelOf(const eMemoryMapTblEntry* bins)
{
    return bins && !bins->logdep.empty() ? g_logMap.findEntry(bins->logdep) : nullptr;
}

// The override replaces the X channel only; Y keeps the channel of its bins.
const eLogMapEntry* cursorChannel(const eTable3DCfg& view, eAxis axis)
{
    if (axis == eAxis::Y)
        return view.yChannel;
    return view.xChannelOverride ? view.xChannelOverride : view.xChannel;
}

// Halves round up: position 0.5 over 4 bins is 1.5, which gives bin 2. A single bin gives 0.
int nearestBin(float position, int count)
{
    return static_cast<int>(std::lround(static_cast<float>(count - 1) * position));
}

} // namespace

eTable3DCfg::eTable3DCfg() : eTable3DCfg(g_memoryMap) {}

void eTable3DCfg::setTable(eMemoryMapTblEntry& entry)
{
    setTable(entry, entry.xBins, entry.yBins);
}

void eTable3DCfg::setTable(eMemoryMapTblEntry& entry, const wxString& xBinsName, const wxString& yBinsName)
{
    table = &entry;
    xChannelOverride = nullptr;
    // Markers are indexed by the width of the table they were made for, so they must not carry
    // over to another one.
    markedCells = dimmedCells = {};

    xBins = xBinsName.empty() ? nullptr : m_model->findTable(xBinsName);
    yBins = yBinsName.empty() ? nullptr : m_model->findTable(yBinsName);
    // The bins just looked up are in the table's own order, and `wantsTransposed` picks the second
    // axis by this flag. A flag left over from the previous table would make it test the wrong
    // bins.
    transposed = false;
    transposed = wantsTransposed();
    if (transposed)
        std::swap(xBins, yBins);
    // After the swap, so that each channel belongs to the displayed axis.
    xChannel = channelOf(xBins);
    yChannel = channelOf(yBins);
    updateValueRange();
}

bool eTable3DCfg::wantsTransposed() const
{
    // The table's own Y bins sit in `xBins` once the view is transposed, so the answer is the same
    // before and after the swap.
    const bool hasSecondAxis = (transposed ? xBins : yBins) != nullptr;
    return g_appConfig.loadOnYAxis && hasSecondAxis && followsLoadOnYAxis(tableClassNamed(tableClass));
}

int eTable3DCfg::columnCount() const
{
    // Swaps the sizes as it would a cell: a 16 by 8 table shows 8 columns and 16 rows when
    // transposed.
    return table ? toTable(table->width, table->height).column : 0;
}

int eTable3DCfg::rowCount() const
{
    return table ? toTable(table->width, table->height).row : 0;
}

float eTable3DCfg::cellValue(int column, int row, bool displayUnits) const
{
    const auto [x, y] = toTable(column, row);
    const float value = table->getCell(x, y) / divisor();
    return displayUnits ? table->toDisplayUnits(value) : value;
}

// Leaves `minValue` and `maxValue` as they were; call `updateValueRange` after the writes, or
// colours and heights are measured against the old range.
void eTable3DCfg::setCellValue(int column, int row, float value, bool fromDisplayUnits)
{
    const auto [x, y] = toTable(column, row);
    table->setCellFloat(x, y, fromDisplayUnits ? table->fromDisplayUnits(value) : value);
}

void eTable3DCfg::updateValueRange()
{
    if (!table)
        return;
    minValue = std::numeric_limits<float>::max();
    maxValue = std::numeric_limits<float>::lowest();
    allCells().forEach([this](int column, int row) {
        const float value = cellValue(column, row);
        minValue = std::min(minValue, value);
        maxValue = std::max(maxValue, value);
    });
    // A level table would otherwise give `gridColourValue` a span of 0 to divide by.
    if (minValue == maxValue)
        maxValue = minValue + 1;
}

float eTable3DCfg::divisor() const
{
    return table->divider;
}

int eTable3DCfg::precision() const
{
    return table->prec;
}

// Whole numbers are cut, not rounded, and only when the divider does not scale the value.
// Otherwise 1 or 3 decimals are kept and any other precision shows 2, even 0 with a divider of 10.
wxString eTable3DCfg::formatCellValue(float value) const
{
    const int decimals = precision();
    if (decimals == 0 && table->divider <= 1)
        return wxString() << truncateToInt(value);
    return formatFixed(value, decimals == 1 || decimals == 3 ? decimals : 2);
}

float eTable3DCfg::binValue(eAxis axis, int index, bool displayUnits) const
{
    const eMemoryMapTblEntry* entry = bins(axis);
    return entry ? entry->getCellDisplayValue(index, 0, displayUnits) : 0;
}

// Spaced by the bins' values, unlike the cursor position: of bins 500, 1000 and 2500 the middle
// one lies at 0.25 here, but at 0.5 on an `eAxisScale`.
float eTable3DCfg::binFraction(eAxis axis, int index) const
{
    const int last = binCount(axis) - 1;
    if (last < 1)
        return 0;
    const float first = binValue(axis, 0);
    const float span = binValue(axis, last) - first;
    return span != 0 ? (binValue(axis, index) - first) / span : static_cast<float>(index) / static_cast<float>(last);
}

bool eTable3DCfg::xBinsHaveDecimals() const
{
    return xBins && xBins->divider > 1;
}

bool eTable3DCfg::yBinsHaveDecimals() const
{
    return yBins && yBins->divider > 1;
}

wxString eTable3DCfg::axisTitle(eAxis axis) const
{
    const eMemoryMapTblEntry* entry = bins(axis);
    if (!entry)
        return {};
    const wxString unit = entry->getUnit();
    return unit.empty() ? entry->desc : entry->desc + " (" + unit + ")";
}

int eTable3DCfg::compareWithFlash(int column, int row) const
{
    const auto [x, y] = toTable(column, row);
    return table->compareCellWithFlash(x, y);
}

void eTable3DCfg::setXChannel(const eNameRef& name)
{
    xChannelOverride = g_logMap.findEntry(name);
}

float eTable3DCfg::xCursorPosition(const eLogFrame* frame) const
{
    return eAxisScale(*this, eAxis::X).position(frame);
}

float eTable3DCfg::yCursorPosition(const eLogFrame* frame) const
{
    return eAxisScale(*this, eAxis::Y).position(frame);
}

std::optional<eCell> eTable3DCfg::liveCell(const eLogFrame* frame) const
{
    const float x = xCursorPosition(frame);
    // A table of one row needs no live Y value, so a missing Y channel does not hide its cell.
    const float y = rowCount() > 1 ? yCursorPosition(frame) : 0;
    if (x == kNoPosition || y == kNoPosition)
        return {};
    return eCell{nearestBin(x, columnCount()), nearestBin(y, rowCount())};
}

// The minimum span keeps noise pale: with limits 0 to 200 and cells from 50 to 60 the span is 20,
// not 10, so the highest cell gets 0.5. With `diffColours` the doubled range takes the place of
// that minimum.
float eTable3DCfg::colourValue(int column, int row, float offset) const
{
    float low = table->getMinValue();
    float high = table->getMaxValue();
    float minSpan = kMinColourSpan * std::abs(high - low);
    if (rowCount() > 1) {
        low = minValue;
        high = maxValue;
        if (diffColours)
            minSpan = 2 * (high - low);
    }
    const float span = std::max(high - low, minSpan);
    return span > 0 ? (cellValue(column, row) - low - offset) / span : 0;
}

float eTable3DCfg::gridColourValue(int column, int row) const
{
    const float steps = diffColours ? kMinDifferenceHeightSteps : kMinHeightSteps;
    const float minSpan = static_cast<float>(table->step) / table->divider * steps;
    float span = maxValue - minValue;
    // The minimum height applies only where the table's limits are wider than it. With step 1 and
    // divider 10 it is 2, so cells from 50 to 50.5 rise to just 0.25.
    if (table->getMaxValue() - table->getMinValue() > minSpan)
        span = std::max(span, minSpan);
    return (cellValue(column, row) - minValue) / span;
}

bool eTable3DCfg::hasMarker(std::span<const int> markers, int column, int row) const
{
    const auto [x, y] = toTable(column, row);
    const int index = x + y * table->width;
    // `contains` comes first because an x past the width would land on a cell of the next row.
    // Cells beyond the end of a short or empty marker list count as unmarked.
    return table->contains(x, y) && index < std::ssize(markers) && markers[static_cast<std::size_t>(index)] != 0;
}

eAxisScale::eAxisScale(const eTable3DCfg& view, eAxis axis)
    : m_axis(axis), m_channel(view.bins(axis) ? cursorChannel(view, axis) : nullptr)
{
    // Without bins or a channel `m_bins` stays empty, and `position` returns before it reads them.
    if (!m_channel)
        return;
    m_bins.resize(static_cast<std::size_t>(std::max(view.binCount(axis), 0)));
    for (std::size_t i = 0; i < m_bins.size(); ++i)
        m_bins[i] = view.binValue(axis, static_cast<int>(i));
}

float eAxisScale::position(const eLogFrame* frame) const
{
    if (!m_channel)
        return eTable3DCfg::kNoPosition;
    const float value = m_channel->getFloatValue(frame ? *frame : displayedFrame());
    if (!std::isfinite(value))
        return eTable3DCfg::kNoPosition;

    const int last = static_cast<int>(m_bins.size()) - 1;
    // The count is tested first, since `front` needs at least one bin. Bins are taken to ascend;
    // values outside them stop at the ends.
    if (last < 1 || value <= m_bins.front())
        return 0;
    if (value >= m_bins.back())
        return m_axis == eAxis::X ? kLastXPosition : kLastYPosition;
    for (int i = 0; i < last; ++i) {
        const float low = m_bins[static_cast<std::size_t>(i)];
        const float high = m_bins[static_cast<std::size_t>(i) + 1];
        // The first step whose upper end reaches the value holds it. With bins 500, 1000 and 2500,
        // the value 1750 is halfway through step 1: (0.5 + 1) / 2 = 0.75.
        if (value <= high && high > low)
            return ((value - low) / (high - low) + static_cast<float>(i)) / static_cast<float>(last);
    }
    return eTable3DCfg::kNoPosition;
}
