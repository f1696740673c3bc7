#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Desktops/DesktopsFile.h"
#include "Application/Settings/AppConfig.h"
#include "UI/Widgets/TabStrip.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/utils.h>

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

    // At start-up the screen, not the client: the main window may not have its size yet, or be small for the moment.
    // A template is opened into the desktop as it is, where every window must land whole.
    const eSize screen = fromWx(wxGetDisplaySize());
    const eSize desktop = fromWx(client()->GetClientSize());
    const auto place = [&](const eRect& rect) {
        const eRect fitted = fitToDesktop(rect, layout.designSize, desktop);
        return intoDesktop ? keepInside(fitted, desktop) : keepCaptionReachable(fitted, screen);
    };
    m_loading = true;
    for (const eStoredWindow& stored : layout.windows) {
        if (eChildRecord* record = recordOf(g_windowRegistry.openWindowByType(stored.name, stored.secondName))) {
            record->entries = stored.entries;
            for (eDesktopEntry& entry : record->entries) {
                entry.rect = place(entry.rect);
                if (entry.restoreRect)
                    entry.restoreRect = entry.rect;
            }
        }
    }
    findTopWindows();
    setActiveTab(m_desktop, false);
    refreshAllChildren(true);
    m_loading = false;
}

void eChildrenManager::findTopWindows()
{
    // Activating a window raises it: the one on top of each desktop keeps the stacking as it was stored.
    m_lastActive.fill(nullptr);
    for (const auto& [window, entries] : m_children)
        for (const eDesktopEntry& entry : entries)
            m_lastActive[entry.desktop] = window;
}
