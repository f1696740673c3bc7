#pragma once

#include "Application/Logging/ScrollBarModel.h"

#include <wx/control.h>

#include <optional>

/// The horizontal scroll bar of the log graph and the scope. It sends wxEVT_SCROLL_LINEUP, _LINEDOWN, _PAGEUP,
/// _PAGEDOWN, _THUMBTRACK and _THUMBRELEASE. Only a drag moves it: the owner answers the rest with `setScrollbar`.
class eTimeScrollBar : public wxControl {
public:
    explicit eTimeScrollBar(wxWindow* parent);
    ~eTimeScrollBar() override;

    /// Brings the values into range, and repaints if that changes anything.
    void setScrollbar(int position, int thumbSize, int range);
    const eScrollBarModel& model() const { return m_model; }

    /// The keys stay with the graph that the bar scrolls.
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);

    void updateHeight();
    void dragThumbTo(int x);
    void setHoverPart(eScrollPart part);
    void endDrag();
    void sendScrollEvent(wxEventType type);
    void takeWantedRange();

    eScrollBarModel m_model;
    eScrollPart m_hoverPart = eScrollPart::None;
    /// While the thumb is dragged: how far right of its left edge it was grabbed.
    std::optional<int> m_dragOffset;
    /// What the owner last asked for, while the pointer holds the range.
    struct eWanted {
        int position = 0;
        int thumbSize = 1;
        int range = 2;
    } m_wanted;
};
