/*
 * Paints two arrows and turns mouse input into `kStepEvent`. A press captures the mouse, steps
 * once and arms a timer that goes on stepping; a drag stops the timer and steps by distance
 * instead. `release` ends either, whether the button goes up or the capture is lost.
 */
#include "UI/Widgets/Stepper.h"

#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>

wxDEFINE_EVENT(kStepEvent, wxCommandEvent);

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;
constexpr int kDragPixelsPerStep = 6;

} // namespace

eStepper::eStepper(wxWindow* parent, const wxRect& rect)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize())
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &eStepper::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &eStepper::OnPress, this);
    // The second of two quick clicks arrives as a double click, and would otherwise be lost.
    Bind(wxEVT_LEFT_DCLICK, &eStepper::OnPress, this);
    Bind(wxEVT_MOTION, &eStepper::OnMotion, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { release(); });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { release(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { stepAndRepeat(kRepeatMs); });
}

eStepper::~eStepper()
{
    if (HasCapture())
        ReleaseMouse();
}

void eStepper::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    wxGCDC dc(paint);
    dc.SetBackground(themeColour(eTone::SurfaceAlt));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);

    const wxPoint centre(GetClientSize().x / 2, GetClientSize().y / 2);
    const int size = scaled(4);
    for (const int direction : {1, -1}) {
        // Direction 1 is up: at 96 DPI its base lies 2 pixels above the centre and its tip 6.
        const int base = -direction * scaled(2);
        const wxPoint corners[] = {{-size, base}, {size, base}, {0, base - direction * size}};
        dc.SetBrush(themeColour(direction == m_direction ? eTone::Accent : eTone::Text));
        dc.DrawPolygon(std::size(corners), corners, centre.x, centre.y);
    }
}

void eStepper::OnPress(wxMouseEvent& event)
{
    m_direction = event.GetY() < GetClientSize().y / 2 ? 1 : -1;
    m_dragY = event.GetY();
    if (!HasCapture())
        CaptureMouse();
    Refresh();
    stepAndRepeat(kFirstRepeatMs);
}

void eStepper::OnMotion(wxMouseEvent& event)
{
    const int steps = (m_dragY - event.GetY()) / scaled(kDragPixelsPerStep);
    if (!HasCapture() || steps == 0)
        return;
    m_repeat.Stop();
    // Only whole steps are taken off, so the rest counts towards the next one. With 6 pixels a
    // step, moving from 20 up to 7 sends 2 steps and leaves `m_dragY` at 8.
    m_dragY -= steps * scaled(kDragPixelsPerStep);
    step(steps);
}

// The timer fires once and is armed again after the step, so slow handlers do not pile up ticks.
void eStepper::stepAndRepeat(int delayMs)
{
    step(m_direction);
    // The step may have opened a message box, which takes the mouse.
    if (HasCapture())
        m_repeat.StartOnce(delayMs);
}

void eStepper::step(int steps)
{
    wxCommandEvent event(kStepEvent, GetId());
    event.SetEventObject(this);
    event.SetInt(steps);
    HandleWindowEvent(event);
}

void eStepper::release()
{
    m_repeat.Stop();
    m_direction = 0;
    if (HasCapture())
        ReleaseMouse();
    Refresh();
}
