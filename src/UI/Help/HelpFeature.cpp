/*
 * Connects the help windows with the commands, the project tree and the document windows. No
 * window is remembered here: each is looked up by type among the main window's children when
 * needed, so a closed one leaves no stale pointer. The show functions choose a topic and pass it
 * to the side panel's viewer, the general help window or the book.
 */
#include "UI/Help/HelpFeature.h"

#include "Application/Definitions/TreeNode.h"
#include "Application/Help/HelpManager.h"
#include "UI/Help/CustomHelpWindow.h"
#include "UI/Help/HelpBookWindow.h"
#include "UI/Help/HelpSidePanel.h"
#include "UI/Help/HelpViewer.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/MainTreeView.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/app.h>

namespace {

/// The main window's child of a type, unless it has been closed.
template <class Window>
Window* findOpen()
{
    for (wxWindow* child : g_mainFrame->GetChildren()) {
        auto* window = dynamic_cast<Window*>(child);
        // A closed window stays among the children until it is destroyed, and must not be used
        // again in that time.
        if (window && !wxTheApp->IsScheduledForDestruction(window))
            return window;
    }
    return nullptr;
}

/// There is at most one help window of a type.
template <class Window>
Window& bringUp()
{
    Window* window = findOpen<Window>();
    // The main window owns the new window as its child.
    if (!window)
        window = new Window(g_mainFrame);
    if (window->IsIconized())
        window->Iconize(false);
    window->Show();
    window->Raise();
    return *window;
}

void showGeneralHelp()
{
    // Asked before bringUp(), which would create the window. Only a new one gets the introduction;
    // an open one keeps its topic.
    const bool isNew = !findOpen<eCustomHelpWindow>();
    auto& window = bringUp<eCustomHelpWindow>();
    if (isNew)
        window.showTopic(kIntroductionItem);
}

void showTreeItemHelp(const eTreeHelpRef& help)
{
    // Without a scope file the label itself picks the page: "Setup" asks for "##Setup".
    if (help.scopeFile.empty())
        sidePanelHelpViewer()->showPage("##" + help.label);
    else
        sidePanelHelpViewer()->showHelp({help.scopeFile, help.name});
}

void showWindowHelp(const eChildFrame& window)
{
    g_mainFrame->setHelpPanelVisible(true);
    // A window's own help item takes precedence over its parameter block. With neither, the topic
    // is the miscellaneous scope with an empty item.
    const eParamBlock* block = window.helpItem().empty() ? window.paramBlock() : nullptr;
    sidePanelHelpViewer()->showHelp(block ? eHelpTopic{block->helpScope, block->helpPath}
                                          : eHelpTopic::inScope(kMiscScopeName, window.helpItem()));
}

/// F1 opens the book in the editors of tables and parameters; elsewhere it stays the key of the general help.
void showHelpForKey(const eChildFrame& window)
{
    if (window.paramBlock())
        bringUp<eHelpBookWindow>().showTopic(window.title());
    else
        showGeneralHelp();
}

void followHelpLanguage()
{
    sidePanelHelpViewer()->syncLanguageChoice();
    if (const auto* window = findOpen<eCustomHelpWindow>())
        window->viewer().syncLanguageChoice();
}

} // namespace

eHelpViewer* sidePanelHelpViewer()
{
    // The viewer is null as well when the panel is not among the children.
    const eHelpSidePanel* panel = g_mainFrame ? findOpen<eHelpSidePanel>() : nullptr;
    return panel ? &panel->viewer() : nullptr;
}

void installHelpFeature()
{
    // The manager starts afresh, so anything set in it before this call is lost.
    g_helpManager = {};
    g_helpManager.developerMode = g_mainFrame->developerMode();

    auto* panel = new eHelpSidePanel(*g_mainFrame);
    // Before it is shown, the main window does not have its real size.
    g_mainFrame->setHelpPanel(panel, [panel] { panel->applyVisibility(!g_mainFrame->IsShown()); });
    g_mainFrame->subscribeForLife(eAppEvent::OptionsChanged, followHelpLanguage);
    g_projectTree->onShowHelp = showTreeItemHelp;

    g_commands.install(eCommandId::GeneralHelp, {showGeneralHelp});
    // Unlike the general help, this changes the topic of a window that is already open.
    g_commands.install(eCommandId::ShowPinout, {[] { bringUp<eCustomHelpWindow>().showTopic(kPinoutItem); }});
    g_windowRegistry.provideService(eWindowService::Help, showWindowHelp);
    g_windowRegistry.provideService(eWindowService::HelpTopic, showHelpForKey);
}
