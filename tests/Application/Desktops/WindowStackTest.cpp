// Label: shell
#include "Application/Desktops/WindowStack.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(WindowStack, RaisingMovesOnlyThatWindowToTheTop)
{
    // The ints all hold 0, so the expectations can tell the windows apart only by address.
    int a = 0, b = 0, c = 0;
    eWindowStack<int> stack;
    EXPECT_EQ(stack.top(), nullptr);
    for (int* window : {&a, &b, &c})
        stack.add(window);
    EXPECT_EQ(stack.top(), &c);

    stack.raise(&a);
    EXPECT_THAT(stack.bottomToTop(), ElementsAre(&b, &c, &a));
    // Raising the window that is already on top must leave the order alone.
    stack.raise(&a);
    EXPECT_THAT(stack.bottomToTop(), ElementsAre(&b, &c, &a));

    // A window that has left the stack does not come back by being raised.
    stack.remove(&c);
    stack.raise(&c);
    EXPECT_THAT(stack.bottomToTop(), ElementsAre(&b, &a));
    stack.remove(&b);
    stack.remove(&a);
    EXPECT_THAT(stack.bottomToTop(), IsEmpty());
    EXPECT_EQ(stack.top(), nullptr);
}

TEST(WindowStack, AFilteredViewKeepsTheStackingOrder)
{
    int windows[4] = {};
    eWindowStack<int> stack;
    for (int& window : windows)
        stack.add(&window);
    // The order is now 1, 2, 3, 0, so dropping window 2 leaves 1, 3, 0, which differs from the
    // order of adding.
    stack.raise(&windows[0]);
    // The predicate reads this value when the view is asked for, so a window can be hidden after
    // it was added.
    windows[2] = 1; // hidden
    EXPECT_THAT(stack.bottomToTop([](const int* window) { return *window == 0; }),
                ElementsAre(&windows[1], &windows[3], &windows[0]));
}

} // namespace
