#pragma once

#include "Application/Tables/CurveDrag.h"
#include "UI/Tables/CurvePainter.h"

#include <wx/window.h>

class eTable3D;

/// A one-row table as a curve whose points are dragged with the mouse. View, selection and keys are those of a grid.
class eGraph2D : public wxWindow {
public:
    eGraph2D(wxWindow* parent, eTable3D& grid);

    /// Null before the first paint at the present size.
    const eCurveLayout* layout() const { return m_painter.layoutFor(GetClientSize()); }
    std::optional<eCurvePart> hover() const { return m_hover; }

    /// Keeps and uploads what a drag in progress has changed so far.
    void endDrag();

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);

    std::optional<eCurvePart> partAt(wxPoint position) const;
    void setHover(std::optional<eCurvePart> part);
    void refreshViews();

    eTable3D& m_grid;
    eCurvePainter m_painter;
    std::optional<eCurvePart> m_hover;
    std::unique_ptr<eCurveDrag> m_drag;
};
