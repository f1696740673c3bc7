#include "UI/Workspace/WindowTiler.h"

#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"

void eWindowTiler::tile(eTiling tiling) const
{
    const std::vector<eChildFrame*> windows = m_windows.shownChildren();
    const std::vector<eRect> tiles =
        tileArea(fromWx(m_windows.client()->GetClientSize()), static_cast<int>(windows.size()), tiling);
    for (size_t i = 0; i < windows.size(); ++i) {
        eChildFrame& child = *windows[windows.size() - 1 - i];
        const wxSize tile = toWx(tiles[i].size()) - child.decorationSize();
        child.m_restoreRect.reset();
        child.place(toWx(tiles[i]));
        // The shorter side leads, so that a window which keeps its shape stays inside its tile.
        child.setBodySize(
            child.constrainBodySize(tile, tile, tile.x < tile.y ? eFramePart::Right : eFramePart::Bottom));
    }
}

void eWindowTiler::placeInFreeArea(eChildFrame& child) const
{
    const ePoint spot =
        findFreeArea(fromWx(m_windows.client()->GetClientSize()), rectsOfOthers(child), fromWx(child.GetSize()));
    child.place({toWx(spot), child.GetSize()});
}

std::vector<eRect> eWindowTiler::rectsOfOthers(const eChildFrame& child) const
{
    std::vector<eRect> rects;
    for (const eChildFrame* other : m_windows.shownChildren())
        if (other != &child)
            rects.push_back(fromWx(other->GetRect()));
    return rects;
}

void eWindowTiler::fitMaximized() const
{
    for (eChildFrame* child : m_windows.shownChildren())
        if (child->isMaximized())
            child->place(wxRect(m_windows.client()->GetClientSize()));
}
