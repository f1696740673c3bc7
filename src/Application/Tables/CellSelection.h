#pragma once

#include "Application/Tables/Cell.h"

/// The cursor and the selected rectangle of a table. Neither ever leaves the table.
class eCellSelection {
public:
    /// Keeps what still fits.
    void setTableSize(int columns, int rows);

    eCell cursor() const { return m_cursor; }
    const eCellRange& range() const { return m_range; }

    /// Selects the cell, or with `extend` moves to it the side of the rectangle that the cursor held.
    void moveTo(eCell cell, bool extend = false);
    /// Moves the cursor and keeps the rectangle.
    void placeCursor(eCell cell) { m_cursor = clamped(cell); }
    /// Takes the corners in either order, and keeps the cursor.
    void select(const eCellRange& range);
    void selectAll() { m_range = {0, 0, m_lastCell.column, m_lastCell.row}; }
    void selectColumn(int column);
    void selectRow(int row);

private:
    eCell clamped(eCell cell) const;

    eCell m_lastCell;
    eCell m_cursor;
    /// The corner that stays when the rectangle is extended.
    eCell m_anchor;
    /// The cursor at the last `moveTo`.
    eCell m_previous;
    eCellRange m_range;
};
