#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

constexpr int kDesktopStateWords = 192;

/// A struct of 32-bit fields (int32_t, float, enums) that lies over the first words of a state block.
template <typename T>
concept eDesktopStateView =
    std::is_trivially_copyable_v<T> && sizeof(T) <= kDesktopStateWords * sizeof(int32_t) && sizeof(T) % 4 == 0;

/// The 768 bytes that a document window keeps for each desktop it is on.
struct eDesktopState {
    std::array<int32_t, kDesktopStateWords> words{};

    template <eDesktopStateView T>
    static eDesktopState from(const T& view)
    {
        eDesktopState state;
        std::memcpy(state.words.data(), &view, sizeof(T));
        return state;
    }

    /// The words come from a file: a field may hold any value, so check its range and use no `bool`.
    template <eDesktopStateView T>
    T as() const
    {
        T view;
        std::memcpy(static_cast<void*>(&view), words.data(), sizeof(T));
        return view;
    }

    bool operator==(const eDesktopState&) const = default;
};
