/*
 * Turns workspace events into work on the windows: refreshes, title updates, idle wake-ups and
 * events published through the main window. Around a change of definitions, one handler stores and
 * closes the desktops and the other restores them, but only once openDesktops has run. The
 * handlers capture this object, so the subscriptions are kept in a member beside the state they
 * use.
 */
#include "UI/Shell/WorkspaceUpdater.h"

#include "Application/Parameters/MemoryMap.h"
#include "Common/UserPrompts.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/DesktopsFeature.h"
#include "UI/Workspace/QyxFrame.h"

#include <wx/app.h>

namespace {

// Without a main window the event is dropped.
void publish(eAppEvent event)
{
    if (g_mainFrame)
        g_mainFrame->publish(event);
}

ePendingWarning warningOf(eSafetyNotice notice)
{
    // There is no default label, so a compiler can warn when a new notice has no case here.
    switch (notice) {
    case eSafetyNotice::CruiseControl:
        return ePendingWarning::CruiseControl;
    case eSafetyNotice::ElectronicThrottle:
        return ePendingWarning::ElectronicThrottle;
    case eSafetyNotice::HighPrecisionTrigger:
        return ePendingWarning::HighPrecisionTrigger;
    }
    return ePendingWarning::None;
}

void updateTitle()
{
    if (g_mainFrame)
        g_mainFrame->updateTitle();
}

} // namespace

eWorkspaceUpdater::eWorkspaceUpdater()
{
    eWorkspaceEvents& events = workspaceEvents();
    m_subscriptions.push_back(events.subscribeToModel([this](const eModelChange& change) { modelChanged(change); }));
    m_subscriptions.push_back(events.subscribe(eWorkspaceEvent::TitleChanged, updateTitle));
    // The main window brings its commands up to date when it is idle.
    m_subscriptions.push_back(events.subscribe(eWorkspaceEvent::UndoStateChanged, [] { wxWakeUpIdle(); }));
    m_subscriptions.push_back(
        events.subscribe(eWorkspaceEvent::TreeLabelsChanged, [] { publish(eAppEvent::TreeLabelsChanged); }));
    m_subscriptions.push_back(
        events.subscribe(eWorkspaceEvent::DefinitionsWillChange, [this] { definitionsWillChange(); }));
    m_subscriptions.push_back(events.subscribe(eWorkspaceEvent::DefinitionsChanged, [this] { definitionsChanged(); }));
}

void eWorkspaceUpdater::openDesktops()
{
    // What the program starts with was switched on before.
    m_safety.switchedOn(g_memoryMap);
    // Set before the restore, so that a change of definitions raised while the windows open is
    // already treated as one with desktops.
    m_hasDesktops = true;
    restoreDesktops();
}

void eWorkspaceUpdater::modelChanged(const eModelChange& change)
{
    // Whichever way the change came: an edit, undo, a project loaded or imported, a wizard, the ECU's data.
    if (change.variables) {
        // Only a change of variables is checked for newly switched-on functions; the refresh and
        // the event below follow every change.
        for (const eSafetyNotice notice : m_safety.switchedOn(g_memoryMap))
            g_childrenManager.setPendingWarning(warningOf(notice));
    }
    g_childrenManager.refreshAllChildren(true, change.origin);
    publish(eAppEvent::ModelChanged);
}

void eWorkspaceUpdater::definitionsWillChange()
{
    // Start-up loads definitions before openDesktops is called, when this run has no desktops to
    // put away yet.
    if (m_hasDesktops) {
        // Storing comes before closing, while the windows are still there. If it fails, the user
        // is told and the windows are closed all the same.
        if (const eStatus stored = storeDesktops(); !stored)
            showError(stored.reason());
        g_childrenManager.closeAllChildren(true);
    }
    publish(eAppEvent::DefinitionsWillChange);
}

void eWorkspaceUpdater::definitionsChanged()
{
    // The reverse of the order before the change: listeners hear of the new definitions first, and
    // only then do windows open on them.
    publish(eAppEvent::DefinitionsChanged);
    if (m_hasDesktops)
        restoreDesktops();
    updateTitle();
}
