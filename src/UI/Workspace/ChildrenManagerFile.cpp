#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Desktops/DesktopsFile.h"
#include "Application/Settings/AppConfig.h"
#include "UI/Widgets/TabStrip.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/utils.h>

#include <algorithm>

namespace {

/// A window that gives room to a neighbour keeps at least this width.
constexpr int kLeastGivingWidth = 240;

} // namespace

eStatus eChildrenManager::loadDesktops(const wxString& path, eLayoutFile kind)
{
    eDesktopsLayout layout;
    layout.userLogGroups = m_userLogGroups;
    if (eStatus status = readDesktopsFile(path, g_logMap, layout); !status)
        return status;
    if (!m_area || m_closing)
        return {};
    const bool isTemplate = kind == eLayoutFile::Template;
    // Before the windows are made: the tune display takes its tiles from the settings.
    if (isTemplate && layout.tuneDisplay)
        useTuneDisplayTiles(*layout.tuneDisplay, g_appConfig);
    applyLayout(layout, isTemplate ? 0 : m_desktop, isTemplate);
    return {};
}

eStatus eChildrenManager::saveDesktops(const wxString& path, eLayoutFile kind)
{
    if (!m_area || m_loading)
        return eStatus::failure("The desktops cannot be stored at this moment.");
    eDesktopsLayout layout = captureLayout();
    if (kind == eLayoutFile::Template) {
        layout.tuneDisplay = tuneDisplayTilesOf(g_appConfig);
        // So that a desktop of another size fits it to itself.
        layout.designSize = fromWx(client()->GetClientSize());
    }
    return writeDesktopsFile(path, layout);
}

eDesktopsLayout eChildrenManager::captureLayout()
{
    storeActiveDesktop();
    eDesktopsLayout layout{{}, desktopTabs()->tabs(), m_logPages, m_userLogGroups};
    // Bottom to top, so that they are made, and stacked, in this order again.
    for (eChildFrame* window : m_stack) {
        const eDesktopEntries& entries = recordOf(window)->entries;
        const eParamBlock* block = window->paramBlock();
        layout.windows.push_back(
            {block ? block->windowName : windowTag(window->kind()), window->secondName(), entries});
    }
    return layout;
}

void eChildrenManager::applyLayout(const eDesktopsLayout& layout, int shownDesktop, bool intoDesktop)
{
    const wxBusyCursor busy;
    closeAllChildren(false);
    desktopTabs()->setTabs(layout.desktops, shownDesktop);
    m_desktop = desktopTabs()->activeTab();
    m_logPages = layout.logPages;
    m_userLogGroups = layout.userLogGroups;

    // A layout drawn for some desktop, as a template or the furnished one is, is fitted whole into this one, and
    // follows its size until the user arranges it. One stored as the user left it keeps its places.
    eFittedLayout fitting{
        layout.designSize, intoDesktop || isDesktopSize(layout.designSize), fromWx(client()->GetClientSize()), {}};
    m_loading = true;
    for (const eStoredWindow& stored : layout.windows) {
        eChildFrame* window = g_windowRegistry.openWindowByType(stored.name, stored.secondName);
        if (eChildRecord* record = recordOf(window)) {
            record->entries = stored.entries;
            for (const eDesktopEntry& entry : record->entries)
                fitting.windows.push_back({window, entry.desktop, entry.rect, {}});
        }
    }
    fitWindows(fitting);
    findTopWindows();
    setActiveTab(m_desktop, false);
    refreshAllChildren(true);
    m_loading = false;
    if (fitting.intoDesktop) {
        for (eFittedLayout::eWindow& window : fitting.windows)
            window.placed = window.window->GetRect();
        m_fitted = std::move(fitting);
    }
}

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
            rects.push_back(fitToDesktop(window.designed, layout.design, layout.desktop));
            wholeWidths.push_back(window.window->wholeWidth());
        }
        if (layout.intoDesktop)
            makeRoom(rects, wholeWidths, scaled(kLeastGivingWidth));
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
        m_fitted.reset();
        return;
    }
    layout.desktop = desktop;
    fitWindows(layout);
    for (eFittedLayout::eWindow& window : layout.windows) {
        if (window.desktop != m_desktop || window.window->isMaximized())
            continue;
        window.window->place(toWx(recordOf(window.window)->entries.find(m_desktop)->rect));
        window.placed = window.window->GetRect();
    }
}

void eChildrenManager::findTopWindows()
{
    // Activating a window raises it: the one on top of each desktop keeps the stacking as it was stored.
    m_lastActive.fill(nullptr);
    for (const auto& [window, entries] : m_children)
        for (const eDesktopEntry& entry : entries)
            m_lastActive[entry.desktop] = window;
}
