// Label: foundation
#include "Common/Array.h"

#include <wx/string.h>

#include <gmock/gmock.h>

#include <set>

namespace {

// Checks growth, copying, shrinking and searching of eArray. This helper fills an array and
// collects the capacities it passes through. It takes the array by value, so the caller chooses
// whether a copy or a moved array is tested.
std::set<int> capacitiesUpTo(eArray<int> array, int count)
{
    std::set<int> capacities;
    while (array.add(0) < count)
        capacities.insert(array.capacity());
    return capacities;
}

} // namespace

TEST(Array, GrowsByItsRuleAndACopyForgetsTheStep)
{
    eArray<int> stepped;
    stepped.growStep = 5;
    // The copy drops the step and uses the default rule. The capacities fit n + n / 2 + 32 for n
    // needed items: 1 gives 33, 34 gives 83, 84 gives 158.
    EXPECT_THAT(capacitiesUpTo(stepped, 100), testing::ElementsAre(33, 83, 158));
    // Moving keeps the step: 1 + 5 = 6, 7 + 5 = 12, 13 + 5 = 18.
    EXPECT_THAT(capacitiesUpTo(std::move(stepped), 14), testing::ElementsAre(6, 12, 18));
}

TEST(Array, ItemsThatPointIntoThemselvesSurviveGrowth)
{
    eArray<wxString> texts;
    texts.add("ab");
    for (int i = 0; i < 100; ++i)
        texts.add(texts[i]);
    const eArray<wxString> copy = texts;
    texts.clear();
    EXPECT_EQ(std::ranges::count(copy, wxString("ab")), 101);
    EXPECT_EQ(copy.capacity(), 158);
}

TEST(Array, ShrinkingDestroysWhatNoLongerFits)
{
    const auto shared = std::make_shared<int>();
    eArray<std::shared_ptr<int>> owners;
    for (int i = 0; i < 5; ++i)
        owners.add(shared);
    owners.setCapacity(2);
    EXPECT_EQ(owners.count(), 2);
    EXPECT_EQ(shared.use_count(), 3);
    owners.setCapacity(0);
    EXPECT_EQ(shared.use_count(), 1);
}

// An index of 0 is ambiguous, so a caller has to compare the first item as well.
TEST(Array, AnAbsentValueIsAtIndexZero)
{
    eArray<int> values;
    for (const int value : {4, 5, 5})
        values.add(value);
    EXPECT_EQ(values.indexOf(5), 1);
    EXPECT_EQ(values.indexOf(6), 0);
}
