// Label: loggraph
#include "Application/Logging/CalloutPlacement.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool overlaps(const eGraphBox& a, const eGraphBox& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const eGraphBox& box, const eGraphBox& pane)
{
    return box.x >= pane.x && box.y >= pane.y && box.x + box.width <= pane.x + pane.width &&
           box.y + box.height <= pane.y + pane.height;
}

constexpr eGraphBox kPane{0, 40, 800, 200};

/// The level stroke, and the slanted one as the box around it.
std::vector<eGraphBox> strokesOf(const eCalloutPlace& place)
{
    return {{std::min(place.kneeX, place.endX), place.kneeY, std::abs(place.endX - place.kneeX) + 1, 1},
            {std::min(place.kneeX, place.kneeX - place.across * 10),
             std::min(place.kneeY, place.kneeY - place.down * 10), 11, 11}};
}

eCalloutRequest at(int x, int y, bool turnsDown = false)
{
    return {.x = x, .y = y, .textWidth = 50, .textHeight = 14, .gapBelow = 2, .turnsDown = turnsDown};
}

TEST(CalloutPlacement, FreeRoomGivesTheUsualShortCallout)
{
    const struct {
        eCalloutRequest request;
        int across;
        int down;
    } cases[] = {
        {at(400, 150), -1, -1},
        {at(400, 50, true), -1, 1},
        {at(20, 150), 1, -1},
        {[] {
             eCalloutRequest request = at(400, 150);
             request.toTheRight = true;
             return request;
         }(),
         1, -1},
    };
    for (const auto& [request, across, down] : cases) {
        const eCalloutPlace place = placeCallout(request, kPane, {});
        EXPECT_EQ(place.across, across) << request.x << ',' << request.y;
        EXPECT_EQ(place.down, down) << request.x << ',' << request.y;
        EXPECT_EQ(place.length, 40);
        EXPECT_TRUE(inside(place.text, kPane));
    }
}

TEST(CalloutPlacement, MarksAtTheLeftEdgeReachPastTheAxisLabels)
{
    // The first slot's labels and caption, left-aligned down the pane.
    std::vector<eGraphBox> taken;
    for (int y = 40; y < 240; y += 25)
        taken.push_back({3, y, 120, 16});
    for (const int y : {60, 140, 230}) {
        const eCalloutPlace place = placeCallout(at(0, y), kPane, taken);
        EXPECT_TRUE(inside(place.text, kPane)) << y;
        for (const eGraphBox& label : taken)
            EXPECT_FALSE(overlaps(place.text, label)) << y;
        taken.push_back(place.text);
    }
}

TEST(CalloutPlacement, StrokesCrossNoTextAndEndAtTheirText)
{
    const struct {
        const char* what;
        eCalloutRequest request;
        std::vector<eGraphBox> taken;
    } cases[] = {
        // The usual stroke would run along the top of the label below its text.
        {"a label under the usual text", at(400, 150), {{330, 140, 60, 14}}},
        // Zoomed out, a maximum lies just under the pane's caption.
        {"the caption over the point", at(160, 62), {{3, 41, 260, 16}}},
    };
    for (const auto& [what, request, taken] : cases) {
        const eCalloutPlace place = placeCallout(request, kPane, taken);
        EXPECT_TRUE(inside(place.text, kPane)) << what;
        for (const eGraphBox& text : taken) {
            EXPECT_FALSE(overlaps(place.text, text)) << what;
            for (const eGraphBox& stroke : strokesOf(place))
                EXPECT_FALSE(overlaps(stroke, text)) << what;
        }
        // The level stroke reaches the far end of its text, and no further.
        EXPECT_EQ(place.endX, place.across > 0 ? place.text.x + place.text.width - 1 : place.text.x) << what;
        EXPECT_EQ(std::abs(place.kneeX - request.x), 10) << what;
        EXPECT_TRUE(place.hasStrokes) << what;
    }
}

TEST(CalloutPlacement, AMarkInsideAnAxisLabelHasItsTextAlone)
{
    // A flat trace at the level of the first slot's labels: the mark at the left edge lies in one of them, so every
    // slanted stroke crosses it, and a level stroke without one would read as a level of the trace.
    std::vector<eGraphBox> taken;
    for (int y = 40; y < 240; y += 40)
        taken.push_back({3, y, 60, 16});
    for (const int y : {88, 128}) {
        const eCalloutPlace place = placeCallout(at(0, y), kPane, taken);
        EXPECT_FALSE(place.hasStrokes) << y;
        EXPECT_TRUE(inside(place.text, kPane)) << y;
        for (const eGraphBox& label : taken)
            EXPECT_FALSE(overlaps(place.text, label)) << y;
    }
    EXPECT_TRUE(placeCallout(at(300, 128), kPane, taken).hasStrokes);
}

TEST(CalloutPlacement, TheMaxAvoidsTheMinInTheSameColumn)
{
    const eCalloutPlace lowest = placeCallout(at(400, 150), kPane, {});
    const eCalloutPlace highest = placeCallout(at(400, 152), kPane, {lowest.text});
    EXPECT_FALSE(overlaps(lowest.text, highest.text));
    EXPECT_EQ(highest.length, 40);
}

TEST(CalloutPlacement, WhereEveryPlaceIsHiddenTheFirstThatHidesLeastWins)
{
    const eGraphBox left{0, 40, 400, 200};
    const eGraphBox right{400, 40, 400, 200};
    const struct {
        std::vector<eGraphBox> taken;
        int across;
        int down;
    } cases[] = {
        // Hidden alike: the usual place.
        {{{0, 0, 800, 300}}, -1, -1},
        // Behind two boxes is worse than behind one.
        {{left, left, right}, 1, -1},
        {{left, right, right}, -1, -1},
    };
    for (const auto& [taken, across, down] : cases) {
        const eCalloutPlace place = placeCallout(at(400, 150), kPane, taken);
        EXPECT_EQ(place.across, across) << taken.size();
        EXPECT_EQ(place.down, down) << taken.size();
        EXPECT_EQ(place.length, 40) << taken.size();
    }
}

} // namespace
