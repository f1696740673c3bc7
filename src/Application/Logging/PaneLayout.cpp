/*
 * Divides a graph's height among the panes that have a channel, stacks them from the top, and
 * finds the pane or border at a y coordinate. Weights steer the division, and dragging a border
 * turns pixel heights back into weights for the next layout. The heights add up to the height
 * given, or to the number of panes if that is more, so a pane has at least one pixel.
 */
#include "Application/Logging/PaneLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinPaneHeight = 60;
constexpr int kBorderReach = 6;

void shareEqually(ePaneLayout& panes, int height)
{
    const auto count = static_cast<int>(panes.size());
    for (ePane& pane : panes)
        pane.height = height / count;
    // The last pane takes the remainder: 100 pixels over three panes give 33, 33 and 34.
    panes.back().height += height % count;
}

void shareByWeight(ePaneLayout& panes, const ePaneWeights& weights, int height)
{
    // At least 1, so that the total by which `shareOf` divides cannot be 0.
    const auto weightOf = [&](const ePane* pane) { return std::max(weights[std::size_t(pane->index)], 1); };
    std::vector<ePane*> open;
    double totalWeight = 0;
    for (ePane& pane : panes)
        totalWeight += weightOf(open.emplace_back(&pane));

    const auto shareOf = [&](const ePane* pane) {
        return static_cast<int>(std::lround(weightOf(pane) / totalWeight * height));
    };
    // Takes the pane's pixels and its weight out of the totals, so that `shareOf` then divides
    // only what is left among the panes still open.
    const auto give = [&](ePane* pane, int pixels) {
        pane->height = pixels;
        height -= pixels;
        totalWeight -= weightOf(pane);
    };

    // Raising one pane to the minimum leaves less for the others, which may push the next one below it.
    const auto isTooLow = [&](const ePane* pane) { return shareOf(pane) < kMinPaneHeight; };
    // Weights 1, 1 and 8 over 300 pixels give 30, 30 and 240. The first pane is raised to 60, the
    // second would then get 240 / 9 = 27 and is raised too, and the third keeps 180.
    for (auto low = std::ranges::find_if(open, isTooLow); low != open.end();
         low = std::ranges::find_if(open, isTooLow)) {
        give(*low, kMinPaneHeight);
        open.erase(low);
    }
    // The last open pane takes all that remains, so rounding neither loses nor adds a pixel.
    for (ePane* pane : open)
        give(pane, pane == open.back() ? height : std::max(shareOf(pane), kMinPaneHeight));
}

} // namespace

ePaneLayout layoutPanes(const ePageChannels& channels, const ePaneWeights& weights, int height)
{
    ePaneLayout panes;
    for (int index = 0; index < kLogPagePanes; ++index) {
        const auto slot = static_cast<std::size_t>(ePane{index}.firstSlot());
        if (channels[slot] >= 0 || channels[slot + 1] >= 0)
            panes.push_back({index});
    }
    if (panes.empty())
        panes.emplace_back();

    const auto count = static_cast<int>(panes.size());
    if (height < kMinPaneHeight * count)
        shareEqually(panes, std::max(height, count));
    else
        shareByWeight(panes, weights, height);

    for (std::size_t position = 1; position < panes.size(); ++position)
        panes[position].top = panes[position - 1].bottom();
    return panes;
}

const ePane& paneAtY(const ePaneLayout& panes, int y)
{
    const auto pane = std::ranges::find_if(panes, [&](const ePane& each) { return y < each.bottom(); });
    return pane == panes.end() ? panes.back() : *pane;
}

std::optional<std::size_t> borderAtY(const ePaneLayout& panes, int y)
{
    for (std::size_t upper = 0; upper + 1 < panes.size(); ++upper) {
        if (std::abs(y - panes[upper].bottom()) <= kBorderReach)
            return upper;
    }
    return {};
}

void moveBorder(ePaneLayout panes, std::size_t upper, int distance, ePaneWeights& weights)
{
    const int total = panes[upper].height + panes[upper + 1].height;
    // Two panes too low for twice the minimum may shrink to half their total, which also keeps the
    // lower bound of the clamp from passing the upper. Heights of 100 and 80 moved by 50 become
    // 120 and 60.
    const int minimum = std::min(kMinPaneHeight, total / 2);
    panes[upper].height = std::clamp(panes[upper].height + distance, minimum, total - minimum);
    panes[upper + 1].height = total - panes[upper].height;
    // Pixel heights compare only with each other, so all panes shown get new weights, not just the
    // two that moved. Panes without a place in the layout keep theirs.
    for (const ePane& pane : panes)
        weights[static_cast<std::size_t>(pane.index)] = pane.height * kNeutralPaneWeight;
}
