// Label: model
#include "Application/Settings/PropertyItem.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(PropertyItem, ANumberIsStoredWithinItsLimitsAndInItsVariablesType)
{
    int whole = 0;
    // The limit is applied before the conversion to int, as 1e18 would not fit in one.
    const ePropertyItem wholeRow("Count", &whole, -5, INT_MAX);
    wholeRow.storeNumber(-6);
    EXPECT_EQ(whole, -5);
    wholeRow.storeNumber(1e18);
    EXPECT_EQ(whole, INT_MAX);

    float single = 0;
    const ePropertyItem singleRow("Gain", &single, 0.1, 2, 0.1);
    // NAN compares false with both limits, so it needs handling of its own; it ends at the lower
    // limit.
    singleRow.storeNumber(NAN);
    EXPECT_EQ(single, 0.1F);

    double precise = 0;
    const ePropertyItem preciseRow("Ratio", &precise, 0, 1, 0.1);
    // The digits survive only if the value does not pass through a float on its way.
    preciseRow.storeNumber(0.123456789012);
    EXPECT_EQ(preciseRow.number(), 0.123456789012);
}

TEST(PropertyItem, ChoicesAndChannelsHaveNoLimits)
{
    int value = 0;
    // 1000 and -1 are stored as given, with no range to hold them back.
    ePropertyItem("Speed", {{"Slow", 125}, {"Fast", 1000}}, &value).storeNumber(1000);
    EXPECT_EQ(value, 1000);
    ePropertyItem::channel("Channel", &value).storeNumber(-1);
    EXPECT_EQ(value, -1);
}

} // namespace
