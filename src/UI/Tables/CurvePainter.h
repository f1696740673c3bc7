#pragma once

#include "Application/Tables/Cell.h"
#include "Application/Tables/CurveLayout.h"
#include "Application/Tables/CurvePalette.h"
#include "UI/Native/PixelSurface.h"

class wxWindow;

/// What is marked on a curve.
struct eCurveMarks {
    bool readOnly = false;
    std::optional<eCellRange> selection;
    std::optional<eCurvePart> hover;
};

/// Draws a one-row table as a curve. The axes, and the curve over them, are two pictures that are kept until what they
/// show changes; only the hover mark and the live marker are drawn at every paint.
class eCurvePainter {
public:
    void paint(wxDC& dc, const wxWindow& window, const eTable3DCfg& view, const eCurveMarks& marks);

    /// As last painted; null when the window has another size by now.
    const eCurveLayout* layoutFor(wxSize clientSize) const;

private:
    struct eAxesKey {
        eCurvePalette palette;
        double displayScale = 1;
        float minimum = 0;
        float maximum = 0;
        float divisor = 1;
        std::vector<float> bins;
        wxString xCaption;
        wxString yCaption;

        bool operator==(const eAxesKey&) const = default;
    };

    struct eCurveKey {
        std::vector<ePoint> points;
        std::optional<eCellRange> selection;
        bool filled = false;

        bool operator==(const eCurveKey&) const = default;
    };

    static eAxesKey axesKeyOf(const eTable3DCfg& view, bool readOnly);
    void drawAxes(wxDC& dc, const eTable3DCfg& view);
    void drawGrid(wxDC& dc) const;
    void drawBinLabels(wxDC& dc, const eTable3DCfg& view) const;
    void drawCurve(wxGraphicsContext& context) const;
    void drawSegment(wxGraphicsContext& context, int first, eColour colour, int width) const;
    void drawPoint(wxGraphicsContext& context, int column) const;
    void drawHover(wxGraphicsContext& context, eCurvePart part) const;
    void drawLiveMarker(wxGraphicsContext& context, float position) const;
    bool isSelected(int column) const;

    eAxesKey m_axesKey;
    eCurveKey m_curveKey;
    eCurveMetrics m_metrics{1};
    eCurveLayout m_layout;
    ePixelSurface m_axes;
    ePixelSurface m_curve;
};
