#pragma once

#include <deque>
#include <optional>

/// The next of the answers that a test has queued, if any is left.
template <class T>
std::optional<T> takeFirst(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T first = queue.front();
    queue.pop_front();
    return first;
}
