#pragma once

/// A position in a displayed table. Row 0 is the bottom row.
struct eCell {
    int column = 0;
    int row = 0;

    bool operator==(const eCell&) const = default;
};

/// A rectangle of displayed cells, both ends included.
struct eCellRange {
    int minColumn = 0;
    int minRow = 0;
    int maxColumn = 0;
    int maxRow = 0;

    static constexpr eCellRange of(eCell cell) { return {cell.column, cell.row, cell.column, cell.row}; }

    constexpr int columnCount() const { return maxColumn - minColumn + 1; }
    constexpr int rowCount() const { return maxRow - minRow + 1; }
    constexpr bool hasColumn(int column) const { return column >= minColumn && column <= maxColumn; }
    constexpr bool hasRow(int row) const { return row >= minRow && row <= maxRow; }
    constexpr bool contains(eCell cell) const { return hasColumn(cell.column) && hasRow(cell.row); }

    /// Calls `visit(column, row)` row after row, from the bottom left.
    template <class Visitor>
    void forEach(Visitor visit) const
    {
        for (int row = minRow; row <= maxRow; ++row)
            for (int column = minColumn; column <= maxColumn; ++column)
                visit(column, row);
    }

    bool operator==(const eCellRange&) const = default;
};

/// An axis as it is displayed.
enum class eAxis { X, Y };
