/*
 * Keeps a log graph's page number and pane heights valid when they are loaded and when pages are
 * added, removed or moved. The page number is tended with or without the tag, but the heights only
 * with it; `restored` makes untagged ones neutral.
 */
#include "Application/Logging/GraphLogState.h"

#include "Application/Desktops/Reorder.h"

eGraphLogState eGraphLogState::neutral()
{
    return restored({}, 1);
}

eGraphLogState eGraphLogState::restored(const eDesktopState& block, int pageCount)
{
    auto state = block.as<eGraphLogState>();
    for (ePaneWeights& page : state.paneHeight) {
        for (std::int32_t& weight : page) {
            if (state.tag != kTag || weight < 1)
                weight = kNeutralPaneWeight;
        }
    }
    // Set only now, because the loop above reads the loaded tag to decide whether the weights
    // count.
    state.tag = kTag;
    if (state.currentPage < 0 || state.currentPage >= pageCount)
        state.currentPage = 0;
    return state;
}

void eGraphLogState::resetHeights(int page)
{
    paneHeight.at(static_cast<std::size_t>(page)).fill(kNeutralPaneWeight);
}

void eGraphLogState::adjustFor(const eLogPageChange& change)
{
    using enum eLogPageChange::eKind;
    if (change.kind == Removed)
        currentPage = selectionAfterRemoval(currentPage, change.index, change.count);
    else if (change.kind == Moved)
        currentPage = indexAfterMove(currentPage, change.index, change.to);

    if (tag != kTag)
        return;
    if (change.kind == Added) {
        resetHeights(change.index);
    } else if (change.kind == Removed) {
        // The removed page's heights go to place `count` and are reset there, so that no page
        // added later inherits them.
        moveItem(paneHeight, change.index, change.count);
        resetHeights(change.count);
    } else if (change.kind == Moved) {
        moveItem(paneHeight, change.index, change.to);
    }
}
