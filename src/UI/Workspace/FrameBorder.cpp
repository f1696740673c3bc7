/*
 * Draws the border and caption of a document window and turns mouse events on them into moving,
 * sizing, closing and maximizing. A press records the part, the pointer's place on the screen and
 * the window's rectangle; each motion then computes the new rectangle from those, and endDrag
 * clears the press however it ends. Painting goes through a stored picture, which is drawn again
 * only when something it shows has changed.
 */
#include "UI/Workspace/FrameBorder.h"

#include "Application/Settings/AppConfig.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/region.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kSnapDistance = 3;
constexpr int kCaptionIconSize = 14;
constexpr int kIconGap = 5;

bool isButton(eFramePart part)
{
    return part == eFramePart::CloseButton || part == eFramePart::MaximizeButton;
}

wxCursor cursorFor(eFramePart part)
{
    // The edges come as signs, so equal signs mean the top left or bottom right corner and share
    // one diagonal, while opposite signs take the other. wxNullCursor gives the window back its
    // default cursor.
    const int across = horizontalEdge(part);
    const int down = verticalEdge(part);
    if (across != 0 && down != 0)
        return wxCursor(across == down ? wxCURSOR_SIZENWSE : wxCURSOR_SIZENESW);
    if (across != 0 || down != 0)
        return wxCursor(across != 0 ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS);
    return wxNullCursor;
}

} // namespace

eFrameBorder::eFrameBorder(eChildFrame& frame) : m_frame(frame)
{
    // The handlers are bound to this object, so it has to live as long as the frame can still send
    // these events.
    frame.Bind(wxEVT_PAINT, &eFrameBorder::OnPaint, this);
    frame.Bind(wxEVT_LEFT_DOWN, &eFrameBorder::OnLeftDown, this);
    frame.Bind(wxEVT_LEFT_UP, &eFrameBorder::OnLeftUp, this);
    frame.Bind(wxEVT_LEFT_DCLICK, &eFrameBorder::OnDoubleClick, this);
    frame.Bind(wxEVT_MOTION, &eFrameBorder::OnMotion, this);
    frame.Bind(wxEVT_LEAVE_WINDOW, &eFrameBorder::OnLeave, this);
    frame.Bind(wxEVT_MOUSE_CAPTURE_LOST, &eFrameBorder::OnCaptureLost, this);
}

void eFrameBorder::endDrag()
{
    m_pressed = eFramePart::None;
    // After a lost capture there is nothing to release, and wxWidgets asserts on a ReleaseMouse
    // without a capture.
    if (m_frame.HasCapture())
        m_frame.ReleaseMouse();
    setHovered(eFramePart::None);
}

void eFrameBorder::OnLeftDown(wxMouseEvent& event)
{
    const eFramePart part = partAt(event.GetPosition());
    // The buttons answer even when the window cannot be moved, as when it is maximized; only
    // dragging depends on isMovable.
    const bool drags = isMovable() && (part == eFramePart::Caption || isSizingEdge(part));
    if (!drags && !isButton(part))
        return;
    m_pressed = part;
    m_pressedAt = m_frame.ClientToScreen(event.GetPosition());
    m_rectAtPress = m_frame.GetRect();
    // With the capture, motion and release still arrive when the pointer leaves the frame during a
    // drag.
    if (!m_frame.HasCapture())
        m_frame.CaptureMouse();
}

void eFrameBorder::OnLeftUp(wxMouseEvent& event)
{
    const eFramePart pressed = m_pressed;
    // The last motion may not have been handled yet.
    if (pressed != eFramePart::None && !isButton(pressed))
        followPointer();
    // Ends the drag before acting, so the frame no longer holds the mouse when it closes or
    // changes size. The pressed part was copied above because this call clears it.
    endDrag();
    // A button acts only when it is released on the part where it was pressed, so the user can
    // back out by moving away first.
    if (pressed != partAt(event.GetPosition()))
        return;
    if (pressed == eFramePart::CloseButton)
        m_frame.Close();
    else if (pressed == eFramePart::MaximizeButton)
        m_frame.toggleMaximize();
}

void eFrameBorder::OnDoubleClick(wxMouseEvent& event)
{
    if (partAt(event.GetPosition()) != eFramePart::Caption) {
        // The second press of a quick pair arrives as a double click instead of a left down, so
        // elsewhere than on the caption it has to count as an ordinary press.
        OnLeftDown(event);
        return;
    }
    endDrag();
    m_frame.toggleMaximize();
}

void eFrameBorder::OnMotion(wxMouseEvent& event)
{
    // A held button does not drag, so the hover goes on following the pointer and the highlight
    // goes out when the pointer slides off the button.
    if (m_pressed == eFramePart::None || isButton(m_pressed)) {
        setHovered(partAt(event.GetPosition()));
        return;
    }
    followPointer();
}

void eFrameBorder::followPointer()
{
    // The event's own position is relative to a window that is on the move.
    const wxPoint offset = wxGetMousePosition() - m_pressedAt;
    // The offset is the whole way since the press and is applied to m_rectAtPress, so skipped
    // motions and earlier snapping leave no error. Pressed at (500, 300) with the pointer now at
    // (520, 290), it is (20, -10).
    if (m_pressed == eFramePart::Caption)
        move(offset);
    else
        resize(offset);
}

void eFrameBorder::OnLeave(wxMouseEvent&)
{
    if (m_pressed == eFramePart::None)
        setHovered(eFramePart::None);
}

void eFrameBorder::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // wxWidgets expects a window that captures the mouse to handle this event; without it the
    // press would stay recorded after the capture had gone.
    endDrag();
}

bool eFrameBorder::isMovable() const
{
    return !m_frame.isMaximized() && !g_childrenManager.isActiveDesktopLocked();
}

eFramePart eFrameBorder::partAt(wxPoint point) const
{
    return m_frame.frameLayout().hitTest(fromWx(point), isMovable());
}

void eFrameBorder::setHovered(eFramePart part)
{
    // Motion events come in great numbers, so cursor, tooltip and caption are touched only when
    // the part changes, and the caption is repainted only when a button gains or loses the
    // highlight.
    const eFramePart before = std::exchange(m_hovered, part);
    if (before == part)
        return;
    m_frame.SetCursor(cursorFor(part));
    // The caption may show only part of the title.
    if (part == eFramePart::Caption)
        m_frame.SetToolTip(m_frame.title());
    else if (before == eFramePart::Caption)
        m_frame.UnsetToolTip();
    if (isButton(before) || isButton(part))
        m_frame.refreshCaption();
}

void eFrameBorder::move(wxPoint offset)
{
    wxRect rect = m_rectAtPress;
    rect.Offset(offset);
    if (g_appConfig.windowsSnap) {
        const std::vector<eRect> neighbours = g_childrenManager.rectsOfOthers(m_frame);
        rect.SetPosition(toWx(snapToNeighbours(fromWx(rect), neighbours, scaled(kSnapDistance))));
    }
    // Comes after snapping, so that a neighbour cannot pull the caption out of reach.
    m_frame.place(toWx(keepCaptionReachable(fromWx(rect), fromWx(m_frame.GetParent()->GetClientSize()))));
}

void eFrameBorder::resize(wxPoint offset)
{
    const eRect start = fromWx(m_rectAtPress);
    const wxSize decoration = m_frame.decorationSize();
    // Keeps the top edge from being dragged above the parent: with start.y at 30, an offset of -50
    // becomes -30 and the edge stops at 0.
    if (verticalEdge(m_pressed) < 0)
        offset.y = std::max(offset.y, -start.y);
    // Limits apply to the body, so the decoration is taken off first and added again at the end.
    // With a decoration of 10 by 30, a dragged size of 450 by 300 is a body of 440 by 270; a
    // minimum width of 460 makes that 460 by 270.
    wxSize body = toWx(draggedSize(start.size(), m_pressed, fromWx(offset))) - decoration;
    body.IncTo(m_frame.minBodySize());
    body = m_frame.constrainBodySize(body, m_rectAtPress.GetSize() - decoration, m_pressed);
    m_frame.place(toWx(resizedFrom(start, m_pressed, fromWx(body + decoration))));
}

void eFrameBorder::OnPaint(wxPaintEvent&)
{
    // Most paints are of the contents alone, at every tick, and leave nothing of the border to paint.
    if (exposesOnlyChildren(m_frame))
        return;
    // Whatever paintDecoration shows of the frame's state has to be among these fields, or the
    // stored picture would go stale when it changes.
    const eDecoration now{.size = m_frame.GetSize(),
                          .active = m_frame.isActive(),
                          .maximized = m_frame.isMaximized(),
                          .locked = g_childrenManager.isActiveDesktopLocked(),
                          .oldValues = m_frame.showsOldValues(),
                          .hovered = m_hovered,
                          .pressed = m_pressed,
                          .title = m_frame.title(),
                          .icon = m_frame.icon()};
    if (m_picture.resize(now.size, m_frame.GetContentScaleFactor()) || now != m_painted) {
        m_painted = now;
        m_picture.draw([this](wxDC& picture) { paintDecoration(picture); });
    }
    wxPaintDC dc(&m_frame);
    m_picture.blitAround(dc, toWx(m_frame.frameLayout().contents()));
}

void eFrameBorder::paintDecoration(wxDC& dc) const
{
    const eFrameLayout layout = m_frame.frameLayout();
    const wxRect whole(m_frame.GetSize());
    const bool active = m_frame.isActive();
    const wxColour caption = themeColour(active ? eTone::CaptionActive : eTone::Caption);

    // Painted from back to front: panel, caption strip, then the outline with a transparent brush
    // so that it does not cover the fills.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(themeColour(eTone::Panel));
    dc.DrawRectangle(whole);
    dc.SetBrush(caption);
    dc.DrawRectangle(0, 0, whole.width, layout.caption().bottom());
    dc.SetPen(themeColour(active ? eTone::Accent : eTone::Border));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(whole);

    drawTitle(dc, toWx(layout.title()));
    drawButton(dc, eFramePart::MaximizeButton, toWx(layout.maximizeButton()), caption);
    drawButton(dc, eFramePart::CloseButton, toWx(layout.closeButton()), caption);
}

wxString fitTitle(const wxString& title, const wxDC& dc, int width)
{
    if (dc.GetTextExtent(title).x <= width)
        return title;
    // Windows of one group share the group's name before " - " and differ in their own name after it, which keeps
    // its start and its end ("Oil pre...l. [bar]" beside "Fuel pr...l. [bar]").
    const int dash = title.Find(" - ");
    // Only the first " - " divides, and the group name goes only when the full title does not fit:
    // "Engine - Oil" becomes "Oil", and "A - B - C" becomes "B - C".
    const wxString own = dash == wxNOT_FOUND ? title : title.Mid(dash + 3);
    return wxControl::Ellipsize(own, dc, wxELLIPSIZE_MIDDLE, width, wxELLIPSIZE_FLAGS_NONE);
}

void eFrameBorder::drawTitle(wxDC& dc, wxRect rect) const
{
    // The rectangle is used up from both ends and the title gets the rest. Unscaled, a width of
    // 100 loses 19 to the icon and, with a marker 60 wide, another 65, which leaves 16.
    const int iconWidth = scaled(kCaptionIconSize + kIconGap);
    if (!m_frame.icon().empty() && rect.width > iconWidth) {
        const wxBitmap icon = g_iconRegistry.getBundle(m_frame.icon(), kCaptionIconSize).GetBitmapFor(&m_frame);
        dc.DrawBitmap(icon, rect.x, rect.y + (rect.height - icon.GetLogicalSize().y) / 2, true);
        rect.x += iconWidth;
        rect.width -= iconWidth;
    }
    dc.SetFont(themeFont(m_frame.isActive() ? eFontRole::SmallBold : eFontRole::Small));
    if (m_frame.showsOldValues()) {
        // Before the title, which gives way to it, because a frozen value read as live is the worse mistake.
        const wxString marker = wxGetTranslation("old values");
        const int width = std::min(dc.GetTextExtent(marker).x, rect.width);
        dc.SetTextForeground(themeColour(eTone::Warning));
        dc.DrawText(wxControl::Ellipsize(marker, dc, wxELLIPSIZE_END, width, wxELLIPSIZE_FLAGS_NONE),
                    rect.GetRight() - width, rect.y + (rect.height - dc.GetCharHeight()) / 2);
        rect.width -= width + scaled(kIconGap);
    }
    dc.SetTextForeground(themeColour(m_frame.isActive() ? eTone::Text : eTone::TextMuted));
    dc.DrawText(fitTitle(m_frame.title(), dc, rect.width), rect.x, rect.y + (rect.height - dc.GetCharHeight()) / 2);
}

void eFrameBorder::drawButton(wxDC& dc, eFramePart button, const wxRect& rect, const wxColour& background) const
{
    const bool closes = button == eFramePart::CloseButton;
    // On a locked desktop the maximize button stays muted and shows no highlight, while closing
    // remains possible.
    const bool enabled = closes || !g_childrenManager.isActiveDesktopLocked();
    wxColour face = background;
    wxColour ink = themeColour(eTone::TextMuted);
    if (enabled && button == m_hovered) {
        face = closes ? themeColour(eTone::Danger) : blend(background, themeColour(eTone::Text), 0.15);
        ink = themeColour(closes ? eTone::OnAccent : eTone::Text);
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(face);
    dc.DrawRectangle(rect);

    dc.SetPen(wxPen(ink, scaled(1)));
    const wxPoint centre = toWx(fromWx(rect).centre());
    // Multiplies before dividing to keep the proportions in whole numbers: if scaled(4) is 6, then
    // -5 gives -30 / 4 = -7, while dividing first would give -5.
    const auto at = [centre](int x, int y) { return centre + wxPoint(x * scaled(4) / 4, y * scaled(4) / 4); };
    if (closes) {
        dc.DrawLine(at(-4, -4), at(4, 4));
        dc.DrawLine(at(4, -4), at(-4, 4));
    } else if (m_frame.isMaximized()) {
        // The rear window is drawn first; the front one is filled with the face colour and hides
        // the corner where they overlap.
        dc.DrawRectangle(wxRect(at(-2, -5), at(4, 1)));
        dc.DrawRectangle(wxRect(at(-5, -2), at(1, 4)));
    } else {
        dc.DrawRectangle(wxRect(at(-4, -4), at(4, 4)));
    }
}
