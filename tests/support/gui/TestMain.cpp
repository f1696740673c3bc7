/*
 * Runs the tests on a display made only when they really run, so listing them needs none.
 */
#include "support/LeakCheck.h"
#include "support/gui/Display.h"

#include <gmock/gmock.h>

#include <optional>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    std::optional<eTestDisplay> display;
    if (!GTEST_FLAG_GET(list_tests))
        display.emplace();
    const int result = RUN_ALL_TESTS();
    checkForLeaks();
    return result;
}
