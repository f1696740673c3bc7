#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// The room in each image. A definition uses the first `variableSize` and `tablesSize` bytes of it.
inline constexpr int kVariablesImageSize = 4096;
inline constexpr int kTablesImageSize = 16384;

using eVariablesImage = std::array<std::uint8_t, kVariablesImageSize>;
using eTablesImage = std::array<std::uint8_t, kTablesImageSize>;

/// Both images as they were at one moment.
struct eImageCopy {
    eVariablesImage variables{};
    eTablesImage tables{};

    bool operator==(const eImageCopy&) const = default;
};

struct eByteRange {
    int start = 0;
    int size = 0;

    int end() const { return start + size; }
    bool empty() const { return size <= 0; }
    bool operator==(const eByteRange&) const = default;

    /// The bytes of this range; none unless all of them lie inside the image.
    template <typename Byte>
    std::span<Byte> of(std::span<Byte> image) const
    {
        const auto first = static_cast<std::size_t>(start);
        const auto count = static_cast<std::size_t>(size);
        if (start < 0 || size < 0 || first + count > image.size())
            return {};
        return image.subspan(first, count);
    }
};

/// From the first byte that differs to the last, in two runs of equal length; empty when they are equal.
eByteRange differingRange(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

/// Values for some bytes of both images, such as those that an ECU out of reach must be given back.
struct eImagePatch {
    eImageCopy values;
    std::vector<eByteRange> variables;
    std::vector<eByteRange> tables;

    bool empty() const { return variables.empty() && tables.empty(); }
};
