/*
 * Connects the desktop and window commands to the register of windows, and chooses the folder in
 * which the desktops file is read and written. That folder is the device's or the default one,
 * depending on an option. g_restoredFolder remembers the choice made at the last restore, so that
 * a change of device can first save the open windows where they belong and then load those of the
 * new device.
 */
#include "UI/Workspace/DesktopsFeature.h"

#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Files.h"
#include "Platform/Paths.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/StatusBar.h"

#include <wx/filefn.h>
#include <wx/log.h>

namespace {

constexpr const char* kFileName = "desktops.xml";

/// Where the desktops in use came from.
wxString g_restoredFolder;

wxString defaultFolder()
{
    return g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder() + "Default" + wxFILE_SEP_PATH;
}

wxString currentFolder()
{
    // Worked out anew at each call, so the answer can change as soon as another device is
    // identified or the option is switched. Code that needs the folder of the windows now open
    // uses g_restoredFolder.
    return g_appConfig.isEnabled(eOption::LoadEcuDesktops) ? g_deviceManager.getDeviceFolder() : defaultFolder();
}

eStatus storeIn(const wxString& folder)
{
    // The folder may not exist before the first save, and without it the file could not be
    // written.
    if (eStatus status = createFolder(folder); !status)
        return status;
    return g_childrenManager.saveDesktops(folder + kFileName);
}

void setAside(const wxString& path, const eStatus& failure)
{
    // The user gets one message with both results: why the file could not be restored, and either
    // the name it was kept under or why keeping it failed.
    wxString keptAs;
    const eStatus kept = keepDamagedFile(path, &keptAs);
    showError(formatText(eText::DesktopsNotRestored, failure.reason(),
                         kept ? formatText(eText::FileKeptAsQuoted, keptAs) : kept.reason()));
}

using enum eLayoutFile;

std::optional<wxString> askTemplate(eFileRequest::Purpose purpose, const wxString& title, const wxString& folder)
{
    const wxString pattern = "*" + eDeviceManager::getLayoutExtension();
    return userPrompts().askFile({purpose, title, folder, {}, "Desktops layout (" + pattern + ")|" + pattern});
}

void openTemplate()
{
    // Where the shipped templates are; the user's own are a folder away.
    if (const auto path = askTemplate(eFileRequest::Purpose::Open, "Open desktops layout", dataPath("Desktops")))
        reportFailure(g_childrenManager.loadDesktops(*path, Template));
}

void saveTemplate()
{
    // The shipped folder may not be writable, and an update would replace it.
    const wxString folder = g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder();
    if (const auto path = askTemplate(eFileRequest::Purpose::Save, "Save desktops layout", folder))
        reportOutcome(g_childrenManager.saveDesktops(*path, Template), getText(eText::DesktopsLayoutSaved));
}

void stepDesktop(int step)
{
    eTabModel& tabs = g_childrenManager.desktopTabs()->model();
    // The count is added before the remainder is taken, because a negative number would keep its
    // sign: with 5 desktops, stepping back from 0 gives (0 - 1 + 5) % 5 = 4, and stepping on from
    // 4 gives 0.
    tabs.setActiveTab((tabs.activeTab() + step + tabs.count()) % tabs.count());
}

void closeShownWindows()
{
    for (eChildFrame* window : g_childrenManager.shownChildren())
        window->Close();
}

bool hasWindows()
{
    return g_childrenManager.hasShownChildren();
}

bool canArrangeWindows()
{
    // Tiling would move windows, which a locked desktop forbids; cycling through them and closing
    // them only need a window to be there.
    return hasWindows() && !g_childrenManager.isActiveDesktopLocked();
}

} // namespace

void installDesktopsFeature()
{
    using enum eCommandId;
    g_commands.install(RestoreDesktops, {restoreDesktops});
    g_commands.install(StoreDesktops, {[] { reportOutcome(storeDesktops(), getText(eText::DesktopsStored)); }});
    g_commands.install(OpenDesktopsTemplate, {openTemplate});
    g_commands.install(SaveDesktopsTemplate, {saveTemplate});
    g_commands.install(NextDesktop, {[] { stepDesktop(1); }});
    g_commands.install(PreviousDesktop, {[] { stepDesktop(-1); }});

    g_commands.install(NextWindow, {[] { g_childrenManager.cycleChildren(1); }, hasWindows});
    g_commands.install(PreviousWindow, {[] { g_childrenManager.cycleChildren(-1); }, hasWindows});
    g_commands.install(TileVertically,
                       {[] { g_childrenManager.tileChildren(eTiling::SideBySide); }, canArrangeWindows});
    g_commands.install(TileHorizontally, {[] { g_childrenManager.tileChildren(eTiling::Stacked); }, canArrangeWindows});
    g_commands.install(CloseAllWindows, {closeShownWindows, hasWindows});
    g_commands.install(SwitchTreeAndWindows, {[] { g_childrenManager.switchTreeAndWindows(); }});

    // A save through this hook reports a failure on the status line, not in a message the user has
    // to answer.
    g_deviceManager.saveDesktops = [](const wxString& path) {
        if (const eStatus status = g_childrenManager.saveDesktops(path); !status)
            wxLogStatus("%s", status.reason());
    };
}

void restoreDesktops()
{
    // Recorded even when the default file is the one that gets loaded, so that a later save goes
    // to the device's folder and leaves the defaults as they were.
    g_restoredFolder = currentFolder();
    for (const wxString& path : {currentFolder() + kFileName, defaultFolder() + kFileName}) {
        if (!wxFileExists(path)) {
            wxLogVerbose("Desktops file %s not found! ", path);
            continue;
        }
        // The first file that exists decides. A damaged device file is set aside, and the default
        // one is not tried in its place.
        if (const eStatus status = g_childrenManager.loadDesktops(path); !status)
            setAside(path, status);
        return;
    }
    // Neither file exists, so the windows of the previous desktops must not stay open.
    g_childrenManager.closeAllChildren(false);
}

void followDeviceWithDesktops(bool storeCurrent)
{
    if (g_restoredFolder == currentFolder())
        return;
    // By now currentFolder names the new device, while the open windows are still those of the old
    // one. They are saved under the remembered folder, before restoreDesktops overwrites it. A
    // failed save is reported and does not stop the restore.
    if (storeCurrent)
        reportFailure(storeIn(g_restoredFolder));
    restoreDesktops();
}

eStatus storeDesktops()
{
    return storeIn(currentFolder());
}
