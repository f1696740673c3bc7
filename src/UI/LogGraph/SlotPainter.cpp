/*
 * Draws one slot's channel into its pane: grid, trace, labels and the callouts of its extremes.
 * Construction does the groundwork, tracing the channel, fitting the axis to the resulting range
 * and refreshing the kept axis drawing if its key changed; the drawing methods then only read
 * these. Labels and callouts share the list of taken boxes, which lets later texts avoid earlier
 * ones.
 */
#include "UI/LogGraph/SlotPainter.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/CalloutPlacement.h"
#include "Application/Logging/FrameStore.h"
#include "UI/LogGraph/GraphPalette.h"
#include "UI/LogGraph/TextSprites.h"
#include "UI/Widgets/Theme.h"

#include <algorithm>
#include <optional>

namespace {

/// The level stroke of a callout is drawn in dashes of this many pixels in every period.
constexpr int kCalloutDash = 4;
constexpr int kCalloutDashPeriod = 7;
/// A maximum that is nearer than this to the right edge is labelled to its left.
constexpr int kCalloutRoom = 80;
/// The share of a pane's height, from its top, in which callouts turn down.
constexpr double kCalloutCeiling = 0.2;

} // namespace

// The trace must be initialised before the axis: `traceSlot` may grow the autoscaled range that
// `shownRange` then returns. It also reads the scene, slot and channel, so those members come
// earlier still.
eSlotPainter::eSlotPainter(const eGraphScene& scene, const ePane& pane, int slot, eGraphCanvas& canvas,
                           eTextSprites& sprites, eTraceCache& cache, eAxisDrawing& axisDrawing,
                           std::size_t summaryFrames)
    : m_scene(scene),
      m_pane(pane),
      m_slot(slot),
      m_canvas(canvas),
      m_sprites(sprites),
      m_channel(g_logMap.getEntry(scene.slot(slot).channel)),
      m_colour(scene.tracedChannel(slot) ? graphPalette().traces.at(std::size_t(slot)) : graphPalette().absentChannel),
      m_trace(traceSlot(cache, summaryFrames)),
      m_axis(m_channel, shownRange(scene.slot(slot).channel), pane.height, scene.metrics),
      m_axisDrawing(axisDrawing)
{
    const eAxisDrawing::eKey key{.channel = &m_channel,
                                 .range = m_axis.range(),
                                 .paneHeight = pane.height,
                                 .metrics = scene.metrics,
                                 .divider = m_channel.divider,
                                 .isPressureInPsi = m_channel.isPressureInPsi(),
                                 .listSize = m_channel.paramList.items.size(),
                                 .isBitField = m_channel.paramList.bitFlags};
    // The pane's top is not in the key because the kept rows count from it; a pane that merely
    // moves reuses them.
    if (axisDrawing.key != key) {
        axisDrawing.key = key;
        axisDrawing.strongLines = m_axis.strongLines();
        axisDrawing.weakLines = m_axis.weakLines();
        axisDrawing.labels = m_axis.labels();
        axisDrawing.font = m_axis.labelFont();
        axisDrawing.markTexts = {};
    }
}

// Call this last, as `drawTrace` and `drawMarks` need the trace that it moves away.
void eSlotPainter::recycle(eTraceCache& cache)
{
    cache.spareTrace = std::move(m_trace);
}

eChannelTrace eSlotPainter::traceSlot(eTraceCache& cache, std::size_t summaryFrames) const
{
    // A channel that is not traced gets an empty trace, for which `drawTrace` draws nothing, while
    // its grid and labels still appear.
    if (!m_scene.tracedChannel(m_slot))
        return {};
    eChannelTrace trace = traceChannel(g_frameStore, m_channel, m_scene.view, cache, summaryFrames);
    if (trace.hasValues())
        growAutoscaleRange(m_scene.slot(m_slot).channel, trace.highest.raw);
    return trace;
}

wxPoint eSlotPainter::positionOf(const eTracePoint& point) const
{
    return {point.x, m_pane.top + m_axis.yOf(point.raw)};
}

void eSlotPainter::drawGrid() const
{
    for (const int y : m_axisDrawing.strongLines)
        m_canvas.drawDottedRow(m_pane.top + y, graphPalette().strongGrid);
    for (const int y : m_axisDrawing.weakLines)
        m_canvas.drawDottedRow(m_pane.top + y, graphPalette().weakGrid);
}

void eSlotPainter::drawTrace() const
{
    const int bitHeight = m_scene.metrics.pixels(m_scene.metrics.labelFont) / 2;
    for (const eBitRun& run : m_trace.bitRuns) {
        // Bits without a row on the axis are skipped.
        if (run.bit < m_axis.rowCount()) {
            const int top = m_pane.top + m_axis.yOfBit(run.bit) - bitHeight / 2;
            // Both ends of a run belong to it, hence the 1: from x 10 to 14 it is 5 pixels wide.
            m_canvas.fill({run.firstX, top, run.lastX - run.firstX + 1, bitHeight}, m_colour);
        }
    }
    // A lone point draws nothing, whatever the line style.
    if (m_trace.points.size() < 2 && m_trace.columns.empty())
        return;

    switch (m_scene.lineStyle) {
    case eLineStyle::Thin:
        return drawPolyline({m_colour});
    case eLineStyle::Thick:
        return drawPolyline({m_colour, {2, 2}});
    case eLineStyle::Points:
        // Dense samples get a dotted line in place of a disc for each one.
        return m_trace.isDense ? drawPolyline({m_colour, {2, 2}, true}) : drawDots(scaled(1));
    case eLineStyle::LineAndPoints:
        if (m_trace.isDense)
            return drawPolyline({m_colour, {2, 3}});
        drawPolyline({m_colour});
        return drawDots(scaled(2));
    }
}

void eSlotPainter::drawPolyline(const eGraphPen& pen) const
{
    // Integer division shifts only the tip of height 3, by one pixel; heights 1 and 2 give 0.
    const wxPoint centring(0, (pen.tip.y - 1) / 2);
    if (!m_trace.columns.empty())
        return drawColumns(pen, m_pane.top - centring.y);
    // Neighbouring samples mostly share their value, and a narrow view has a few of them in each column.
    int raw = m_trace.points.front().raw;
    int y = positionOf(m_trace.points.front()).y - centring.y;
    wxPoint from(m_trace.points.front().x, y);
    // Draws the first point by itself, so a trace whose later points all fall on the same pixel
    // still shows.
    m_canvas.drawLine(from, from, pen);
    // Level lines one after another draw what one from the first to the last does, and a trace that holds its value
    // has hundreds of them.
    struct eLevel {
        int left = 0;
        int right = 0;
        int y = 0;
    };
    // The level stretch not yet drawn. Points (10,50), (12,50), (15,50) and (16,40) gather one
    // line from x 10 to 15, which is drawn when the slope to (16,40) begins.
    std::optional<eLevel> level;
    const auto endLevel = [&] {
        if (level)
            m_canvas.drawLine({level->left, level->y}, {level->right, level->y}, pen);
        level.reset();
    };
    for (const eTracePoint& point : m_trace.points) {
        if (point.raw != raw) {
            raw = point.raw;
            y = positionOf(point).y - centring.y;
        }
        const wxPoint to(point.x, y);
        // A line draws both its ends, so one to where the last ended would draw nothing new.
        if (to == from)
            continue;
        if (to.y == from.y) {
            if (!level)
                level = {from.x, from.x, from.y};
            level->left = std::min(level->left, to.x);
            level->right = std::max(level->right, to.x);
        } else {
            endLevel();
            m_canvas.drawLine(from, to, pen);
        }
        from = to;
    }
    // A trace that ends level still has its last stretch pending.
    endLevel();
}

// Draws the trace when it comes as one lowest and highest value per column. Columns with height,
// and every column of a dotted pen, are drawn singly; flat ones are gathered into boxes.
void eSlotPainter::drawColumns(const eGraphPen& pen, int originY) const
{
    // Neighbouring columns mostly share their extremes, and a wide view has thousands of columns.
    struct eLastY {
        int raw = 0;
        int y = 0;
        bool isSet = false;
    };
    const auto yOf = [this](eLastY& last, int raw) {
        if (!last.isSet || last.raw != raw)
            last = {raw, m_axis.yOf(raw), true};
        return last.y;
    };
    // The upper and lower ends have a cache each, since sharing one would make them evict each
    // other in every column that has height.
    eLastY top;
    eLastY bottom;
    // Columns side by side at one height, as a channel that holds its value gives, make up one box.
    struct eLevel {
        int firstX = 0;
        int lastX = 0;
        int y = 0;
    };
    std::optional<eLevel> level;
    const auto endLevel = [&] {
        // The pen's width is added past the last column's start: columns 5 to 9 with a tip 2 wide
        // fill 6 pixels.
        if (level)
            m_canvas.fill({level->firstX, level->y, level->lastX - level->firstX + pen.tip.x, pen.tip.y}, pen.colour);
        level.reset();
    };
    // Starting with the first column itself leaves that column's extent unchanged.
    eTraceColumn before = m_trace.columns.front();
    for (const eTraceColumn& column : m_trace.columns) {
        // Each column reaches to the one before it, so that the trace has no gap.
        const int from = originY + yOf(top, std::max(column.highest, before.lowest));
        // If the last column spans 10 to 20 and this one 30 to 40, it is drawn from 40 down to 20,
        // meeting the last one's highest value.
        const int to = originY + yOf(bottom, std::min(column.lowest, before.highest));
        before = column;
        // A level pending from before stays pending here; a later flat column that does not adjoin
        // it, or the end, draws it.
        if (from != to || pen.isDotted) {
            m_canvas.drawRun(column.x, from, to, pen);
            continue;
        }
        if (level && level->y == from && level->lastX + 1 == column.x) {
            level->lastX = column.x;
            continue;
        }
        endLevel();
        level = {column.x, column.x, from};
    }
    endLevel();
}

void eSlotPainter::drawDots(int radius) const
{
    for (const eTracePoint& point : m_trace.points)
        m_canvas.drawDisc(positionOf(point), radius, m_colour);
}

// Marks the extremes with their readings. The lowest goes first, so its box is already taken when
// the highest is placed.
void eSlotPainter::drawMarks(std::vector<wxRect>& taken) const
{
    if (!m_trace.hasValues() || m_channel.type == eEntryType::Bool || m_channel.type == eEntryType::Struct)
        return;
    const int width = m_scene.view.width();
    eTracePoint lowest = m_trace.lowest;
    eTracePoint highest = m_trace.highest;
    // Works on copies and pulls an x outside the view to its nearest edge, leaving the trace as it
    // was.
    for (eTracePoint* point : {&lowest, &highest})
        point->x = std::max(std::min(point->x, width - 1), 0);

    // With both extremes at one x, only the highest is marked, and no further right than a quarter
    // of the width for the first slot or three quarters for the other. In a view 800 wide these
    // limits are 200 and 600, which keeps the marks of two steady traces apart.
    if (lowest.x == highest.x)
        highest.x = std::min(highest.x, m_slot == m_pane.firstSlot() ? width / 4 : width - width / 4);
    else if (m_scene.showsMinMarks)
        drawCallout(lowest, false, false, taken);
    if (m_scene.showsMaxMarks)
        drawCallout(highest, true, highest.x < width - kCalloutRoom, taken);
}

// Returns the sprite of a reading, formatting it only if the value, scale, precision, style or
// sprite generation differs from the kept one. The reference holds only while the sprites keep
// their generation.
const ePixelSurface& eSlotPainter::markText(int raw, bool isHighest) const
{
    const eChannelScale scale = m_axis.scale();
    eAxisDrawing::eMarkText wanted{.raw = raw,
                                   .scale = scale.scale,
                                   .additive = scale.additive,
                                   .precision = m_channel.precision,
                                   .style = {m_scene.metrics.readoutFont, true, textOnTrace(m_slot), m_colour},
                                   .spritesGeneration = m_sprites.generation()};
    // Index 0 keeps the lowest mark and 1 the highest, so that the two do not displace each other.
    std::optional<eAxisDrawing::eMarkText>& kept = m_axisDrawing.markTexts.at(isHighest ? 1 : 0);
    if (kept && kept->shows(wanted))
        return *kept->sprite;
    wanted.sprite = &m_sprites.get(m_axis.formatReading(raw), wanted.style);
    // Getting it may have turned the sprites over.
    wanted.spritesGeneration = m_sprites.generation();
    kept = wanted;
    return *wanted.sprite;
}

void eSlotPainter::drawCallout(eTracePoint point, bool isHighest, bool toTheRight, std::vector<wxRect>& taken) const
{
    const ePixelSurface& text = markText(point.raw, isHighest);
    const wxSize size = text.logicalSize();
    const wxPoint start = positionOf(point);
    // Thin, dimmed and dashed where it runs level, so that no one takes it for a trace.
    const eGraphPen pen{graphPalette().callout};
    std::vector<eGraphBox> takenBoxes;
    for (const wxRect& box : taken)
        takenBoxes.push_back({box.x, box.y, box.width, box.height});
    // All coordinates are the canvas's, as `start` already includes the pane's top. In a pane 300
    // high, callouts turn down for points in the upper 60 pixels.
    const eCalloutPlace place = placeCallout({.x = start.x,
                                              .y = start.y,
                                              .textWidth = size.x,
                                              .textHeight = size.y,
                                              .gapBelow = pen.tip.y + 1,
                                              .toTheRight = toTheRight,
                                              .turnsDown = start.y - m_pane.top < kCalloutCeiling * m_pane.height},
                                             {0, m_pane.top, m_scene.view.width(), m_pane.height}, takenBoxes);

    // Without strokes the text is still drawn, and its box still taken.
    if (place.hasStrokes) {
        const wxPoint knee(place.kneeX, place.kneeY);
        m_canvas.drawLine(start, knee, pen);
        const int left = std::min(place.kneeX, place.endX);
        // One past the last pixel, so the final dash is cut to fit: from 100 to 109 the dashes
        // start at 100 and 107, with 4 and 3 pixels.
        const int right = std::max(place.kneeX, place.endX) + 1;
        for (int x = left; x < right; x += kCalloutDashPeriod)
            m_canvas.fill({x, place.kneeY, std::min(kCalloutDash, right - x), 1}, pen.colour);
    }
    m_canvas.drawSprite(text, taken.emplace_back(place.text.x, place.text.y, size.x, size.y).GetTopLeft());
}

// Needs at least one axis label, as the first is the topmost and carries the caption.
eTopLabel eSlotPainter::topLabel() const
{
    const eAxisFont font = m_axisDrawing.font;
    return {m_axisDrawing.labels.front().text,
            m_scene.slot(m_slot).caption,
            m_slot == m_pane.firstSlot(),
            {font.points, font.isBold, m_colour, m_scene.labelBackground}};
}

void eSlotPainter::layLabels(const eShownLabel& top, eLaidLabels& laid) const
{
    const bool isLeft = m_slot == m_pane.firstSlot();
    const eAxisFont font = m_axisDrawing.font;
    const std::vector<eAxisLabel>& labels = m_axisDrawing.labels;
    laid.sprites.clear();
    // From the bottom up, so that the caption stays whole where the labels of a long list overlap.
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        // Compares addresses, not texts, so another label with the same text is not mistaken for
        // the top one.
        const bool isTop = &*label == &labels.front();
        const ePixelSurface& text = m_sprites.get(isTop ? top.text : label->text,
                                                  {font.points, font.isBold, m_colour, m_scene.labelBackground});
        const wxSize size = text.logicalSize();
        const int x = isTop ? top.box.x : isLeft ? kLabelInset : m_scene.view.width() - kLabelInset - size.x;
        // Centres the text on its row but keeps it below the pane's top edge: a row at 3 with a
        // text 12 high gives -3, raised to 1.
        laid.sprites.push_back({&text, {x, std::max(label->y - size.y / 2, 1)}});
    }
}

void eSlotPainter::drawLabels(const eLaidLabels& laid, std::vector<wxRect>& taken) const
{
    // Follows the laid order, so the top label is drawn last and over the others.
    for (const auto& [sprite, position] : laid.sprites) {
        const wxPoint shown(position.x, m_pane.top + position.y);
        m_canvas.drawSprite(*sprite, shown);
        taken.emplace_back(shown, sprite->logicalSize());
    }
}
