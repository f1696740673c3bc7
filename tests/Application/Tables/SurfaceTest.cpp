// Label: tables
#include "Application/Tables/Graph3DSurface.h"
#include "Application/Tables/SurfaceCamera.h"
#include "Application/Tables/Table3DCfg.h"
#include "Application/Tables/TableWindowSizes.h"
#include "support/TestModel.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The steps share one camera, so each expectation builds on the angles the step before it left.
// The large turn stops at 80, and alt with End then replaces both angles at once. Alt with shift
// and Home is not taken, which the false result reports.
TEST(SurfaceCamera, TurnsWithinItsLimits)
{
    eSurfaceCamera camera;
    camera.turn(-200, 100);
    EXPECT_EQ(camera, (eSurfaceCamera{80, -22}));
    camera.turn(0, -500);
    EXPECT_TRUE(camera.handleKey({.keyCode = WXK_DOWN, .alt = true}));
    EXPECT_EQ(camera.pitch, -25);
    EXPECT_TRUE(camera.handleKey({.keyCode = WXK_END, .alt = true}));
    EXPECT_EQ(camera, (eSurfaceCamera{31, -2}));
    EXPECT_FALSE(camera.handleKey({.keyCode = WXK_HOME, .alt = true, .shift = true}));
}

TEST(SurfaceCamera, ArrowsTurnWithTheView)
{
    const std::vector<std::pair<int, int>> fromTheSide{
        {WXK_LEFT, WXK_UP}, {WXK_RIGHT, WXK_DOWN}, {WXK_UP, WXK_RIGHT}, {WXK_DOWN, WXK_LEFT}, {'5', '5'}};
    // {31, -92} is a quarter turn from the {31, -2} that End sets, so each arrow shifts to the
    // next direction, left becoming up. '5' is no arrow and passes through unchanged.
    for (const auto& [pressed, meant] : fromTheSide) {
        EXPECT_EQ(eSurfaceCamera{}.turnedArrow(pressed), pressed);
        EXPECT_EQ((eSurfaceCamera{31, -92}.turnedArrow(pressed)), meant);
    }
}

TEST(Surface, TablesOfAnyShapeFillTheBoxAndHaveNormals)
{
    eMemoryMap map;
    defineModel(map, R"(<symbol name="v" storage="ubyte"/>)",
                R"(<symbol name="large" storage="ubyte" width="40" height="50" max="200"/>
                   <symbol name="column" storage="ubyte" width="1" height="5" max="200"/>)");
    eGraph3DSurface surface;
    for (eMemoryMapTblEntry& table : map.tables) {
        // Raising the last cell puts the highest point, 0.5, at (1, 1) and the lowest, -0.5, at
        // (0, 0). pointAt takes fractions of the table, so (1, 1) means cell {39, 49} of "large"
        // but {0, 4} of "column".
        table.setCell(table.width - 1, table.height - 1, 200);
        eTable3DCfg view(map);
        view.setTable(table);
        surface.build(view);
        view.allCells().forEach([&](int column, int row) {
            const eVector3 normal = surface.at({column, row}).normal;
            EXPECT_NEAR(std::hypot(normal.x, normal.y, normal.z), 1, 1e-5);
        });
        EXPECT_FLOAT_EQ(surface.pointAt(0, 0).y, -0.5F);
        EXPECT_FLOAT_EQ(surface.pointAt(1, 1).y, 0.5F);
        EXPECT_FLOAT_EQ(surface.pointAt(1, 1).z, 0.5F);
    }
}

TEST(TableWindowSizes, FollowTheCells)
{
    const eTableWindowSize curve = curveWindowSize(8, {40, 20}, 1);
    EXPECT_EQ(curve.body, (eSize{410, 220}));
    // The minimum equals the body divided by 1.2 and cut to whole pixels: 410 gives 341 and 220
    // gives 183.
    EXPECT_EQ(curve.minimum, (eSize{341, 183}));
    EXPECT_EQ(curve.sash, 156);
    EXPECT_EQ(curveWindowSize(2, {40, 20}, 1).body.width, 260);

    EXPECT_EQ(surfaceWindowSize(16, 20, {32, 21}, true, eViewMode::SideBySide).body, (eSize{1168, 460}));
    EXPECT_EQ(surfaceWindowSize(32, 8, {32, 21}, true, eViewMode::GridOnly).body.height, 417);
    // Stacking halves the width and doubles the height, so each of the two views keeps its 400 by
    // 300.
    EXPECT_EQ(bodyAfterSwitch({800, 300}, eViewMode::SideBySide, eViewMode::Stacked), (eSize{400, 600}));
}

} // namespace
