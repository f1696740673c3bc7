#include "UI/Workspace/DesktopLayoutFile.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Desktops/DesktopsFile.h"
#include "Application/Settings/AppConfig.h"
#include "UI/Widgets/TabStrip.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/utils.h>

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
        return eStatus::failure("The desktops cannot be stored at this moment.");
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
        {}, windows.desktopTabs()->tabs(), windows.logSetup().pages(), windows.logSetup().customGroups()};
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

    // At start-up the screen, not the client: the main window may not have its size yet, or be small for the moment.
    // A template is opened into the desktop as it is, where every window must land whole.
    const eSize screen = fromWx(wxGetDisplaySize());
    const eSize desktop = fromWx(windows.client()->GetClientSize());
    const auto place = [&](const eRect& rect) {
        const eRect fitted = fitToDesktop(rect, layout.designSize, desktop);
        return intoDesktop ? keepInside(fitted, desktop) : keepCaptionReachable(fitted, screen);
    };
    for (const eStoredWindow& stored : layout.windows) {
        eChildFrame* window = g_windowRegistry.openWindowByType(stored.name, stored.secondName);
        if (eDesktopEntries* entries = windows.desktopEntriesOf(window)) {
            *entries = stored.entries;
            for (eDesktopEntry& entry : *entries) {
                entry.rect = place(entry.rect);
                if (entry.restoreRect)
                    entry.restoreRect = entry.rect;
            }
        }
    }
    windows.endRestoring();
}

} // namespace
