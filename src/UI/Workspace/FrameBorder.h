#pragma once

#include "Application/Desktops/FrameLayout.h"
#include "UI/Native/PixelSurface.h"

#include <wx/event.h>
#include <wx/string.h>

class eChildFrame;
class wxDC;

/// The title as a caption `width` pixels wide shows it: whole, or its own name after the group's, shortened in the
/// middle.
wxString fitTitle(const wxString& title, const wxDC& dc, int width);

/// Paints a document window's frame and caption, and moves and sizes the window by the mouse.
class eFrameBorder : public wxEvtHandler {
public:
    explicit eFrameBorder(eChildFrame& frame);

    void endDrag();

private:
    /// All that the border shows.
    struct eDecoration {
        wxSize size;
        bool active = false;
        bool maximized = false;
        bool locked = false;
        bool oldValues = false;
        eFramePart hovered = eFramePart::None;
        eFramePart pressed = eFramePart::None;
        wxString title;
        wxString icon;

        bool operator==(const eDecoration&) const = default;
    };

    void OnPaint(wxPaintEvent& event);
    void paintDecoration(wxDC& dc) const;
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    bool isMovable() const;
    eFramePart partAt(wxPoint point) const;
    void setHovered(eFramePart part);
    /// Moves or sizes the frame to where the pointer is now.
    void followPointer();
    void move(wxPoint offset);
    void resize(wxPoint offset);
    void drawTitle(wxDC& dc, wxRect rect) const;
    void drawButton(wxDC& dc, eFramePart button, const wxRect& rect, const wxColour& background) const;

    eChildFrame& m_frame;
    eFramePart m_hovered = eFramePart::None;
    eFramePart m_pressed = eFramePart::None;
    wxPoint m_pressedAt;
    wxRect m_rectAtPress;
    ePixelSurface m_picture;
    eDecoration m_painted;
};
