#include "UI/Shell/WorkspaceUpdater.h"

#include "Common/UserPrompts.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/DesktopsFeature.h"
#include "UI/Workspace/QyxFrame.h"

#include <wx/app.h>

namespace {

void publish(eAppEvent event)
{
    if (g_mainFrame)
        g_mainFrame->publish(event);
}

} // namespace

eWorkspaceUpdater::eWorkspaceUpdater() : m_previous(installWorkspaceListener(this)) {}

eWorkspaceUpdater::~eWorkspaceUpdater()
{
    installWorkspaceListener(m_previous);
}

void eWorkspaceUpdater::openDesktops()
{
    m_hasDesktops = true;
    restoreDesktops();
}

void eWorkspaceUpdater::modelChanged(const eModelChange& change)
{
    g_childrenManager.refreshAllChildren(true, change.origin);
    publish(eAppEvent::ModelChanged);
}

void eWorkspaceUpdater::titleChanged()
{
    if (g_mainFrame)
        g_mainFrame->updateTitle();
}

void eWorkspaceUpdater::undoStateChanged()
{
    // The main window brings its commands up to date when it is idle.
    wxWakeUpIdle();
}

void eWorkspaceUpdater::treeLabelsChanged()
{
    publish(eAppEvent::TreeLabelsChanged);
}

void eWorkspaceUpdater::definitionsWillChange()
{
    if (m_hasDesktops) {
        if (const eStatus stored = storeDesktops(); !stored)
            showError(stored.reason());
        g_childrenManager.closeAllChildren(true);
    }
    publish(eAppEvent::DefinitionsWillChange);
}

void eWorkspaceUpdater::definitionsChanged()
{
    publish(eAppEvent::DefinitionsChanged);
    if (m_hasDesktops)
        restoreDesktops();
    titleChanged();
}
