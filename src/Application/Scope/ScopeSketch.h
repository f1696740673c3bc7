#pragma once

#include "Application/Scope/ScopePalette.h"
#include "Application/Scope/ScopeScene.h"

/// One of the five strips of the picture.
struct eScopeBand {
    int top = 0;
    int height = 0;

    int bottom() const { return top + height; }
};

/// A scene in the making, with what the bands draw it with.
class eScopeSketch {
public:
    static constexpr int kMarkerSize = 10;

    eScopeSketch(const eScopeViewport& viewport, const eScopeTextMeasure& measure);

    int xOf(double time) const { return static_cast<int>(view.xOf(time)); }
    /// Grows with the zoom.
    eScopeFont labelFont(int smallestPoints = 7) const;

    void fill(const eRect& rect, eColour colour, eScopeStroke stroke = eScopeStroke::Solid);
    /// A line that is wider than a pixel is centred on its coordinate.
    void upright(int x, int top, int bottom, eColour colour, int width = 1, eScopeStroke stroke = eScopeStroke::Solid);
    void level(int left, int right, int y, eColour colour, int width = 1);
    /// A square around a point.
    void marker(ePoint centre, eColour outline, eColour inside, int outlineWidth = 1);

    /// Measured, and still at the origin.
    eScopeLabel makeLabel(const wxString& text, eScopeFont font, std::optional<eColour> background) const;
    /// Leaves out a label that would cover an earlier one; zooming in makes room for it.
    void place(eScopeLabel label, double left, int top);
    void placeTitle(const wxString& text, int top, eColour background);

    const eScopeView& view;
    const eScopePalette& palette;
    eScopeScene scene;

private:
    const eScopeTextMeasure& m_measure;
    int m_height;
};

void drawPrimaryTrigger(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band);
/// `cam` is 0 or 1.
void drawCam(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band, int cam);
void drawIgnition(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band);
void drawInjection(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band);
