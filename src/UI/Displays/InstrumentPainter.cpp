/*
 * Draws the fills, outlines and texts of the live displays on a graphics context. Each text is
 * measured first, then placed by the middle of its digits, so that texts of different fonts line
 * up. Fonts sit in one cache shared by all painters, and its references are good only until the
 * next lookup. A painter made from a DC uses that DC to shorten texts; one made from a bare
 * context makes a DC for the purpose.
 */
#include "UI/Displays/InstrumentPainter.h"

#include "UI/Native/TextLayouts.h"
#include "UI/Widgets/Theme.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr eColour kLiveValueColour{0, 255, 0};
constexpr eColour kAlarmEdge{255, 0, 0};
constexpr eColour kAlarmCentre{200, 0, 0};
/// Of a font's height; sans-serif fonts hardly differ in it.
constexpr double kDigitHeight = 0.72;

// At 96 pixels and 72 points to the inch, 12 points are 16 pixels at a display scale of 1, and 32
// at a scale of 2.
double pixelsPerPoint()
{
    return getDisplayScale() * 96 / 72;
}

wxFont makeFont(const eLettering& style)
{
    // wxWidgets takes points, but a lettering is sized in pixels. Sizes under one pixel count as
    // one, so a zero or negative size still gives a font.
    wxFontInfo info(std::max(style.size, 1.0) / pixelsPerPoint());
    info.Family(wxFONTFAMILY_SWISS).Weight(style.weight).Italic(style.italic);
    if (style.face)
        info.FaceName(style.face);
    return {info};
}

} // namespace

eBoxColours eBoxColours::current()
{
    if (!g_darkMode)
        return {{16, 16, 16}, {200, 200, 200}, {0, 0, 0}, kInstrumentWhite};
    // The colour scheme matters in dark mode alone, and there it changes nothing but the header's
    // text.
    const bool isGreen = g_appConfig.getColourScheme() == eColourScheme::EngineeringGreen;
    return {{32, 32, 32}, {51, 51, 51}, isGreen ? kEngineeringGreen : kInstrumentWhite, {85, 85, 85}};
}

eColour eBoxColours::valueText(bool fromLog, bool alarmLit)
{
    // A lit alarm goes before the source of the value, so a logged value loses its blue while the
    // alarm shows.
    if (alarmLit)
        return kInstrumentWhite;
    return fromLog ? kLogValueColour : kLiveValueColour;
}

double fontHeightOfPoints(double points)
{
    // Fractions are dropped before the conversion: 10.9 points count as 10, and 0.4 is raised to
    // 1.
    return std::max(std::trunc(points), 1.0) * pixelsPerPoint();
}

// The DC must be backed by a graphics context, as a `wxGCDC` is, because the pointer is
// dereferenced at once. The other constructor clears `m_dc`, so it is set afterwards.
eInstrumentPainter::eInstrumentPainter(wxDC& dc) : eInstrumentPainter(*dc.GetGraphicsContext())
{
    m_dc = &dc;
}

eInstrumentPainter::eInstrumentPainter(wxGraphicsContext& context) : m_dc(nullptr), m_context(context)
{
    // The context could otherwise shift shapes by half a pixel to sharpen pen lines, which would
    // blur fills that lie on whole pixels.
    m_context.DisableOffset();
}

void eInstrumentPainter::fill(const eRect& rect, eColour colour)
{
    if (rect.isEmpty())
        return;
    m_context.SetPen(*wxTRANSPARENT_PEN);
    m_context.SetBrush(wxBrush(toWx(colour)));
    m_context.DrawRectangle(rect.x, rect.y, rect.width, rect.height);
}

// Four fills of one pixel, all inside `rect`, stay sharp where a stroked line would straddle its
// edge.
void eInstrumentPainter::outline(const eRect& rect, eColour colour)
{
    fill({rect.x, rect.y, rect.width, 1}, colour);
    fill({rect.x, rect.bottom() - 1, rect.width, 1}, colour);
    fill({rect.x, rect.y, 1, rect.height}, colour);
    fill({rect.right() - 1, rect.y, 1, rect.height}, colour);
}

void eInstrumentPainter::fillAlarm(const eRect& rect)
{
    // Both ends of the gradient get the edge colour, and the stop at 0.5 puts the darker red in
    // the middle.
    wxGraphicsGradientStops stops(toWx(kAlarmEdge), toWx(kAlarmEdge));
    stops.Add(toWx(kAlarmCentre), 0.5F);
    m_context.SetPen(*wxTRANSPARENT_PEN);
    m_context.SetBrush(m_context.CreateLinearGradientBrush(rect.x, 0, rect.right(), 0, stops));
    m_context.DrawRectangle(rect.x, rect.y, rect.width, rect.height);
}

double eInstrumentPainter::textWidth(const wxString& text, const eLettering& style)
{
    return measure(text, style).width;
}

void eInstrumentPainter::drawText(const wxString& text, wxPoint2DDouble start, const eLettering& style)
{
    const eExtent extent = measure(text, style);
    // `put` wants the top of the line, so the distance down to the digits' middle comes off: with
    // a middle of 9, a text meant for 50 starts at 41. Whole pixels keep the glyphs steady.
    put(text, std::round(start.m_x), std::round(start.m_y - extent.middle), style);
}

void eInstrumentPainter::drawSqueezed(const wxString& text, wxPoint2DDouble centre, double maxWidth,
                                      const eLettering& style)
{
    const eExtent extent = measure(text, style);
    // The origin moves to the centre, so that the squeeze works evenly to both sides. It acts
    // across only: a text 120 wide with a limit of 90 is scaled by 0.75 and keeps its height. The
    // state has to be popped, or later drawing would stay moved and squeezed.
    m_context.PushState();
    m_context.Translate(centre.m_x, centre.m_y);
    if (extent.width > maxWidth && maxWidth > 0)
        m_context.Scale(maxWidth / extent.width, 1);
    put(text, -extent.width / 2, -extent.middle, style);
    m_context.PopState();
}

void eInstrumentPainter::drawLabel(const wxString& text, const eRect& area, const eLettering& style)
{
    drawText(shortened(text, area.width, style), {1.0 * area.x, area.y + area.height / 2.0}, style);
}

void eInstrumentPainter::drawFitted(const wxString& text, const eRect& area, eLettering style, double leastSize)
{
    // `std::clamp` requires its lower bound not to exceed the upper one, so a least size above the
    // wanted size is lowered first.
    leastSize = std::min(leastSize, style.size);
    style.size = std::clamp<double>(area.height, leastSize, style.size);
    eExtent extent = measure(text, style);
    while (extent.width > area.width && style.size > leastSize) {
        // Shrinks in proportion: at size 20, a text 150 wide in an area of 100 goes to 13. Width
        // does not follow size exactly, so each round also takes off at least 1, which makes the
        // loop end at `leastSize` at the latest.
        const double fitting = std::floor(style.size * area.width / extent.width);
        style.size = std::max(std::min(fitting, style.size - 1), leastSize);
        extent = measure(text, style);
    }
    wxString shown = text;
    if (extent.width > area.width) {
        shown = shortened(text, area.width, style);
        extent = measure(shown, style);
    }
    put(shown, std::round(area.x + (area.width - extent.width) / 2),
        std::round(area.y + area.height / 2.0 - extent.middle), style);
}

eInstrumentPainter::eExtent eInstrumentPainter::measure(const wxString& text, const eLettering& style)
{
    const eTextLayouts::eExtent extent = textLayouts().extent(m_context, fontOf(style), text);
    // Height less descent is the baseline, and half a digit's height above it is the middle. A
    // line of 24 with a descent of 5 at size 20 gives 24 - 5 - 7.2 = 11.8.
    return {extent.width, extent.height - extent.descent - kDigitHeight * style.size / 2};
}

void eInstrumentPainter::put(const wxString& text, double x, double y, const eLettering& style)
{
    textLayouts().draw(m_context, fontOf(style), toWx(style.colour), text, x, y);
}

const wxFont& eInstrumentPainter::fontOf(const eLettering& style)
{
    // The display's scale is part of the key, for a font's points follow it.
    using eFontKey = std::tuple<double, double, wxFontWeight, bool, const char*>;
    // Fitted texts try many sizes; a stream of them must not grow the fonts without end.
    constexpr std::size_t kMaxFonts = 64;
    static std::map<eFontKey, wxFont> fonts;
    // The face is compared by its address, not its letters. It should be a string that lives on
    // unchanged, such as a literal; a reused buffer would find the font of its former name.
    const eFontKey key{pixelsPerPoint(), style.size, style.weight, style.italic, style.face};
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    // This destroys all fonts handed out so far, so a caller must use the reference at once and
    // not hold it across another call.
    if (fonts.size() >= kMaxFonts)
        fonts.clear();
    return fonts.emplace(key, makeFont(style)).first->second;
}

wxString eInstrumentPainter::shortened(const wxString& text, int width, const eLettering& style)
{
    // `Ellipsize` can measure only through a DC, which a painter made from a bare context does not
    // have.
    if (!m_dc) {
        // On the same surface, so that the text is measured as it is drawn.
        wxGCDC measuring(wxGraphicsContext::CreateFromNative(m_context.GetNativeContext()));
        measuring.SetFont(fontOf(style));
        return wxControl::Ellipsize(text, measuring, wxELLIPSIZE_END, width, wxELLIPSIZE_FLAGS_NONE);
    }
    m_dc->SetFont(fontOf(style));
    return wxControl::Ellipsize(text, *m_dc, wxELLIPSIZE_END, width, wxELLIPSIZE_FLAGS_NONE);
}

eRect inset(const eRect& rect, int across, int down)
{
    // A margin too big for the rectangle leaves one pixel instead of a negative size: a width of
    // 10 with 6 off each side becomes 1.
    return {rect.x + across, rect.y + down, std::max(rect.width - 2 * across, 1), std::max(rect.height - 2 * down, 1)};
}
