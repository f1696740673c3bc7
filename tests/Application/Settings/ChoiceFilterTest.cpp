// Label: tree
#include "Application/Settings/ChoiceFilter.h"

#include <gtest/gtest.h>

namespace {

// A choice is listed when its name contains the filter's words, whatever their case, order or
// spacing, and the listed choices keep the order they had.
TEST(ChoiceFilter, ListsWhatHoldsEveryWordAndPointsAtTheBestMatch)
{
    const ePropertyChoices choices = {
        {"<None>", -1}, {"Gearbox oil temp.", 1}, {"Oil pressure", 2}, {"Oil temperature", 3}, {"oil", 4}};
    const struct {
        const char* filter;
        std::vector<int> listed;
        // An index into the listed choices, not a value: "Oil" picks the exact name "oil" at 3,
        // "oi" the first name that begins with it at 1, and an empty list still gives 0.
        int bestMatch;
    } cases[] = {
        {"", {-1, 1, 2, 3, 4}, 0}, {"OIL  temp", {1, 3}, 1}, {" oil temp", {1, 3}, 1}, {"temp oil", {1, 3}, 0},
        {"oi", {1, 2, 3, 4}, 1},   {"Oil", {1, 2, 3, 4}, 3}, {"none", {-1}, 0},        {"boost", {}, 0},
    };
    for (const auto& test : cases) {
        const eFilteredChoices result = filterChoices(choices, test.filter);
        std::vector<int> listed;
        for (const ePropertyChoice& choice : result.listed)
            listed.push_back(choice.value);
        EXPECT_EQ(listed, test.listed) << test.filter;
        EXPECT_EQ(result.bestMatch, test.bestMatch) << test.filter;
    }
}

} // namespace
