#pragma once

#include "Application/Tables/Cell.h"
#include "Common/Geometry.h"

/// The room for header and axis title, right of the last column and below row 0, in cells.
struct eGridMargins {
    float extraColumns = 2.25F;
    float extraRows = 1.95F;

    bool operator==(const eGridMargins&) const = default;
};

inline constexpr eGridMargins kOneRowMargins{1.5F, 1};

enum class eGridArea { Cells, XHeader, YHeader, Corner };

/// Where the cells of a grid lie in its window. The X header is row -1, the Y header the column after the last.
struct eGridLayout {
    static constexpr int kMinCellWidth = 24;
    static constexpr int kMinCellHeight = 15;
    /// In cell widths.
    static constexpr float kYHeaderWidth = 1.5F;

    /// `scrolledOrigin` is the window position of the grid's top left corner.
    eGridLayout(int columnCount, int rowCount, eGridMargins margins, eSize clientSize, ePoint scrolledOrigin = {});

    /// Of a cell or a header cell. Neighbours touch and do not overlap.
    eRect cellRect(eCell cell) const;
    eRect rangeRect(const eCellRange& range) const;
    eRect cellsRect() const { return rangeRect({0, 0, columns - 1, rows - 1}); }
    /// Cells, headers and titles.
    eRect wholeRect() const;

    /// All that lies right of the cells or below them counts as header.
    eCell cellAtPosition(ePoint position) const;
    eGridArea areaOf(eCell cell) const;

    /// The window position of an operating point, which runs from the centre of the first cell to that of the last.
    float xOfPosition(float position) const;
    float yOfPosition(float position) const;

    /// Of the largest font in which so many characters fit a cell.
    float fontPointSize(float characters, int dpi) const;

    bool operator==(const eGridLayout&) const = default;

    int columns;
    int rows;
    eSize client;
    ePoint origin;
    float cellWidth;
    float cellHeight;
    /// Never smaller than the window; where it is larger, the window scrolls.
    eSize size;
};
