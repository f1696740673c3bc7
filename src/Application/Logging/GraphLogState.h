#pragma once

#include "Application/Desktops/DesktopState.h"
#include "Application/Desktops/LogPages.h"

constexpr int kSlotsPerPane = 2;
constexpr int kLogPagePanes = kLogPageSlots / kSlotsPerPane;

/// The relative heights of a page's panes, in thousandths.
using ePaneWeights = std::array<std::int32_t, kLogPagePanes>;
constexpr std::int32_t kNeutralPaneWeight = 1000;

/// What a log graph window keeps for each desktop.
struct eGraphLogState {
    static constexpr std::int32_t kTag = 0x474C4801;
    static constexpr std::int32_t kLayout = 0;

    /// Page 0, with panes of equal height.
    static eGraphLogState neutral();
    /// What the block holds, brought into range.
    static eGraphLogState restored(const eDesktopState& block, int pageCount);

    void resetHeights(int page);
    /// Lets the page shown and the heights follow their pages.
    void adjustFor(const eLogPageChange& change);

    std::int32_t currentPage = 0;
    /// The heights count only with `kTag`.
    std::int32_t tag = 0;
    std::array<ePaneWeights, kMaxLogPages> paneHeight{};
    std::array<std::int32_t, kDesktopStateWords - 2 - kMaxLogPages * kLogPagePanes> unused{};
};
static_assert(
    isDesktopStateLaidOut<eGraphLogState, 0, std::int32_t, std::int32_t, std::array<ePaneWeights, kMaxLogPages>,
                          std::array<std::int32_t, kDesktopStateWords - 2 - kMaxLogPages * kLogPagePanes>>(),
    "eGraphLogState changed: bump its kLayout, then list its fields here");
