// Label: loggraph
#include "Application/Logging/LabelShares.h"

#include <gtest/gtest.h>

namespace {

TEST(LabelShares, EachLabelHasItsShareOnlyWhenBothDoNotFit)
{
    struct eCase {
        int left, right, room;
        std::pair<int, int> shares;
    };
    for (const eCase& test : std::initializer_list<eCase>{
             {100, 120, 300, {100, 120}}, // both fit
             {150, 150, 300, {150, 150}}, // exactly
             {80, 300, 300, {80, 220}},   // the short one stays whole
             {300, 80, 300, {220, 80}},
             {200, 250, 300, {150, 150}}, // neither fits in half
             {200, 250, 301, {150, 151}},
             {50, 60, -4, {0, 0}}, // no room at all
         }) {
        const auto [left, right] = shareLabelRoom(test.left, test.right, test.room);
        EXPECT_EQ(std::pair(left, right), test.shares) << test.left << ' ' << test.right << ' ' << test.room;
        EXPECT_LE(left + right, std::max(test.room, 0));
    }
}

} // namespace
