#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

constexpr int kDesktopStateWords = 192;

/// A struct of 32-bit fields (int32_t, float, enums) that lies over the first words of a state block. Its `kLayout`
/// changes whenever its fields do, so that a block written by another layout is dropped, not misread.
template <typename T>
concept eDesktopStateView = std::is_trivially_copyable_v<T> && sizeof(T) <= kDesktopStateWords * sizeof(int32_t) &&
                            sizeof(T) % 4 == 0 && std::same_as<std::remove_cv_t<decltype(T::kLayout)>, std::int32_t>;

/// True while `T` is still the struct of exactly `Fields`, in their order, under `layout`. Put it beside the struct,
/// `static_assert(isDesktopStateLaidOut<eMyState, 0, std::int32_t, eMode>(), "...: bump kLayout")`, so that editing
/// the struct breaks the build until its `kLayout` is bumped and the list follows. The types must match without
/// conversion, so a field that changes from int to float or to an enum is caught as well as one added or removed.
template <typename T, std::int32_t layout, typename... Fields>
consteval bool isDesktopStateLaidOut()
{
    if constexpr (!eDesktopStateView<T> || sizeof...(Fields) == 0)
        return false;
    else
        return T::kLayout == layout && sizeof(T) == (sizeof(Fields) + ...) &&
               requires { T{std::declval<Fields>()...}; };
}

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
