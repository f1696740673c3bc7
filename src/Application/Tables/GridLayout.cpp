/*
 * Maps cells to window pixels and back. The constructor fixes a fractional cell size, and the
 * rectangles round cell boundaries from it while `cellAtPosition` reverses that rounding. Row 0 is
 * at the bottom, so row numbers are flipped on both ways.
 */
#include "Application/Tables/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFontShareOfHeight = 0.7F;
constexpr float kFontEnlargement = 1.05F;
constexpr float kReferenceDpi = 96;

// Rounds boundaries, not widths, so that errors do not add up: cells of 33.4 get edges 0, 33, 67
// and 100.
int edge(float cells, float cellSize)
{
    return static_cast<int>(std::lround(cells * cellSize));
}

int edge(int cells, float cellSize)
{
    return edge(static_cast<float>(cells), cellSize);
}

/// The index of the cell whose pixels include this one.
int indexAt(int pixel, float cellSize)
{
    // Tests the pixel's centre. Ceiling minus one, unlike floor, puts a centre exactly on a
    // boundary in the cell before, as `edge` rounds halves up.
    return static_cast<int>(std::ceil((static_cast<float>(pixel) + 0.5F) / cellSize)) - 1;
}

} // namespace

eGridLayout::eGridLayout(int columnCount, int rowCount, eGridMargins margins, eSize clientSize, ePoint scrolledOrigin)
    : columns(columnCount), rows(rowCount), client(clientSize), origin(scrolledOrigin)
{
    const float across = static_cast<float>(columns) + margins.extraColumns;
    const float down = static_cast<float>(rows) + margins.extraRows;
    // With 12.25 cells across, a width of 980 gives cells of 80; 245 would give 20, so the minimum
    // of 24 applies and the grid grows to 294.
    cellWidth = std::max<float>(static_cast<float>(client.width) / across, kMinCellWidth);
    cellHeight = std::max<float>(static_cast<float>(client.height) / down, kMinCellHeight);
    size = {edge(across, cellWidth), edge(down, cellHeight)};
}

eRect eGridLayout::cellRect(eCell cell) const
{
    eRect rect = rangeRect(eCellRange::of(cell));
    // The Y header is 1.5 cells wide, where `rangeRect` allows for one.
    if (cell.column == columns)
        rect.width = origin.x + edge(static_cast<float>(columns) + kYHeaderWidth, cellWidth) - rect.x;
    return rect;
}

eRect eGridLayout::rangeRect(const eCellRange& range) const
{
    const int left = edge(range.minColumn, cellWidth);
    const int top = edge(rows - 1 - range.maxRow, cellHeight);
    return {origin.x + left, origin.y + top, edge(range.maxColumn + 1, cellWidth) - left,
            edge(rows - range.minRow, cellHeight) - top};
}

eRect eGridLayout::wholeRect() const
{
    return {origin.x, origin.y, size.width, size.height};
}

eCell eGridLayout::cellAtPosition(ePoint position) const
{
    // Clamping to the count, not to the last index, is what yields the header column and, after
    // the flip, row -1.
    return {std::clamp(indexAt(position.x - origin.x, cellWidth), 0, columns),
            rows - 1 - std::clamp(indexAt(position.y - origin.y, cellHeight), 0, rows)};
}

eGridArea eGridLayout::areaOf(eCell cell) const
{
    if (cell.row < 0)
        return cell.column < columns ? eGridArea::XHeader : eGridArea::Corner;
    return cell.column < columns ? eGridArea::Cells : eGridArea::YHeader;
}

float eGridLayout::xOfPosition(float position) const
{
    // Half a cell leads to the first centre: 5 columns of 40 put position 1 at 180 from the
    // origin.
    return static_cast<float>(origin.x) + (static_cast<float>(columns - 1) * position + 0.5F) * cellWidth;
}

float eGridLayout::yOfPosition(float position) const
{
    return static_cast<float>(origin.y) + (static_cast<float>(rows - 1) * (1 - position) + 0.5F) * cellHeight;
}

float eGridLayout::fontPointSize(float characters, int dpi) const
{
    return std::min(cellWidth / characters, cellHeight * kFontShareOfHeight) * kFontEnlargement * kReferenceDpi /
           static_cast<float>(dpi);
}
