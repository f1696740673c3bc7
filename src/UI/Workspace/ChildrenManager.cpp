#include "UI/Workspace/ChildrenManager.h"

#include "Application/Desktops/Reorder.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Native/StackedWindow.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManagerTimer.h"
#include "UI/Workspace/DesktopArea.h"
#include "UI/Workspace/FrameBorder.h"
#include "UI/Workspace/WindowNavigator.h"

#include <wx/app.h>

#include <utility>

eChildrenManager g_childrenManager;

eChildrenManager::eChildrenManager() = default;
eChildrenManager::~eChildrenManager() = default;

void eChildrenManager::initialize(eDesktopArea& area)
{
    m_area = &area;
    m_closing = false;
    m_navigator = std::make_unique<eWindowNavigator>(area.client());
    m_timer = std::make_unique<eChildrenManagerTimer>(*this);
    area.tabs().setListener(this);
    area.client().Bind(wxEVT_SIZE, [this](wxSizeEvent&) {
        fitMaximizedChildren();
        followDesktopSize();
    });
}

void eChildrenManager::shutdown()
{
    m_closing = true;
    closeAllChildren(true);
    m_timer.reset();
    m_navigator.reset();
    m_area = nullptr;
    m_desktop = 0;
    m_logSetup.reset();
    m_pendingWarnings.clear();
}

void eChildrenManager::setProjectTree(wxWindow* tree, std::function<void()> reveal)
{
    m_navigator->setProjectTree(tree, std::move(reveal));
}

wxWindow* eChildrenManager::client() const
{
    return m_area ? &m_area->client() : nullptr;
}

eTabbedView* eChildrenManager::desktopTabs() const
{
    return m_area ? &m_area->tabs() : nullptr;
}

std::vector<eChildFrame*> eChildrenManager::children() const
{
    std::vector<eChildFrame*> windows;
    for (const eChildRecord& record : m_children)
        windows.push_back(record.window);
    return windows;
}

std::vector<eChildFrame*> eChildrenManager::shownChildren() const
{
    std::vector<eChildFrame*> windows = m_stack;
    std::erase_if(windows, [](const eChildFrame* window) { return !window->IsShown(); });
    return windows;
}

std::vector<eRect> eChildrenManager::rectsOfOthers(const eChildFrame& child) const
{
    std::vector<eRect> rects;
    for (const eChildFrame* other : shownChildren())
        if (other != &child)
            rects.push_back(fromWx(other->GetRect()));
    return rects;
}

eChildFrame* eChildrenManager::findChildByTitle(const wxString& title, std::optional<eWindowKind> kind) const
{
    for (eChildFrame* child : children())
        if (child->title() == title && child->kind() == kind.value_or(child->kind()))
            return child;
    return nullptr;
}

eChildFrame* eChildrenManager::findChild(eWindowKind kind, const wxString& secondName) const
{
    for (eChildFrame* child : children())
        if (child->kind() == kind && child->secondName() == secondName)
            return child;
    return nullptr;
}

eDesktopEntries* eChildrenManager::desktopEntriesOf(const eChildFrame* child)
{
    eChildRecord* record = recordOf(child);
    return record ? &record->entries : nullptr;
}

const eDesktopEntries* eChildrenManager::desktopEntriesOf(const eChildFrame* child) const
{
    const eChildRecord* record = recordOf(child);
    return record ? &record->entries : nullptr;
}

bool eChildrenManager::isOnActiveDesktop(const eChildFrame* child) const
{
    const eChildRecord* record = recordOf(child);
    return record && record->entries.contains(m_desktop);
}

int eChildrenManager::countDesktopsOf(const eChildFrame* child) const
{
    const eChildRecord* record = recordOf(child);
    return record ? record->entries.count() : 0;
}

void eChildrenManager::addToActiveDesktop(eChildFrame& child)
{
    if (!recordOf(&child))
        return;
    if (child.m_restoreRect)
        child.place(*std::exchange(child.m_restoreRect, std::nullopt));
    child.prepareShow();
    recordOf(&child)->entries.add({m_desktop, {}, {}, {}});
    if (m_loading)
        return;
    placeInFreeArea(child);
    show(child);
    activate(child);
}

void eChildrenManager::removeFromActiveDesktop(eChildFrame& child)
{
    if (!isOnActiveDesktop(&child))
        return;
    recordOf(&child)->entries.remove(m_desktop);
    if (m_lastActive[m_desktop] == &child)
        m_lastActive[m_desktop] = nullptr;
    hide(child);
    activateTopChild();
}

void eChildrenManager::activate(eChildFrame& child)
{
    if (!child.IsShown() || !recordOf(&child))
        return;
    if (m_stack.back() != &child)
        raise(child);
    child.restoreFocus();
    setActiveChild(&child);
}

void eChildrenManager::focusLastChild()
{
    if (m_active)
        activate(*m_active);
}

void eChildrenManager::switchTreeAndWindows()
{
    m_navigator->switchTreeAndWindows();
}

bool eChildrenManager::switchChild(eDirection direction)
{
    if (!m_active)
        return false;
    std::vector<eChildFrame*> windows;
    std::vector<eRect> rects;
    for (eChildFrame* child : children()) {
        if (child->IsShown()) {
            windows.push_back(child);
            rects.push_back(fromWx(child->GetRect()));
        }
    }
    const std::optional<size_t> nearest = findNeighbour(fromWx(m_active->GetRect()), rects, direction);
    if (nearest)
        activate(*windows[*nearest]);
    return nearest.has_value();
}

void eChildrenManager::cycleChildren(int step)
{
    std::vector<eChildFrame*> windows = children();
    std::erase_if(windows, [](const eChildFrame* window) { return !window->IsShown(); });
    if (const ptrdiff_t count = std::ssize(windows))
        activate(*windows[(std::ranges::find(windows, m_active) - windows.begin() + step + count) % count]);
}

void eChildrenManager::tileChildren(eTiling tiling)
{
    const std::vector<eChildFrame*> windows = shownChildren();
    const std::vector<eRect> tiles =
        tileArea(fromWx(client()->GetClientSize()), static_cast<int>(windows.size()), tiling);
    for (size_t i = 0; i < windows.size(); ++i) {
        eChildFrame& child = *windows[windows.size() - 1 - i];
        const wxSize tile = toWx(tiles[i].size()) - child.decorationSize();
        child.m_restoreRect.reset();
        child.place(toWx(tiles[i]));
        // The shorter side leads, so that a window which keeps its shape stays inside its tile.
        child.setBodySize(
            child.constrainBodySize(tile, tile, tile.x < tile.y ? eFramePart::Right : eFramePart::Bottom));
    }
}

void eChildrenManager::placeInFreeArea(eChildFrame& child) const
{
    const ePoint spot = findFreeArea(fromWx(client()->GetClientSize()), rectsOfOthers(child), fromWx(child.GetSize()));
    child.place({toWx(spot), child.GetSize()});
}

void eChildrenManager::closeAllChildren(bool deleteNow)
{
    ++m_generation;
    m_fitted.reset();
    // Hidden first, or each would be activated in its turn.
    for (eChildFrame* child : shownChildren())
        hide(*child);
    for (eChildFrame* child : children())
        retire(*child);
    while (deleteNow && !m_retired.empty())
        delete m_retired.back();
}

bool eChildrenManager::isActiveDesktopLocked() const
{
    return m_area && !m_closing && !m_loading && desktopTabs()->isLocked(m_desktop);
}

bool eChildrenManager::checkDesktopUnlocked(const eChildFrame* child)
{
    if (!m_area || m_closing)
        return false;
    if (!isActiveDesktopLocked() || isOnActiveDesktop(child))
        return true;

    // The link keeps running behind the question, and may bring other desktops and windows.
    const auto situation = [&] { return std::tuple(m_desktop, m_generation, recordOf(child) != nullptr); };
    const auto before = situation();
    if (userPrompts().showMessage({.text = getText(eText::AskUnlockDesktop),
                                   .caption = getText(eText::DesktopLocked),
                                   .buttons = eButtons::YesNo,
                                   .icon = eMessageIcon::Question,
                                   .defaultsToNo = true}) != eAnswer::Yes)
        return false;
    if (m_closing || situation() != before)
        return false;
    desktopTabs()->setLocked(m_desktop, false);
    return true;
}

void eChildrenManager::setActiveTab(int index, bool storeCurrent)
{
    for (eChildFrame* child : shownChildren())
        finishInteraction(*child);
    if (storeCurrent)
        storeActiveDesktop();
    m_desktop = index;

    for (eChildFrame* child : std::vector(m_stack)) {
        if (const eDesktopEntry* entry = recordOf(child)->entries.find(index))
            showEntry(*child, *entry, !storeCurrent);
        else
            hide(*child);
    }
    if (m_lastActive[index])
        activate(*m_lastActive[index]);
    else
        activateTopChild();
}

void eChildrenManager::beginRestoring(const std::vector<eTabItem>& desktops, int shownDesktop)
{
    closeAllChildren(false);
    desktopTabs()->setTabs(desktops, shownDesktop);
    m_desktop = desktopTabs()->activeTab();
    m_loading = true;
}

void eChildrenManager::endRestoring(eFittedLayout fitting)
{
    fitWindows(fitting);
    findTopWindows();
    setActiveTab(m_desktop, false);
    refreshAllChildren(true);
    m_loading = false;
    if (fitting.intoDesktop) {
        for (eFittedLayout::eWindow& window : fitting.windows)
            window.placed = window.window->GetRect();
        m_fitted = std::move(fitting);
    }
}

void eChildrenManager::findTopWindows()
{
    // Activating a window raises it: the one on top of each desktop keeps the stacking as it was stored.
    m_lastActive.fill(nullptr);
    for (const auto& [window, entries] : m_children)
        for (const eDesktopEntry& entry : entries)
            m_lastActive[entry.desktop] = window;
}

void eChildrenManager::tabMoved(int from, int to)
{
    for (eChildRecord& record : m_children)
        record.entries.desktopMoved(from, to);
    moveItem(m_lastActive, from, to);
    m_desktop = indexAfterMove(m_desktop, from, to);
}

void eChildrenManager::tabDeleted(int index)
{
    for (eChildRecord& record : m_children)
        record.entries.desktopDeleted(index);
    moveItem(m_lastActive, index, kMaxTabs - 1);
    m_lastActive.back() = nullptr;

    const bool wasActive = index == m_desktop;
    m_desktop = selectionAfterRemoval(m_desktop, index, desktopTabs()->tabCount());
    if (wasActive)
        setActiveTab(m_desktop, false);
}

void eChildrenManager::registerChild(eChildFrame& child)
{
    m_children.push_back({&child, {}});
    m_stack.push_back(&child);
}

void eChildrenManager::unregisterChild(eChildFrame& child)
{
    std::erase_if(m_children, [&child](const eChildRecord& record) { return record.window == &child; });
    std::erase(m_stack, &child);
    std::erase(m_retired, &child);
    std::ranges::replace(m_lastActive, &child, nullptr);
    if (m_active == &child)
        m_active = nullptr;
}

void eChildrenManager::retire(eChildFrame& child)
{
    if (!recordOf(&child))
        return;
    hide(child);
    unregisterChild(child);
    m_retired.push_back(&child);
    wxTheApp->ScheduleForDestruction(&child);
    activateTopChild();
}

eChildrenManager::eChildRecord* eChildrenManager::recordOf(const eChildFrame* child)
{
    return const_cast<eChildRecord*>(std::as_const(*this).recordOf(child));
}

const eChildrenManager::eChildRecord* eChildrenManager::recordOf(const eChildFrame* child) const
{
    const auto record = std::ranges::find(m_children, child, &eChildRecord::window);
    return record == m_children.end() ? nullptr : &*record;
}

void eChildrenManager::show(eChildFrame& child)
{
    if (child.m_tools)
        child.m_tools->updateTools();
    child.Show();
    raise(child);
    startTimer();
}

void eChildrenManager::raise(eChildFrame& child)
{
    std::erase(m_stack, &child);
    m_stack.push_back(&child);
    child.m_stacking->raise();
}

void eChildrenManager::restack()
{
    for (eChildFrame* child : shownChildren())
        child->m_stacking->raise();
}

void eChildrenManager::hide(eChildFrame& child)
{
    if (!child.IsShown())
        return;
    finishInteraction(child);
    if (m_active == &child)
        setActiveChild(nullptr);
    child.Hide();
}

void eChildrenManager::finishInteraction(eChildFrame& child)
{
    child.m_border->endDrag();
    child.prepareHide();
}

void eChildrenManager::setActiveChild(eChildFrame* child)
{
    eChildFrame* former = std::exchange(m_active, child);
    if (former == child)
        return;
    if (former)
        former->setActive(false);
    if (child)
        child->setActive(true);
}

void eChildrenManager::activateTopChild()
{
    const std::vector<eChildFrame*> shown = shownChildren();
    if (!m_active && !shown.empty())
        activate(*shown.back());
    else if (shown.empty())
        m_navigator->catchLostFocus();
}

void eChildrenManager::storeActiveDesktop()
{
    m_lastActive[m_desktop] = m_active;
    for (eChildRecord& record : m_children) {
        if (eDesktopEntry* entry = record.entries.find(m_desktop)) {
            const eChildFrame& child = *record.window;
            entry->rect = fromWx(child.GetRect());
            entry->restoreRect = child.m_restoreRect ? std::optional(fromWx(*child.m_restoreRect)) : std::nullopt;
            entry->state = child.getDesktopState();
        }
    }
}

void eChildrenManager::showEntry(eChildFrame& child, const eDesktopEntry& entry, bool refresh)
{
    child.m_restoreRect = entry.restoreRect ? std::optional(toWx(*entry.restoreRect)) : std::nullopt;
    const wxRect rect = child.isMaximized() ? wxRect(client()->GetClientSize()) : toWx(entry.rect);
    // Placed twice: the state may depend on the size, and taking the state may change the size.
    child.place(rect);
    child.setDesktopState(entry.state);
    if (refresh)
        child.publish(eWindowChange::Data);
    child.place(rect);
    show(child);
}

void eChildrenManager::fitMaximizedChildren() const
{
    for (eChildFrame* child : shownChildren())
        if (child->isMaximized())
            child->place(wxRect(client()->GetClientSize()));
}
