/*
 * Draws a horizontal scroll bar and turns mouse input into scroll events, while m_model holds the
 * values and works out the thumb and the part under a point. Presses on arrows and track merely
 * notify the owner, who replies through setScrollbar; a drag moves the model first and then
 * notifies. The hover part and the drag offset together decide whether a growing range is held
 * back. Code that clears either of them therefore goes on to takeWantedRange, where the values
 * kept in m_wanted are applied.
 */
#include "UI/Widgets/TimeScrollBar.h"

#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kHeight = 17;

// The hot variants colour the part under the pointer.
struct eBarColours {
    std::uint32_t border, background, arrow, hotArrow, thumb, hotThumb, glyph;
};

constexpr eBarColours kLight{0xAAAAAA, 0xF0F0F0, 0xE8E8E8, 0xD7E4F2, 0xBEBEBE, 0xA5BFDA, 0x464646};
constexpr eBarColours kDark{0x373737, 0x232323, 0x303030, 0x414141, 0x5A5A5A, 0x737373, 0xD2D2D2};

wxColour colourOf(std::uint32_t rgb)
{
    return toWx(eColour::fromRgb(rgb));
}

// Uses whatever pen is selected, so the caller has to set a transparent one first to get no
// outline.
void fill(wxDC& dc, const wxRect& rect, std::uint32_t rgb)
{
    dc.SetBrush(colourOf(rgb));
    dc.DrawRectangle(rect);
}

/// `direction` is -1 for one that points left.
void drawChevron(wxDC& dc, wxPoint centre, int direction)
{
    // The sign of the reach mirrors the shape: at 96 DPI, direction -1 puts the two ends 2 right
    // of the centre and the tip 2 left of it.
    const int reach = direction * scaled(2);
    const wxPoint points[] = {centre + wxPoint(-reach, -scaled(4)), centre + wxPoint(reach, 0),
                              centre + wxPoint(-reach, scaled(4))};
    dc.DrawLines(std::size(points), points);
}

} // namespace

eTimeScrollBar::eTimeScrollBar(wxWindow* parent)
{
    // The base's default constructor makes no native window, so the style is already in place when
    // Create makes it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    updateHeight();
    ownAttributes(*this, eTone::Surface);

    Bind(wxEVT_PAINT, &eTimeScrollBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &eTimeScrollBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &eTimeScrollBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &eTimeScrollBar::OnLeftUp, this);
    Bind(wxEVT_MOTION, &eTimeScrollBar::OnMotion, this);
    // Entering and leaving are ignored during a drag, so that the thumb stays highlighted while
    // the pointer strays off the bar.
    Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
        if (!m_dragOffset)
            setHoverPart(m_model.hitTest(fromWx(event.GetPosition())));
    });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        if (!m_dragOffset)
            setHoverPart(eScrollPart::None);
    });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        // The capture is already gone and must not be released again. The offset is cleared first,
        // because setHoverPart goes on to takeWantedRange, which does nothing during a drag.
        m_dragOffset.reset();
        setHoverPart(eScrollPart::None);
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_model.setSize(fromWx(GetClientSize()), getDisplayScale());
        event.Skip();
    });
    Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& event) {
        updateHeight();
        // The new minimum height takes effect when the parent lays out its children again.
        GetParent()->Layout();
        event.Skip();
    });
}

eTimeScrollBar::~eTimeScrollBar()
{
    endDrag();
}

void eTimeScrollBar::setScrollbar(int position, int thumbSize, int range)
{
    m_wanted = {position, thumbSize, range};
    // A range that grows under the pointer would slide the thumb away from it, and a press where the thumb just was
    // would page instead of drag; it is taken once the pointer leaves or the button comes up.
    const bool isHeld = m_dragOffset || m_hoverPart != eScrollPart::None;
    const eScrollBarModel before = m_model;
    // A held range grows just enough to contain the thumb. With a range of 100, a request for
    // position 95, size 10 and range 200 gives max(100, 105) = 105. A shrinking range is applied
    // at once.
    m_model.set(position, thumbSize,
                isHeld && range > before.range() ? std::max(before.range(), position + thumbSize) : range);
    // The thumb is the one thing painted from these values, so an unchanged rectangle needs no
    // repaint.
    if (m_model.getThumbRect() != before.getThumbRect())
        Refresh(false);
}

void eTimeScrollBar::takeWantedRange()
{
    // Waits until no drag runs and the pointer is over no part. Both being clear, setScrollbar
    // then sees the bar as not held and takes the full range.
    if (!m_dragOffset && m_hoverPart == eScrollPart::None && m_wanted.range != m_model.range())
        setScrollbar(m_wanted.position, m_wanted.thumbSize, m_wanted.range);
}

void eTimeScrollBar::updateHeight()
{
    SetMinSize({wxDefaultCoord, scaled(kHeight)});
}

void eTimeScrollBar::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    const eBarColours& colours = g_darkMode ? kDark : kLight;
    const wxSize size = GetClientSize();
    const int arrow = m_model.arrowWidth();

    dc.SetPen(*wxTRANSPARENT_PEN);
    fill(dc, wxRect(size), colours.background);
    fill(dc, {0, 0, arrow, size.y}, m_hoverPart == eScrollPart::LeftArrow ? colours.hotArrow : colours.arrow);
    // The limit keeps the right arrow from starting left of the window when the bar is narrower
    // than an arrow.
    fill(dc, {std::max(size.x - arrow, 0), 0, arrow, size.y},
         m_hoverPart == eScrollPart::RightArrow ? colours.hotArrow : colours.arrow);
    fill(dc, toWx(m_model.getThumbRect()), m_hoverPart == eScrollPart::Thumb ? colours.hotThumb : colours.thumb);

    dc.SetPen(wxPen(colourOf(colours.border), scaled(1)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(size));

    dc.SetPen(wxPen(colourOf(colours.glyph), scaled(1)));
    drawChevron(dc, {arrow / 2, size.y / 2}, -1);
    drawChevron(dc, {size.x - arrow / 2, size.y / 2}, 1);
}

void eTimeScrollBar::OnLeftDown(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    // Hit-tests anew instead of relying on the last motion, as the thumb may have moved under a
    // resting pointer.
    setHoverPart(m_model.hitTest(fromWx(event.GetPosition())));
    switch (m_hoverPart) {
    case eScrollPart::LeftArrow:
        return sendScrollEvent(wxEVT_SCROLL_LINEUP);
    case eScrollPart::RightArrow:
        return sendScrollEvent(wxEVT_SCROLL_LINEDOWN);
    case eScrollPart::TrackLeft:
        return sendScrollEvent(wxEVT_SCROLL_PAGEUP);
    case eScrollPart::TrackRight:
        return sendScrollEvent(wxEVT_SCROLL_PAGEDOWN);
    case eScrollPart::Thumb:
        // With the thumb at 120, a press at 130 stores 10; a motion to 150 then puts the left edge
        // at 140, so the thumb does not jump to the pointer.
        m_dragOffset = event.GetX() - m_model.getThumbRect().x;
        if (!HasCapture())
            CaptureMouse();
        return;
    case eScrollPart::None:
        return;
    }
}

void eTimeScrollBar::OnLeftUp(wxMouseEvent& event)
{
    if (m_dragOffset) {
        // The toolkit may drop the last motions of a quick drag: the thumb ends where the button came up.
        dragThumbTo(event.GetX());
        // The drag is over and the mouse released before the owner hears of it, and the event
        // carries the position just set.
        endDrag();
        sendScrollEvent(wxEVT_SCROLL_THUMBRELEASE);
        takeWantedRange();
    }
    // With the mouse captured, the button can come up outside the bar, where no part is to be
    // highlighted.
    const bool isInside = GetClientRect().Contains(event.GetPosition());
    setHoverPart(isInside ? m_model.hitTest(fromWx(event.GetPosition())) : eScrollPart::None);
}

void eTimeScrollBar::OnMotion(wxMouseEvent& event)
{
    if (!m_dragOffset || !event.LeftIsDown()) {
        setHoverPart(m_model.hitTest(fromWx(event.GetPosition())));
        return;
    }
    dragThumbTo(event.GetX());
}

void eTimeScrollBar::dragThumbTo(int x)
{
    // Needs a running drag: the offset is read without a check, and both callers test it
    // beforehand.
    m_model.moveThumbTo(x - *m_dragOffset);
    Refresh(false);
    sendScrollEvent(wxEVT_SCROLL_THUMBTRACK);
}

void eTimeScrollBar::setHoverPart(eScrollPart part)
{
    if (std::exchange(m_hoverPart, part) != part)
        Refresh(false);
    // Runs even if the part stays the same, so each pointer report is a chance to apply a range
    // that was held back.
    takeWantedRange();
}

// Also works when no drag is running, which lets the destructor call it unconditionally.
void eTimeScrollBar::endDrag()
{
    m_dragOffset.reset();
    if (HasCapture())
        ReleaseMouse();
}

void eTimeScrollBar::sendScrollEvent(wxEventType type)
{
    // The position is read from the model here, so the model has to be moved before the call.
    // Handlers run before this returns and may already have called setScrollbar.
    wxScrollEvent event(type, GetId(), m_model.position(), wxHORIZONTAL);
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}
