/*
 * Fits a project's tables into a model with other table sizes, in two passes. Reading checks an
 * element, writes an axis into the model at once and keeps the project's own bins aside, while
 * other tables queue up. `finish` then lays each queued table over the project's bins as a grid
 * and reads that grid at the model's bins. A one-row idle duty curve and a lambda table of twice
 * the size take paths of their own there. Whatever cannot be fitted keeps its cells and yields a
 * warning.
 */
#include "Application/Parameters/ProjectTableReader.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ProjectData.h"
#include "Application/Parameters/ResampleGrid.h"
#include "Common/Numbers.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMaxCells = 1024;
constexpr int kMaxAxisValues = 32;
constexpr int kContinueInStepsOfOne = 1;

/// Only older definitions have it, so it is not among the names that the shipped ones must hold.
constexpr std::string_view kIdleDutyTable = "idleDCREF";

/// The lambda tables once had twice as many columns and rows.
constexpr int kLambdaWidth = 8;
constexpr int kLambdaHeight = 10;

bool isWithinLimits(int width, int height, bool isAxis)
{
    // The product comes last, when both sizes are known to be small enough not to overflow. 64 by
    // 16 just passes; 64 by 17 makes 1088 cells and is refused.
    const int maxWidth = isAxis ? kMaxAxisValues : eResampleGrid::kMaxBins;
    return width >= 1 && width <= maxWidth && height >= 1 && height <= eResampleGrid::kMaxBins &&
           width * height <= kMaxCells;
}

int continuedBin(std::span<const int> values, int i)
{
    // Past the project's last bin the axis goes on in ones: with 8 values ending in 70, bin 9
    // becomes 70 + (9 - 8 + 1) = 72. `values` must not be empty.
    const int count = static_cast<int>(values.size());
    return i < count ? values[i] : truncateToInt(static_cast<double>(values.back()) + (i - count + 1));
}

int stretchedBin(std::span<const int> values, int i, int width)
{
    // Spreads the project's bins evenly over the new width: 0, 100, 200 on five bins puts bin 1 at
    // position 0.5, which gives 50. The last position returns early, because `values[k + 1]` would
    // lie past the end.
    const int last = static_cast<int>(values.size()) - 1;
    const float share = width > 1 ? static_cast<float>(i) / static_cast<float>(width - 1) : 0;
    const float position = static_cast<float>(last) * share;
    const int k = static_cast<int>(position);
    if (k >= last)
        return values[last];
    const float f = position - static_cast<float>(k);
    return truncateToInt((1 - f) * static_cast<float>(values[k]) + f * static_cast<float>(values[k + 1]));
}

void fitAxis(eMemoryMapTblEntry& axis, std::span<const int> values)
{
    const bool continues = axis.reinterpolationType == kContinueInStepsOfOne;
    for (int i = 0; i < axis.width; ++i)
        axis.setCell(i, 0, continues ? continuedBin(values, i) : stretchedBin(values, i, axis.width));
}

void fillFromGrid(eMemoryMapTblEntry& table, const eResampleGrid& grid, const eMemoryMapTblEntry& xAxis,
                  const eMemoryMapTblEntry* yAxis)
{
    // An axis may be shorter than its table: the cells beyond it follow its last bin.
    const auto bin = [](const eMemoryMapTblEntry& axis, int i) { return axis.getCell(std::min(i, axis.width - 1)); };
    for (int y = 0; y < table.height; ++y)
        for (int x = 0; x < table.width; ++x)
            table.setCell(x, y, truncateToInt(grid.valueAt(bin(xAxis, x), yAxis ? bin(*yAxis, y) : 0)));
}

} // namespace

bool eProjectTableReader::readProjectTable(const wxXmlNode& element)
{
    // Text that is no number becomes 0, which the limits refuse. The sizes are still unchecked
    // when they are multiplied below, hence the 64 bits: 100000 by 100000 would overflow an int.
    const int width = parseInt(getXmlAttribute(&element, "width", "1")).value_or(0);
    const int height = parseInt(getXmlAttribute(&element, "height", "1")).value_or(0);
    // A cell that is no number leaves none, which the limits refuse, rather than a 0 in its place.
    const std::int64_t count = std::max<std::int64_t>(0, std::int64_t{width} * height);
    return readProjectTable(
        currentTableName(getXmlAttribute(&element, "name", "undefined param")), width, height,
        parseExactHexCells(getXmlAttribute(&element, "data", "00"), count).value_or(std::vector<int>{}));
}

bool eProjectTableReader::readProjectTable(const wxString& name, int width, int height, std::vector<int> cells)
{
    // The target has to be tested before its `bins` is read, and the sizes before they are
    // multiplied. Surplus cells are accepted.
    eProjectTable source{.target = m_map.findTable(name), .width = width, .height = height, .cells = std::move(cells)};
    if (!source.target || !isWithinLimits(source.width, source.height, source.target->bins) ||
        std::ssize(source.cells) < source.width * source.height) {
        warnAbout(name);
        return false;
    }
    if (source.target->bins) {
        // Cuts off surplus cells, since `fitAxis` takes the last element for the project's last
        // bin.
        source.cells.resize(source.width);
        fitAxis(*source.target, source.cells);
        // The model's axis now holds the fitted bins, so the project's own are kept for
        // `fillProjectBins`. The key is the entry's address, which must stay the same until
        // `finish`.
        m_projectAxes.emplace(source.target, std::move(source.cells));
    } else {
        m_deferredTables.push_back(std::move(source));
    }
    return true;
}

std::vector<wxString> eProjectTableReader::finish()
{
    for (const eProjectTable& source : std::exchange(m_deferredTables, {})) {
        // A queued target is never null, so a model without the idle table cannot match here.
        const bool isOldIdleCurve = source.target == m_map.findTable(kIdleDutyTable) && source.height == 1;
        if (!(isOldIdleCurve ? convertIdleCurve(source) : resample(source)))
            warnAbout(source.target->name);
    }
    // The project's axes are needed until the last table is done. `m_keptTables` stays filled for
    // `keptTables`.
    m_projectAxes.clear();
    return std::exchange(m_warnings, {});
}

bool eProjectTableReader::resample(const eProjectTable& source)
{
    eMemoryMapTblEntry& table = *source.target;
    // A missing y axis is tolerated; without an x axis the table stays as it is.
    const eMemoryMapTblEntry* xAxis = m_map.findTable(table.xBins);
    const eMemoryMapTblEntry* yAxis = m_map.findTable(table.yBins);
    if (!xAxis)
        return false;

    eResampleGrid grid;
    grid.xCount = fillProjectBins(grid.xBins, *xAxis, source.width);
    grid.yCount = yAxis ? fillProjectBins(grid.yBins, *yAxis, source.height) : source.height;
    for (int x = 0; x < grid.xCount; ++x)
        for (int y = 0; y < grid.yCount; ++y)
            grid.cells[x][y] = static_cast<float>(source.cell(x, y));
    fillFromGrid(table, grid, *xAxis, yAxis);

    // Comes after the resampling because it overwrites those cells when the sizes fit exactly;
    // otherwise they stand.
    if (eNameRef(table.name).view().starts_with(tables::lambdaTable))
        thinOutLambdaTable(source);
    return true;
}

/// Returns how many of the `count` bins the project's axis has.
int eProjectTableReader::fillProjectBins(std::span<float> bins, const eMemoryMapTblEntry& axis, int count) const
{
    // An axis that never went through this reader has the same size in both, so the model's bins
    // are the project's too.
    const auto stretched = m_projectAxes.find(&axis);
    const bool wasStretched = stretched != m_projectAxes.end();
    // Columns or rows without a bin are left out: a table 16 wide over an axis of 12 bins gives a
    // grid of 12.
    count = std::min(count, wasStretched ? static_cast<int>(stretched->second.size()) : axis.width);
    for (int i = 0; i < count; ++i)
        bins[i] = wasStretched ? static_cast<float>(stretched->second[i]) : axis.getCell(i);
    return count;
}

/// The idle duty was once a curve over the full coolant axis; now it is a surface over an axis half as long.
bool eProjectTableReader::convertIdleCurve(const eProjectTable& source)
{
    const eMemoryMapTblEntry* oldAxis = m_map.findTable(tables::cltBins);
    eMemoryMapTblEntry* axis = m_map.findTable(tables::cltBins8);
    if (!oldAxis || !axis)
        return false;

    eResampleGrid grid;
    grid.xCount = std::min(source.width, oldAxis->width);
    grid.yCount = 1;
    for (int x = 0; x < grid.xCount; ++x) {
        grid.xBins[x] = oldAxis->getCell(x);
        grid.cells[x][0] = static_cast<float>(source.cell(x, 0));
    }
    // Each new bin is the mean of two neighbours: 10 and 20 give 15. An odd bin at the end has no
    // partner and is skipped.
    for (int i = 0; i < axis->width && 2 * i + 1 < oldAxis->width; ++i)
        axis->setCell(i, 0, truncateToInt((oldAxis->getCell(2 * i) + oldAxis->getCell(2 * i + 1)) / 2));
    // The grid has a single row, so whatever the y bin, each row of the surface receives the same
    // curve.
    fillFromGrid(*source.target, grid, *axis, m_map.findTable(tables::idleTargetBins));
    return true;
}

/// The old lambda table shared the fuel table's axes. The new one takes every second bin, column and row.
void eProjectTableReader::thinOutLambdaTable(const eProjectTable& source)
{
    eMemoryMapTblEntry& table = *source.target;
    // Only 16 by 20 going into 8 by 10 can be thinned by taking every second cell.
    if (source.width != 2 * kLambdaWidth || source.height != 2 * kLambdaHeight || table.width != kLambdaWidth ||
        table.height != kLambdaHeight)
        return;

    // Both variables are read from the model here, so they must be loaded before `finish` runs.
    if (m_map.getVariableValue(vars::alphaNUseMAPForAFR) == 0 && m_map.getVariableValue(vars::fuelingType) != 0)
        thinOutAxis(tables::tpsBins, tables::tpsBinsL8, kLambdaWidth);
    else
        thinOutAxis(tables::mapBins, tables::mapBinsL8, kLambdaWidth);
    thinOutAxis(tables::rpmBins, tables::rpmBins10, kLambdaHeight);
    // Cell (3, 4) comes from the project's (6, 8), unblended.
    for (int y = 0; y < kLambdaHeight; ++y)
        for (int x = 0; x < kLambdaWidth; ++x)
            table.setCell(x, y, source.cell(2 * x, 2 * y));
}

void eProjectTableReader::thinOutAxis(std::string_view sourceName, std::string_view targetName, int count)
{
    const eMemoryMapTblEntry* source = m_map.findTable(sourceName);
    eMemoryMapTblEntry* target = m_map.findTable(targetName);
    if (!source || !target)
        return;
    // A source with fewer than twice `count` bins ends the copy early, and the remaining target
    // bins keep their values.
    for (int i = 0; i < count && 2 * i < source->width; ++i)
        target->setCell(i, 0, source->getRawCell(2 * i));
}

void eProjectTableReader::warnAbout(const wxString& tableName)
{
    // The name may be one that the model does not have, as a failed lookup ends here too.
    m_keptTables.push_back(tableName);
    m_warnings.push_back(formatText(eText::TableDimensionsMismatch, g_configTree.pathOf(tableName, &m_map)));
}
