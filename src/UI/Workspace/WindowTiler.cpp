#include "UI/Workspace/WindowTiler.h"

#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"

#include <algorithm>

void eWindowTiler::tile(eTiling tiling) const
{
    std::vector<eChildFrame*> windows = m_windows.shownChildren();
    std::ranges::reverse(windows);
    std::vector<eTileNeeds> needs;
    for (const eChildFrame* child : windows) {
        const wxSize frame = child->decorationSize();
        const wxSize least = child->minBodySize();
        // A body that keeps its square shape may need more than its least size, as a round gauge its least dial.
        const wxSize body =
            child->keepsSquareBody() ? child->constrainBodySize(least, least, eFramePart::Right) : least;
        const eSize whole = fromWx(body + frame);
        const wxSize ample = child->ampleBodySize();
        needs.push_back({.least = whole,
                         .wanted = {std::max(whole.width, child->wholeWidth()), whole.height},
                         .ample = ample == wxSize() ? eSize{} : fromWx(ample + frame),
                         .frame = fromWx(frame),
                         .keepsSquare = child->keepsSquareBody()});
    }
    const std::vector<eRect> tiles = tileArea(fromWx(m_windows.client()->GetClientSize()), needs, tiling);
    for (size_t i = 0; i < windows.size(); ++i) {
        eChildFrame& child = *windows[i];
        const wxSize tile = toWx(tiles[i].size()) - child.decorationSize();
        // The shorter side leads, so that a window which keeps its shape stays inside its tile.
        wxSize body = child.constrainBodySize(tile, tile, tile.x < tile.y ? eFramePart::Right : eFramePart::Bottom);
        // Where the least sizes could not all fit, the tile wins over the window's least size: tiled windows never
        // overlap, and the user can still enlarge any one of them.
        body.DecTo(tile);
        child.m_restoreRect.reset();
        child.place({wxPoint(tiles[i].x, tiles[i].y), body + child.decorationSize()});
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
