// Label: tables
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/CurveDrag.h"
#include "Application/Tables/CurvePalette.h"
#include "Application/Tables/Table3DCfg.h"
#include "support/RecordingLink.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// A table from 0 to 100 in a plot 200 pixels high.
class Curve : public testing::Test {
protected:
    // The plot gives 2 pixels per unit, with value 0 at y = 210. The bins 0 to 60 span 600 pixels,
    // so bin 10 lands at x = 150. The link starts with a copy of the filled map, which lets
    // matches() reveal any edit that was not uploaded.
    Curve()
    {
        defineModel(map, R"(<symbol name="v" storage="ubyte"/>)",
                    R"(<symbol name="t" storage="word" width="4" max="100" xBins="x"/>
                       <symbol name="x" storage="word" width="4" max="100"/>
                       <symbol name="single" storage="word" width="1" max="100" xBins="x"/>
                       <symbol name="wide" storage="ubyte" width="200" max="100"/>)");
        fill("t", {43, 10, 95, 22});
        fill("x", {0, 10, 20, 60});
        link.memory = map.copyImages();
        layout.plot = {50, 10, 600, 200};
        show("t");
    }

    // Writes cells directly, which adds no undo entry and sends nothing. Points already placed
    // stay where they were until show() runs again.
    void fill(const char* table, const std::vector<int>& cells)
    {
        for (int i = 0; i < std::ssize(cells); ++i)
            map.findTable(table)->setCell(i, 0, cells[i]);
    }

    void show(const char* table)
    {
        view.setTable(*map.findTable(table));
        layout.placePoints(view);
    }

    std::vector<int> cells() const { return rawCells(*view.table); }

    // Must be declared before the view, whose initializer takes it.
    eMemoryMap map{eModelRole::Live};
    eRecordingLink link;
    eTable3DCfg view{map};
    eCurveLayout layout;
};

TEST_F(Curve, AGridLineCatchesAPointFromNearerThanItLetsGo)
{
    // Column 0 starts at 43. 12 pixels up gives 49, which snaps to the line at 50. The point then
    // stays there at 55.5 and 44.5, and comes free at 44. Back at 46 it is not caught again,
    // although 44.5 was still held: catching needs a smaller distance than holding. 900 pixels
    // stop at the maximum.
    eCurveDrag drag(view, layout, 0, 0, 0);
    const std::vector<std::pair<int, int>> pixelsUpAndValue{{6, 46}, {12, 50}, {25, 50},  {3, 50},
                                                            {2, 44}, {6, 46},  {900, 100}};
    for (const auto& [up, value] : pixelsUpAndValue) {
        drag.dragTo(-up);
        EXPECT_EQ(cells()[0], value) << up;
    }
    // Dragging changes the map alone; finish() makes the one upload and the one undo entry.
    EXPECT_TRUE(link.sawNothing());

    drag.finish();
    EXPECT_THAT(link.tableUploads, ElementsAre(view.table->byteRange()));
    EXPECT_TRUE(link.matches(map));
    ASSERT_EQ(map.undoList.count(), 1);
    EXPECT_EQ(map.undoList.name(0), "Modify table t");
}

TEST_F(Curve, ColumnsMoveTogetherUntilOneMeetsALimit)
{
    // The shift is shared and counts from the start of the drag. Up 50 units is cut to 5, because
    // 95 meets 100; down 50 is cut to 10, because 10 meets 0. Down 2.5 would give 7.5, 92.5 and
    // 19.5; the last is nearest to a line, so all shift by another 0.5.
    eCurveDrag drag(view, layout, 1, 3, 0);
    drag.dragTo(-100);
    EXPECT_THAT(cells(), ElementsAre(43, 15, 100, 27));
    drag.dragTo(100);
    EXPECT_THAT(cells(), ElementsAre(43, 0, 85, 12));
    drag.dragTo(5);
    EXPECT_THAT(cells(), ElementsAre(43, 8, 93, 20)) << "the column nearest to a line snaps";
}

TEST_F(Curve, AClickBesideAGridLineChangesNothing)
{
    // The value 22 is 4 pixels from the line at 20, yet a drag without travel must not snap to it.
    eCurveDrag drag(view, layout, 3, 3, 40);
    drag.dragTo(40);
    drag.finish();
    EXPECT_EQ(cells()[3], 22);
    EXPECT_EQ(map.undoList.count(), 0);
    EXPECT_TRUE(link.sawNothing());
}

TEST_F(Curve, PointsWinOverSegments)
{
    EXPECT_EQ(layout.points[1], (ePoint{150, 190}));
    // Equal indexes name a point, different ones the segment between them. Seven pixels beside the
    // point still hit it, eight miss.
    EXPECT_EQ(layout.hitTest({157, 190}), (eCurvePart{1, 1}));
    EXPECT_EQ(layout.hitTest({203, 105}), (eCurvePart{1, 2}));
    EXPECT_EQ(layout.hitTest({158, 190}), std::nullopt);
    // The argument is a fraction of the index range: 0.5 of 3 is index 1.5, halfway between x =
    // 150 and x = 250.
    EXPECT_EQ(layout.pointAt(0.5F).x, 200);
}

TEST_F(Curve, TablesWithoutAHorizontalScaleStayInsideThePlot)
{
    // These bins do not ascend and end where they began, so they give no usable scale. The other
    // two cases are a single column and a table without bins.
    fill("x", {5, 90, 0, 5});
    for (const char* table : {"t", "single", "wide"}) {
        show(table);
        ASSERT_EQ(std::ssize(layout.points), view.table->width);
        for (const ePoint point : layout.points)
            EXPECT_TRUE(point.x >= layout.plot.x && point.x <= layout.plot.right()) << table;
        EXPECT_EQ(layout.pointAt(1), layout.points.back());
    }
}

TEST(CurveAxes, CrowdedLabelsAndLinesAreThinned)
{
    // Label 3 clears label 2 by exactly the gap of 3, but overlaps the last label and gives way to
    // it.
    const std::vector<eLabelSpan> labels{{5, 20}, {20, 20}, {35, 20}, {58, 20}, {65, 20}};
    EXPECT_THAT(thinLabels(labels, 3), ElementsAre(0, 2, 4));
    EXPECT_EQ(curveDivisions(300, 16), 10);
    EXPECT_EQ(curveDivisions(100, 16), 5);
    // Five divisions would be 18 pixels apart, which is too tight even though it exceeds 16; at
    // 100 pixels, 20 apart was enough.
    EXPECT_EQ(curveDivisions(90, 16), 3);
}

TEST(CurvePalette, ADarkCurveIsLightenedInTheDarkThemeButItsAreaIsNot)
{
    eAppConfig config;
    config.darkModeActive = true;
    const eCurvePalette palette = eCurvePalette::of(config, false);
    EXPECT_EQ(palette.curve, (eColour{255, 107, 107}));
    EXPECT_EQ(palette.area, (eColour{255, 0, 0}));
}

} // namespace
