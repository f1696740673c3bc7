/*
 * Fits a stored layout's windows to the desktop and keeps them fitted as the client area changes
 * size. `fitWindows` writes the rectangles into the window records and moves nothing;
 * `followDesktopSize` calls it and then places the windows of the active desktop. That goes on
 * while `m_fitted` is set, and ends at the first sign that the user has arranged the windows.
 */
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"

#include <wx/utils.h>

#include <algorithm>

namespace {

/// A window that gives room to a neighbour keeps at least this width.
constexpr int kLeastGivingWidth = 240;

} // namespace

void eChildrenManager::fitWindows(const eFittedLayout& layout)
{
    const eSize screen = fromWx(wxGetDisplaySize());
    std::vector<eRect> rects;
    std::vector<int> wholeWidths;
    for (int desktop = 0; desktop < kMaxTabs; ++desktop) {
        rects.clear();
        wholeWidths.clear();
        for (const eFittedLayout::eWindow& window : layout.windows) {
            if (window.desktop != desktop)
                continue;
            // Fitting starts from the designed rectangle, not the last result, so repeated
            // resizing adds up no rounding.
            rects.push_back(fitToDesktop(window.designed, layout.design, layout.desktop));
            wholeWidths.push_back(window.window->wholeWidth());
        }
        if (layout.intoDesktop)
            makeRoom(rects, wholeWidths, scaled(kLeastGivingWidth));
        // The second pass must visit the same windows in the same order as the first, as `rect`
        // advances in step with it.
        auto rect = rects.begin();
        for (const eFittedLayout::eWindow& window : layout.windows) {
            if (window.desktop != desktop)
                continue;
            // The screen, not the client, for a stored layout: the main window may not have its size yet.
            eDesktopEntry& entry = *recordOf(window.window)->entries.find(desktop);
            entry.rect =
                layout.intoDesktop ? keepInside(*rect++, layout.desktop) : keepCaptionReachable(*rect++, screen);
            if (entry.restoreRect)
                entry.restoreRect = entry.rect;
        }
    }
}

void eChildrenManager::followDesktopSize()
{
    if (!m_fitted || m_loading || !client())
        return;
    eFittedLayout& layout = *m_fitted;
    const eSize desktop = fromWx(client()->GetClientSize());
    if (desktop == layout.desktop)
        return;
    // `fitWindows` dereferences the record and entry of each window, so both are checked here
    // first. Position is compared on the active desktop only, and a maximized window counts as
    // unmoved.
    const auto isAsPlaced = [&](const eFittedLayout::eWindow& window) {
        eChildRecord* record = recordOf(window.window);
        return record && record->entries.find(window.desktop) &&
               (window.desktop != m_desktop ||
                (window.window->IsShown() &&
                 (window.window->isMaximized() || window.window->GetRect() == window.placed)));
    };
    // Once a window was moved, closed or taken to another desktop, the arrangement is the user's.
    if (!std::ranges::all_of(layout.windows, isAsPlaced) ||
        std::ssize(shownChildren()) !=
            std::ranges::count_if(layout.windows, [&](const auto& window) { return window.desktop == m_desktop; })) {
        // `layout` refers into `m_fitted` and dangles from here on.
        m_fitted.reset();
        return;
    }
    layout.desktop = desktop;
    fitWindows(layout);
    for (eFittedLayout::eWindow& window : layout.windows) {
        if (window.desktop != m_desktop || window.window->isMaximized())
            continue;
        window.window->place(toWx(recordOf(window.window)->entries.find(m_desktop)->rect));
        // Read back, because the next check compares with the rectangle the window really has.
        window.placed = window.window->GetRect();
    }
}
