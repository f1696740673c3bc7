/*
 * Draws the ignition and injection bands of the scope, one horizontal lane per output. `eLanes`
 * turns a lane number into a pixel position, and the helpers share it so that stripes, ticks,
 * bars, labels and markers line up. Both entry points draw stripes, cylinder marks, title, events
 * and cylinder labels in that order; injection also marks the openings. Times become x positions
 * through the sketch, and the trace is only read.
 */
#include "Application/Scope/ScopeSketch.h"
#include "Application/Scope/ScopeTrace.h"
#include "Common/Numbers.h"

#include <algorithm>
#include <span>

namespace {

// Pixels below the top of a lane.
constexpr int kTickTop = 5;
constexpr int kStripeMiddle = 14;
// Labels end one pixel above the line of the bar at `kBar`, so the two constants belong together.
constexpr int kLabelBottom = 19;
constexpr int kBar = 20;
// `pitch()` keeps this much height for the last lane, so whatever is drawn in a lane should end
// above it.
constexpr int kLaneBottom = 24;

constexpr int kPenWidth = 2;
constexpr int kLabelGap = 4;
/// The time axis covers this much of the last band.
constexpr int kUnderAxis = 4;

/// Side by side over a band, and closer together where the last would otherwise leave it.
struct eLanes {
    eScopeBand band;
    std::span<const eOutputLane> events;
    eLaneColours colours;

    // Lanes share the height evenly unless that gives them less than `kLaneBottom` each. Four
    // lanes in 120 pixels get 30 each. In 80 pixels an even share would be 20, so (80 - 24) / 3 =
    // 18.67 is used, and the last lane starts at 56 and ends at exactly 80. With one lane the
    // second quotient is infinite in a band taller than 24, and the full height is taken.
    double pitch() const
    {
        const auto count = static_cast<double>(events.size());
        return std::min(band.height / count, (band.height - kLaneBottom) / (count - 1));
    }
    // Rounding down comes after the multiplication, so errors do not add up: a pitch of 18.67
    // gives offsets 0, 18, 37 and 56.
    int top(std::size_t lane) const { return band.top + static_cast<int>(static_cast<double>(lane) * pitch()); }
};

void drawStripes(eScopeSketch& sketch, const eLanes& lanes, int width)
{
    // Leaves a gap of about two pixels between stripes when lanes are tight: a pitch of 15 narrows
    // a stripe of 16 to 13.
    width = std::min(width, static_cast<int>(lanes.pitch()) - 2);
    for (std::size_t lane = 0; lane < lanes.events.size(); ++lane)
        sketch.level(0, sketch.view.width(), lanes.top(lane) + kStripeMiddle, lanes.colours.stripe, width);
}

// Expected sparks are thin dashed lines, drawn only on request. Other marks become solid lines,
// but only where the firing order names a cylinder; 0 means none.
void drawCylinderMarks(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band, bool withExpectedSparks)
{
    for (const eCylinderMark& mark : trace.cylinderMarks) {
        const int x = sketch.xOf(mark.time) + 1;
        if (mark.isExpectedSpark && withExpectedSparks)
            sketch.upright(x, band.top, band.bottom(), sketch.palette.expectedSpark, 1, eScopeStroke::Dashed);
        else if (!mark.isExpectedSpark && trace.data.firingCylinder(mark.position) != 0)
            sketch.upright(x, band.top, band.bottom(), sketch.palette.topDeadCentre, kPenWidth);
    }
}

void labelCylinders(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band)
{
    for (const eCylinderMark& mark : trace.cylinderMarks) {
        const int cylinder = trace.data.firingCylinder(mark.position);
        if (mark.isExpectedSpark || cylinder == 0)
            continue;
        // The label is centred on its mark. Its top lies a twelfth of the band above the bottom,
        // or a full label height if that is more, so it does not reach below the band.
        const eScopeLabel label =
            sketch.makeLabel(wxString::Format("Cyl #%d", cylinder), sketch.labelFont(), sketch.palette.behindLabel);
        sketch.place(label, sketch.view.xOf(mark.time) - label.rect.centre().x,
                     band.bottom() - std::max(band.height / 12, label.rect.height));
    }
}

/// Ticks and bars; `labelPulse(end, laneTop)` is called for each bar.
template <class LabelPulse>
void drawEvents(eScopeSketch& sketch, const eLanes& lanes, const LabelPulse& labelPulse)
{
    for (std::size_t lane = 0; lane < lanes.events.size(); ++lane) {
        const int top = lanes.top(lane);
        for (const eOutputEvent& event : lanes.events[lane]) {
            const int x = sketch.xOf(event.time);
            sketch.upright(x, top + kTickTop, top + kBar, event.isStart ? lanes.colours.start : lanes.colours.end,
                           kPenWidth);
            // Only an event with a known pulse start gets a bar and a label; an end without a
            // start before it remains a bare tick.
            if (event.pulseStart) {
                sketch.level(sketch.xOf(*event.pulseStart), x, top + kBar, lanes.colours.end, kPenWidth);
                labelPulse(event, top);
            }
        }
    }
}

void drawOpeningMarkers(eScopeSketch& sketch, const eLanes& lanes)
{
    for (std::size_t lane = 0; lane < lanes.events.size(); ++lane) {
        // Tracks whether the last event was a start, so a run of starts gets a single marker. The
        // sequence start, start, end, start is marked at its first and fourth events.
        bool isOpen = false;
        for (const eOutputEvent& event : lanes.events[lane]) {
            if (event.isStart && !isOpen) {
                sketch.marker({sketch.xOf(event.time), lanes.top(lane) + kLaneBottom - eScopeSketch::kMarkerSize / 2},
                              lanes.colours.start, sketch.palette.background, kPenWidth);
            }
            isOpen = event.isStart;
        }
    }
}

// The sign moves into the suffix: -3.5 reads "3.5 °ATDC" and 12 reads "12.0 °BTDC". Zero counts as
// before top dead centre.
wxString angleText(double beforeTopDeadCentre)
{
    return formatFixed(std::abs(beforeTopDeadCentre), 1) + (beforeTopDeadCentre < 0 ? L" °ATDC" : L" °BTDC");
}

/// The duration stands on the bar and the angle after it; a CDI fires as its pulse starts, so its angle stands before.
/// A duration that is longer than its bar moves to the free side, where it hides neither the ticks nor the angle.
void labelPulse(eScopeSketch& sketch, const eOutputEvent& end, int laneTop, const wxString& noDuration, bool isCdi)
{
    const double left = sketch.view.xOf(end.pulseStart.value_or(end.time));
    const double right = sketch.view.xOf(end.time);
    const auto makeLabel = [&](const wxString& text) {
        return sketch.makeLabel(text, sketch.labelFont(), sketch.palette.behindLabel);
    };
    const auto place = [&](const eScopeLabel& label, double x) {
        sketch.place(label, x, laneTop + kLabelBottom - label.rect.height);
    };

    // A duration that is not positive is replaced by `noDuration`: "!" for injection, and an empty
    // text for ignition.
    const eScopeLabel duration =
        makeLabel(end.durationMs() > 0 ? formatFixed(end.durationMs(), 1) + " ms" : noDuration);
    // Room for half a marker and one more pixel, kept on both sides of the duration. A label that
    // fits the bar only without this room is moved outside.
    constexpr int kClearance = eScopeSketch::kMarkerSize / 2 + 1;
    if (duration.rect.width + 2 * kClearance <= right - left)
        place(duration, (left + right) / 2 - duration.rect.centre().x);
    else if (!duration.text.empty())
        place(duration, isCdi ? right + kLabelGap : left - kClearance - duration.rect.width);

    // The angle takes the side opposite to a displaced duration: left of the bar for CDI, right of
    // it otherwise. Changing one side means changing both.
    if (end.angle) {
        const eScopeLabel angle = makeLabel(angleText(*end.angle));
        place(angle, isCdi ? left - angle.rect.width - kLabelGap : right + kLabelGap);
    }
}

} // namespace

void drawIgnition(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band)
{
    constexpr int kStripeWidth = 16;
    const eLanes lanes{band, trace.ignition, sketch.palette.ignition};
    drawStripes(sketch, lanes, kStripeWidth);
    drawCylinderMarks(sketch, trace, band, true);
    sketch.placeTitle("Ignition", band.top + 5, sketch.palette.behindLabel);
    drawEvents(sketch, lanes,
               [&](const eOutputEvent& spark, int top) { labelPulse(sketch, spark, top, {}, trace.data.isCdi()); });
    labelCylinders(sketch, trace, band);
}

void drawInjection(eScopeSketch& sketch, const eScopeTrace& trace, eScopeBand band)
{
    constexpr int kStripeWidth = 12;
    // `band` is a copy, so only this function's lanes, marks and labels use the reduced height.
    band.height -= kUnderAxis;
    const eLanes lanes{band, trace.injection, sketch.palette.injection};
    drawStripes(sketch, lanes, kStripeWidth);
    drawCylinderMarks(sketch, trace, band, false);
    sketch.placeTitle("Injection", band.top + 5, sketch.palette.behindLabel);
    drawEvents(sketch, lanes, [&](const eOutputEvent& close, int top) { labelPulse(sketch, close, top, "!", false); });
    drawOpeningMarkers(sketch, lanes);
    labelCylinders(sketch, trace, band);
}
