#pragma once

#include <algorithm>

/// Where the item at `index` ends up when the one at `from` is moved to `to`.
constexpr int indexAfterMove(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < index && index <= to)
        return index - 1;
    if (to <= index && index < from)
        return index + 1;
    return index;
}

/// The selection after the item at `removed` has gone and `count` are left.
constexpr int selectionAfterRemoval(int selected, int removed, int count)
{
    return std::min(removed < selected ? selected - 1 : selected, count - 1);
}

/// Moves one item; those in between close the gap.
template <typename Container>
void moveItem(Container& items, int from, int to)
{
    const auto first = std::begin(items);
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}
