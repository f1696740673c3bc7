/*
 * Shows a one-row table as a curve and turns mouse input into drags of its points, while cursor
 * and selection stay in the grid. A press looks up the part under the pointer, sets the grid's
 * selection and may start a drag; motion feeds the drag, and a release or a lost capture ends it
 * through endDrag. Hit tests rely on the layout of the last paint, so nothing is hit before there
 * is one.
 */
#include "UI/Tables/Graph2D.h"

#include "UI/Tables/Table3D.h"

#include <wx/dcclient.h>

eGraph2D::eGraph2D(wxWindow* parent, eTable3D& grid) : m_grid(grid)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);

    Bind(wxEVT_PAINT, &eGraph2D::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &eGraph2D::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click and must be able to start a drag
    // too.
    Bind(wxEVT_LEFT_DCLICK, &eGraph2D::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &eGraph2D::OnLeftUp, this);
    Bind(wxEVT_MOTION, &eGraph2D::OnMotion, this);
    Bind(wxEVT_ENTER_WINDOW, &eGraph2D::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        if (!m_drag)
            setHover(std::nullopt);
    });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { endDrag(); });
}

void eGraph2D::endDrag()
{
    // Emptying m_drag first makes any further call return early, so a drag is finished once.
    const std::unique_ptr<eCurveDrag> drag = std::move(m_drag);
    if (!drag)
        return;
    if (HasCapture())
        ReleaseMouse();
    drag->finish();
    refreshViews();
}

void eGraph2D::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    const eCurveMarks marks =
        m_grid.isReadOnly() ? eCurveMarks{true, {}, {}} : eCurveMarks{false, m_grid.selection(), m_hover};
    m_painter.paint(dc, *this, m_grid.getCfg(), marks);
}

void eGraph2D::OnLeftDown(wxMouseEvent& event)
{
    m_grid.SetFocus();
    const std::optional<eCurvePart> hit = partAt(event.GetPosition());
    if (!hit || m_drag)
        return;

    const eCellRange before = m_grid.selection();
    eCellRange columns{hit->first, 0, hit->last, 0};
    // With columns 2 to 4 selected, Shift and a press on 6 select 2 to 6 without a drag; a press
    // on 3 leaves 2 to 4 and drags all three.
    if (event.ShiftDown())
        columns = {std::min(hit->first, before.minColumn), 0, std::max(hit->last, before.maxColumn), 0};
    else
        m_grid.moveCursor({hit->first, 0});
    m_grid.setSelection(columns);

    // With Shift, only a press inside the selection drags; one outside extends it.
    if (!event.ShiftDown() || columns == before) {
        // The layout is not null here, since partAt found a hit in it.
        m_drag = std::make_unique<eCurveDrag>(m_grid.getCfg(), *layout(), columns.minColumn, columns.maxColumn,
                                              event.GetY());
        CaptureMouse();
    }
    refreshViews();
}

void eGraph2D::OnLeftUp(wxMouseEvent& event)
{
    if (m_drag)
        m_drag->dragTo(event.GetY());
    endDrag();
    setHover(partAt(event.GetPosition()));
}

void eGraph2D::OnMotion(wxMouseEvent& event)
{
    if (m_drag) {
        m_drag->dragTo(event.GetY());
        refreshViews();
    } else if (!event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        setHover(partAt(event.GetPosition()));
    }
}

std::optional<eCurvePart> eGraph2D::partAt(wxPoint position) const
{
    if (m_grid.isReadOnly() || !layout())
        return std::nullopt;
    return layout()->hitTest({position.x, position.y});
}

void eGraph2D::setHover(std::optional<eCurvePart> part)
{
    if (part == m_hover)
        return;
    m_hover = part;
    SetCursor(part ? wxCursor(wxCURSOR_SIZENS) : wxNullCursor);
    Refresh(false);
}

void eGraph2D::refreshViews()
{
    Refresh(false);
    m_grid.Refresh(false);
}
