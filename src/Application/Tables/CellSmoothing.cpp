/*
 * Recalculates a rectangle of cells, either by averaging each with its neighbours or by drawing
 * straight lines between the edges of the range. Both operations hand a formula to one helper,
 * which evaluates it for the whole range before it writes anything. Interpolation weighs cells by
 * the distance between their bins, or by their index on an axis without bins.
 */
#include "Application/Tables/CellSmoothing.h"

#include "Application/Tables/Table3DCfg.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

/// Every new value is worked out from the table as it was.
void rewrite(eTable3DCfg& view, const eCellRange& range, const std::function<float(int, int)>& newValue)
{
    std::vector<float> values;
    // Collected in full before the first write, since the formulas read neighbours and edge cells
    // that lie in the range themselves.
    range.forEach([&](int column, int row) { values.push_back(newValue(column, row)); });
    auto value = values.begin();
    // Relies on forEach visiting the cells in the same order both times.
    range.forEach([&](int column, int row) { view.setCellValue(column, row, *value++); });
}

/// How far the bins between two others lie from the first of them, from 0 to 1.
class eBinSpan {
public:
    // The length is worked out from m_start, and position() reads the view and the axis, so the
    // members must stay declared in this order.
    eBinSpan(const eTable3DCfg& view, eAxis axis, int first, int last)
        : m_view(view), m_axis(axis), m_start(position(first)), m_length(position(last) - m_start)
    {
    }

    bool isEmpty() const { return m_length == 0; }
    // Bins 1000, 1500 and 3000 put the middle one at 500 / 2000 = 0.25. The caller has to rule out
    // an empty span first, or this divides by zero.
    float fractionAt(int index) const { return (position(index) - m_start) / m_length; }

private:
    float position(int index) const
    {
        return m_view.bins(m_axis) ? m_view.binValue(m_axis, index) : static_cast<float>(index);
    }

    const eTable3DCfg& m_view;
    eAxis m_axis;
    float m_start;
    float m_length;
};

} // namespace

void equalizeCells(eTable3DCfg& view, const eCellRange& range)
{
    const eCellRange table = view.allCells();
    rewrite(view, range, [&](int column, int row) {
        float sum = 0;
        int count = 0;
        eCellRange{column - 1, row - 1, column + 1, row + 1}.forEach([&](int c, int r) {
            // Neighbours may lie outside the range but not outside the table, so a corner cell of
            // a larger table averages three.
            if (table.contains({c, r}) && (c != column || r != row)) {
                sum += view.cellValue(c, r);
                ++count;
            }
        });
        const float value = view.cellValue(column, row);
        // A cell of 60 whose neighbours average 80 becomes 70. A table of one cell has no
        // neighbours and keeps its value.
        return count > 0 ? (sum / static_cast<float>(count) + value) / 2 : value;
    });
}

void interpolateCells(eTable3DCfg& view, const eCellRange& range, eInterpolation direction)
{
    const bool alongX = direction != eInterpolation::Vertical;
    const bool alongY = direction != eInterpolation::Horizontal;
    const eBinSpan xSpan(view, eAxis::X, range.minColumn, range.maxColumn);
    const eBinSpan ySpan(view, eAxis::Y, range.minRow, range.maxRow);
    // Only an axis that the direction uses can stop the work; a single row can still be
    // interpolated horizontally.
    if ((alongX && xSpan.isEmpty()) || (alongY && ySpan.isEmpty()))
        return;

    const auto inRow = [&](int column, int row) {
        if (!alongX)
            return view.cellValue(column, row);
        return std::lerp(view.cellValue(range.minColumn, row), view.cellValue(range.maxColumn, row),
                         xSpan.fractionAt(column));
    };
    rewrite(view, range, [&](int column, int row) {
        if (!alongY)
            return inRow(column, row);
        // Vertically, inRow returns the edge cells as they are. Diagonally it first blends the
        // bottom and top edges from their corners: 10 and 20 below, 30 and 40 above give 15 and 35
        // halfway along, and 25 in the centre.
        return std::lerp(inRow(column, range.minRow), inRow(column, range.maxRow), ySpan.fractionAt(row));
    });
}
