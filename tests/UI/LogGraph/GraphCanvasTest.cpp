// Label: loggraph
#include "UI/LogGraph/GraphCanvas.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Draws lines and dotted columns through a canvas confined to one area of a larger surface, then
// checks which pixels carry ink. Each picture starts from its own surface, which is sized, filled
// with paper, drawn on and finally turned into a set of inked positions. The first test holds that
// set against geometry worked out from the line's ends and tip. The other two draw the same thing
// in two ways, whole and in parts, and expect equal sets.
constexpr ePixel kPaper = 0x101010;
constexpr ePixel kInk = 0xE04020;
// Columns 10 to 69 and rows 5 to 44, which leaves a margin on all four sides of the 100 by 60
// surface where ink that escapes the clipping shows.
const wxRect kArea(10, 5, 60, 40);

// Takes exact matches with kInk, so a blended shade would not count. It walks the surface's own
// pixels, which at scale 2 are twice as many each way. The pairs sort by x and then by y, and the
// column check below relies on that.
std::set<std::pair<int, int>> pixelsOf(const ePixelSurface& surface)
{
    std::set<std::pair<int, int>> inked;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixel(x, y) == kInk)
                inked.emplace(x, y);
        }
    }
    return inked;
}

TEST(GraphCanvas, ALineJoinsItsEndsWithOneRunAColumnInsideTheArea)
{
    const struct {
        wxPoint from;
        wxPoint to;
        wxSize tip;
    } cases[] = {
        {{20, 20}, {50, 20}, {1, 1}},
        {{50, 20}, {20, 20}, {2, 2}},
        {{20, 20}, {21, 20}, {1, 1}},
        {{20, 20}, {20, 30}, {1, 1}},
        {{20, 10}, {50, 30}, {2, 2}},
        {{20, 30}, {25, 8}, {1, 1}},
        // Past the area's edges, which clip it.
        {{0, 20}, {90, 20}, {2, 2}},
        {{40, 0}, {90, 60}, {1, 1}},
        {{60, 44}, {75, 44}, {2, 2}},
    };
    for (const auto& [from, to, tip] : cases) {
        SCOPED_TRACE(testing::Message() << from.x << ',' << from.y << " to " << to.x << ',' << to.y);
        ePixelSurface surface;
        surface.resize({100, 60});
        surface.fill(kPaper);
        eGraphCanvas canvas(surface, kArea);
        canvas.drawLine(from, to, {kInk, tip});
        const std::set<std::pair<int, int>> inked = pixelsOf(surface);

        const auto isInside = [](int x, int y) { return kArea.Contains(x, y); };
        for (const auto& [x, y] : inked)
            EXPECT_TRUE(isInside(x, y)) << x << ',' << y;
        // Both ends with the whole tip, as far as the area holds them.
        for (const wxPoint end : {from, to}) {
            // The tip grows right and down from the point. For the end (60, 44) with a 2 by 2 tip,
            // row 44 must be inked and row 45, below the area, must not.
            for (int x = end.x; x < end.x + tip.x; ++x) {
                for (int y = end.y; y < end.y + tip.y; ++y)
                    EXPECT_EQ(inked.contains({x, y}), isInside(x, y)) << x << ',' << y;
            }
        }
        // Every column between them, with no gap down the column.
        for (int x = std::max(std::min(from.x, to.x), kArea.x); x < std::min(std::max(from.x, to.x), kArea.GetRight());
             ++x) {
            // Filled in ascending order, so front and back are the column's topmost and lowest
            // inked rows.
            std::vector<int> rows;
            for (const auto& [inkedX, y] : inked) {
                if (inkedX == x)
                    rows.push_back(y);
            }
            // Where it leaves the area above or below, a column may lie wholly outside.
            if (rows.empty() && isInside(kArea.x, from.y) && isInside(kArea.x, to.y))
                ADD_FAILURE() << x;
            // Rows 12, 13 and 14 give 14 - 12 + 1 = 3, equal to their count; without 13 the span
            // would still be 3 but the count 2.
            if (!rows.empty()) {
                EXPECT_EQ(rows.back() - rows.front() + 1, std::ssize(rows)) << x;
            }
        }
        if (from.y == to.y) {
            // Both corners belong to the rectangle. From 0 to 90 with a 2 by 2 tip it spans
            // columns 0 to 91, clipped to 10 to 69, so 60 * 2 = 120 pixels.
            const wxRect box = wxRect(wxPoint(std::min(from.x, to.x), from.y),
                                      wxPoint(std::max(from.x, to.x) + tip.x - 1, to.y + tip.y - 1))
                                   .Intersect(kArea);
            EXPECT_EQ(std::ssize(inked), box.width * box.height);
        }
    }
}

TEST(GraphCanvas, LevelLinesOneAfterAnotherDrawWhatOneLineFromTheFirstToTheLastDoes)
{
    // A trace that holds its value is drawn so; the last runs past the area's right edge.
    const std::vector<int> xs = {4, 11, 12, 20, 31, 33, 52, 75};
    for (const eGraphPen& pen :
         {eGraphPen{kInk}, eGraphPen{kInk, {2, 2}}, eGraphPen{kInk, {2, 2}, true}, eGraphPen{kInk, {2, 3}}}) {
        // The area's first row, one in the middle, and 43, where a tip 2 high just fits and one 3
        // high loses its last row.
        for (const int y : {5, 20, 43}) {
            SCOPED_TRACE(testing::Message()
                         << pen.tip.x << 'x' << pen.tip.y << (pen.isDotted ? " dotted" : "") << " at " << y);
            const auto draw = [&](bool inPieces) {
                ePixelSurface surface;
                surface.resize({100, 60});
                surface.fill(kPaper);
                eGraphCanvas canvas(surface, kArea);
                if (!inPieces)
                    canvas.drawLine({xs.front(), y}, {xs.back(), y}, pen);
                // Neighbouring pieces share a point, so a dotted pen has to keep its pattern
                // across the joints, even after a piece one pixel long.
                for (std::size_t index = 1; inPieces && index < xs.size(); ++index)
                    canvas.drawLine({xs[index - 1], y}, {xs[index], y}, pen);
                return pixelsOf(surface);
            };
            EXPECT_EQ(draw(true), draw(false));
        }
    }
}

TEST(GraphCanvas, DottedColumnsOfAreasOneAboveTheOtherRunOnAsInOneArea)
{
    // Column 30 comes in ink and again in paper; whichever shows must be the same for the split
    // areas as for the whole.
    const std::pair<int, ePixel> columns[] = {{12, kInk}, {30, kInk}, {30, kPaper}, {31, kInk}, {69, kInk}};
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const auto draw = [&](std::initializer_list<wxRect> areas) {
            ePixelSurface surface;
            surface.resize({100, 60}, scale);
            surface.fill(kPaper);
            for (const wxRect& area : areas)
                eGraphCanvas(surface, area).drawDottedColumns(columns);
            return pixelsOf(surface);
        };
        const std::set<std::pair<int, int>> whole = draw({kArea});
        // Without this, drawing nothing at all would pass, as empty sets are equal.
        EXPECT_FALSE(whole.empty());
        // A split of 3 gives rows 5 to 7 and 8 to 44. Dots counted from each area's own top could
        // fall out of step in the lower one.
        for (const int split : {1, 2, 3, 7, 20}) {
            const wxRect upper(kArea.x, kArea.y, kArea.width, split);
            const wxRect lower(kArea.x, kArea.y + split, kArea.width, kArea.height - split);
            EXPECT_EQ(draw({upper, lower}), whole) << split;
        }
    }
}

} // namespace
