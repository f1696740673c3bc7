/*
 * Paints a mixture bar above a grid of channel tiles. Colours, names and the bar's scale form a
 * backdrop that is kept between paints and rendered anew only when its key or the surface's size
 * changes; the readouts, pointers and deviation are drawn over it each time. The static comparison
 * of two views tells a window which areas to invalidate, and painting then uses the same
 * rectangles to skip what was not touched. Both therefore have to take their geometry from the
 * same metrics.
 */
#include "UI/Displays/TunePainter.h"

#include "UI/Widgets/Theme.h"

#include <algorithm>

namespace {

constexpr eColour kNearBlack{1, 0, 0};
constexpr eColour kGrey{128, 128, 128};
constexpr eColour kPointerColour{255, 255, 0};

// Heights in the bar, as fractions of its unit.
constexpr double kValueRow = 0.02;
// The deviation row, 0.07 to 0.13, overlaps the end of the value row at 0.08 and the start of the
// target row at 0.12, so it joins the two.
constexpr double kDeviationRow = 0.07;
constexpr double kTargetRow = 0.12;
constexpr double kLabelRow = 0.185;
constexpr double kRowHeight = 0.06;
constexpr double kPointerTip = 0.02;
/// Of the window's width.
constexpr double kBarTextStart = 0.15;

/// The sizes of one paint.
struct eMetrics : eTuneLayout {
    explicit eMetrics(const eTuneLayout& layout) : eTuneLayout(layout), scale(fontScale(getDisplayScale())) {}

    int across(double fraction) const { return static_cast<int>(fraction * size.width); }
    int down(double fraction) const { return static_cast<int>(fraction * barUnit()); }
    // Rounds down but never below one pixel, so thin lines survive a small scale: 6 pixels at 1.25
    // give 7, and 1 pixel at 0.5 still gives 1.
    int length(double pixels) const { return std::max(static_cast<int>(pixels * scale), 1); }
    // Rounds row and height separately, just as the fills do, to keep text centred on the painted
    // row. With a unit of 510 the value row starts at 10, is 30 high and has its middle at 25.
    double middleOf(double row) const { return down(row) + down(kRowHeight) / 2.0; }

    eLettering nameStyle(eColour colour) const { return {fontHeightOfPoints(14 * scale), colour, wxFONTWEIGHT_BOLD}; }
    eLettering valueStyle(eColour colour) const { return {fontHeightOfPoints(26 * scale), colour, wxFONTWEIGHT_BOLD}; }
    eLettering scaleStyle() const { return {fontHeightOfPoints(9 * scale), kInstrumentWhite, wxFONTWEIGHT_LIGHT}; }

    double scale;
};

void drawTileFace(eInstrumentPainter& painter, const eMetrics& metrics, int tile, const wxString& name,
                  const eBoxColours& colours)
{
    const eRect whole = metrics.tileRect(tile);
    const eRect header = metrics.headerRect(tile);
    painter.fill(whole, colours.background);
    painter.fill(header, colours.header);
    painter.drawLabel(name, inset(header, 3 + metrics.length(6), 0), metrics.nameStyle(colours.headerText));
    // The border is a strip along the left edge only. It is painted last because background and
    // header both cover that edge.
    painter.fill({whole.x, whole.y, metrics.length(1), whole.height}, colours.border);
}

void drawHeaderPanel(eInstrumentPainter& painter, const eRect& header, int lineWidth, eColour colour)
{
    painter.fill(header, colour);
    if (g_darkMode)
        return;
    painter.fill({header.x, header.y + lineWidth, header.width, lineWidth}, kInstrumentWhite);
    painter.fill({header.x, header.bottom() - lineWidth, header.width, lineWidth}, kGrey);
}

void drawTileValue(eInstrumentPainter& painter, const eMetrics& metrics, int tile, const eReadout& readout,
                   const eBoxColours& colours)
{
    const eRect area = metrics.valueRect(tile);
    if (readout.alarmLit) {
        painter.fillAlarm(area);
        drawHeaderPanel(painter, metrics.headerRect(tile), metrics.length(1), colours.header);
    }
    const int margin = std::max(metrics.length(4), 2);
    painter.drawFitted(readout.text, inset(area, margin, margin),
                       metrics.valueStyle(eBoxColours::valueText(readout.fromLog, readout.alarmLit)),
                       metrics.scaleStyle().size);
}

void drawBarFace(eInstrumentPainter& painter, const eMetrics& metrics, const eMixtureScale& scale)
{
    const double left = 3 + metrics.length(6);
    painter.drawText(scale.caption, {left, metrics.middleOf(kValueRow)}, metrics.nameStyle(kInstrumentWhite));
    painter.drawText("TRGT", {left, metrics.middleOf(kTargetRow)}, metrics.nameStyle(kInstrumentWhite));

    const int count = static_cast<int>(scale.segments.size());
    for (int i = 0; i < count; ++i) {
        // Starts one pixel early so that neighbours share a border column. With edges at 0.25, 0.5
        // and 0.75 of 1000 pixels, the first segment covers 249 to 499 and the second starts at
        // 499.
        const int from = metrics.across(scale.edgePosition(i)) - 1;
        const int to = metrics.across(scale.edgePosition(i + 1));
        for (const double row : {kValueRow, kTargetRow}) {
            const eRect segment{from, metrics.down(row), to - from, metrics.down(kRowHeight)};
            painter.fill(segment, scale.segments[i]);
            painter.outline(segment, kGrey);
        }
    }
    // There is one edge more than there are segments, hence `<=`.
    for (int edge = 0; edge <= count; ++edge) {
        const wxString label = scale.edgeLabel(edge);
        const double width = painter.textWidth(label, metrics.scaleStyle());
        // Centres the label on its edge but keeps it 2 pixels inside the window. A label 30 wide
        // at position 1 of 1000 pixels would start at 985 and is moved to 968.
        const double x = std::min(metrics.across(scale.edgePosition(edge)) - width / 2, metrics.size.width - width - 2);
        painter.drawText(label, {x, metrics.middleOf(kLabelRow)}, metrics.scaleStyle());
    }
}

/// The band above the tiles, which all of the bar's drawing stays inside.
eRect barRect(const eMetrics& metrics)
{
    return {0, 0, metrics.size.width, metrics.tileRect(0).y};
}

/// A wide foot, and a thin tip that faces the other row.
void drawPointer(eInstrumentPainter& painter, const eMetrics& metrics, double position, double row)
{
    // `row` is compared exactly with `kValueRow`, so callers must pass the constant itself. With a
    // unit of 510 a row is 30 high and the foot 20: at the top in the value row, at the bottom in
    // the target row, which leaves the 2 pixel line bare for the 10 pixels between.
    const int x = metrics.across(position);
    const int top = metrics.down(row);
    const int height = metrics.down(kRowHeight);
    const int tip = metrics.down(kPointerTip);
    painter.fill({x - 1, top, 2, height}, kPointerColour);
    painter.fill({x - 3, row == kValueRow ? top : top + tip, 6, height - tip}, kPointerColour);
}

void drawBarValues(eInstrumentPainter& painter, const eMetrics& metrics, const eMixture& mixture, bool fromLog)
{
    const int value = metrics.across(mixture.value.position);
    const int target = metrics.across(mixture.target.position);
    // Value and target may lie either way round: 625 and 500 give a bar from 500 that is 125 wide,
    // and equal positions give none. It goes first, since it overlaps both rows and would cover
    // the pointers.
    painter.fill(
        {std::min(value, target), metrics.down(kDeviationRow), std::abs(target - value), metrics.down(kRowHeight)},
        mixture.deviationColour());

    const eLettering style = metrics.nameStyle(eBoxColours::valueText(fromLog));
    for (const auto& [pointer, row] : {std::pair(&mixture.value, kValueRow), std::pair(&mixture.target, kTargetRow)}) {
        painter.drawText(pointer->text, {kBarTextStart * metrics.size.width, metrics.middleOf(row)}, style);
        drawPointer(painter, metrics, pointer->position, row);
    }
}

} // namespace

void eTunePainter::draw(wxGraphicsContext& gc, wxSize size, double contentScale, const eTuneView& view,
                        const wxRegion& dirty)
{
    // The key is built on every paint and holds the tiles' names but not their readings, so a new
    // reading does not cost a new backdrop.
    eBackdropKey key{{fromWx(size), view.columns, view.rows}, view.showAfr, eBoxColours::current(), {}};
    for (const eReadout& tile : view.tiles)
        key.names.push_back(tile.name);
    // `resize` has to run on every paint, so it stands before the comparison, which is skipped
    // when it returns true.
    if (m_backdrop.resize(size, contentScale) || key != m_key) {
        m_key = std::move(key);
        renderBackdrop();
    }
    // The backdrop stays on the display server; a paint sends only the values.
    m_backdrop.blitShared(gc);

    eInstrumentPainter painter(gc);
    // From here on `m_key` is read instead of `key`, which may have been moved from. If it was
    // not, the two are equal.
    const eMetrics metrics(m_key.layout);
    // An area that is only partly inside the region counts as dirty and is drawn whole. Skipping
    // the others relies on the paint being clipped to `dirty`, as the backdrop has already been
    // sent for the whole window.
    const auto isDirty = [&dirty](const eRect& area) { return dirty.Contains(toWx(area)) != wxOutRegion; };
    for (int tile = 0; tile < std::ssize(view.tiles); ++tile)
        if (isDirty(metrics.tileRect(tile)))
            drawTileValue(painter, metrics, tile, view.tiles[tile], m_key.colours);
    if (isDirty(barRect(metrics)))
        drawBarValues(painter, metrics, view.mixture, view.fromLog);
    // Drawn on every paint and last, because the bar reaches the window's edges and would cover
    // the frame.
    painter.outline({0, 0, size.x, size.y}, kNearBlack);
}

std::optional<std::vector<wxRect>> eTunePainter::changedAreas(const eTuneView& before, const eTuneView& after,
                                                              wxSize size)
{
    // Also false when the number of tiles differs, which lets the loop below index both views
    // alike.
    const bool sameNames = std::ranges::equal(before.tiles, after.tiles, {}, &eReadout::name, &eReadout::name);
    // No value means that the whole window must be painted; an empty list means that nothing
    // visible has changed.
    if (before.columns != after.columns || before.rows != after.rows || before.showAfr != after.showAfr || !sameNames)
        return std::nullopt;
    const eMetrics metrics({fromWx(size), after.columns, after.rows});
    std::vector<wxRect> areas;
    for (int tile = 0; tile < std::ssize(after.tiles); ++tile)
        if (before.tiles[tile] != after.tiles[tile])
            areas.push_back(toWx(metrics.tileRect(tile)));
    // The bar is one area: any change to its mixture, or a switch between live and logged values,
    // repaints all of it.
    if (before.mixture != after.mixture || before.fromLog != after.fromLog)
        areas.push_back(toWx(barRect(metrics)));
    return areas;
}

// Takes everything about the layout from `m_key`, so the new key must be stored before the call.
void eTunePainter::renderBackdrop()
{
    m_backdrop.fill((g_darkMode ? g_appConfig.getBackgroundColour() : kNearBlack).rgb());
    m_backdrop.draw([this](wxDC& dc) {
        eInstrumentPainter painter(dc);
        const eMetrics metrics(m_key.layout);
        for (int tile = 0; tile < std::ssize(m_key.names); ++tile)
            drawTileFace(painter, metrics, tile, m_key.names[tile], m_key.colours);
        drawBarFace(painter, metrics, eMixtureScale::of(m_key.showAfr));
    });
}
