/*
 * Shows a tree as rows of equal height and turns mouse and keys into changes of one outline. An
 * entry keeps its number, while its row depends on what is expanded; a negative row means that it
 * has none at present. Input handlers find the entry or row meant and end in select, setExpanded
 * or activate. Each change of the outline passes through changeOutline, which brings hover, scroll
 * range and picture up to date before it reports a new selection; scrolling to an entry comes
 * after that.
 */
#include "UI/Workspace/TreeControl.h"

#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <utility>

namespace {

constexpr long kTypingPauseMilliseconds = 800;

} // namespace

eTreeControl::eTreeControl(wxWindow* parent)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxBORDER_NONE | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, "treeCtrl"),
      m_painter(*this, m_outline)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(toWx(g_appConfig.getBackgroundColour()));
    SetMinSize({1, 1});
    // One scroll unit is one row, so the view start that firstRow returns is a row number, not
    // pixels.
    SetScrollRate(0, m_painter.rowHeight());
    // Turns off the shifting of pixels already drawn: each scroll repaints the whole window.
    EnableScrolling(false, false);
    DisableKeyboardScrolling();

    Bind(wxEVT_PAINT, &eTreeControl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &eTreeControl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &eTreeControl::OnDoubleClick, this);
    Bind(wxEVT_CONTEXT_MENU, &eTreeControl::OnContextMenu, this);
    Bind(wxEVT_KEY_DOWN, &eTreeControl::OnKeyDown, this);
    Bind(wxEVT_CHAR, &eTreeControl::OnChar, this);
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { setHovered(entryAt(event.GetPosition())); });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { setHovered(kNoEntry); });
    // The wheel moves rows under a resting mouse, which sends no motion event. Skip lets the
    // window scroll first, and the deferred call then finds the row now under the mouse.
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter(&eTreeControl::followMouse);
    });
    for (const auto& type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
        Bind(type, [this](wxFocusEvent& event) {
            event.Skip();
            Refresh();
        });
    }
}

void eTreeControl::select(int entry)
{
    changeOutline([&](eTreeOutline& outline) { outline.select(entry); });
    scrollTo(entry);
}

void eTreeControl::setExpanded(int entry, bool expanded)
{
    changeOutline([&](eTreeOutline& outline) { outline.setExpanded(entry, expanded); });
    // As much of the branch as fits comes into view.
    if (expanded && m_outline.hasChildren(entry)) {
        // The order matters: the entry comes last, so it stays visible when the branch is taller
        // than the page. With 10 rows per page, the entry in row 8 and its last child in row 28,
        // the view goes to 19 and then back to 8.
        scrollTo(m_outline.childrenOf(entry).back());
        scrollTo(entry);
    }
}

void eTreeControl::collapseAll()
{
    changeOutline(&eTreeOutline::collapseAll);
}

// A negative row gives a rectangle above the client area, so setHovered can refresh an entry that
// has lost its row.
wxRect eTreeControl::rowRect(int entry) const
{
    const int height = m_painter.rowHeight();
    return {0, (m_outline.rowOf(entry) - firstRow()) * height, GetClientSize().x, height};
}

void eTreeControl::measureLabels()
{
    int width = 0;
    // Goes through collapsed entries too, so expanding never changes the width. The scroll bar's
    // share is added whether or not it is showing.
    for (int entry = 0; entry < std::ssize(m_outline.index()); ++entry)
        width = std::max(width, m_painter.wholeWidth(entry));
    width += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    if (std::exchange(m_wholeWidth, width) != width)
        m_changes.publish(eTreeChange::WholeWidth);
}

void eTreeControl::changeOutline(const std::function<void(eTreeOutline&)>& change)
{
    const int selected = m_outline.selection();
    change(m_outline);
    // Collapsing a branch may have taken the row from under the mouse.
    if (m_outline.rowOf(m_hovered) < 0)
        setHovered(kNoEntry);
    SetVirtualSize(1, static_cast<int>(m_outline.rows().size()) * m_painter.rowHeight());
    Refresh();
    // Comes last, so the derived class finds the outline and scroll range already settled;
    // selecting the same entry again reports nothing.
    if (m_outline.selection() != selected)
        selectionChanged();
}

void eTreeControl::scrollTo(int entry)
{
    // Moves no further than needed. With 10 rows per page, row 25 allows first rows 16 to 25: a
    // view at 0 goes to 16, one at 30 to 25, and one at 20 stays.
    if (const int row = m_outline.rowOf(entry); row >= 0)
        Scroll(0, std::clamp(firstRow(), row - rowsPerPage() + 1, row));
}

void eTreeControl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(GetBackgroundColour());
    dc.Clear();
    const std::vector<int>& rows = m_outline.rows();
    // One more than a page, for the row cut off at the bottom edge: a height of 205 with rows of
    // 20 holds 10 whole rows and part of another.
    const int end = std::min(static_cast<int>(rows.size()), firstRow() + rowsPerPage() + 1);
    for (int row = firstRow(); row < end; ++row)
        if (const wxRect area = rowRect(rows[row]); IsExposed(area))
            m_painter.draw(dc, rows[row], area, rows[row] == m_hovered);
}

void eTreeControl::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    const int entry = entryAt(event.GetPosition());
    if (entry == kNoEntry)
        return;
    if (isOnArrow(entry, event.GetPosition()))
        setExpanded(entry, !m_outline.isExpanded(entry));
    else // No scrolling: the row must still be under the mouse for a second click.
        changeOutline([&](eTreeOutline& outline) { outline.select(entry); });
}

void eTreeControl::OnDoubleClick(wxMouseEvent& event)
{
    const int entry = entryAt(event.GetPosition());
    // The second press of a quick pair arrives as a double click only. On an arrow, or on an entry
    // not yet selected, it counts as a plain click, so two quick clicks on an arrow toggle twice.
    if (entry != kNoEntry && entry == m_outline.selection() && !isOnArrow(entry, event.GetPosition()))
        activate(entry);
    else
        OnLeftDown(event);
}

void eTreeControl::OnContextMenu(wxContextMenuEvent& event)
{
    const bool byKey = event.GetPosition() == wxDefaultPosition;
    const wxPoint mouse = ScreenToClient(event.GetPosition());
    const int entry = byKey ? m_outline.selection() : entryAt(mouse);
    if (entry == kNoEntry)
        return;
    SetFocus();
    select(entry);
    // The arrow's place is read after select, which may have scrolled the row elsewhere.
    showItemMenu(entry, byKey ? arrowRect(entry).GetBottomRight() : mouse);
}

void eTreeControl::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Keys that neither function takes are skipped, so that letters go on to OnChar.
    if (event.HasModifiers() || !(moveSelection(key) || actOnSelection(key)))
        event.Skip();
}

void eTreeControl::OnChar(wxKeyEvent& event)
{
    const wxChar letter = event.GetUnicodeKey();
    if (letter < WXK_SPACE || letter == WXK_DELETE || event.HasModifiers()) {
        event.Skip();
        return;
    }
    // The pause counts from the last letter, so read m_typedAt before it is renewed. "s" then "e"
    // within 800 ms searches "se" from the selected row on, which may still match; "s" then "s"
    // starts over with "s" from the next row.
    const bool continues = event.GetTimestamp() - m_typedAt < kTypingPauseMilliseconds && m_typed != letter;
    m_typedAt = event.GetTimestamp();
    m_typed = (continues ? m_typed : wxString()) + letter;
    // A first letter moves on, so that repeating it visits every label that begins with it.
    const int start = std::max(0, m_outline.rowOf(m_outline.selection()) + (continues ? 0 : 1));
    if (const int entry = m_outline.findByPrefix(m_typed, start); entry != kNoEntry)
        select(entry);
}

int eTreeControl::rowsPerPage() const
{
    // At least 1, or the lower bound in scrollTo would exceed the upper one and the page keys
    // would not move.
    return std::max(1, GetClientSize().y / m_painter.rowHeight());
}

int eTreeControl::entryAt(wxPoint position) const
{
    const int row = firstRow() + position.y / m_painter.rowHeight();
    // followMouse may pass a point anywhere on the screen, so both tests must hold before the row
    // is used as an index.
    const bool isOnRow = GetClientRect().Contains(position) && row < std::ssize(m_outline.rows());
    return isOnRow ? m_outline.rows()[row] : kNoEntry;
}

bool eTreeControl::isOnArrow(int entry, wxPoint position) const
{
    // The indentation left of the arrow counts as arrow too.
    return m_outline.hasChildren(entry) && position.x <= arrowRect(entry).GetRight();
}

void eTreeControl::setHovered(int entry)
{
    const int before = std::exchange(m_hovered, entry);
    if (before == entry)
        return;
    RefreshRect(rowRect(before));
    RefreshRect(rowRect(entry));
    if (entry != kNoEntry && m_painter.isLabelCut(entry, rowRect(entry)))
        SetToolTip(m_outline[entry].label);
    else
        UnsetToolTip();
}

void eTreeControl::followMouse()
{
    setHovered(entryAt(ScreenToClient(wxGetMousePosition())));
}

void eTreeControl::selectRow(int row)
{
    if (const std::vector<int>& rows = m_outline.rows(); !rows.empty())
        select(rows[std::clamp(row, 0, static_cast<int>(rows.size()) - 1)]);
}

bool eTreeControl::moveSelection(int key)
{
    const int all = static_cast<int>(m_outline.rows().size());
    const std::pair<int, int> steps[] = {
        {WXK_UP, -1},     {WXK_DOWN, 1},  {WXK_PAGEUP, -rowsPerPage()}, {WXK_PAGEDOWN, rowsPerPage()},
        {WXK_HOME, -all}, {WXK_END, all},
    };
    const auto* step = std::ranges::find(steps, key, &std::pair<int, int>::first);
    if (step == std::end(steps))
        return false;
    // selectRow clamps the sum, so a step by the number of rows reaches either end: from row 12 of
    // 40, Home gives -28 and lands on 0, End gives 52 and lands on 39.
    selectRow(m_outline.rowOf(m_outline.selection()) + step->second);
    return true;
}

bool eTreeControl::actOnSelection(int key)
{
    const int entry = m_outline.selection();
    if (entry == kNoEntry)
        return key == WXK_LEFT || key == WXK_RIGHT;
    const bool isOpen = m_outline.hasChildren(entry) && m_outline.isExpanded(entry);
    switch (key) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        activate(entry);
        return true;
    case WXK_NUMPAD_ADD:
    case WXK_NUMPAD_SUBTRACT:
        setExpanded(entry, key == WXK_NUMPAD_ADD);
        return true;
    case WXK_RIGHT:
        // On an open branch the next row holds its first child.
        if (isOpen)
            selectRow(m_outline.rowOf(entry) + 1);
        else
            setExpanded(entry, true);
        return true;
    case WXK_LEFT:
        if (isOpen)
            setExpanded(entry, false);
        else if (!m_outline[entry].isTopLevel())
            select(m_outline[entry].parent);
        return true;
    default:
        return false;
    }
}

void eTreeControl::activate(int entry)
{
    // Goes by isBranch rather than hasChildren, so a branch without children opens no window.
    if (m_outline[entry].isBranch())
        setExpanded(entry, !m_outline.isExpanded(entry));
    else
        openTreeItemWindow(entry);
}
