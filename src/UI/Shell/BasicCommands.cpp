/*
 * Connects the basic commands to the memory map, the link and the main window. The handlers look
 * at these globals when they run, so installing them neither needs a project nor starts any
 * traffic. Undo and redo also come with a condition, while the handlers for permanent maps and
 * defaults report their outcome to the user.
 */
#include "UI/Shell/BasicCommands.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Projects/OpenProject.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Shell/KeysWizard.h"
#include "UI/Shell/UndoListView.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/StatusBar.h"
#include "UI/Workspace/WindowRegistry.h"

namespace {

void makePermanent()
{
    const eStatus status = g_communication.makeMapsPermanent();
    reportOutcome(status, getText(eText::MapsMadePermanent));
    // The quick copy is tried only after the maps were made permanent. Otherwise a default status,
    // which counts as success, takes its place, so that the user sees one error and not a second
    // about a backup that was never attempted.
    if (const eStatus copied = status ? saveQuickCopy() : eStatus(); !copied)
        showError(formatText(eText::BackupNotSaved, copied.reason()));
    // The marks of modified cells are gone.
    g_childrenManager.refreshAllChildren(false);
}

eStatus restoreProjectDefaults()
{
    // Has to be opened before the reset and committed after it, so that the edit spans the whole
    // change.
    eModelEdit edit(g_memoryMap, "Restore to defaults");
    g_memoryMap.resetToDefaults();
    edit.commit();
    workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    return {};
}

void restoreDefaults()
{
    // Remembered before the question, because the link can come or go while the message is open.
    // The same value later decides whether the ECU or the project is reset, so the action fits
    // what was asked.
    const bool meansEcu = g_communication.isConnected();
    if (userPrompts().showMessage({.text = getText(eText::AskRestoreDefaults),
                                   .caption = getText(eText::PleaseConfirm),
                                   .buttons = eButtons::YesNo,
                                   .icon = eMessageIcon::Warning,
                                   .defaultsToNo = true}) != eAnswer::Yes)
        return;
    // An ECU plugged in while the question was open is not the one that the user agreed to wipe.
    if (meansEcu != g_communication.isConnected()) {
        showError(getText(eText::ConnectionChangedNothingRestored));
        return;
    }
    reportOutcome(meansEcu ? g_communication.restoreDefaultsFlow() : restoreProjectDefaults(),
                  getText(eText::DefaultsRestored));
}

void showUndoList()
{
    // On a locked desktop the command does nothing and shows no message.
    if (!g_childrenManager.isActiveDesktopLocked())
        g_windowRegistry.openUnlisted("Undo list", [] { return new eUndoListView; });
}

void toggleFullScreen()
{
    // The menu bar stays: its shortcuts would go with it.
    g_mainFrame->ShowFullScreen(!g_mainFrame->IsFullScreen(), wxFULLSCREEN_NOBORDER | wxFULLSCREEN_NOCAPTION);
}

} // namespace

void installBasicCommands()
{
    using enum eCommandId;
    g_commands.install(Undo, {[] { g_memoryMap.undoList.undo(); }, [] { return g_memoryMap.undoList.canUndo(); }});
    g_commands.install(Redo, {[] { g_memoryMap.undoList.redo(); }, [] { return g_memoryMap.undoList.canRedo(); }});
    g_commands.install(ShowUndoList, {showUndoList});
    g_commands.install(MakePermanent, {makePermanent});
    g_commands.install(RestoreDefaults, {restoreDefaults});
    g_commands.install(CustomizeKeys, {[] { eKeysWizard(g_mainFrame).ShowModal(); }});
    g_commands.install(FullScreen, {toggleFullScreen});
    g_commands.install(Exit, {[] { g_mainFrame->Close(); }});
}
