/*
 * Draws the primary-trigger band and the cam bands of a scope sketch from a recorded trace. Both
 * entry points work in the same order: the edges as lines with their markers, then the title, then
 * the small numbers. The trace is only read, and everything drawn goes through the sketch, whose
 * view turns times into x positions. The helpers above them choose which teeth get a number, draw
 * the level between cam edges and write the notes beside them.
 */
#include "Application/Scope/ScopeSketch.h"
#include "Application/Scope/ScopeTrace.h"
#include "Application/Settings/Colours.h"
#include "Common/Numbers.h"

namespace {

constexpr float kMarkerShade = 0.6F;
constexpr int kCamFontPoints = 8;

wxString nameOf(eTriggerEdge edge)
{
    if (edge == eTriggerEdge::Both)
        return "BOTH";
    return edge == eTriggerEdge::Rising ? "RISING" : "FALLING";
}

/// Where the teeth stand too close for a number each, every second, fifth or tenth gets one.
int toothLabelStep(const eScopeSketch& sketch, const eScopeTrace& trace)
{
    int highest = 0;
    for (const eToothEdge& edge : trace.edges)
        highest = std::max(highest, edge.toothNo);
    // The widest number plus a space sets the room one label needs, so neighbouring numbers keep a
    // gap.
    const int needed = sketch.makeLabel(wxString() << highest << ' ', sketch.labelFont(), {}).rect.width;
    for (const int step : {1, 2, 5}) {
        // With teeth 10 pixels apart and 24 needed, steps 1 and 2 give 10 and 20, and step 5 gives
        // 50 and is taken. A period of 0 says nothing about spacing, so the first pass returns 1.
        if (step * trace.toothPeriod() * sketch.view.zoom() >= needed || trace.toothPeriod() == 0)
            return step;
    }
    return 10;
}

void labelTeeth(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band)
{
    const int step = toothLabelStep(sketch, trace);
    // The reference teeth go first, so that no other number takes their place.
    for (const bool isReference : {true, false}) {
        for (const eToothEdge& edge : trace.edges) {
            // Negative tooth numbers get no label. Zero divides by each step, so the reference
            // teeth are labelled however coarse the step is.
            if (edge.toothNo < 0 || edge.toothNo % step != 0 || (edge.toothNo == 0) != isReference)
                continue;
            const eScopeLabel label =
                sketch.makeLabel(wxString() << edge.toothNo, sketch.labelFont(), sketch.palette.behindPrimaryLabel);
            sketch.place(label, sketch.view.xOf(edge.time) - label.rect.centre().x, band.bottom() - label.rect.height);
        }
    }
}

// Draws the level that leads up to each edge, so nothing is drawn after the last edge or for an
// empty list. With edges to high at x 10 and to low at x 30, the line is low from 0 to 10 and high
// from 10 to 30.
void drawSquareWave(eScopeSketch& sketch, const std::vector<eCamEdge>& edges, eScopeBand band, eColour colour)
{
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // Before the first edge the level must have been the opposite of what that edge switches
        // to.
        const bool wasHigh = i > 0 ? edges[i - 1].isHigh : !edges[i].isHigh;
        sketch.level(i > 0 ? sketch.xOf(edges[i - 1].time) : 0, sketch.xOf(edges[i].time),
                     wasHigh ? band.top + 2 : band.bottom() - 1, colour);
    }
}

void labelCam(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band, int cam)
{
    const std::vector<eCamEdge>& edges = trace.cams[static_cast<std::size_t>(cam)];
    const eScopeFont font = sketch.labelFont(kCamFontPoints);
    const auto placeNote = [&](const wxString& text, double left) {
        const eScopeLabel note = sketch.makeLabel(text, font, sketch.palette.behindCamNote);
        sketch.place(note, left, band.bottom() - note.rect.height);
    };
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const double x = sketch.view.xOf(edges[i].time);
        // Where the trace has no sample near the edge, the label shows -1.
        const eScopeLabel angle = sketch.makeLabel(formatFixed(trace.findSampleNear(edges[i].time).value_or(-1), 0),
                                                   font, sketch.palette.behindLabel);
        sketch.place(angle, x + 4, band.top + 8 + band.height / 2 - angle.rect.height);

        // The cam with index 1, titled CAM#2, shows the nearest tooth at each edge; the others
        // show how the last gap compares with the one before.
        if (cam == 1) {
            placeNote(wxString() << edges[i].nearestTooth, x + 5);
        } else if (i >= 2 && edges[i - 1].time > edges[i - 2].time) {
            // Two gaps need three edges, and the test above keeps the divisor over zero. Edges at
            // 10, 20 and 45 give 25 / 10 = 2.5, written midway between the last two.
            const double ratio = (edges[i].time - edges[i - 1].time) / (edges[i - 1].time - edges[i - 2].time);
            placeNote(formatFixed(ratio, 1), (x + sketch.view.xOf(edges[i - 1].time)) / 2);
        }
    }
}

} // namespace

void drawPrimaryTrigger(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band)
{
    const eScopePalette& palette = sketch.palette;
    for (const double time : trace.auxMarks)
        sketch.upright(sketch.xOf(time), band.top, band.bottom(), palette.auxMark);
    for (const eToothEdge& edge : trace.edges) {
        const int x = sketch.xOf(edge.time);
        sketch.fill({x, band.top, edge.toothNo == 0 ? 2 : 1, band.height}, palette.primary);
        if (edge.isMarked) {
            // Markers of level 0 sit at half the band's height and the others at a quarter: 20 or
            // 10 pixels below the top of a band 40 high.
            sketch.marker({x, band.top + band.height / (edge.markerLevel == 0 ? 2 : 4)}, palette.primary,
                          scaleColour(palette.primary, kMarkerShade));
        }
    }
    sketch.placeTitle("PRIM TRIGGER, " + nameOf(trace.data.primaryEdge()), band.top + 8, palette.behindPrimaryLabel);
    labelTeeth(sketch, trace, band);
}

// `cam` counts from 0 and must be a valid index into both the trace's cams and the palette's; only
// the title adds 1.
void drawCam(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band, int cam)
{
    const std::vector<eCamEdge>& edges = trace.cams[static_cast<std::size_t>(cam)];
    const eColour colour = sketch.palette.cams[static_cast<std::size_t>(cam)];
    for (const eCamEdge& edge : edges) {
        const int x = sketch.xOf(edge.time);
        sketch.upright(x, band.top + 2, band.bottom(), colour);
        if (edge.isMarked)
            sketch.marker({x, band.top + band.height / 2}, colour, scaleColour(colour, kMarkerShade));
    }
    if (trace.data.camEdge(cam) == eTriggerEdge::Both)
        drawSquareWave(sketch, edges, band, colour);

    sketch.placeTitle(wxString::Format("CAM#%d,%s", cam + 1, nameOf(trace.data.camEdge(cam))), band.top + 5,
                      sketch.palette.behindLabel);
    if (trace.data.showsCamLabels())
        labelCam(sketch, trace, band, cam);
}
