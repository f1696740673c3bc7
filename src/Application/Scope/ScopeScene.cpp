/*
 * Lays out the scope's picture as boxes and labels, without painting anything itself. The panel is
 * filled first, then each of five stacked bands gets its grid and its signals, and the separators
 * and time axis come last. That order matters twice: later boxes lie over earlier ones, and a
 * label placed earlier keeps its room, so axis labels yield to those of the bands.
 */
#include "Application/Scope/ScopeScene.h"

#include "Application/Scope/ScopeSketch.h"
#include "Application/Scope/ScopeTrace.h"

#include <algorithm>

namespace {

constexpr int kBelowBands = 25;
constexpr int kBandGap = 3;
constexpr int kAxisHeight = 17;
constexpr int kMajorGridStep = 10;
constexpr float kZoomForMinorGrid = 0.5F;
/// Primary trigger, two cams, ignition, injection.
constexpr std::array kBandShares{0.25, 0.125, 0.125, 0.25, 0.25};

/// Calls `draw(millisecond, x)` for each multiple of `step` milliseconds in the view.
template <class Draw>
void forEachTick(const eScopeSketch& sketch, int step, const Draw& draw)
{
    // The tick before the left edge, by integer division: position 1234 is 123 ms, which a step of
    // 10 takes down to 120, so drawing begins at 130.
    const int before = static_cast<int>(sketch.view.position() / kScopeUnitsPerMs) / step * step;
    for (int ms = before + step; sketch.xOf(ms * kScopeUnitsPerMs) < sketch.view.width(); ms += step)
        draw(ms, sketch.xOf(ms * kScopeUnitsPerMs));
}

void drawBackground(eScopeSketch& sketch, int height)
{
    const int start = sketch.xOf(sketch.view.cursorStart());
    const int end = sketch.xOf(sketch.view.cursorEnd());
    sketch.fill({0, 0, sketch.view.width(), height}, sketch.palette.background);
    // The end cursor may lie left of the start. With no selection the width is 0.
    sketch.fill({std::min(start, end), 0, std::abs(end - start), height}, sketch.palette.selection);
}

void drawGrid(eScopeSketch& sketch, eScopeBand band)
{
    // A millisecond is 10 time units, so at zoom 0.5 the fine lines are 5 pixels apart; below that
    // only every tenth is drawn.
    forEachTick(sketch, sketch.view.zoom() < kZoomForMinorGrid ? kMajorGridStep : 1, [&](int ms, int x) {
        const eColour colour = ms % kMajorGridStep == 0 ? sketch.palette.majorGrid : sketch.palette.minorGrid;
        sketch.upright(x, band.top + kBandGap, band.bottom() + kBandGap, colour, 1, eScopeStroke::Dotted);
    });
}

void drawTimeAxis(eScopeSketch& sketch, int top, int fontPoints)
{
    sketch.fill({0, top, sketch.view.width(), kAxisHeight}, sketch.palette.axis);
    sketch.level(0, sketch.view.width(), top, sketch.palette.axisLine);
    forEachTick(sketch, sketch.view.labelStep(), [&](int ms, int x) {
        const eScopeLabel label = sketch.makeLabel(wxString() << ms, {fontPoints, true}, {});
        sketch.place(label, x - label.rect.width / 2.0, top);
    });
}

} // namespace

eScopeScene layOutScope(const eScopeTrace& trace, const eScopeViewport& viewport, const eScopeTextMeasure& measure)
{
    const int height = std::max(viewport.height, kScopeMinHeight);
    eScopeSketch sketch(viewport, measure);
    drawBackground(sketch, height);

    std::array<eScopeBand, kBandShares.size()> bands;
    int top = -viewport.scrolledBy;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // At height 400 the bands share 375 pixels and become 93, 46, 46, 93 and 93 high. With the
        // gaps the last one ends at 383, just where the axis begins.
        bands[i] = {top, static_cast<int>((height - kBelowBands) * kBandShares[i])};
        top = bands[i].bottom() + kBandGap;
        drawGrid(sketch, bands[i]);
    }

    drawPrimaryTrigger(sketch, trace, bands[0]);
    drawCam(sketch, trace, bands[1], 0);
    drawCam(sketch, trace, bands[2], 1);
    drawIgnition(sketch, trace, bands[3]);
    drawInjection(sketch, trace, bands[4]);

    for (const eScopeBand& band : bands) {
        sketch.level(0, viewport.view.width(), band.top, sketch.palette.separator[0]);
        sketch.level(0, viewport.view.width(), band.top + 1, sketch.palette.separator[1]);
    }
    drawTimeAxis(sketch, height - viewport.scrolledBy - kAxisHeight, viewport.axisFontPoints);
    // A member of a local is not moved implicitly, so without the move both vectors would be
    // copied.
    return std::move(sketch.scene);
}
