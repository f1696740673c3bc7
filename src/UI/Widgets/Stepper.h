#pragma once

#include <wx/timer.h>
#include <wx/window.h>

/// Its `GetInt` is the number of steps, negative for down.
wxDECLARE_EVENT(kStepEvent, wxCommandEvent);

/// A pair of arrows small enough for a grid row. It steps on a click, repeats while held, and follows a drag.
class eStepper : public wxWindow {
public:
    eStepper(wxWindow* parent, const wxRect& rect);
    ~eStepper() override;

    bool AcceptsFocus() const override { return false; }

    /// Sends kStepEvent.
    void step(int steps);

private:
    void OnPaint(wxPaintEvent& event);
    void OnPress(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void stepAndRepeat(int delayMs);
    void release();

    wxTimer m_repeat{this};
    int m_direction = 0; ///< of the arrow that is held
    int m_dragY = 0;
};
