/*
 * Draws a row of tool buttons and moves those that do not fit into a menu behind an overflow
 * button. layOut gives each item its rectangle, and an empty one marks a hidden item: painting and
 * hit testing pass over it, and showOverflowMenu lists it. Clicks, menu choices and runTool all
 * end in run, which refreshes the enabled and checked states before it acts. Those states are
 * copies of what the tools' callbacks report, so they change on screen when updateTools is called.
 */
#include "UI/Widgets/ToolStrip.h"

#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kButtonSize = 24;
constexpr int kMargin = 2;
constexpr int kSeparatorWidth = 9;
constexpr int kLabelPadding = 8;
constexpr int kCornerRadius = 4;

} // namespace

eToolStrip::eToolStrip(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(themeFont(eFontRole::Small));
    // One button wide, which leaves room for the overflow button; at 96 DPI the height is 24 + 2 *
    // 2 = 28.
    SetInitialSize(scaled(wxSize(kButtonSize, kButtonSize + 2 * kMargin)));

    Bind(wxEVT_PAINT, &eToolStrip::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &eToolStrip::OnLeftDown, this);
    // The second of two quick clicks arrives as a double click and would otherwise not count as a
    // press.
    Bind(wxEVT_LEFT_DCLICK, &eToolStrip::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &eToolStrip::OnLeftUp, this);
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { setHovered(itemAt(event.GetPosition())); });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { setHovered(-1); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { layOut(); });
}

void eToolStrip::addTool(eTool tool)
{
    eItem& item = m_items.emplace_back();
    item.tool = std::move(tool);
    // A pending separator is used up by the first tool added after it.
    item.startsGroup = std::exchange(m_separatorPending, false);
    layOut();
}

void eToolStrip::setToolIcon(const wxString& label, const wxString& icon)
{
    const int index = indexOf(label);
    // An unknown label is ignored. A new icon calls for a new layout because a tool without an
    // icon is as wide as its label.
    if (index >= 0 && std::exchange(m_items[index].tool.icon, icon) != icon)
        layOut();
}

void eToolStrip::updateTools()
{
    for (eItem& item : m_items) {
        // A tool without an isEnabled callback counts as enabled, one without isChecked as
        // unchecked.
        const bool enabled = !item.tool.isEnabled || item.tool.isEnabled();
        const bool checked = item.tool.isChecked && item.tool.isChecked();
        if (enabled != item.enabled || checked != item.checked)
            Refresh(false);
        item.enabled = enabled;
        item.checked = checked;
    }
}

// Gives null for an unknown label. The pointer refers to the strip's own item, so do not hold it
// across a change of tools.
const eTool* eToolStrip::findTool(const wxString& label) const
{
    const int index = indexOf(label);
    return index < 0 ? nullptr : &m_items[index].tool;
}

std::vector<wxString> eToolStrip::toolLabels() const
{
    std::vector<wxString> labels;
    for (const eItem& item : m_items)
        labels.push_back(item.tool.label);
    return labels;
}

bool eToolStrip::runTool(const wxString& label)
{
    return run(indexOf(label));
}

// The rectangle is empty for an unknown label and also for a tool that sits in the overflow menu.
wxRect eToolStrip::toolRect(const wxString& label) const
{
    const int index = indexOf(label);
    return index < 0 ? wxRect() : m_items[index].rect;
}

// Counts hidden tools too, as layOut compares the result with the room there is. Three icon tools,
// one of which starts a group, need 3 * 24 + 9 = 81 at 96 DPI.
int eToolStrip::fullWidth() const
{
    int width = 0;
    for (const eItem& item : m_items)
        width += widthOf(item) + (item.startsGroup ? scaled(kSeparatorWidth) : 0);
    return width;
}

int eToolStrip::indexOf(const wxString& label) const
{
    // The first match wins, so of two tools with the same label the second cannot be reached by
    // it.
    const auto item = std::ranges::find_if(m_items, [&](const eItem& each) { return each.tool.label == label; });
    return item == m_items.end() ? -1 : static_cast<int>(item - m_items.begin());
}

int eToolStrip::itemAt(wxPoint point) const
{
    // Hidden tools have empty rectangles, which contain no point, so they are not found here.
    const auto item = std::ranges::find_if(m_items, [&](const eItem& each) { return each.rect.Contains(point); });
    return item == m_items.end() ? -1 : static_cast<int>(item - m_items.begin());
}

int eToolStrip::widthOf(const eItem& item) const
{
    return item.tool.icon.empty() ? GetTextExtent(item.tool.label).x + 2 * scaled(kLabelPadding) : scaled(kButtonSize);
}

void eToolStrip::layOut()
{
    const int button = scaled(kButtonSize);
    const int width = GetClientSize().x;
    const bool fits = fullWidth() <= width;
    m_overflowRect = fits ? wxRect() : wxRect(width - button, scaled(kMargin), button, button);
    int x = 0;
    for (eItem& item : m_items) {
        x += item.startsGroup ? scaled(kSeparatorWidth) : 0;
        const wxRect rect(x, scaled(kMargin), widthOf(item), button);
        x += rect.width;
        // By now x is the item's right edge. Five icon tools in a width of 100 put the overflow
        // button at 76: the edges 24, 48 and 72 fit, 96 does not. As x goes on growing past a
        // hidden item, those after it are hidden as well and the order of the tools is kept.
        item.rect = fits || x <= m_overflowRect.x ? rect : wxRect();
    }
    Refresh(false);
}

void eToolStrip::setHovered(int index)
{
    if (std::exchange(m_hovered, index) == index)
        return;
    if (index < 0)
        UnsetToolTip();
    else
        SetToolTip(m_items[index].tool.label);
    Refresh(false);
}

bool eToolStrip::run(int index)
{
    // The states may have changed since the last update, so a tool that has just become disabled
    // is refused.
    updateTools();
    if (index < 0 || !m_items[index].enabled)
        return false;
    // The action may change the tools, or open a dialog during which the window closes.
    const wxWeakRef<eToolStrip> alive(this);
    // A copy, so that the function being run survives even if its item is replaced or removed.
    // After the action no member is touched unless the weak reference still holds.
    const std::function<void()> action = m_items[index].tool.action;
    action();
    if (alive)
        updateTools();
    return true;
}

void eToolStrip::showOverflowMenu()
{
    updateTools();
    wxMenu menu;
    for (int index = 0; index < std::ssize(m_items); ++index) {
        const eItem& item = m_items[index];
        if (!item.rect.IsEmpty())
            continue;
        // No separator goes above the first entry, even if that tool starts a group.
        if (item.startsGroup && menu.GetMenuItemCount() > 0)
            menu.AppendSeparator();
        // The id encodes the index, which is recovered below by subtracting the same base.
        const int id = wxID_HIGHEST + index;
        // Escaping makes an ampersand in a label show as itself instead of marking a shortcut
        // letter.
        menu.Append(id, wxControl::EscapeMnemonics(item.tool.label), wxString(),
                    item.tool.isChecked ? wxITEM_CHECK : wxITEM_NORMAL);
        menu.Enable(id, item.enabled);
        // An item is checked only if it has an isChecked callback, so this applies to check
        // entries alone.
        if (item.checked)
            menu.Check(id, true);
    }
    const int chosen = GetPopupMenuSelectionFromUser(menu, m_overflowRect.GetBottomLeft());
    // Dismissing the menu runs nothing; a choice goes through run, which tests the enabled state
    // once more.
    if (chosen != wxID_NONE)
        run(chosen - wxID_HIGHEST);
}

void eToolStrip::OnLeftDown(wxMouseEvent& event)
{
    m_pressed = itemAt(event.GetPosition());
    Refresh(false);
    // The menu opens on the press, whereas tools wait for the button to come up.
    if (m_overflowRect.Contains(event.GetPosition()))
        showOverflowMenu();
}

void eToolStrip::OnLeftUp(wxMouseEvent& event)
{
    const int pressed = std::exchange(m_pressed, -1);
    Refresh(false);
    // Sliding off a tool before letting go cancels the click. If both ends miss the tools, run
    // gets -1 and does nothing. The call comes last because the action may destroy the strip.
    if (pressed == itemAt(event.GetPosition()))
        run(pressed);
}

void eToolStrip::OnPaint(wxPaintEvent&)
{
    // A text of the strip's own, such as a log graph's position, repaints the strip beneath it at every tick.
    if (exposesOnlyChildren(*this))
        return;
    wxPaintDC dc(this);
    dc.SetBackground(themeColour(eTone::Panel));
    dc.Clear();
    dc.SetFont(GetFont());
    for (int index = 0; index < std::ssize(m_items); ++index) {
        const wxRect& rect = m_items[index].rect;
        // Widened because a group's separator line is drawn to the left of the item's rectangle
        // and may be the one part exposed.
        if (!rect.IsEmpty() && IsExposed(wxRect(rect).Inflate(scaled(kSeparatorWidth), 0)))
            drawItem(dc, index);
    }

    if (m_overflowRect.IsEmpty() || !IsExposed(m_overflowRect))
        return;
    const wxPoint centre = toWx(fromWx(m_overflowRect).centre());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(themeColour(eTone::Text));
    // At 96 DPI the dots start at -6, -1 and 4 from the centre and are 3 wide, which makes the row
    // symmetrical.
    for (const int dot : {-1, 0, 1})
        dc.DrawEllipse(centre + wxPoint(dot * scaled(5) - scaled(1), -scaled(1)), scaled(wxSize(3, 3)));
}

void eToolStrip::drawItem(wxDC& dc, int index) const
{
    const eItem& item = m_items[index];
    if (item.startsGroup) {
        // The middle of the gap: an item at 33 has its gap from 24 to 32 and the line at 28.
        const int x = item.rect.x - scaled(kSeparatorWidth) / 2 - 1;
        dc.SetPen(themeColour(eTone::Border));
        dc.DrawLine(x, item.rect.y + scaled(4), x, item.rect.GetBottom() - scaled(4));
    }

    const bool hovered = item.enabled && index == m_hovered;
    if (item.checked || hovered) {
        dc.SetPen(item.checked ? wxPen(themeColour(eTone::Accent)) : *wxTRANSPARENT_PEN);
        // A pressed tool looks selected only while the pointer is over it, since this block is
        // skipped for an unchecked tool that is not hovered.
        dc.SetBrush(themeColour(item.checked || index == m_pressed ? eTone::Selection : eTone::Hover));
        dc.DrawRoundedRectangle(wxRect(item.rect).Deflate(1), scaled(kCornerRadius));
    }

    if (item.tool.icon.empty()) {
        dc.SetTextForeground(themeColour(item.enabled ? eTone::Text : eTone::TextDisabled));
        dc.DrawLabel(item.tool.label, item.rect, wxALIGN_CENTER);
        return;
    }
    const wxBitmap bitmap = item.enabled ? g_iconRegistry.getBundle(item.tool.icon).GetBitmapFor(this)
                                         : g_iconRegistry.getDisabledBitmap(item.tool.icon);
    // Centred by the logical size, because a bitmap for a high-resolution screen has more pixels
    // than the space it takes up.
    dc.DrawBitmap(bitmap, wxRect(bitmap.GetLogicalSize()).CenterIn(item.rect).GetTopLeft(), true);
}
