/*
 * Paints a round gauge in two layers. Plate, scale, ticks and fixed texts go into a kept picture,
 * which is drawn anew only when the surface reports a resize or the params differ; each paint
 * copies that picture and puts the alarm ring, log badge, needle and value over it. Both layers go
 * through the same transform, so the helpers work in dial units and give places along the scale as
 * fractions of the sweep, 0 at its start and 1 at its end.
 */
#include "UI/Displays/RoundGaugeRenderer.h"

#include "UI/Displays/InstrumentPainter.h"
#include "UI/Widgets/Theme.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <cmath>

namespace {

// The dial is drawn in a square of kSide units, which is scaled into the window.
constexpr int kSide = 320;
constexpr double kCentreX = 160;
constexpr double kCentreY = 158;
// With y growing downward, angles run clockwise from the right. Fraction 0 lies at the lower left,
// 0.5 at 135 + 135 = 270 degrees, which is straight up, and 1 at 405 degrees, the lower right.
constexpr double kStartDegrees = 135;
constexpr double kSweepDegrees = 270;

// The radii nest. The alarm ring, 3 wide, covers 143.5 to 146.5 and so clears the scale arc, whose
// red part reaches 141.5. The needle ends at 124, just short of the major ticks, which begin at
// 126.
constexpr double kAlarmRadius = 145;
constexpr double kScaleRadius = 140;
constexpr double kMinorTickRadius = 133;
constexpr double kMajorTickRadius = 126;
constexpr double kNeedleRadius = 124;
constexpr double kLabelRadius = 112;
constexpr double kLabelWidth = 53;
constexpr double kNeedleHalfWidth = 4;
constexpr double kHubRadius = 5.5;
/// Texts grow on a small dial, as far as they can, to keep this height.
constexpr double kLegiblePixels = 9;

constexpr eColour kGaugeRed{255, 32, 42};
constexpr eColour kBackdrop{6, 8, 10};
constexpr eColour kLogBadgeColour{83, 184, 255};
constexpr const char* kFace = "Arial";

/// A text on the dial's vertical axis.
struct eLine {
    double y;
    double maxWidth;
};

constexpr eLine kDivisorLine{94, 90};
constexpr eLine kLogLine{112, 80};
constexpr eLine kNameLine{181, 178};
constexpr eLine kValueLine{222, 145};
constexpr eLine kUnitLine{251, 112};
constexpr double kBadgeSize = 12;
constexpr double kValueSize = 34;

struct eGaugePalette {
    eColour primary;
    eColour secondary;
    eColour face;
};

// A style without a case of its own gets the neutral grey palette, so any number is accepted.
eGaugePalette makeGaugePalette(int style)
{
    constexpr int kDeepOcean = 2;
    constexpr int kAmberGold = 3;
    switch (style) {
    case kDeepOcean:
        return {{100, 199, 255}, {126, 174, 200}, {19, 31, 39}};
    case kAmberGold:
        return {{255, 196, 92}, {190, 157, 105}, {35, 29, 20}};
    default:
        return {{239, 242, 244}, {155, 163, 169}, {26, 30, 33}};
    }
}

double angleOf(double fraction)
{
    return wxDegToRad(kStartDegrees + kSweepDegrees * fraction);
}

wxPoint2DDouble dialPoint(double fraction, double radius)
{
    return {kCentreX + radius * std::cos(angleOf(fraction)), kCentreY + radius * std::sin(angleOf(fraction))};
}

// Centres the square in the window: at 400 by 300 the side is 300, the origin moves 50 to the
// right and one unit becomes 300 / 320 = 0.9375 pixels. It adds to the context's current
// transform, so it must be applied once per state.
void fitDialTransform(wxGraphicsContext& gc, wxSize size)
{
    const double side = std::min(size.x, size.y);
    gc.Translate((size.x - side) / 2, (size.y - side) / 2);
    gc.Scale(side / kSide, side / kSide);
}

void strokeDialArc(wxGraphicsContext& gc, double from, double to, double radius, eColour colour, double width)
{
    // An empty range draws nothing, which callers rely on when the red part of the scale has no
    // length.
    if (from >= to)
        return;
    wxGraphicsPath path = gc.CreatePath();
    path.AddArc(kCentreX, kCentreY, radius, angleOf(from), angleOf(to), true);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(toWx(colour), width)));
    gc.StrokePath(path);
}

void strokeTick(wxGraphicsContext& gc, double fraction, double innerRadius, eColour colour, double width)
{
    const wxPoint2DDouble ends[] = {dialPoint(fraction, kScaleRadius), dialPoint(fraction, innerRadius)};
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(toWx(colour), width)));
    gc.StrokeLines(std::size(ends), ends);
}

void drawLine(eInstrumentPainter& painter, const wxString& text, eLine line, eLettering style)
{
    style.face = kFace;
    painter.drawSqueezed(text, {kCentreX, line.y}, line.maxWidth, style);
}

void fillHoles(wxGraphicsContext& gc, double drop, double radius, const wxColour& colour)
{
    constexpr int kRows = 47;
    constexpr int kColumns = 41;
    constexpr double kRowPitch = 7;
    constexpr double kColumnPitch = 8;
    wxGraphicsPath path = gc.CreatePath();
    // Odd rows are shifted by half a column, 4 units, which staggers the holes. One path holds all
    // the circles, so a single fill paints the whole pattern.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            path.AddCircle(kColumnPitch * (column + row % 2 / 2.0), kRowPitch * row + drop, radius);
    gc.SetBrush(wxBrush(colour));
    gc.FillPath(path);
}

void drawPerforatedPlate(wxGraphicsContext& gc, eColour top)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, kSide, toWx(top), toWx(kBackdrop)));
    gc.DrawRectangle(0, 0, kSide, kSide);
    // The rim peeps out below each hole, as if lit from above.
    fillHoles(gc, 0.6, 2.7, {43, 48, 51, 130});
    fillHoles(gc, 0, 2.5, {3, 5, 7, 205});
}

void drawScaleArc(wxGraphicsContext& gc, const eGaugeScale& scale, eColour colour)
{
    strokeDialArc(gc, 0, 1, kScaleRadius, colour, 2);
    // A limit beyond the scale must not carry the red arc past its ends: 1.3 becomes 1, and with
    // `Greater` the arc from 1 to 1 is then left out.
    const double redline = std::clamp(scale.redlineFraction, 0.0, 1.0);
    if (scale.alarmCondition == eAlarmCondition::Greater)
        strokeDialArc(gc, redline, 1, kScaleRadius, kGaugeRed, 3);
    else if (scale.alarmCondition == eAlarmCondition::Lower)
        strokeDialArc(gc, 0, redline, kScaleRadius, kGaugeRed, 3);
}

/// A wide label at the side of the dial moves inward until it clears its tick.
void drawTickLabel(eInstrumentPainter& painter, const eDialTick& tick, const eLettering& style)
{
    constexpr double kClearance = 3;
    const double width = std::min(painter.textWidth(tick.label, style), kLabelWidth);
    // Half the label's width, projected on the radius. At fraction 0 a label 53 wide reaches 26.5
    // * 0.707 = 18.7, so its centre moves in to 126 - 3 - 18.7 = 104.3. At the top the cosine is 0
    // and the label stays at 112.
    const double reach = width / 2 * std::abs(std::cos(angleOf(tick.fraction)));
    const double radius = std::min(kLabelRadius, kMajorTickRadius - kClearance - reach);
    painter.drawSqueezed(tick.label, dialPoint(tick.fraction, radius), kLabelWidth, style);
}

void drawRoundGaugeFace(wxDC& dc, wxSize size, const eRoundGaugeParams& params)
{
    eInstrumentPainter painter(dc);
    wxGraphicsContext& gc = painter.context();
    const eGaugePalette palette = makeGaugePalette(params.style);
    const int side = std::min(size.x, size.y);
    // Turns the wanted pixels into dial units; `side` must not be 0. At 100 pixels this gives 29,
    // which the tick labels cap at 28; at 320 it gives 9, and their lower limit of 18 takes over.
    const double legible = std::round(kLegiblePixels * kSide / side);

    // The painter writes to this same context, so its texts are scaled along with the shapes. This
    // has to come before any drawing.
    fitDialTransform(gc, size);
    drawPerforatedPlate(gc, palette.face);
    drawScaleArc(gc, params.scale, palette.primary);

    // The layout gets the side in pixels, not in dial units.
    const eDialMarks marks = layOutDial(params.scale, side);
    for (const eDialTick& tick : marks.minor)
        strokeTick(gc, tick.fraction, kMinorTickRadius, tick.isRed ? kGaugeRed : palette.primary, 1);
    for (const eDialTick& tick : marks.major) {
        const eColour colour = tick.isRed ? kGaugeRed : palette.primary;
        strokeTick(gc, tick.fraction, kMajorTickRadius, colour, 2);
        drawTickLabel(painter, tick,
                      {.size = std::clamp(legible, 18.0, 28.0), .colour = colour, .italic = true, .face = kFace});
    }
    drawLine(painter, params.name, kNameLine, {std::clamp(legible, 14.0, 24.0), palette.secondary});
    drawLine(painter, params.unit, kUnitLine, {std::clamp(legible, 16.0, 24.0), palette.secondary});
    drawLine(painter, marks.divisorBadge, kDivisorLine, {kBadgeSize, palette.secondary});
}

void drawNeedle(wxGraphicsContext& gc, double fraction)
{
    // A quarter turn as a fraction of the sweep, 90 / 270 = 1/3. For a needle at 0.5 the foot's
    // corners lie 4 units to the right and left of the centre, and the tip is at (160, 34).
    constexpr double kRightAngle = 90 / kSweepDegrees;
    wxGraphicsPath needle = gc.CreatePath();
    needle.MoveToPoint(dialPoint(fraction + kRightAngle, kNeedleHalfWidth));
    needle.AddLineToPoint(dialPoint(fraction, kNeedleRadius));
    needle.AddLineToPoint(dialPoint(fraction - kRightAngle, kNeedleHalfWidth));
    needle.CloseSubpath();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(toWx(kGaugeRed)));
    gc.FillPath(needle);
    // The hub is wider than the needle's foot, 5.5 against 4, and hides its flat end.
    gc.DrawEllipse(kCentreX - kHubRadius, kCentreY - kHubRadius, 2 * kHubRadius, 2 * kHubRadius);
}

} // namespace

void eRoundGaugeRenderer::draw(wxGraphicsContext& gc, wxSize size, double contentScale, const eGaugeView& view)
{
    // The face divides by the window's shorter side, so an empty window has to stop here.
    if (size.x < 1 || size.y < 1)
        return;
    const eRoundGaugeParams params{view.scale, view.style, view.readout.name, view.unit};
    // `resize` stands first so that it runs on every paint; the params are compared only if it
    // returns false. Value, alarm and log state are not among the params, and so their changes
    // leave the face alone.
    if (m_face.resize(size, contentScale) || params != m_params) {
        m_params = params;
        // Fills the whole surface, as the dial's square leaves strips uncovered in a window that
        // is not square.
        m_face.fill(kBackdrop.rgb());
        m_face.draw([&](wxDC& face) { drawRoundGaugeFace(face, size, params); });
        ++m_faceCount;
    }
    // The face stays on the display server, and only the needle and the texts are sent.
    m_face.blitShared(gc);

    eInstrumentPainter painter(gc);
    const eReadout& readout = view.readout;
    // The face was copied in window coordinates; only what follows is in dial units. The pushed
    // state gives the caller its own transform back.
    gc.PushState();
    fitDialTransform(gc, size);
    if (readout.alarmLit)
        strokeDialArc(gc, 0, 1, kAlarmRadius, kGaugeRed, 3);
    if (readout.fromLog)
        drawLine(painter, "LOG", kLogLine, {kBadgeSize, kLogBadgeColour, wxFONTWEIGHT_BOLD});
    // Without a range the fraction has no scale to refer to, so the needle is left out while the
    // value is still written.
    if (view.scale.hasRange())
        drawNeedle(gc, view.fraction);
    const eColour colour = readout.alarmLit ? kGaugeRed : makeGaugePalette(view.style).primary;
    // Comes after the needle, which can sweep across this line near the ends of the scale, so that
    // the digits stay on top.
    drawLine(painter, readout.text, kValueLine, {kValueSize, colour, wxFONTWEIGHT_BOLD, true});
    gc.PopState();
}
