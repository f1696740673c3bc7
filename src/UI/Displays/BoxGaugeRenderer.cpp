/*
 * Draws a gauge in two layers: a face with the header, name and scale, and the reading on top. The
 * face is kept as a picture and painted again only when the size, the content scale or something
 * recorded in eFace changes; the reading is painted at each call. Bar and value gauges have a
 * function for each layer. The two layers share no layout data but work it out from the same size,
 * so their formulas must stay in step.
 */
#include "UI/Displays/BoxGaugeRenderer.h"

#include "UI/Displays/InstrumentPainter.h"
#include "UI/Widgets/Theme.h"

#include <cmath>

namespace {

constexpr int kBorder = 6;
constexpr int kHeaderHeight = 24;
constexpr int kHeaderFontHeight = 12;
constexpr int kLeastValueFontHeight = 9;

/// The bar gauge whose fonts have the sizes below.
constexpr eSize kNominalBar{120, 100};
constexpr double kLeastBarScale = 0.75;
constexpr double kBarValuePoints = 26;
constexpr double kBarLabelPoints = 14;
constexpr double kLineHeight = 1.2;
constexpr int kBarMargin = 3;

constexpr eColour kAlarmBand{255, 0, 16};
constexpr eColour kRedlineBand{77, 0, 0};
constexpr eColour kNormalBand{6, 92, 0};

/// Clears the gauge and returns the area below the header.
eRect drawGaugeHeader(eInstrumentPainter& painter, eSize size, const wxString& name, const eBoxColours& colours)
{
    // A third of the height, within limits: at a scaling of one, a gauge 60 high gets a header of
    // 20, and one 90 high gets 24 instead of 30.
    const eRect header{0, 0, size.width, std::clamp(size.height / 3, 1, scaled(kHeaderHeight))};
    // The lettering leaves four pixels of the header free: a header of 14 gives 10, while one of
    // 24 stops at 12. The lower limit keeps a tiny header from giving a size of zero or less.
    const double fontHeight = std::clamp(header.height - 4, 1, scaled(kHeaderFontHeight));
    painter.fill({0, 0, size.width, size.height}, colours.background);
    painter.fill(header, colours.header);
    painter.drawLabel(name, inset(header, scaled(kBorder), 0), {fontHeight, colours.headerText, wxFONTWEIGHT_BOLD});
    return {0, header.height, size.width, size.height - header.height};
}

eColour bandColour(const eGaugeView& view)
{
    // The order is the priority: a lit alarm hides that the value comes from a log, and a log
    // value does not show the redline.
    if (view.readout.alarmLit)
        return kAlarmBand;
    if (view.readout.fromLog)
        return kLogValueColour;
    return view.beyondRedline ? kRedlineBand : kNormalBand;
}

/// The lower, middle and upper value along the bottom edge, with their marks.
void drawBarScale(eInstrumentPainter& painter, const eGaugeScale& scale, const eRect& band, int bottom,
                  eLettering style)
{
    const wxString lower = formatScaleValue(scale.lower, scale.decimals);
    const wxString middle = formatScaleValue((scale.lower + scale.upper) / 2, scale.decimals);
    const wxString upper = formatScaleValue(scale.upper, scale.decimals);

    // Each half holds an end label, a gap and half of the middle label.
    const double needed = std::max(painter.textWidth(lower, style), painter.textWidth(upper, style)) + style.size / 2 +
                          painter.textWidth(middle, style) / 2;
    // Text width grows with the font size, so one factor makes everything fit. With a band 120
    // wide each half offers 57 pixels; if 76 are needed, the size is multiplied by 0.75. The limit
    // of 1 keeps short labels from growing.
    style.size *= std::min((band.width / 2.0 - kBarMargin) / needed, 1.0);

    // The row of labels stands on the bottom edge but does not climb into the band: a size of 20
    // above a bottom of 100 puts top at 76 and the text at 88.
    const int top = std::max(bottom - static_cast<int>(kLineHeight * style.size), band.bottom());
    const double y = (top + bottom) / 2.0;
    painter.drawText(lower, {kBarMargin, y}, style);
    painter.drawText(middle, {(band.width - painter.textWidth(middle, style)) / 2, y}, style);
    painter.drawText(upper, {band.width - kBarMargin - painter.textWidth(upper, style), y}, style);

    // The edge marks run from the top of the band to five pixels into the row of labels. With top
    // at 76 and the band at 24 they are 57 high.
    const int edgeHeight = top + 5 - band.y;
    painter.fill({0, band.y, 1, edgeHeight}, kInstrumentWhite);
    painter.fill({band.width - 1, band.y, 1, edgeHeight}, kInstrumentWhite);
    // The middle mark starts on the band's last row of pixels and ends where the labels begin, so
    // it does not cross the middle label.
    painter.fill({band.width / 2, band.bottom() - 1, 1, top - band.bottom() + 1}, kInstrumentWhite);
    painter.fill({0, band.bottom(), band.width, 1}, kInstrumentWhite);
}

void drawValueGaugeFace(wxDC& dc, eSize size, const wxString& name)
{
    eInstrumentPainter painter(dc);
    const eBoxColours colours = eBoxColours::current();
    drawGaugeHeader(painter, size, name, colours);
    painter.outline({0, 0, size.width, size.height}, colours.border);
}

void drawValueGaugeReading(wxDC& dc, eSize size, const eReadout& readout)
{
    eInstrumentPainter painter(dc);
    const eBoxColours colours = eBoxColours::current();
    // This must equal the header height in drawGaugeHeader, which painted the header into the
    // face; otherwise the alarm would cover the header or leave a gap.
    const int headerHeight = std::clamp(size.height / 3, 1, scaled(kHeaderHeight));
    const eRect body{0, headerHeight, size.width, size.height - headerHeight};
    if (readout.alarmLit) {
        // The alarm fill covers the part of the border that belongs to the face, so the outline is
        // drawn again.
        painter.fillAlarm(body);
        painter.outline({0, 0, size.width, size.height}, colours.border);
    }

    // The tighter side decides: a body of 100 by 76 gives 25 from its width, one of 200 by 60
    // gives 33 from its height.
    const eLettering style{std::round(std::min(0.25 * body.width, 0.55 * body.height)),
                           eBoxColours::valueText(readout.fromLog, readout.alarmLit), wxFONTWEIGHT_BOLD};
    painter.drawFitted(readout.text, inset(body, scaled(kBorder), scaled(kBorder)), style,
                       scaled(kLeastValueFontHeight));
}

/// The band's height and the fonts follow the gauge's size.
struct eBarLayout {
    // The smaller ratio counts, but not below the least scale. At a scaling of one, 120 by 100
    // gives 1, 240 by 100 still gives 1, and 60 by 100 gives 0.75 instead of 0.5.
    explicit eBarLayout(eSize size)
        : fontScale(std::max(
              std::min(1.0 * size.height / scaled(kNominalBar.height), 1.0 * size.width / scaled(kNominalBar.width)),
              kLeastBarScale)),
          value{fontHeightOfPoints(kBarValuePoints * fontScale), {0, 0, 0}, wxFONTWEIGHT_BOLD},
          band{0, std::clamp(size.height / 3, 1, scaled(kHeaderHeight)), size.width,
               static_cast<int>(kLineHeight * value.size)}
    {
    }

    // The order of these fields matters: they are initialised as declared, value from fontScale
    // and band from the size of value.
    double fontScale;
    eLettering value;
    eRect band;
};

void drawBarGaugeFace(wxDC& dc, eSize size, const eGaugeView& view)
{
    eInstrumentPainter painter(dc);
    const eBoxColours colours = eBoxColours::current();
    const eRect below = drawGaugeHeader(painter, size, view.readout.name, colours);
    painter.outline({0, 0, size.width, below.y}, colours.border);
    // The reading builds the same layout from the same size, which makes its fill meet the marks
    // drawn here.
    const eBarLayout layout(size);
    drawBarScale(painter, view.scale, layout.band, size.height,
                 {fontHeightOfPoints(kBarLabelPoints * layout.fontScale)});
}

void drawBarGaugeReading(wxDC& dc, eSize size, const eGaugeView& view)
{
    eInstrumentPainter painter(dc);
    const eBarLayout layout(size);
    const eRect& band = layout.band;
    // A fraction of 0.25 fills 30 pixels of a band 120 wide; the rest shows the face's background.
    painter.fill({0, band.y, static_cast<int>(view.fraction * band.width), band.height}, bandColour(view));

    // The style starts out black for the shadow, one pixel to the right and down. The white text
    // must follow it, or the shadow would cover it.
    eLettering style = layout.value;
    const eRect text = inset(band, kBarMargin, 0);
    const eRect shadow{text.x + 1, text.y + 1, text.width, text.height};
    painter.drawFitted(view.readout.text, shadow, style, scaled(kLeastValueFontHeight));
    style.colour = kInstrumentWhite;
    painter.drawFitted(view.readout.text, text, style, scaled(kLeastValueFontHeight));
    // The scale's marks that reach into the band.
    painter.fill({0, band.y, 1, band.height}, kInstrumentWhite);
    painter.fill({band.width - 1, band.y, 1, band.height}, kInstrumentWhite);
    // The fill has painted over the marks of the face. Of the middle mark just this one pixel lies
    // inside the band.
    painter.fill({band.width / 2, band.bottom() - 1, 1, 1}, kInstrumentWhite);
}

} // namespace

void eBoxGaugeRenderer::draw(wxDC& dc, wxSize size, double contentScale, const eGaugeView& view)
{
    if (size.x < 1 || size.y < 1)
        return;
    const eSize area = fromWx(size);
    // A value gauge records an empty scale because its face shows none, so a change of scale does
    // not repaint it. The colours are part of the record so that a change of theme does.
    eFace face{view.type, view.readout.name, view.type == eGaugeType::Bar ? view.scale : eGaugeScale{},
               eBoxColours::current()};
    // The call to resize stands first because the picture must follow the size at each draw, and
    // as the second operand it could be skipped.
    if (m_face.resize(size, contentScale) || face != m_drawn) {
        m_drawn = std::move(face);
        m_face.draw([&](wxDC& picture) {
            if (view.type == eGaugeType::Bar)
                drawBarGaugeFace(picture, area, view);
            else
                drawValueGaugeFace(picture, area, view.readout.name);
        });
        ++m_faceCount;
    }
    // The face goes down first and wipes out the previous reading, so the reading functions need
    // not clear what they drew before.
    m_face.blitShared(dc);
    if (view.type == eGaugeType::Bar)
        drawBarGaugeReading(dc, area, view);
    else
        drawValueGaugeReading(dc, area, view.readout);
}
