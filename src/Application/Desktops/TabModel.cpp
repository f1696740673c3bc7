/*
 * Runs a tab strip as plain state: calls set targets, and animate() moves the drawn picture
 * towards them. Each tab has a resting slot, its index times the tab width, and an entry in
 * m_positions, parallel to m_tabs, that says where it is drawn now. Scrolling likewise has a
 * current value and a target. A press on a tab selects it and may grow into a drag, which reorders
 * the list while the pointer moves. Public calls that may change the model hold an eChange, so
 * nested calls publish once, at the end of the outermost.
 */
#include "Application/Desktops/TabModel.h"

#include "Application/Desktops/Reorder.h"

#include <cmath>

namespace {

constexpr int kTabWidth = 84;
constexpr int kTabHeight = 18;
constexpr int kScrollButtonWidth = 22;
constexpr int kAutoScrollZone = 16;
constexpr long kFirstRepeatMs = 350;
constexpr long kRepeatMs = 140;
constexpr long kLongestStepMs = 64;
constexpr float kAutoScrollMsPerTab = 200;
constexpr float kEasingMs = 45;

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

void ease(float& value, float target, float share)
{
    // An approach by shares alone would never quite arrive, so the last half pixel is a jump.
    // isAnimating() compares for equality and depends on it.
    value += share * (target - value);
    if (std::abs(target - value) < 0.5F)
        value = target;
}

/// New tabs are called this and a number.
wxString namePrefix(eTabStripKind kind)
{
    return kind == eTabStripKind::Desktops ? "Desktop" : "Graph";
}

} // namespace

eTabModel::eChange::~eChange()
{
    // Handlers run at depth 0, so a model call made by one of them publishes on its own.
    if (--m_model.m_changeDepth > 0)
        return;
    m_model.m_changes.publish(eTabsChange::Shown);
    if (m_model.m_reportedTabs != m_model.m_tabs) {
        // The copy is updated before publishing, so that a handler calling back into the model
        // does not have the same difference reported again.
        m_model.m_reportedTabs = m_model.m_tabs;
        m_model.m_changes.publish(eTabsChange::List);
    }
}

eTabModel::eTabModel(eTabStripKind kind, double scale)
    : m_kind(kind), m_scale(scale), m_tabSize{static_cast<int>(kTabWidth * scale), rounded(kTabHeight * scale)}
{
}

void eTabModel::addTab(const wxString& name, bool notify)
{
    const eChange change(*this);
    if (count() == kMaxTabs)
        return;
    // The position is added first because count() still gives the new tab's index here. The tab
    // starts in its slot and does not slide in.
    m_positions.push_back(slotOf(count()));
    m_tabs.push_back({name});
    if (notify && listener)
        listener->tabAdded(count() - 1);
}

void eTabModel::addNewTab()
{
    const eChange change(*this);
    if (count() == kMaxTabs)
        return;
    endDrag();
    // Takes the lowest free number: with "Graph 1" and "Graph 3" present, the new tab is "Graph
    // 2".
    wxString name;
    int number = 0;
    do
        name = wxString::Format("%s %d", namePrefix(m_kind), ++number);
    while (std::ranges::find(m_tabs, name, &eTabItem::name) != m_tabs.end());
    addTab(name, true);
    setActiveTab(count() - 1);
}

void eTabModel::deleteTab(int index, bool notify)
{
    const eChange change(*this);
    if (count() < 2 || !contains(index))
        return;
    endDrag();
    m_tabs.erase(m_tabs.begin() + index);
    m_positions.erase(m_positions.begin() + index);
    // count() is already the reduced number. With five tabs and the last one active, deleting it
    // selects index 3, and so does deleting tab 1, as the active tab moves down by one.
    m_active = selectionAfterRemoval(m_active, index, count());
    if (notify && listener)
        listener->tabDeleted(index);
    m_scroll = clampScroll(m_scroll);
    scrollToTab(m_active, true);
}

void eTabModel::moveTab(int from, int to, bool notify)
{
    const eChange change(*this);
    if (from == to || !contains(from) || !contains(to))
        return;
    moveItem(m_tabs, from, to);
    // The drawn positions travel with their tabs, so each tab slides to its new slot from where it
    // is seen now.
    moveItem(m_positions, from, to);
    m_active = indexAfterMove(m_active, from, to);
    // A value of -1, for no pressed tab, passes through unchanged because both indices are at
    // least 0.
    m_dragIndex = indexAfterMove(m_dragIndex, from, to);
    if (notify && listener)
        listener->tabMoved(from, to);
    if (m_dragIndex < 0)
        scrollToTab(m_active, true);
}

void eTabModel::renameTab(int index, const wxString& name, bool notify)
{
    const eChange change(*this);
    if (!contains(index))
        return;
    m_tabs[index].name = name;
    if (notify && listener)
        listener->tabRenamed(index, name);
}

void eTabModel::setLocked(int index, bool locked)
{
    const eChange change(*this);
    if (contains(index))
        m_tabs[index].locked = locked && canLock();
}

void eTabModel::setActiveTab(int index)
{
    const eChange change(*this);
    if (!contains(index))
        return;
    if (index != m_active) {
        m_active = index;
        if (listener)
            listener->setActiveTab(index, true);
    }
    // Scrolling during a press would pull the tab away from under the pointer.
    if (!isPressed())
        scrollToTab(index, true);
}

void eTabModel::setTabs(const std::vector<eTabItem>& tabs, int active)
{
    const eChange change(*this);
    endDrag();
    m_tabs.assign(tabs.begin(), tabs.begin() + std::min<ptrdiff_t>(std::ssize(tabs), kMaxTabs));
    if (m_tabs.empty())
        m_tabs.push_back({namePrefix(m_kind) + " 1"});
    if (!canLock())
        for (eTabItem& tab : m_tabs)
            tab.locked = false;
    m_positions.clear();
    for (int i = 0; i < count(); ++i)
        m_positions.push_back(slotOf(i));
    m_active = std::clamp(active, 0, count() - 1);
    // Starting from 0, scrollToTab() then picks the smallest scroll that shows the active tab in
    // full, if the area is wide enough for it.
    m_scrollTarget = 0;
    scrollToTab(m_active, false);
}

void eTabModel::setSize(eSize size)
{
    const eChange change(*this);
    m_size = {std::max(size.width, 0), std::max(size.height, 0)};
    // A wider strip has a smaller maxScroll(), so both values may now lie beyond the end.
    m_scroll = clampScroll(m_scroll);
    m_scrollTarget = clampScroll(m_scrollTarget);
    if (isPressed())
        updateDrag();
    else
        scrollToTab(m_active, false);
}

eRect eTabModel::tabAreaRect() const
{
    const bool fits = count() * m_tabSize.width <= m_size.width;
    // Room for both buttons is kept as soon as the tabs do not fit, even while one is hidden at an
    // end, so the tab area does not shift during scrolling. At scale 1, 12 tabs need 1008 pixels;
    // a strip of 400 leaves an area of 356.
    const int button = fits ? 0 : std::min(rounded(kScrollButtonWidth * m_scale), m_size.width / 3);
    return {button, 0, m_size.width - 2 * button, m_size.height};
}

eRect eTabModel::tabRect(int index) const
{
    return {tabAreaRect().x + rounded(m_positions[index]) - scrollOffset(), 0, m_tabSize.width, m_tabSize.height};
}

eRect eTabModel::slotRect(int index) const
{
    return {tabAreaRect().x + index * m_tabSize.width - scrollOffset(), 0, m_tabSize.width, m_tabSize.height};
}

eRect eTabModel::scrollButtonRect(int direction) const
{
    const eRect area = tabAreaRect();
    // Goes by the scroll as drawn, whereas canScroll() goes by the target, so a button can still
    // be shown when no further step is possible.
    if (direction < 0 ? scrollOffset() <= 0 : scrollOffset() >= maxScroll())
        return {};
    return {direction < 0 ? 0 : area.x + area.width, 0, area.x, area.height};
}

int eTabModel::tabAtPosition(ePoint point) const
{
    if (!tabAreaRect().contains(point))
        return -1;
    const auto covers = [this, x = toStrip(point.x)](int index) {
        return m_positions[index] <= x && x < m_positions[index] + static_cast<float>(m_tabSize.width);
    };
    // Sliding tabs overlap: test them from the top of the picture down.
    if (contains(m_active) && covers(m_active))
        return m_active;
    for (int i = count() - 1; i >= 0; --i)
        if (covers(i))
            return i;
    return -1;
}

int eTabModel::scrollButtonAt(ePoint point) const
{
    for (const int direction : {-1, 1})
        if (scrollButtonRect(direction).contains(point))
            return direction;
    return 0;
}

int eTabModel::maxScroll() const
{
    return std::max(count() * m_tabSize.width - tabAreaRect().width, 0);
}

bool eTabModel::canScroll(int direction) const
{
    return direction < 0 ? m_scrollTarget > 0 : m_scrollTarget < static_cast<float>(maxScroll());
}

void eTabModel::scrollBy(float distance)
{
    const eChange change(*this);
    m_scrollTarget = clampScroll(m_scrollTarget + distance);
}

void eTabModel::scrollToTab(int index, bool animate)
{
    const eChange change(*this);
    if (!contains(index))
        return;
    const float slot = slotOf(index);
    const auto spare = static_cast<float>(std::max(tabAreaRect().width - m_tabSize.width, 0));
    // Moves the target only as far as needed. With tabs of 84 in an area of 300, spare is 216; tab
    // 5 has its slot at 420, so targets from 204 to 420 show it whole, and a target of 0 becomes
    // 204.
    m_scrollTarget = clampScroll(std::clamp(m_scrollTarget, slot - spare, slot));
    if (!animate)
        m_scroll = m_scrollTarget;
}

void eTabModel::press(ePoint point)
{
    const eChange change(*this);
    m_pointer = point;
    endDrag();
    if (const int direction = scrollButtonAt(point)) {
        if (canScroll(direction)) {
            m_pressedButton = direction;
            m_untilRepeatMs = kFirstRepeatMs;
            scrollBy(slotOf(direction));
        }
    } else if (const int tab = tabAtPosition(point); tab >= 0) {
        // Set before setActiveTab(), which must find the strip pressed in order not to scroll it.
        m_dragIndex = tab;
        m_dragStartX = point.x;
        // Where within the tab it was gripped; updateDrag() keeps that point under the pointer.
        m_grabOffset = toStrip(point.x) - m_positions[tab];
        setActiveTab(tab);
    }
}

void eTabModel::movePointer(ePoint point, int dragDistance)
{
    const eChange change(*this);
    m_pointer = point;
    // Once the distance is reached the drag goes on until endDrag(), even if the pointer returns
    // to where it started.
    if (m_dragIndex >= 0 && std::abs(point.x - m_dragStartX) >= std::max(dragDistance, 1))
        m_dragging = true;
    updateDrag();
}

void eTabModel::release(ePoint point, int dragDistance)
{
    const eChange change(*this);
    if (isPressed())
        movePointer(point, dragDistance);
    endDrag();
}

void eTabModel::endDrag()
{
    const eChange change(*this);
    // Must be read before the reset below. The dropped tab keeps its drawn position and, no longer
    // being the dragged one, is eased into its slot by animate().
    if (m_dragging)
        scrollToTab(m_active, true);
    m_pressedButton = 0;
    m_dragIndex = -1;
    m_dragging = false;
}

bool eTabModel::isAnimating() const
{
    // A held button or a pointer resting in the scroll zone counts even when nothing moves yet,
    // since both need animate() to be called as time passes.
    if (m_scroll != m_scrollTarget || m_pressedButton != 0 || dragAutoScrollDirection() != 0)
        return true;
    for (int i = 0; i < count(); ++i)
        if (i != draggedTab() && m_positions[i] != slotOf(i))
            return true;
    return false;
}

void eTabModel::animate(long elapsedMs)
{
    const eChange change(*this);
    const long step = std::clamp(elapsedMs, 1L, kLongestStepMs);
    if (m_pressedButton != 0) {
        m_untilRepeatMs -= step;
        if (m_untilRepeatMs <= 0) {
            // The timer restarts even when the pointer has left the button, so repeating resumes
            // if it comes back during the same press.
            m_untilRepeatMs = kRepeatMs;
            if (scrollButtonAt(m_pointer) == m_pressedButton)
                scrollBy(slotOf(m_pressedButton));
        }
    }
    // One tab width per kAutoScrollMsPerTab: a step of 16 ms moves the target by 6.72 pixels for
    // tabs of 84. Direction 0 adds nothing.
    scrollBy(slotOf(dragAutoScrollDirection()) * static_cast<float>(step) / kAutoScrollMsPerTab);

    // The exponential makes the speed independent of the frame rate: 16 ms cover about 30% of the
    // remaining way, whether as one step or as two of 8.
    const float share = 1 - std::exp(-static_cast<float>(step) / kEasingMs);
    ease(m_scroll, m_scrollTarget, share);
    // Comes after the scroll has moved, because the dragged tab's place in the strip depends on
    // m_scroll, and before the loop, because it may reorder the tabs and so change their slots.
    updateDrag();
    for (int i = 0; i < count(); ++i)
        if (i != draggedTab())
            ease(m_positions[i], slotOf(i), share);
}

int eTabModel::scrollOffset() const
{
    return rounded(m_scroll);
}

float eTabModel::toStrip(int x) const
{
    return static_cast<float>(x - tabAreaRect().x) + m_scroll;
}

float eTabModel::clampScroll(float scroll) const
{
    return std::clamp(scroll, 0.0F, static_cast<float>(maxScroll()));
}

int eTabModel::dragAutoScrollDirection() const
{
    if (!m_dragging || !eRect{0, 0, m_size.width, m_size.height}.contains(m_pointer))
        return 0;
    const eRect area = tabAreaRect();
    // At most a quarter of the area, so that the two zones of a narrow strip do not meet.
    const int zone = std::min(static_cast<int>(kAutoScrollZone * m_scale), area.width / 4);
    if (m_pointer.x < area.x + zone && canScroll(-1))
        return -1;
    return m_pointer.x >= area.x + area.width - zone && canScroll(1) ? 1 : 0;
}

void eTabModel::updateDrag()
{
    if (!m_dragging)
        return;
    const float x = std::clamp(toStrip(m_pointer.x) - m_grabOffset, 0.0F, slotOf(count() - 1));
    // Stored before moveTab(), which carries the position along and changes m_dragIndex.
    m_positions[m_dragIndex] = x;
    // The tab changes places once it is half a width past its slot: with tabs of 84, x 120 rounds
    // to index 1 and x 130 to index 2. The listener hears of each such move during the drag, not
    // just at its end.
    moveTab(m_dragIndex, rounded(x / slotOf(1)), true);
}
