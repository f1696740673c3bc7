/*
 * Keeps a cursor, an anchor and a rectangle inside the table by clamping what comes in. Extending
 * compares the new cursor and the last one with the anchor, on each axis by itself, and moves only
 * the sides this calls for. Until a table size is set, everything clamps to the cell 0, 0.
 */
#include "Application/Tables/CellSelection.h"

#include <algorithm>

namespace {

/// Only the side that the cursor held moves, so that a selection made by other means grows from where it stands.
void extendSide(int& low, int& high, int anchor, int previous, int cursor)
{
    // With anchor 3 and columns 3 to 5 selected, going from 5 to 1 crosses the anchor: low becomes
    // 1 and high returns to 3.
    if (cursor < anchor) {
        low = cursor;
        if (previous > anchor)
            high = anchor;
    } else if (cursor > anchor) {
        high = cursor;
        if (previous < anchor)
            low = anchor;
    } else if (previous != anchor) {
        // Collapses only on coming back to the anchor. A cursor that was level with it already
        // leaves this axis as wide as it was.
        low = high = anchor;
    }
}

} // namespace

void eCellSelection::setTableSize(int columns, int rows)
{
    // An empty table counts as one cell, because std::clamp needs an upper bound that is not below
    // the lower one.
    m_lastCell = {std::max(columns - 1, 0), std::max(rows - 1, 0)};
    m_cursor = clamped(m_cursor);
    m_anchor = clamped(m_anchor);
    m_previous = clamped(m_previous);
    select(m_range);
}

void eCellSelection::moveTo(eCell cell, bool extend)
{
    m_cursor = clamped(cell);
    if (extend) {
        eCellRange range = m_range;
        extendSide(range.minColumn, range.maxColumn, m_anchor.column, m_previous.column, m_cursor.column);
        extendSide(range.minRow, range.maxRow, m_anchor.row, m_previous.row, m_cursor.row);
        select(range);
    } else {
        m_anchor = m_cursor;
        m_range = eCellRange::of(m_cursor);
    }
    // Must come after the extension, which needs the old value.
    m_previous = m_cursor;
}

void eCellSelection::select(const eCellRange& range)
{
    const eCell a = clamped({range.minColumn, range.minRow});
    const eCell b = clamped({range.maxColumn, range.maxRow});
    m_range = {std::min(a.column, b.column), std::min(a.row, b.row), std::max(a.column, b.column),
               std::max(a.row, b.row)};
}

void eCellSelection::selectColumn(int column)
{
    moveTo({column, m_lastCell.row});
    moveTo({column, 0}, true);
}

void eCellSelection::selectRow(int row)
{
    moveTo({0, row});
    // Widened directly, so cursor and anchor both stay in column 0.
    m_range.maxColumn = m_lastCell.column;
}

eCell eCellSelection::clamped(eCell cell) const
{
    return {std::clamp(cell.column, 0, m_lastCell.column), std::clamp(cell.row, 0, m_lastCell.row)};
}
