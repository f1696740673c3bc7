#pragma once

#include "Application/Desktops/FrameLayout.h"

#include <wx/bitmap.h>
#include <wx/event.h>

class eChildFrame;
class wxDC;

/// Paints a document window's frame and caption, and moves and sizes the window by the mouse.
class eFrameBorder : public wxEvtHandler {
public:
    explicit eFrameBorder(eChildFrame& frame);

    void endDrag();

private:
    void OnPaint(wxPaintEvent& event);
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
    void drawTitle(wxDC& dc, const wxRect& rect, const wxColour& background);
    void paintTitle(wxDC& dc, wxRect rect) const;
    void drawButton(wxDC& dc, eFramePart button, const wxRect& rect, const wxColour& background) const;

    eChildFrame& m_frame;
    eFramePart m_hovered = eFramePart::None;
    eFramePart m_pressed = eFramePart::None;
    wxPoint m_pressedAt;
    wxRect m_rectAtPress;
    /// The toolkit asks a frame to paint whenever its contents repaint, and text is the dear part of the caption.
    wxBitmap m_title;
    wxString m_titleDrawn;
    wxString m_iconDrawn;
    bool m_titleActive = false;
};
