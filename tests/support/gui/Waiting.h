#pragma once

#include <chrono>
#include <functional>

/// Handles events until all input so far has had its effect and all windows are painted.
void settle();

/// Handles events until the condition holds; false when it never did. `ASSERT_TRUE(waitUntil([&] { ... }))`
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(20));

/// Handles events for a while. For showing that something does not happen; otherwise use `waitUntil`.
void runFor(std::chrono::milliseconds duration);

/// Asks `step` every few milliseconds, from inside whichever event loop is running, until it answers true.
void pollFromEventLoop(std::function<bool()> step);
