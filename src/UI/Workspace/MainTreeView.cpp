/*
 * Fills the project tree from the definitions and the log map, and opens or closes windows through
 * the registry for the entries picked in it. An entry is a plain number into the outline, so
 * replacing the index raises a build count, which code that may have waited for the user compares
 * before it uses an entry again. Application events drive the rest: the tree is cleared before the
 * definitions change, rebuilt after, relabelled when names change, and stripped of the
 * configuration while the link requires it.
 */
#include "UI/Workspace/MainTreeView.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/StatusBar.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/menu.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

eMainTreeView* g_projectTree = nullptr;

namespace {

constexpr int kHelpDelayMilliseconds = 70;

enum eContextCommand { CollapseSubitems = 8215, CollapseAll, OpenAllWindows, CloseAllWindows };

/// Says why, when nothing would come of opening the entry.
bool checkCanOpen(const eTreeIndexEntry& entry)
{
    // An entry stands for a configuration node or for a window. Lacking an opener holds for this
    // whole program version and gets a message box; being unavailable, tested next, may pass and
    // gets only a notice in the status bar.
    if (!(entry.node ? g_windowRegistry.hasOpener(*entry.node) : g_windowRegistry.hasWindow(entry.window->kind))) {
        userPrompts().showMessage({'"' + entry.label + "\" cannot be opened with this version of the program."});
        return false;
    }
    if (entry.window && !g_windowRegistry.isAvailable(entry.window->kind)) {
        g_mainFrame->statusBar().showNotice(formatText(eText::NotAvailableNow, entry.label));
        return false;
    }
    return true;
}

/// Until an ECU's data have been read, an edit would be made to values that it does not hold.
void followLink()
{
    const eLinkStatus status = g_communication.status();
    g_projectTree->setConfigurationWithheld(status.state == eLinkState::Connecting || status.isLoggingOnly);
}

} // namespace

eMainTreeView::eMainTreeView(wxWindow* parent) : eTreeControl(parent)
{
    g_projectTree = this;
    m_helpDelay.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { showSelectionHelp(); });
    Bind(wxEVT_CHAR_HOOK, &eMainTreeView::OnCharHook, this);
}

eMainTreeView::~eMainTreeView()
{
    g_projectTree = nullptr;
}

void eMainTreeView::rebuildProjectTree()
{
    eTreeIndex index = m_configurationWithheld ? buildTreeIndex({}, g_logMap) : buildTreeIndex(g_configTree, g_logMap);
    // Entry numbers held across an open menu or dialog are void from here on.
    ++m_buildCount;
    // One change and one measuring: every label is measured, which is a good part of the start.
    changeOutline([&](eTreeOutline& outline) {
        outline.setIndex(std::move(index));
        outline.labelFunctions(g_userFunctions);
    });
    measureLabels();
}

void eMainTreeView::clear()
{
    // An empty index keeps no pointers to definitions that are about to go. It raises the build
    // count too, so a menu still open cannot act on the old entries.
    setIndex({});
}

void eMainTreeView::setConfigurationWithheld(bool withheld)
{
    // A link change that leaves the flag as it was must not rebuild, as that would drop the search
    // and collapse the tree.
    if (std::exchange(m_configurationWithheld, withheld) != withheld)
        rebuildProjectTree();
}

void eMainTreeView::applySearchFilter(const wxString& text)
{
    changeOutline([&](eTreeOutline& outline) { outline.search(text); });
    // The old scroll position means nothing in the filtered list, so the view starts at the top
    // and then moves to the selection.
    Scroll(0, 0);
    scrollTo(outline().selection());
}

void eMainTreeView::refreshLabels()
{
    changeOutline([](eTreeOutline& outline) { outline.labelFunctions(g_userFunctions); });
    // New names can have new widths.
    measureLabels();
}

const eTreeNode* eMainTreeView::selectedNode() const
{
    return outline().selection() == kNoEntry ? nullptr : outline()[outline().selection()].node;
}

void eMainTreeView::showSelectionHelp() const
{
    if (onShowHelp && outline().selection() != kNoEntry)
        onShowHelp(outline()[outline().selection()].help);
}

void eMainTreeView::selectionChanged()
{
    m_selectionChanged = true;
    // Starting again restarts the wait: stepping through entries 30 ms apart brings up help for
    // the last one alone.
    m_helpDelay.StartOnce(kHelpDelayMilliseconds);
}

void eMainTreeView::openTreeItemWindow(int entry)
{
    // A copy, because a reference would dangle if the outline's entries were replaced while this
    // runs.
    const eTreeIndexEntry item = outline()[entry];
    if (!checkCanOpen(item))
        return;
    if (item.node) {
        // Takes effect only when the panel is set to hide by itself.
        g_mainFrame->setTreeViewVisible(false);
        g_windowRegistry.openConfigItem(*item.node, topItemName(entry), true);
    } else {
        g_windowRegistry.open(*item.window);
    }
}

void eMainTreeView::showItemMenu(int entry, wxPoint position)
{
    if (!outline()[entry].isBranch())
        return;
    wxMenu menu;
    menu.Append(CollapseSubitems, wxGetTranslation("Collapse subitems"));
    menu.Append(CollapseAll, wxGetTranslation("Collapse all"));
    menu.AppendSeparator();
    menu.Append(OpenAllWindows, wxGetTranslation("Open all windows on desktop"));
    menu.Append(CloseAllWindows, wxGetTranslation("Close all windows on desktop"));

    // The menu runs an event loop in which the tree can be rebuilt. `entry` could then name
    // another item, so the choice is dropped.
    const unsigned build = m_buildCount;
    // A dismissed menu gives wxID_NONE, which matches none of the commands below.
    const int command = GetPopupMenuSelectionFromUser(menu, position);
    if (build != m_buildCount)
        return;
    if (command == CollapseSubitems)
        setExpanded(entry, false);
    else if (command == CollapseAll)
        collapseAll();
    else if (command == OpenAllWindows)
        openAllChildWindows(entry);
    else if (command == CloseAllWindows)
        closeAllChildWindows(entry);
}

void eMainTreeView::OnCharHook(wxKeyEvent& event)
{
    // Every other key must be skipped, or the tree's ordinary key handling would never see it.
    if (event.GetKeyCode() == WXK_ESCAPE)
        g_mainFrame->focusSearchBox();
    else
        event.Skip();
}

void eMainTreeView::setIndex(eTreeIndex index)
{
    ++m_buildCount;
    changeOutline([&](eTreeOutline& outline) { outline.setIndex(std::move(index)); });
    measureLabels();
}

void eMainTreeView::openAllChildWindows(int entry)
{
    // Noted before the lock check, so that a rebuild during that check is caught too.
    const unsigned build = m_buildCount;
    const std::vector<int> children = outline().childrenOf(entry);
    if (!g_childrenManager.checkDesktopUnlocked())
        return;
    // Holds back repainting until the function returns, by whichever way, so the windows appear
    // together.
    const wxWindowUpdateLocker frozen(g_childrenManager.client());
    for (const int child : children) {
        // Tested before each child, as opening the previous one may have let the tree be rebuilt.
        // If that happens at the second of five, the last three stay closed.
        if (build != m_buildCount)
            return;
        if (const eTreeIndexEntry item = outline()[child]; item.node)
            g_windowRegistry.openConfigItem(*item.node, topItemName(child), false, false);
        else
            g_windowRegistry.open(*item.window, false);
    }
}

void eMainTreeView::closeAllChildWindows(int entry) const
{
    for (const int child : outline().childrenOf(entry)) {
        if (const eTreeIndexEntry& item = outline()[child]; item.node)
            g_windowRegistry.closeConfigItem(*item.node);
        else
            g_windowRegistry.close(*item.window);
    }
}

wxString eMainTreeView::topItemName(int entry) const
{
    // Climbs from parent to parent: an item two levels down takes two steps, and a top-level entry
    // gives its own label.
    while (!outline()[entry].isTopLevel())
        entry = outline()[entry].parent;
    return outline()[entry].label;
}

void installProjectTreeFeature()
{
    QyxFrame& frame = *g_mainFrame;
    auto* tree = new eMainTreeView(frame.treeParent());
    frame.setProjectTree(tree, [tree](const wxString& text) { tree->applySearchFilter(text); });
    const auto follow = [&](eAppEvent event, std::function<void()> handler) {
        // The tree holds the subscriptions, so the handlers, which use a bare pointer to it, end
        // when it goes.
        tree->subscriptions.push_back(frame.subscribe(event, std::move(handler)));
    };
    follow(eAppEvent::DefinitionsWillChange, [tree] { tree->clear(); });
    follow(eAppEvent::DefinitionsChanged, [tree] { tree->rebuildProjectTree(); });
    follow(eAppEvent::TreeLabelsChanged, [tree] { tree->refreshLabels(); });
    follow(eAppEvent::OptionsChanged, [tree] { tree->Refresh(); });
    // Not called at once: the configuration counts as not withheld until the first link change.
    follow(eAppEvent::LinkStatusChanged, followLink);
    g_commands.install(eCommandId::CollapseTree, {[tree] { tree->collapseAll(); }});
}
