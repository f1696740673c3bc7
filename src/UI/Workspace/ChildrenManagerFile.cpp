#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Desktops/DesktopsFile.h"
#include "UI/Widgets/TabStrip.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/utils.h>

#include <limits>

eStatus eChildrenManager::loadDesktops(const wxString& path)
{
    eDesktopsLayout layout;
    layout.userLogGroups = m_userLogGroups;
    if (eStatus status = readDesktopsFile(path, g_logMap, layout); !status)
        return status;
    if (m_area && !m_closing)
        applyLayout(layout);
    return {};
}

eStatus eChildrenManager::saveDesktops(const wxString& path)
{
    if (!m_area || m_loading)
        return eStatus::failure("The desktops cannot be stored at this moment.");
    return writeDesktopsFile(path, captureLayout());
}

eDesktopsLayout eChildrenManager::captureLayout()
{
    storeActiveDesktop();
    eDesktopsLayout layout{{}, desktopTabs()->tabs(), m_logPages, m_userLogGroups};
    for (const auto& [window, entries] : m_children) {
        const eParamBlock* block = window->paramBlock();
        layout.windows.push_back(
            {block ? block->windowName : windowTag(window->kind()), window->secondName(), entries});
    }
    return layout;
}

void eChildrenManager::applyLayout(const eDesktopsLayout& layout)
{
    const wxBusyCursor busy;
    closeAllChildren(false);
    desktopTabs()->setTabs(layout.desktops, m_desktop);
    m_desktop = desktopTabs()->activeTab();
    m_logPages = layout.logPages;
    m_userLogGroups = layout.userLogGroups;

    // The screen, not the client: the main window may not have its size yet, or be small for the moment.
    const eSize screen = fromWx(wxGetDisplaySize());
    const eSize desktop = fromWx(client()->GetClientSize());
    m_loading = true;
    for (const eStoredWindow& stored : layout.windows) {
        if (eChildRecord* record = recordOf(g_windowRegistry.openWindowByType(stored.name, stored.secondName))) {
            record->entries = stored.entries;
            for (eDesktopEntry& entry : record->entries) {
                entry.rect = keepCaptionReachable(fitToDesktop(entry.rect, layout.designSize, desktop), screen);
                if (entry.restoreRect)
                    entry.restoreRect = entry.rect;
            }
        }
    }
    findTopLeftWindows();
    setActiveTab(m_desktop, false);
    refreshAllChildren(true);
    m_loading = false;
}

void eChildrenManager::findTopLeftWindows()
{
    std::array<int, kMaxTabs> least;
    least.fill(std::numeric_limits<int>::max());
    m_lastActive.fill(nullptr);
    for (const auto& [window, entries] : m_children) {
        for (const eDesktopEntry& entry : entries) {
            const int distance = entry.rect.x * entry.rect.x + entry.rect.y * entry.rect.y;
            if (distance < least[entry.desktop]) {
                least[entry.desktop] = distance;
                m_lastActive[entry.desktop] = window;
            }
        }
    }
}
