// Label: grid
#include "Application/Tables/CellSelection.h"
#include "Application/Tables/GridLayout.h"
#include "support/ShippedTables.h"

#include <gmock/gmock.h>

TEST(CellSelection, ExtendsAcrossTheAnchorAndStaysInTheTable)
{
    eCellSelection selection;
    selection.setTableSize(8, 6);
    // A plain move puts the anchor at (3, 3); the extending moves below keep it as one corner of
    // the range.
    selection.moveTo({3, 3});
    // Ranges read first column, first row, last column, last row. Going to (1, 4) crosses the
    // anchor's column, so the anchor becomes the right edge. The target (99, -1) is clamped to (7,
    // 0).
    const std::pair<eCell, eCellRange> steps[] = {
        {{5, 4}, {3, 3, 5, 4}}, {{1, 4}, {1, 3, 3, 4}},   {{3, 1}, {3, 1, 3, 3}},
        {{3, 3}, {3, 3, 3, 3}}, {{99, -1}, {3, 0, 7, 3}},
    };
    for (const auto& [cell, range] : steps) {
        selection.moveTo(cell, true);
        EXPECT_EQ(selection.range(), range);
    }

    // With 6 columns, the range's last column and the cursor both drop from 7 to 5.
    selection.setTableSize(6, 8);
    EXPECT_EQ(selection.range(), (eCellRange{3, 0, 5, 3}));
    EXPECT_EQ(selection.cursor(), (eCell{5, 0}));
}

TEST(CellSelection, GrowsFromASelectionMadeByOtherMeans)
{
    eCellSelection selection;
    selection.setTableSize(8, 6);
    selection.moveTo({3, 3});
    selection.selectAll();
    // Rows 0 to 5 stay selected although the target is row 3; just the column edge follows.
    selection.moveTo({4, 3}, true);
    EXPECT_EQ(selection.range(), (eCellRange{0, 0, 4, 5}));

    selection.selectColumn(2);
    EXPECT_EQ(selection.cursor(), (eCell{2, 0}));
    selection.moveTo({3, 0}, true);
    EXPECT_EQ(selection.range(), (eCellRange{2, 0, 3, 5}));

    selection.selectRow(1);
    selection.moveTo({0, 2}, true);
    EXPECT_EQ(selection.range(), (eCellRange{0, 1, 7, 2}));
}

TEST(GridLayout, EveryPixelBelongsToTheCellThatIsPaintedThere)
{
    for (const eGridLayout& layout :
         {eGridLayout(16, 20, {}, {611, 473}), eGridLayout(16, 20, {}, {200, 100}, {-50, -30})}) {
        // Column 16 and row -1 lie outside the 16 by 20 body, so the cells along its edges are
        // probed too.
        eCellRange{0, -1, 16, 19}.forEach([&](int column, int row) {
            const eRect rect = layout.cellRect({column, row});
            EXPECT_GE(rect.width, eGridLayout::kMinCellWidth);
            EXPECT_EQ(layout.cellAtPosition({rect.x, rect.y}), (eCell{column, row}));
            // right() and bottom() are one past the last pixel, hence the -1.
            EXPECT_EQ(layout.cellAtPosition({rect.right() - 1, rect.bottom() - 1}), (eCell{column, row}));
        });
    }
}
