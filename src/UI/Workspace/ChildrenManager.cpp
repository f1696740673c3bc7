/*
 * Keeps the register of document windows and decides which is shown, on top and active. Windows
 * register themselves on construction, get an entry for each desktop they are on, and leave
 * through retirement followed by deferred or immediate deletion. The stack holds their order,
 * while the tiler and the desktop switcher work on the same records. After a window is hidden by
 * removal or retirement, the topmost remaining one is activated, or the navigator catches the
 * focus. The navigator therefore has to exist for as long as windows can close.
 */
#include "UI/Workspace/ChildrenManager.h"

#include "UI/Native/StackedWindow.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManagerTimer.h"
#include "UI/Workspace/DesktopArea.h"
#include "UI/Workspace/FrameBorder.h"
#include "UI/Workspace/WindowNavigator.h"

#include <wx/app.h>

#include <algorithm>
#include <utility>

eChildrenManager g_childrenManager;

eChildrenManager::eChildrenManager() = default;
// Defined here, where the timer and navigator types are complete, as their unique_ptr members need
// for deletion.
eChildrenManager::~eChildrenManager() = default;

void eChildrenManager::initialize(eDesktopArea& area)
{
    m_area = &area;
    // Shutting down leaves this flag set, so a new start has to clear it.
    m_closing = false;
    m_navigator = std::make_unique<eWindowNavigator>(area.client());
    m_timer = std::make_unique<eChildrenManagerTimer>(*this);
    area.tabs().model().listener = this;
    area.client().Bind(wxEVT_SIZE, [this](wxSizeEvent&) {
        m_tiler.fitMaximized();
        m_desktops.followDesktopSize();
    });
}

void eChildrenManager::shutdown()
{
    m_closing = true;
    // Has to come before the navigator is reset: retiring the windows ends in activateTopChild(),
    // which calls the navigator once no window is shown.
    closeAllChildren(true);
    m_timer.reset();
    m_navigator.reset();
    m_area = nullptr;
    m_desktops.reset();
    m_logSetup.reset();
    m_pendingWarnings.clear();
}

void eChildrenManager::setProjectTree(wxWindow* tree, std::function<void()> reveal)
{
    // Valid only between initialize() and shutdown(), while the navigator exists.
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

// Returns a copy, so callers can close windows while looping over it, as closeAllChildren() does.
std::vector<eChildFrame*> eChildrenManager::children() const
{
    std::vector<eChildFrame*> windows;
    for (const eChildRecord& record : m_children)
        windows.push_back(record.window);
    return windows;
}

std::vector<eChildFrame*> eChildrenManager::shownChildren() const
{
    return m_stack.bottomToTop([](const eChildFrame* window) { return window->IsShown(); });
}

bool eChildrenManager::hasShownChildren() const
{
    return std::ranges::any_of(m_stack.bottomToTop(), [](const eChildFrame* window) { return window->IsShown(); });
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

// The result points into m_children, so registering or unregistering a window can leave it
// dangling; fetch it again after such a step.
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
    return record && record->entries.contains(m_desktops.active());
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
    // Restored first, because setBodySize() ignores a maximised window and prepareShow() may want
    // to choose the size.
    if (child.m_restoreRect)
        child.place(*std::exchange(child.m_restoreRect, std::nullopt));
    child.prepareShow();
    // Looked up again rather than kept from above, since a prepareShow() override that creates a
    // window would move the records.
    recordOf(&child)->entries.add({m_desktops.active(), {}, {}, {}});
    // While a layout loads, only the entry is made; placing, showing and activating are left for
    // later.
    if (m_desktops.isLoading())
        return;
    placeInFreeArea(child);
    // Has to precede activate(), which ignores hidden windows.
    show(child);
    activate(child);
}

void eChildrenManager::removeFromActiveDesktop(eChildFrame& child)
{
    if (!isOnActiveDesktop(&child))
        return;
    recordOf(&child)->entries.remove(m_desktops.active());
    m_desktops.leftActive(child);
    hide(child);
    activateTopChild();
}

void eChildrenManager::activate(eChildFrame& child)
{
    if (!child.IsShown() || !recordOf(&child))
        return;
    if (m_stack.top() != &child)
        raise(child);
    // The focus goes back before the window is told of its activation, so that
    // activationChanged(true) finds it in place. This runs even for the window that is already
    // active, which is how focusLastChild() works.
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
    // Both vectors are filled in step, so the index of the rectangle is also that of its window.
    if (nearest)
        activate(*windows[*nearest]);
    return nearest.has_value();
}

void eChildrenManager::cycleChildren(int step)
{
    std::vector<eChildFrame*> windows = children();
    std::erase_if(windows, [](const eChildFrame* window) { return !window->IsShown(); });
    // Follows the order of creation, not the stack. Adding the count keeps a step back from going
    // negative: with three windows, from index 0 by -1, (0 - 1 + 3) % 3 gives 2. With none shown
    // the count is 0 and the division is not reached.
    if (const ptrdiff_t count = std::ssize(windows))
        activate(*windows[(std::ranges::find(windows, m_active) - windows.begin() + step + count) % count]);
}

void eChildrenManager::closeAllChildren(bool deleteNow)
{
    ++m_generation;
    m_desktops.forgetFitting();
    // Hidden first, or each would be activated in its turn.
    for (eChildFrame* child : shownChildren())
        hide(*child);
    for (eChildFrame* child : children())
        retire(*child);
    // The loop ends because each window's destructor calls unregisterChild(), which takes it out
    // of m_retired.
    while (deleteNow && !m_retired.empty())
        delete m_retired.back();
}

void eChildrenManager::registerChild(eChildFrame& child)
{
    m_children.push_back({&child, {}});
    m_stack.add(&child);
}

// Runs twice for a retired window: once from retire(), and again from its destructor, where it
// clears the window from m_retired.
void eChildrenManager::unregisterChild(eChildFrame& child)
{
    std::erase_if(m_children, [&child](const eChildRecord& record) { return record.window == &child; });
    m_stack.remove(&child);
    std::erase(m_retired, &child);
    m_desktops.forget(child);
    if (m_active == &child)
        m_active = nullptr;
}

void eChildrenManager::retire(eChildFrame& child)
{
    if (!recordOf(&child))
        return;
    // Hidden while still registered, so that an active window ends its drag and hears of its
    // deactivation.
    hide(child);
    unregisterChild(child);
    // Added only after unregistering, which would remove it from this list again.
    m_retired.push_back(&child);
    // Deletion waits for idle time, so a handler of this window that led here can still return
    // into it.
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
    // Tool states are brought up to date first, so the toolbar does not appear with stale ones.
    if (child.m_tools)
        child.m_tools->updateTools();
    child.Show();
    raise(child);
    startTimer();
}

void eChildrenManager::raise(eChildFrame& child)
{
    // Two orders are kept in step here: the register's own stack and that of the native windows.
    m_stack.raise(&child);
    child.m_stacking->raise();
}

void eChildrenManager::restack()
{
    // Raising from the bottom up leaves the last one on top, which rebuilds the native order from
    // m_stack without changing it.
    for (eChildFrame* child : shownChildren())
        child->m_stacking->raise();
}

void eChildrenManager::hide(eChildFrame& child)
{
    if (!child.IsShown())
        return;
    finishInteraction(child);
    // Leaves no window active; callers that want a successor call activateTopChild() afterwards.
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
    // m_active changes before either window is told, so their hooks already see the new state, and
    // the former window hears first.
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
    // An active window is left alone, so closing one in the background does not move the focus.
    if (!m_active && !shown.empty())
        activate(*shown.back());
    else if (shown.empty())
        m_navigator->catchLostFocus();
}
