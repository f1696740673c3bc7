// Label: shell
#include "Application/Desktops/FrameLayout.h"
#include "Application/Desktops/WindowGeometry.h"

#include <gmock/gmock.h>

namespace {

using eRects = std::vector<eRect>;

TEST(WindowGeometry, ANewWindowTakesTheFirstFreeOrLeastCoveredSpot)
{
    const eSize area{800, 616};
    EXPECT_EQ(findFreeArea(area, {}, {200, 100}), ePoint(0, 0));
    EXPECT_EQ(findFreeArea(area, eRects{{0, 0, 300, 200}}, {200, 100}), ePoint(304, 0));
    EXPECT_EQ(findFreeArea(area, eRects{{0, 0, 700, 201}}, {200, 100}), ePoint(0, 200));
    EXPECT_EQ(findFreeArea(area, eRects{{0, 0, 800, 700}, {0, 0, 400, 700}}, {200, 100}), ePoint(400, 0));
    EXPECT_EQ(findFreeArea(area, eRects{{0, 0, 300, 200}}, {200, 600}), ePoint(0, 0));
    EXPECT_EQ(findFreeArea({0, 10}, eRects{{0, 0, 300, 200}}, {200, 100}), ePoint(0, 0));
}

TEST(WindowGeometry, AMovedWindowSnapsWithinThreePixels)
{
    const eRects neighbours{{100, 100, 200, 100}};
    const std::pair<ePoint, ePoint> cases[] = {
        {{303, 120}, {300, 120}}, {{304, 120}, {304, 120}}, {{48, 120}, {51, 120}}, {{150, 198}, {150, 200}},
        {{150, 49}, {150, 51}},   {{302, 200}, {302, 200}}, {{-9, -9}, {0, 0}},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(snapToNeighbours({from.x, from.y, 50, 50}, neighbours, 3), to) << from.x << ',' << from.y;
    EXPECT_EQ(snapToNeighbours({302, 120, 50, 50}, eRects{{104, 100, 200, 100}, neighbours[0]}, 3).x, 300);
}

TEST(WindowGeometry, TheCaptionStaysWithinReach)
{
    EXPECT_EQ(keepCaptionReachable({-50, 10, 300, 200}, {800, 600}), eRect(-50, 10, 300, 200));
    EXPECT_EQ(keepCaptionReachable({-500, -1, 300, 200}, {800, 600}), eRect(-220, 0, 300, 200));
    EXPECT_EQ(keepCaptionReachable({900, 900, 300, 200}, {800, 600}), eRect(720, 576, 300, 200));
}

TEST(WindowGeometry, AWindowKeptInsideLiesWhollyInTheArea)
{
    const std::pair<eRect, eRect> cases[] = {
        {{10, 20, 300, 200}, {10, 20, 300, 200}}, {{700, 500, 300, 200}, {500, 400, 300, 200}},
        {{-40, -5, 300, 200}, {0, 0, 300, 200}},  {{1500, 30, 1000, 900}, {0, 0, 800, 600}},
        {{0, 0, 800, 600}, {0, 0, 800, 600}},
    };
    for (const auto& [window, inside] : cases)
        EXPECT_EQ(keepInside(window, {800, 600}), inside) << window.x << ',' << window.y;
}

TEST(WindowGeometry, AWindowTooNarrowForItsContentTakesRoomFromItsNeighbour)
{
    // A graph and, right of it, a list that needs 300; below them a strip that touches neither side.
    std::vector<eRect> windows{{0, 0, 500, 400}, {502, 0, 200, 400}, {0, 400, 702, 100}};
    makeRoom(windows, std::vector<int>{0, 300, 0}, 240);
    EXPECT_EQ(windows[0], eRect(0, 0, 400, 400));
    EXPECT_EQ(windows[1], eRect(402, 0, 300, 400));
    EXPECT_EQ(windows[2], eRect(0, 400, 702, 100));

    // The neighbour keeps its least width; at the left edge the room comes from the right.
    std::vector<eRect> tight{{0, 0, 300, 400}, {300, 0, 200, 400}};
    makeRoom(tight, std::vector<int>{400, 0}, 150);
    EXPECT_EQ(tight[0], eRect(0, 0, 350, 400));
    EXPECT_EQ(tight[1], eRect(350, 0, 150, 400));
}

TEST(WindowGeometry, TheNeighbourIsTheNearestWindowAhead)
{
    const eRect source{200, 200, 100, 100};
    const eRects windows{source, {600, 200, 100, 100}, {320, 230, 100, 100}, {200, 400, 100, 100}, {0, 200, 100, 100}};
    EXPECT_EQ(findNeighbour(source, windows, eDirection::Right), 2U);
    EXPECT_EQ(findNeighbour(source, windows, eDirection::Down), 3U);
    EXPECT_EQ(findNeighbour(source, windows, eDirection::Left), 4U);
    EXPECT_EQ(findNeighbour(source, windows, eDirection::Up), std::nullopt);
}

TEST(WindowGeometry, TilesFillTheAreaWithoutOverlapping)
{
    const std::vector<eSize> two(2);
    EXPECT_EQ(tileArea({301, 200}, two, eTiling::SideBySide), (eRects{{0, 0, 150, 200}, {150, 0, 151, 200}}));
    EXPECT_EQ(tileArea({301, 200}, two, eTiling::Stacked), (eRects{{0, 0, 301, 100}, {0, 100, 301, 100}}));
    for (const eSize least : {eSize{0, 0}, eSize{120, 90}, eSize{400, 250}}) {
        for (int count = 0; count < 30; ++count) {
            for (const eTiling tiling : {eTiling::SideBySide, eTiling::Stacked}) {
                const std::vector<eSize> windows(count, least);
                const eRects tiles = tileArea({917, 860}, windows, tiling);
                ASSERT_EQ(std::ssize(tiles), count);
                std::int64_t covered = 0;
                for (size_t i = 0; i < tiles.size(); ++i) {
                    EXPECT_GE(tiles[i].x, 0);
                    EXPECT_GE(tiles[i].y, 0);
                    EXPECT_LE(tiles[i].right(), 917);
                    EXPECT_LE(tiles[i].bottom(), 860);
                    covered += std::int64_t{tiles[i].width} * tiles[i].height;
                    for (size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(tiles[i].x < tiles[j].right() && tiles[j].x < tiles[i].right() &&
                                     tiles[i].y < tiles[j].bottom() && tiles[j].y < tiles[i].bottom())
                            << count << " windows: " << i << " overlaps " << j;
                }
                EXPECT_EQ(covered, count == 0 ? 0 : 917 * 860) << count << " windows";
            }
        }
    }
}

TEST(WindowGeometry, TilesHonourTheLeastSizes)
{
    // The tune display among five narrower windows, on the shipped desktop's area: it keeps its width in the first
    // row, and the others share the rest evenly.
    const std::vector<eSize> desktop{{146, 88}, {200, 150}, {400, 250}, {146, 146}, {146, 146}, {146, 146}};
    EXPECT_EQ(tileArea({917, 860}, desktop, eTiling::SideBySide), (eRects{{0, 0, 258, 430},
                                                                          {258, 0, 259, 430},
                                                                          {517, 0, 400, 430},
                                                                          {0, 430, 305, 430},
                                                                          {305, 430, 306, 430},
                                                                          {611, 430, 306, 430}}));
    // Stacked, a window that needs more height keeps it, and the others share the rest.
    EXPECT_EQ(tileArea({600, 300}, std::vector<eSize>{{0, 0}, {0, 200}, {0, 0}}, eTiling::Stacked),
              (eRects{{0, 0, 600, 50}, {0, 50, 600, 200}, {0, 250, 600, 50}}));

    // Two rows of three cannot give these their width; three rows of two can.
    const std::vector<eSize> wide(6, {400, 100});
    const eRects regridded = tileArea({900, 600}, wide, eTiling::SideBySide);
    EXPECT_EQ(regridded.front(), (eRect{0, 0, 450, 200}));
    EXPECT_EQ(regridded.back(), (eRect{450, 400, 450, 200}));

    // No grid gives these their least size: the one that falls least short, each row shared in proportion to it.
    EXPECT_EQ(tileArea({300, 100}, std::vector<eSize>{{200, 50}, {400, 50}}, eTiling::SideBySide),
              (eRects{{0, 0, 300, 50}, {0, 50, 300, 50}}));
}

TEST(WindowGeometry, TilesGiveSquaresTheirShapeWholeWidthsAndTheGraphItsRoom)
{
    // The shipped desktop, in reverse stacking order: a value list that cuts its names below 340, the log graph,
    // the tune display and three round gauges.
    const eSize frame{10, 27};
    const eTileNeeds list{.least = {175, 327}, .wanted = {340, 327}};
    const eTileNeeds graph{.least = {90, 300}, .ample = {650, 415}};
    const eTileNeeds tune{.least = {400, 250}};
    const eTileNeeds gauge{.least = {138, 155}, .frame = frame, .keepsSquare = true};
    const std::vector<eTileNeeds> desktop{list, graph, tune, gauge, gauge, gauge};
    const auto area = [](const eRect& tile) { return std::int64_t{tile.width} * tile.height; };

    for (const eSize room : {eSize{1234, 935}, eSize{680, 623}, eSize{917, 860}}) {
        const eRects tiles = tileArea(room, desktop, eTiling::SideBySide);
        const auto where = testing::Message() << room.width << "x" << room.height;
        for (size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_GE(tiles[i].width, std::max(desktop[i].least.width, desktop[i].wanted.width)) << where << " " << i;
            EXPECT_GE(tiles[i].height, desktop[i].least.height) << where << " " << i;
        }
        // The graph's row is the tallest.
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_LE(tiles[i].height, tiles[1].height) << where << " " << i;
    }

    // Where the room allows, each gauge's tile is square inside its frame, no room is left empty, and the graph has
    // its ample size.
    const eRects wide = tileArea({1234, 935}, desktop, eTiling::SideBySide);
    std::int64_t covered = 0;
    for (size_t i = 0; i < wide.size(); ++i) {
        covered += area(wide[i]);
        if (desktop[i].keepsSquare) {
            EXPECT_EQ(wide[i].width - frame.width, wide[i].height - frame.height) << i;
        }
    }
    EXPECT_EQ(covered, 1234 * 935);
    EXPECT_TRUE(wide[1].width >= 650 && wide[1].height >= 415) << wide[1].width << "x" << wide[1].height;
    EXPECT_EQ(wide[0].width, 340);
    EXPECT_EQ(wide[1].width, 1234 - 340);

    // Where the list's whole width cannot share a row with the tune display, rows are packed other than in order.
    const eRects narrow = tileArea({680, 623}, desktop, eTiling::SideBySide);
    EXPECT_NE(narrow[0].y, narrow[2].y);

    // Stacked, the same holds turned by a right angle.
    std::vector<eTileNeeds> turned;
    for (const eTileNeeds& window : desktop)
        turned.push_back({{window.least.height, window.least.width},
                          {window.wanted.height, window.wanted.width},
                          {window.ample.height, window.ample.width},
                          {window.frame.height, window.frame.width},
                          window.keepsSquare});
    const eRects stacked = tileArea({935, 1234}, turned, eTiling::Stacked);
    for (size_t i = 0; i < wide.size(); ++i)
        EXPECT_EQ(stacked[i], (eRect{wide[i].y, wide[i].x, wide[i].height, wide[i].width})) << i;
}

TEST(FrameLayout, HitTest)
{
    using enum eFramePart;
    const eFrameLayout layout({300, 200}, 1);
    const std::tuple<ePoint, eFramePart, eFramePart> cases[] = {
        {{4, 4}, TopLeft, Caption},
        {{150, 4}, Top, Caption},
        {{150, 21}, Caption, Caption},
        {{150, 22}, Body, Body},
        {{295, 195}, BottomRight, Body},
        {{296, 10}, Right, CloseButton},
        {{275, 10}, CloseButton, CloseButton},
        {{274, 10}, MaximizeButton, MaximizeButton},
        {{300, 10}, None, None},
    };
    for (const auto& [point, sizable, fixed] : cases) {
        EXPECT_EQ(layout.hitTest(point, true), sizable) << point.x << ',' << point.y;
        EXPECT_EQ(layout.hitTest(point, false), fixed) << point.x << ',' << point.y;
    }
    EXPECT_EQ(eFrameLayout({300, 200}, 1.5).caption(), eRect(2, 2, 296, 30));
}

} // namespace
