#pragma once

#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/CurveLayout.h"

/// One drag of neighbouring columns of a curve, up or down. They keep their distances, stay inside the table's limits
/// and snap to the grid lines. The ECU hears nothing of it before `finish`.
class eCurveDrag {
public:
    /// `startY` is where the mouse was pressed.
    eCurveDrag(eTable3DCfg& view, const eCurveLayout& layout, int firstColumn, int lastColumn, int startY);

    void dragTo(int y);
    /// One undo step and one upload of the table, unless nothing has changed.
    void finish();

private:
    double snapped(double offset);

    eTable3DCfg& m_view;
    eModelEdit m_edit;
    int m_firstColumn;
    int m_startY;
    int m_zoom;
    std::vector<double> m_startValues;
    double m_lowLimit = 0;
    double m_valuePerPixel = 0;
    double m_gridStep = 0;
    double m_minOffset = 0;
    double m_maxOffset = 0;
    /// The offset at which a grid line holds the drag.
    std::optional<double> m_held;
    bool m_hasMoved = false;
};
