/*
 * Keeps the openers that features register and turns requests for windows into calls of them.
 * Requests come by id through `open`, or by tree node through `openConfigItem`, which leads to a
 * block's window, a log group, a dialog or a whole group. Both window routes first look for one
 * that exists and hand it to `showChildWindow`; otherwise they end in `create`, which names the
 * new window and puts it on the active desktop. Features must register before their windows are
 * asked for, as a kind without an entry is refused.
 */
#include "UI/Workspace/WindowRegistry.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Desktops/WindowNames.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Workspace/ChildrenManager.h"

eWindowRegistry g_windowRegistry;

namespace {

/// By block, not by title: a title changes with the user's units.
eChildFrame* findBlockWindow(const eParamBlock& block)
{
    for (eChildFrame* child : g_childrenManager.children())
        if (child->paramBlock() == &block)
            return child;
    return nullptr;
}

// Null means that the desktop stayed locked. The window is returned even when toggling has just
// taken it off the desktop.
eChildFrame* showAgain(eChildFrame& window, bool toggle)
{
    return showChildWindow(window, toggle) ? &window : nullptr;
}

} // namespace

void explainWindowRefusal(const wxString& text)
{
    if (!g_childrenManager.isLoadingDesktops())
        userPrompts().showErrorWindow(text, getText(eText::Error));
}

bool checkTableExists(const eParamBlock& block)
{
    if (g_memoryMap.findTable(block.variable))
        return true;
    explainWindowRefusal(formatText(eText::WindowNeedsTable, block.windowName, block.variable));
    return false;
}

void eWindowRegistry::registerWindow(eWindowKind kind, eWindowType type)
{
    // A later registration of the same kind replaces the earlier one.
    m_windows[kind] = std::move(type);
}

void eWindowRegistry::registerWindow(eWindowKind kind, eWindowOpener opener, std::function<bool()> isAvailable)
{
    // Leaves `prepare` empty and `hasOwnTitle` false.
    registerWindow(kind, {std::move(opener), std::move(isAvailable)});
}

void eWindowRegistry::registerWizard(const wxString& windowClass, eDialogOpener opener)
{
    m_wizards[windowClass] = std::move(opener);
}

void eWindowRegistry::registerUserFunctionEditor(eDialogOpener opener)
{
    m_userFunctionEditor = std::move(opener);
}

void eWindowRegistry::provideService(eWindowService service, std::function<void(eChildFrame&)> action)
{
    m_services[service] = std::move(action);
}

void eWindowRegistry::clear()
{
    *this = {};
}

bool eWindowRegistry::runService(eWindowService service, eChildFrame& window) const
{
    if (!hasService(service))
        return false;
    m_services.at(service)(window);
    return true;
}

eChildFrame* eWindowRegistry::open(const eWindowId& id, bool toggle)
{
    // Also proves that the kind is registered, which `at` below and in `create` relies on.
    if (!isAvailable(id.kind))
        return nullptr;
    eWindowRequest request{id};
    if (const auto& prepare = m_windows.at(id.kind).prepare; prepare && !prepare(request))
        return nullptr;
    // Searches by the caller's `id`, not by the request: what `prepare` has filled in matters only
    // to a window made anew.
    if (eChildFrame* window = g_childrenManager.findChild(id.kind, id.secondName))
        return showAgain(*window, toggle);
    return create(request);
}

void eWindowRegistry::close(const eWindowId& id) const
{
    if (eChildFrame* window = g_childrenManager.findChild(id.kind, id.secondName))
        g_childrenManager.removeFromActiveDesktop(*window);
}

eChildFrame* eWindowRegistry::openUnlisted(const wxString& title, const std::function<eChildFrame*()>& make)
{
    if (eChildFrame* window = g_childrenManager.findChildByTitle(title, eWindowKind::None))
        return showAgain(*window, false);
    // Asked before `make` runs, so that no window is built that could not be placed.
    eChildFrame* window = g_childrenManager.checkDesktopUnlocked() ? make() : nullptr;
    if (window) {
        // The title is what the search above goes by on the next call.
        window->setTitle(title);
        g_childrenManager.addToActiveDesktop(*window);
    }
    return window;
}

eChildFrame* eWindowRegistry::openConfigItem(const eTreeNode& node, const wxString& secondName, bool openWizards,
                                             bool toggle)
{
    // Null is returned for dialogs and groups too, even when they have opened something, so it
    // does not by itself mean a refusal.
    if (!node.existsOnRunningModel())
        return nullptr;
    switch (node.kind) {
    case eNodeKind::ParamBlock:
    case eNodeKind::Table:
        return openBlockWindow(*node.asBlock(), secondName, toggle);
    case eNodeKind::LogGroup:
        return open(eWindowId::logGroup(node.name), toggle);
    case eNodeKind::Wizard:
        if (openWizards && hasWizard(node.asBlock()->wndClass))
            m_wizards.at(node.asBlock()->wndClass)(*node.asBlock());
        break;
    case eNodeKind::Function:
        if (m_userFunctionEditor)
            m_userFunctionEditor(*node.asBlock());
        break;
    case eNodeKind::Item:
    case eNodeKind::Group:
        openGroup(node, secondName, openWizards);
        break;
    }
    return nullptr;
}

void eWindowRegistry::closeConfigItem(const eTreeNode& node) const
{
    if (node.kind == eNodeKind::LogGroup)
        close(eWindowId::logGroup(node.name));
    else if (eChildFrame* window = node.asBlock() ? findBlockWindow(*node.asBlock()) : nullptr)
        g_childrenManager.removeFromActiveDesktop(*window);
    // Goes on below every node, whether or not the node had a window of its own.
    for (const auto& child : node.children())
        closeConfigItem(*child);
}

eChildFrame* eWindowRegistry::openWindowByType(const wxString& tag, const wxString& secondName)
{
    // Windows known by kind come first; a tag that gives no id is looked up as a block in the
    // configuration tree. Neither way toggles, so a window that is already active stays.
    if (const std::optional<eWindowId> id = resolveWindowId(tag, secondName, g_logMap))
        return open(*id, false);
    const eParamBlock* block = resolveWindowBlock(tag, secondName, g_configTree);
    return block ? openBlockWindow(*block, secondName, false) : nullptr;
}

bool eWindowRegistry::hasOpener(const eTreeNode& node) const
{
    // Asks whether something is registered, not whether it is available now. Groups answer false
    // even if their members have openers.
    switch (node.kind) {
    case eNodeKind::ParamBlock:
        return hasWindow(eWindowKind::Variables);
    case eNodeKind::Table:
        return hasWindow(eWindowKind::Table);
    case eNodeKind::LogGroup:
        return hasWindow(eWindowKind::LogGroup);
    case eNodeKind::Wizard:
        return hasWizard(node.asBlock()->wndClass);
    case eNodeKind::Function:
        return m_userFunctionEditor != nullptr;
    case eNodeKind::Item:
    case eNodeKind::Group:
        break;
    }
    return false;
}

bool eWindowRegistry::isAvailable(eWindowKind kind) const
{
    const auto type = m_windows.find(kind);
    // A kind without a condition of its own is available as soon as it is registered.
    return type != m_windows.end() && (!type->second.isAvailable || type->second.isAvailable());
}

void eWindowRegistry::openGroup(const eTreeNode& group, const wxString& secondName, bool openWizards)
{
    // Asked once up front, so that a refusal ends the whole group instead of coming up for each
    // member.
    if (!g_childrenManager.checkDesktopUnlocked())
        return;
    // Other definitions may arrive while a member's dialog is open, and take the nodes with them.
    const unsigned definition = g_memoryMap.definitionId();
    for (const auto& child : group.children()) {
        // Without toggling, or a member whose window is already active would be taken off the
        // desktop.
        openConfigItem(*child, secondName, openWizards, false);
        // Must come before the loop advances, as `group` and its list of children may be gone by
        // now.
        if (definition != g_memoryMap.definitionId())
            return;
    }
}

eChildFrame* eWindowRegistry::openBlockWindow(const eParamBlock& block, const wxString& secondName, bool toggle)
{
    if (eChildFrame* window = findBlockWindow(block))
        return showAgain(*window, toggle);
    const eWindowKind kind = block.kind == eNodeKind::Table ? eWindowKind::Table : eWindowKind::Variables;
    // The table check comes last because it can show an error, which would be out of place for a
    // kind that is unavailable anyway.
    if (!isAvailable(kind) || (kind == eWindowKind::Table && !checkTableExists(block)))
        return nullptr;
    return create({{kind, blockWindowTitle(block, secondName, g_memoryMap), secondName}, &block, true});
}

eChildFrame* eWindowRegistry::create(const eWindowRequest& request)
{
    // Asked before the opener runs, so a refusal leaves no half-made window behind.
    if (!g_childrenManager.checkDesktopUnlocked())
        return nullptr;
    const eWindowType& type = m_windows.at(request.kind);
    eChildFrame* window = type.opener(request);
    if (!window)
        return nullptr;
    window->setKind(request.kind);
    // A window that merely uses a block gets null here, so `findBlockWindow` does not take it for
    // the block's own.
    window->setParamBlock(request.isBlockWindow ? request.block : nullptr, request.secondName);
    // A window that titles itself but has no title yet gets the requested one.
    if (!type.hasOwnTitle || window->title().empty())
        window->setTitle(request.title);
    if (request.block && window->icon().empty())
        window->setIcon(request.block->icon);
    // Comes last, so that the window joins the desktop with its kind, names and icon already set.
    g_childrenManager.addToActiveDesktop(*window);
    return window;
}

bool showChildWindow(eChildFrame& window, bool toggle)
{
    eChildrenManager& manager = g_childrenManager;
    if (!manager.checkDesktopUnlocked(&window))
        return false;
    // A hidden window is added, and a visible one that is not active is activated. With `toggle`,
    // a first call thus brings a window in the background forward and a second one takes it away.
    // On a desktop that is still locked the second call only activates it again.
    if (!window.IsShown())
        manager.addToActiveDesktop(window);
    else if (toggle && window.isActive() && !manager.isActiveDesktopLocked())
        manager.removeFromActiveDesktop(window);
    else
        manager.activate(window);
    return true;
}
