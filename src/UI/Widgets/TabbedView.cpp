/*
 * Shows an eTabModel as a strip of tabs and turns mouse input into calls on that model. The
 * handlers hold no tab state of their own: a press, drag, wheel turn or menu command changes the
 * model, whose Shown notification comes back through followModel, which settles the mouse capture
 * and the animation timer and asks for a repaint. Painting goes into the cached m_picture and is
 * copied to the window from there, so a change in looks must pass through redraw to become
 * visible. The pointer position is kept here because hovering affects the drawing alone.
 */
#include "UI/Widgets/TabbedView.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

constexpr int kAnimationStepMs = 15;
constexpr int kTextMargin = 8;
// Width a locked tab gives up to its padlock at 96 DPI: the 8 of the body in drawPadlock and a gap
// of 6 before the text.
constexpr int kLockReserve = 14;
// Lies outside the client area, so it stands for a pointer that has left the window; m_pointer
// starts out with the same value.
constexpr ePoint kNoPointer{-1, -1};

// Leaves a transparent pen and the fill's brush selected in the DC, so code that draws outlines
// afterwards has to set its own pen again.
void fill(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(colour);
    dc.DrawRectangle(rect);
}

void drawPadlock(wxDC& dc, int x, int stripHeight, const wxColour& colour)
{
    const int line = scaled(1);
    const wxSize body = scaled(wxSize(8, 6));
    const int shackle = scaled(5);
    // Centres shackle and body together: in a strip 24 high at 96 DPI, (24 - 5 - 6) / 2 puts the
    // top at 6.
    const int top = (stripHeight - shackle - body.y) / 2;
    dc.SetPen(wxPen(colour, line));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The outline reaches two line widths below the top of the body, which is filled afterwards
    // and hides the closed lower end, leaving an arch.
    dc.DrawRoundedRectangle(x + line, top, body.x - 2 * line, shackle + 2 * line, 2 * line);
    fill(dc, wxRect({x, top + shackle}, body), colour);
}

// The partial extents are running widths, so counting those within the limit gives the number of
// characters that fit. Extents of 6, 12 and 18 with a width of 13 keep two characters; a negative
// width keeps none.
wxString truncated(const wxDC& dc, const wxString& text, int width)
{
    wxArrayInt extents;
    dc.GetPartialTextExtents(text, extents);
    return text.Left(std::ranges::count_if(extents, [width](int extent) { return extent <= width; }));
}

} // namespace

// The subscription is declared last in the class, so it is made after, and destroyed before, the
// timer and the picture that followModel uses.
eTabbedView::eTabbedView(wxWindow* parent, eTabStripKind kind)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_model(kind, getDisplayScale()),
      m_timer(this),
      m_modelSubscription(m_model.subscribe(eTabsChange::Shown, [this] { followModel(); }))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize(toWx(m_model.tabSize()));

    Bind(wxEVT_PAINT, &eTabbedView::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &eTabbedView::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click instead of a button-down; without
    // this binding it would be lost.
    Bind(wxEVT_LEFT_DCLICK, &eTabbedView::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &eTabbedView::OnRightDown, this);
    Bind(wxEVT_MOTION, &eTabbedView::OnMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &eTabbedView::OnWheel, this);
    Bind(wxEVT_TIMER, &eTabbedView::OnTimer, this);
    Bind(wxEVT_LEFT_UP, &eTabbedView::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_model.endDrag(); });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { setPointer(kNoPointer); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { m_model.setSize(fromWx(GetClientSize())); });
}

eTabbedView::~eTabbedView()
{
    // wxWidgets requires a window to give up the mouse before it is destroyed, and a drag may
    // still be running here.
    if (HasCapture())
        ReleaseMouse();
}

void eTabbedView::renameActiveTab()
{
    const int index = m_model.activeTab();
    if (!m_model.contains(index))
        return;
    // Without a name from the prompt the tab keeps its old one.
    if (const auto name = userPrompts().askText(
            {getText(eText::EnterNewName), getText(eText::RenameCaption), m_model.tabs()[index].name}))
        m_model.renameTab(index, *name, true);
}

void eTabbedView::toggleActiveTabLock()
{
    m_model.setLocked(m_model.activeTab(), !m_model.isLocked(m_model.activeTab()));
}

// The entries act on the active tab at the time they are chosen. Their handlers are bound to the
// menu and capture this strip, so the menu must not outlive it.
void eTabbedView::buildContextMenu(wxMenu& menu)
{
    const auto add = [&menu](int id, const wxString& label, bool enabled, std::function<void()> action) {
        // Cuts off a shortcut that follows a tab character in the label; a label without one stays
        // whole.
        wxMenuItem* item = menu.Append(id, label.BeforeFirst('\t'));
        item->Enable(enabled);
        // Binds to the item's own id, since wxID_ANY makes the menu choose a fresh one for each
        // entry.
        menu.Bind(
            wxEVT_MENU, [action = std::move(action)](wxCommandEvent&) { action(); }, item->GetId());
    };
    if (m_model.canLock()) {
        add(wxID_ANY, getText(m_model.isLocked(m_model.activeTab()) ? eText::Unlock : eText::Lock), true,
            [this] { toggleActiveTabLock(); });
        menu.AppendSeparator();
    }
    add(wxID_ANY, "Add new tab", m_model.count() < kMaxTabs, [this] { m_model.addNewTab(); });
    // Disabled for a single tab, so this menu cannot empty the strip.
    add(wxID_ANY, "Delete tab", m_model.count() > 1, [this] { m_model.deleteTab(m_model.activeTab(), true); });
    menu.AppendSeparator();
    const bool desktops = m_model.kind() == eTabStripKind::Desktops;
    add(wxID_ANY, getText(desktops ? eText::MenuRenameDesktop : eText::MenuRenameTab), true,
        [this] { renameActiveTab(); });
}

void eTabbedView::OnLeftDown(wxMouseEvent& event)
{
    m_model.press(fromWx(event.GetPosition()));
    // Capture keeps the motion and the button release coming when a drag leaves the strip;
    // followModel hands it back once the model is no longer pressed.
    if (m_model.isPressed() && !HasCapture())
        CaptureMouse();
}

void eTabbedView::OnRightDown(wxMouseEvent& event)
{
    m_model.endDrag();
    const ePoint point = fromWx(event.GetPosition());
    if (m_model.scrollButtonAt(point) != 0)
        return;
    // Comes before the menu is built because its labels and commands refer to the active tab.
    m_model.setActiveTab(m_model.tabAtPosition(point));
    wxMenu menu;
    buildContextMenu(menu);
    PopupMenu(&menu);
}

void eTabbedView::OnMotion(wxMouseEvent& event)
{
    const ePoint point = fromWx(event.GetPosition());
    setPointer(point);
    if (!m_model.isPressed())
        return;
    // A button that came up unnoticed ends the drag at the next motion, instead of leaving a tab
    // stuck to the pointer.
    if (event.LeftIsDown())
        m_model.movePointer(point, wxSystemSettings::GetMetric(wxSYS_DRAG_X, this));
    else
        m_model.endDrag();
}

void eTabbedView::OnLeftUp(wxMouseEvent& event)
{
    m_model.release(fromWx(event.GetPosition()), wxSystemSettings::GetMetric(wxSYS_DRAG_X, this));
}

void eTabbedView::OnWheel(wxMouseEvent& event)
{
    // With nothing to scroll, the event is passed on so that a parent window can use it.
    if (m_model.maxScroll() == 0) {
        event.Skip();
        return;
    }
    // A touchpad sends fractions of a notch.
    const float notches = static_cast<float>(event.GetWheelRotation()) / static_cast<float>(event.GetWheelDelta());
    // Turning a vertical wheel away from the user counts as positive and becomes a negative
    // scroll. A rotation of 60 with a delta of 120 moves the strip by minus half a tab width.
    const int direction = event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL ? -1 : 1;
    m_model.scrollBy(notches * static_cast<float>(direction * m_model.tabSize().width));
}

void eTabbedView::OnTimer(wxTimerEvent&)
{
    // The step follows the time really elapsed, so late timer events do not slow the animation
    // down.
    m_model.animate(m_sinceLastStep.Time());
    m_sinceLastStep.Start();
}

void eTabbedView::setPointer(ePoint pointer)
{
    // Repaints when the pointer crosses to another tab or button, not at each motion. The old
    // position is needed for the comparison and is therefore replaced last.
    if (m_model.tabAtPosition(pointer) != m_model.tabAtPosition(m_pointer) ||
        m_model.scrollButtonAt(pointer) != m_model.scrollButtonAt(m_pointer))
        redraw();
    m_pointer = pointer;
}

void eTabbedView::followModel()
{
    if (!m_model.isPressed() && HasCapture())
        ReleaseMouse();
    if (!m_model.isAnimating()) {
        m_timer.Stop();
    } else if (!m_timer.IsRunning()) {
        // Restarted with the timer, otherwise the first step would count all the time the strip
        // stood still.
        m_sinceLastStep.Start();
        m_timer.Start(kAnimationStepMs);
    }
    redraw();
}

void eTabbedView::redraw()
{
    m_isPictureStale = true;
    Refresh(false);
}

void eTabbedView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // The resize stands first so that it runs even when the picture is already stale; the other
    // way round, the short-circuit would skip it.
    if (m_picture.resize(GetClientSize(), GetContentScaleFactor()) || m_isPictureStale) {
        m_isPictureStale = false;
        m_picture.draw([this](wxDC& picture) { paintStrip(picture); });
    }
    m_picture.blit(dc);
}

void eTabbedView::paintStrip(wxDC& dc) const
{
    const wxSize size = GetClientSize();
    fill(dc, wxRect(size), themeColour(eTone::Panel));
    fill(dc, {0, size.y - scaled(1), size.x, scaled(1)}, themeColour(eTone::Border));
    dc.SetFont(themeFont(eFontRole::Small));
    // The picture's DC draws nothing once a clipping region has been removed from it; the context's state returns.
    wxGraphicsContext& context = *dc.GetGraphicsContext();
    context.PushState();
    const eRect area = m_model.tabAreaRect();
    context.Clip(area.x, area.y, area.width, area.height);
    const int dragged = m_model.draggedTab();
    if (dragged >= 0)
        fill(dc, toWx(m_model.slotRect(dragged)), themeColour(eTone::Desktop));
    // The dragged tab, or else the active one, is drawn last so that it lies above any neighbour
    // it overlaps.
    const int topmost = dragged >= 0 ? dragged : m_model.activeTab();
    for (int i = 0; i < m_model.count(); ++i)
        if (i != topmost)
            drawTab(dc, i);
    if (m_model.contains(topmost))
        drawTab(dc, topmost);
    // Ends the clipping to the tab area before the scroll buttons are drawn.
    context.PopState();
    drawScrollButton(dc, -1);
    drawScrollButton(dc, 1);
}

void eTabbedView::drawTab(wxDC& dc, int index) const
{
    const wxRect rect = toWx(m_model.tabRect(index));
    const bool active = index == m_model.activeTab();
    const bool hovered = m_model.draggedTab() < 0 && index == m_model.tabAtPosition(m_pointer);
    // A translucent shadow that shows on both sides of the dragged tab; the tab's own fill covers
    // its middle.
    if (index == m_model.draggedTab())
        fill(dc, wxRect(rect).Inflate(scaled(2), 0), wxColour(0, 0, 0, 70));
    if (active)
        fill(dc, rect, themeColour(eTone::Accent));
    else if (hovered)
        fill(dc, {rect.x, rect.y, rect.width, rect.height - scaled(1)}, themeColour(eTone::Hover));

    const eTabItem& tab = m_model.tabs()[index];
    const wxColour ink = themeColour(active ? eTone::OnAccent : hovered ? eTone::Text : eTone::TextMuted);
    const int reserve = tab.locked ? scaled(kLockReserve) : 0;
    // At 96 DPI, a locked tab 100 wide leaves 100 - 14 - 8 = 78 for its name.
    const wxString text = truncated(dc, tab.name, rect.width - reserve - kTextMargin);
    const wxSize extent = dc.GetTextExtent(text);
    // Padlock and name are centred as one block. In a tab 100 wide at 0 with a name 60 wide, the
    // padlock starts at 13 and the text at 27.
    const int x = rect.x + (rect.width - extent.x - reserve) / 2;
    if (tab.locked)
        drawPadlock(dc, x, rect.height, ink);
    dc.SetTextForeground(ink);
    dc.DrawText(text, x + reserve, (rect.height - extent.y) / 2);
}

void eTabbedView::drawScrollButton(wxDC& dc, int direction) const
{
    const eRect rect = m_model.scrollButtonRect(direction);
    if (rect.isEmpty())
        return;
    const bool enabled = m_model.canScroll(direction);
    if (enabled && m_model.scrollButtonAt(m_pointer) == direction)
        fill(dc, toWx(rect), themeColour(eTone::Hover));

    const int arm = std::max(std::min(rect.height / 4, rect.width / 3), 1);
    const ePoint centre = rect.centre();
    dc.SetPen(wxPen(themeColour(enabled ? eTone::Text : eTone::TextDisabled), scaled(1)));
    // Draws a double chevron, the second starting where the first has its tip. With the centre at
    // 20, an arm of 5 and direction 1, they span 15 to 20 and 20 to 25; direction -1 mirrors them.
    for (const int back : {centre.x - direction * arm, centre.x}) {
        const wxPoint chevron[] = {{back, centre.y - arm}, {back + direction * arm, centre.y}, {back, centre.y + arm}};
        dc.DrawLines(std::size(chevron), chevron);
    }
}
