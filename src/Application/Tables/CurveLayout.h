#pragma once

#include "Common/Geometry.h"

#include <wx/string.h>

#include <optional>
#include <span>
#include <vector>

class eTable3DCfg;

/// The pixel sizes of a curve, which double on a high-resolution display.
struct eCurveMetrics {
    explicit eCurveMetrics(double displayScale);

    int zoom;
    int lineWidth = zoom + 1;
    int pointRadius = 3 * zoom;
    int selectedRadius = 4 * zoom;
    int hoverRadius = 6 * zoom;
    int tickLength = 4 * zoom;
    int xLabelDistance = 5 * zoom;
    int xLabelGap = 3 * zoom;
    int yLabelDistance = 6 * zoom;
    int xCaptionDistance = 9 * zoom;
    int yCaptionLeft = 2 * zoom;
};

int curveFontSize(eSize client, double displayScale);

/// The plot area in a window, before `leaveRoomForLabels`.
eRect curvePlotRect(eSize client, int textHeight, const eCurveMetrics& metrics);
/// Moves the plot's left edge behind the value caption and labels of that width.
void leaveRoomForLabels(eRect& plot, int textHeight, int labelWidth, const eCurveMetrics& metrics);
/// Into how many bands the horizontal grid lines divide the plot: 10, 5 or 3.
int curveDivisions(int plotHeight, int textHeight);

/// From the table's minimum to its maximum, one more than there are divisions.
std::vector<wxString> curveValueLabels(const eTable3DCfg& view, int divisions);
wxString curveBinLabel(const eTable3DCfg& view, int column);

struct eLabelSpan {
    int left = 0;
    int width = 0;
};

/// The indexes of the labels to draw, so that each keeps the gap from the one before.
std::vector<int> thinLabels(std::span<const eLabelSpan> labels, int gap);

/// A point of the curve, or the segment between two neighbours.
struct eCurvePart {
    int first = 0;
    int last = 0;

    bool isPoint() const { return first == last; }
    bool operator==(const eCurvePart&) const = default;
};

/// Where the columns of a one-row table lie in the plot.
struct eCurveLayout {
    void placePoints(const eTable3DCfg& view);
    int yOfDivision(int division) const { return plot.bottom() - division * plot.height / divisions; }
    /// The place on the curve of an operating point, which runs from 0 to 1 in equal steps a column.
    ePoint pointAt(float position) const;

    /// The nearest point within reach of the mouse, else the nearest segment.
    std::optional<eCurvePart> hitTest(ePoint position) const;

    eRect plot;
    int divisions = 10;
    int zoom = 1;
    std::vector<ePoint> points;
};
