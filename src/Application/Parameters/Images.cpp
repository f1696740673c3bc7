#include "Application/Parameters/Images.h"

#include <algorithm>

eByteRange differingRange(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    // The usual answer, and far quicker than looking for a position.
    if (std::equal(a.data(), a.data() + a.size(), b.data()))
        return {};
    const auto first = std::mismatch(a.begin(), a.end(), b.begin()).first;
    const auto end = std::mismatch(a.rbegin(), a.rend(), b.rbegin()).first.base();
    return {static_cast<int>(first - a.begin()), static_cast<int>(end - first)};
}
