/*
 * Tells a tapped Tab from one held with an arrow key by following the key through `m_tab`. A press
 * in a document window sets Down, an arrow turns that into Used, and the release switches the
 * focus only from Down. Presses come through the key hooks of client and tree, releases through an
 * application-wide event filter, wherever the focus is by then.
 */
#include "UI/Workspace/WindowNavigator.h"

#include "UI/Workspace/ChildrenManager.h"

#include <utility>

namespace {

std::optional<eDirection> directionOfKey(int key)
{
    constexpr std::pair<int, eDirection> kArrows[] = {{WXK_RIGHT, eDirection::Right},
                                                      {WXK_DOWN, eDirection::Down},
                                                      {WXK_LEFT, eDirection::Left},
                                                      {WXK_UP, eDirection::Up}};
    for (const auto& [arrow, direction] : kArrows)
        if (arrow == key)
            return direction;
    return std::nullopt;
}

bool isTab(const wxKeyEvent& event)
{
    // `HasModifiers` leaves Shift out, so Shift+Tab counts as Tab while Ctrl+Tab does not.
    return event.GetKeyCode() == WXK_TAB && !event.HasModifiers();
}

} // namespace

eWindowNavigator::eWindowNavigator(wxWindow& client)
{
    client.Bind(wxEVT_CHAR_HOOK, &eWindowNavigator::OnChildCharHook, this);
    AddFilter(this);
}

eWindowNavigator::~eWindowNavigator()
{
    // The filter list keeps a bare pointer to this object, which must be gone before the object
    // is.
    RemoveFilter(this);
}

void eWindowNavigator::setProjectTree(wxWindow* tree, std::function<void()> reveal)
{
    m_tree = tree;
    m_revealTree = std::move(reveal);
    tree->Bind(wxEVT_CHAR_HOOK, &eWindowNavigator::OnTreeCharHook, this);
}

void eWindowNavigator::switchTreeAndWindows()
{
    // `IsDescendant` is also true for the tree itself.
    if (!m_tree || m_tree->IsDescendant(wxWindow::FindFocus())) {
        g_childrenManager.focusLastChild();
        return;
    }
    if (m_revealTree)
        m_revealTree();
    if (m_tree->IsShownOnScreen())
        m_tree->SetFocus();
}

void eWindowNavigator::catchLostFocus()
{
    const wxWindow* focus = wxWindow::FindFocus();
    if (m_tree && m_tree->IsShownOnScreen() && (!focus || !focus->IsShownOnScreen()))
        m_tree->SetFocus();
}

int eWindowNavigator::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_TAB) {
        // Reads the state and resets it in one step, so each press leads to one switch at most.
        if (std::exchange(m_tab, eTabKey::Up) == eTabKey::Down)
            switchTreeAndWindows();
    } else if (type == wxEVT_ACTIVATE) {
        // The release may go to another program, and the arrow keys must not stay captured.
        m_tab = eTabKey::Up;
    }
    return Event_Skip;
}

void eWindowNavigator::OnChildCharHook(wxKeyEvent& event)
{
    const std::optional<eDirection> direction = directionOfKey(event.GetKeyCode());
    if (isTab(event)) {
        // A held Tab repeats its press; without this test a repeat would turn Used back into Down,
        // and the release would move the focus after all.
        if (m_tab == eTabKey::Up)
            m_tab = eTabKey::Down;
    } else if (direction && m_tab != eTabKey::Up && !event.HasModifiers()) {
        m_tab = eTabKey::Used;
        g_childrenManager.switchChild(*direction);
    } else {
        event.Skip();
    }
}

void eWindowNavigator::OnTreeCharHook(wxKeyEvent& event)
{
    if (!isTab(event)) {
        event.Skip();
        return;
    }
    // The focus leaves the tree on the press already. Used keeps the release from switching
    // straight back, and still lets the arrow keys work while Tab is down.
    m_tab = eTabKey::Used;
    g_childrenManager.focusLastChild();
}
