#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

constexpr int kDesktopStateWords = 192;

/// A struct of 32-bit fields (int32_t, float, enums) that lies over the first words of a state block. Its `kLayout`
/// changes whenever its fields do, so that a block written by another layout is dropped, not misread.
template <typename T>
concept eDesktopStateView = std::is_trivially_copyable_v<T> && sizeof(T) <= kDesktopStateWords * sizeof(int32_t) &&
                            sizeof(T) % 4 == 0 && std::same_as<std::remove_cv_t<decltype(T::kLayout)>, std::int32_t>;

/// The 768 bytes that a document window keeps for each desktop it is on.
struct eDesktopState {
    std::array<int32_t, kDesktopStateWords> words{};
    /// The `kLayout` of the view that wrote the words; 0 in files from before layouts were counted.
    std::int32_t layout = 0;

    template <eDesktopStateView T>
    static eDesktopState from(const T& view)
    {
        eDesktopState state;
        std::memcpy(state.words.data(), &view, sizeof(T));
        state.layout = T::kLayout;
        return state;
    }

    /// The words come from a file: a field may hold any value, so check its range and use no `bool`. Words of another
    /// layout read as all zero.
    template <eDesktopStateView T>
    T as() const
    {
        T view;
        if (layout != T::kLayout) {
            std::memset(static_cast<void*>(&view), 0, sizeof(T));
            return view;
        }
        std::memcpy(static_cast<void*>(&view), words.data(), sizeof(T));
        return view;
    }

    bool operator==(const eDesktopState&) const = default;
};
