#include "UI/Workspace/DesktopLayoutFile.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Desktops/DesktopsFile.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/utils.h>

#include <utility>

namespace {

eDesktopsLayout captureLayout(eChildrenManager& windows);
void applyLayout(eChildrenManager& windows, const eDesktopsLayout& layout, int shownDesktop, bool intoDesktop);

} // namespace

eStatus loadDesktopLayout(eChildrenManager& windows, const wxString& path, eLayoutFile kind)
{
    eDesktopsLayout layout;
    layout.userLogGroups = windows.logSetup().customGroups();
    if (eStatus status = readDesktopsFile(path, g_logMap, layout); !status)
        return status;
    if (!windows.client() || windows.isClosing())
        return {};
    const bool isTemplate = kind == eLayoutFile::Template;
    // Before the windows are made: the tune display takes its tiles from the settings.
    if (isTemplate && layout.tuneDisplay)
        useTuneDisplayTiles(*layout.tuneDisplay, g_appConfig);
    applyLayout(windows, layout, isTemplate ? 0 : windows.getActiveDesktop(), isTemplate);
    return {};
}

eStatus saveDesktopLayout(eChildrenManager& windows, const wxString& path, eLayoutFile kind)
{
    if (!windows.client() || windows.isLoadingDesktops())
        return eStatus::failure(getText(eText::DesktopsNotStoredNow));
    eDesktopsLayout layout = captureLayout(windows);
    if (kind == eLayoutFile::Template) {
        layout.tuneDisplay = tuneDisplayTilesOf(g_appConfig);
        // So that a desktop of another size fits it to itself.
        layout.designSize = fromWx(windows.client()->GetClientSize());
    }
    return writeDesktopsFile(path, layout);
}

namespace {

eDesktopsLayout captureLayout(eChildrenManager& windows)
{
    windows.storeActiveDesktop();
    eDesktopsLayout layout{
        {}, windows.desktopTabs()->model().tabs(), windows.logSetup().pages(), windows.logSetup().customGroups()};
    // Bottom to top, so that they are made, and stacked, in this order again.
    for (eChildFrame* window : windows.stackedChildren()) {
        const eDesktopEntries& entries = *windows.desktopEntriesOf(window);
        const eParamBlock* block = window->paramBlock();
        layout.windows.push_back(
            {block ? block->windowName : windowTag(window->kind()), window->secondName(), entries});
    }
    return layout;
}

void applyLayout(eChildrenManager& windows, const eDesktopsLayout& layout, int shownDesktop, bool intoDesktop)
{
    const wxBusyCursor busy;
    windows.beginRestoring(layout.desktops, shownDesktop);
    windows.logSetup().replace(layout.logPages, layout.userLogGroups);

    // A layout drawn for some desktop, as a template or the furnished one is, is fitted whole into this one, and
    // follows its size until the user arranges it. One stored as the user left it keeps its places.
    eFittedLayout fitting{layout.designSize,
                          intoDesktop || isDesktopSize(layout.designSize),
                          fromWx(windows.client()->GetClientSize()),
                          {}};
    for (const eStoredWindow& stored : layout.windows) {
        eChildFrame* window = g_windowRegistry.openWindowByType(stored.name, stored.secondName);
        if (eDesktopEntries* entries = windows.desktopEntriesOf(window)) {
            *entries = stored.entries;
            for (const eDesktopEntry& entry : *entries)
                fitting.windows.push_back({window, entry.desktop, entry.rect, {}});
        }
    }
    windows.endRestoring(std::move(fitting));
}

} // namespace
