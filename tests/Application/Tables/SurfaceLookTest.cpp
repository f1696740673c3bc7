// Label: tables
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Tables/SurfaceLook.h"
#include "support/ShippedTables.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class SurfaceLook : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadProjectDefinition(3073, true));
        view = viewOfTable(tables::veTable);
        g_frameStore.clear();
        g_logMap.currentFrameIndex = -1;
        logOperatingPoint(60, 2000);
    }

    // Also called between the steps of the first test, to reset the frames, log cursor and
    // dimming. Edited cells are not restored.
    void TearDown() override
    {
        view.dimmedCells = {};
        g_frameStore.clear();
        g_logMap.currentFrameIndex = -1;
    }

    // Rebuilds the surface first, so that edits to the table reach the look. The frame argument
    // supplies the camera, selection, cursor, size and focus.
    eSurfaceLook lookNow(const eSurfaceLook& frame = {.size = {600, 400}})
    {
        surface.build(view);
        return surfaceLook(view, surface, frame);
    }

    const eTempHome home;
    eTable3DCfg view;
    eGraph3DSurface surface;
    // Kept in the fixture so that its storage outlives the lambda that fills it.
    std::vector<int> noResult;
};

TEST_F(SurfaceLook, ChangesWithAllThatTheSurfaceShows)
{
    // Each entry changes one thing and returns the resulting look. Entries that pass a frame
    // repeat the default size, because otherwise the size alone would make the looks differ.
    const std::vector<std::pair<const char*, std::function<eSurfaceLook()>>> changes{
        {"engine moved",
         [&] {
             logOperatingPoint(80, 2600);
             return lookNow();
         }},
        {"log cursor",
         [&] {
             // The store holds one frame here, so the point itself stays put; selecting it must
             // still change the look.
             g_logMap.currentFrameIndex = 0;
             return lookNow();
         }},
        {"cell edited",
         [&] {
             view.table->setCell(3, 4, view.table->getRawCell(3, 4) + 40);
             return lookNow();
         }},
        {"cursor's cell lost its result",
         [&] {
             // Its value stays: only the readout tells.
             noResult.assign(static_cast<std::size_t>(view.table->width * view.table->height), 1);
             view.dimmedCells = noResult;
             return lookNow();
         }},
        {"turned",
         [&] {
             return lookNow({.camera = {10, 20}, .size = {600, 400}});
         }},
        {"selected",
         [&] {
             return lookNow({.selection = {1, 1, 3, 3}, .size = {600, 400}});
         }},
        {"cursor moved",
         [&] {
             return lookNow({.cursor = {2, 5}, .size = {600, 400}});
         }},
        {"resized",
         [&] {
             return lookNow({.size = {601, 400}});
         }},
        {"focused",
         [&] {
             return lookNow({.size = {600, 400}, .hasFocus = true});
         }},
    };
    for (const auto& [name, change] : changes) {
        TearDown();
        logOperatingPoint(60, 2000);
        // Taken anew for each step, since an edited cell stays edited. The repeated call must give
        // an equal look, or the inequality after the change would prove nothing.
        const eSurfaceLook painted = lookNow();
        EXPECT_EQ(lookNow(), painted) << name;
        EXPECT_NE(change(), painted) << name;
    }
}

TEST_F(SurfaceLook, AnOperatingPointThatStaysWithinAPixelLooksTheSame)
{
    const eSurfaceLook small = lookNow({.size = {100, 80}});
    // One RPM more moves the point by less than a pixel on this small canvas; 300 more must show.
    logOperatingPoint(60, 2001);
    EXPECT_EQ(lookNow({.size = {100, 80}}), small);
    logOperatingPoint(60, 2300);
    EXPECT_NE(lookNow({.size = {100, 80}}), small);

    // On a large canvas too, as an idling engine trembles, though the box is smaller there than the canvas.
    const eSurfaceLook large = lookNow({.size = {700, 700}});
    // Compared with the point logged at 60 and 2300, this is a shift of 0.2 in load and 3 RPM.
    logOperatingPoint(60.2F, 2303);
    EXPECT_EQ(lookNow({.size = {700, 700}}), large);
    // Stops the test here if there is no live point, as the lines below dereference it.
    ASSERT_TRUE(large.livePoint);
    EXPECT_GT(large.livePoint->x, 0);
    EXPECT_LT(large.livePoint->x, 700);
    EXPECT_GT(large.livePoint->y, 0);
    EXPECT_LT(large.livePoint->y, 700);
}

} // namespace
