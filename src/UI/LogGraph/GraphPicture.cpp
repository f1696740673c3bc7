#include "UI/LogGraph/GraphPicture.h"

#include "Application/Logging/FrameStore.h"
#include "Application/Logging/TimeAxis.h"
#include "UI/LogGraph/GraphPalette.h"
#include "UI/LogGraph/SlotPainter.h"
#include "UI/Widgets/Theme.h"

#include <wx/dc.h>

namespace {

constexpr int kSeparatorHeight = 2;
/// Two pages' worth.
constexpr std::size_t kKeptTraceCaches = 2 * kLogPageSlots;
constexpr int kMarkerDotRadius = 5;
/// From the bottom of the graph to the middle of a marker dot.
constexpr int kMarkerDotRise = 16;
/// Frames that a trace adds to its channel's summary in each drawing while the summary catches up with a long log
/// that is new or rewritten: few in the first, so that it shows at once, then more in each drawing at the ticks that
/// follow, which refine it, as far as the time that all graphs share for it in each tick allows.
constexpr std::size_t kFirstSummaryFrames = 4096;
constexpr std::size_t kMoreSummaryFrames = 48 * 1024;

/// The same height in pixels at every resolution, until the font would get too small.
eTextStyle timeTextStyle()
{
    constexpr int kPointsTimesDpi = 1056;
    return {std::clamp(kPointsTimesDpi / getScreenDPI().y, 9, 15), true, graphPalette().timeText,
            graphPalette().timeBand};
}

/// The columns of the selection's two edges; they may lie outside the graph.
std::pair<int, int> selectionEdges(const eLogView& view)
{
    const auto columnOf = [&](double position) {
        return static_cast<int>(std::clamp<double>(view.xOf(position), -1, view.width()));
    };
    return {columnOf(view.selectionStart()), columnOf(view.selectionEnd())};
}

} // namespace

int eGraphPicture::timeBandHeight()
{
    // Asked for at every tick; the label's height is that of any time.
    static const wxString kSample = formatLogTime(0);
    return m_sprites.get(kSample, timeTextStyle()).logicalSize().y + 1;
}

void eGraphPicture::paint(wxDC& dc, const eGraphScene& scene, double scale, const eLogView& view, bool withLine)
{
    m_sprites.setScale(scale);
    const bool isNew = m_surface.resize({scene.view.width(), scene.height}, scale);
    if (isNew) {
        m_underReadouts.clear();
        m_drawnPanes.clear();
    }
    if (isNew || !shows(scene)) {
        // Refining an estimate of the same frames, which the first drawing of them kept quick.
        const bool refines = m_isEstimated && m_scene.storeRevision == scene.storeRevision;
        m_scene = scene;
        draw(refines ? kMoreSummaryFrames : kFirstSummaryFrames);
    } else {
        clearReadouts();
    }
    if (view.cursor()) {
        for (const ePane& pane : m_scene.panes) {
            drawReadout(view, pane, pane.firstSlot());
            drawReadout(view, pane, pane.firstSlot() + 1);
        }
    }
    m_surface.blitShared(dc);
    if (withLine && view.cursor()) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(toWx(eColour::fromRgb(graphPalette().cursor)));
        dc.DrawRectangle(view.mouseX.value_or(0), 0, 1, m_scene.height);
    }
}

wxRect eGraphPicture::areaOf(const ePane& pane) const
{
    return {0, pane.top, m_scene.view.width(), pane.height};
}

void eGraphPicture::draw(std::size_t summaryFrames)
{
    m_isEstimated = false;
    clearReadouts();
    if (m_surface.isEmpty())
        return;
    const eGraphPalette& palette = graphPalette();
    std::vector<std::pair<int, ePixel>> gridColumns;
    if (m_scene.hasChannels()) {
        for (const eTimeGridLine& line : timeGridLines(m_scene.view))
            gridColumns.emplace_back(line.x, line.isStrong ? palette.strongGrid : palette.weakGrid);
    }
    // A live log moves the whole picture at every tick, but its traces and labels cover little of it: taking away
    // only what they wrote spares writing all of the panes' pixels again.
    const bool isPlain = !m_scene.view.hasSelection() && m_scene.hasChannels();
    const bool erases = isPlain && m_drawnPanes.size() == m_scene.panes.size();
    m_drawnPanes.resize(m_scene.panes.size());
    // Pane by pane, so that its pixels are still in the cache when its traces and labels go over its background.
    for (std::size_t position = 0; position < m_scene.panes.size(); ++position) {
        const ePane& pane = m_scene.panes[position];
        eDrawnPane& drawn = m_drawnPanes[position];
        drawBackground(pane, position % 2 == 0 ? palette.evenPane : palette.oddPane, gridColumns, drawn, erases);
        drawPane(pane, summaryFrames, drawn.pixels);
    }
    if (!isPlain)
        m_drawnPanes.clear();
    if (m_traceCaches.size() > kKeptTraceCaches) {
        std::erase_if(m_traceCaches, [this](const auto& entry) {
            return std::ranges::none_of(m_scene.slots,
                                        [&](const eSceneSlot& slot) { return slot.channel == entry.first; });
        });
    }
    if (!m_scene.hasChannels()) {
        const wxRect area = areaOf(m_scene.panes.front());
        const ePixelSurface& hint =
            m_sprites.get("Please select channel(s) to display",
                          {themeFont().GetPointSize(), false, graphPalette().text, graphPalette().evenPane});
        eGraphCanvas(m_surface, area).drawSprite(hint, wxRect(hint.logicalSize()).CentreIn(area).GetTopLeft());
    }
    drawTimeBand(summaryFrames);
}

void eGraphPicture::drawBackground(const ePane& pane, ePixel colour,
                                   std::span<const std::pair<int, ePixel>> gridColumns, eDrawnPane& drawn, bool erases)
{
    const eGraphPalette& palette = graphPalette();
    const wxRect area = areaOf(pane);
    eGraphCanvas plain(m_surface, area);
    if (erases && drawn.area == area && drawn.colour == colour)
        plain.erase(drawn.pixels, colour);
    else
        plain.fill(area, colour);
    drawn.area = area;
    drawn.colour = colour;
    eGraphCanvas canvas(m_surface, area, &drawn.pixels);
    canvas.startNoting();
    const auto [left, right] = selectionEdges(m_scene.view);
    canvas.fill({left, area.y, right - left, area.height}, palette.selection);
    canvas.drawDottedColumns(gridColumns);
    if (m_scene.view.hasSelection()) {
        for (const int x : {left, right})
            canvas.fill({x, area.y, 1, area.height}, palette.selectionEdge);
    }
}

void eGraphPicture::drawPane(const ePane& pane, std::size_t summaryFrames, eDrawnPixels& drawn)
{
    const int width = m_scene.view.width();
    eGraphCanvas canvas(m_surface, areaOf(pane), &drawn);
    std::vector<eSlotPainter> painters;
    painters.reserve(kSlotsPerPane);
    for (const int slot : {pane.firstSlot(), pane.firstSlot() + 1}) {
        if (m_scene.slot(slot).channel >= 0)
            painters.emplace_back(m_scene, pane, slot, canvas, m_sprites, m_traceCaches[m_scene.slot(slot).channel],
                                  m_axisDrawings.at(static_cast<std::size_t>(slot)), summaryFrames);
    }
    m_isEstimated = m_isEstimated || std::ranges::any_of(painters, &eSlotPainter::isEstimated);
    std::ranges::for_each(painters, &eSlotPainter::drawGrid);
    std::ranges::for_each(painters, &eSlotPainter::drawTrace);

    const auto sideOf = [&](const eSlotPainter& painter) {
        return static_cast<std::size_t>(painter.slot() - pane.firstSlot());
    };
    ePaneLabels& labels = m_paneLabels.at(static_cast<std::size_t>(pane.index));
    ePaneLabels::eKey key{{}, width, m_scene.labelBackground, m_sprites.generation()};
    for (const eSlotPainter& painter : painters) {
        key.slots.at(sideOf(painter)) = {*m_axisDrawings.at(static_cast<std::size_t>(painter.slot())).key,
                                         m_scene.slot(painter.slot()).caption, painter.colour()};
    }
    if (labels.key != key) {
        // The two top labels share the pane's width, so that they never run into each other.
        std::array<std::optional<eTopLabel>, 2> tops;
        for (const eSlotPainter& painter : painters)
            tops.at(sideOf(painter)) = painter.topLabel();
        const std::array<std::optional<eShownLabel>, 2> shownTops = layTopLabels(m_sprites, tops, width);
        for (const eSlotPainter& painter : painters)
            painter.layLabels(*shownTops.at(sideOf(painter)), labels.laid.at(sideOf(painter)));
        // Laying them out may have turned the sprites over.
        key.spritesGeneration = m_sprites.generation();
        labels.key = std::move(key);
    }
    m_taken.clear();
    for (const eSlotPainter& painter : painters)
        painter.drawLabels(labels.laid.at(sideOf(painter)), m_taken);
    for (const eSlotPainter& painter : painters)
        painter.drawMarks(m_taken);
    for (eSlotPainter& painter : painters)
        painter.recycle(m_traceCaches[m_scene.slot(painter.slot()).channel]);

    canvas.fill({0, pane.top, width, 1}, graphPalette().paneFrame);
    // The next pane's frame is the separator's lower half.
    if (&pane != &m_scene.panes.back())
        canvas.fill({0, pane.bottom() - kSeparatorHeight / 2, width, kSeparatorHeight}, graphPalette().separator);
}

void eGraphPicture::drawTimeBand(std::size_t summaryFrames)
{
    const eGraphPalette& palette = graphPalette();
    const int width = m_scene.view.width();
    const int top = m_scene.height - timeBandHeight();
    eGraphCanvas canvas(m_surface, wxRect(m_surface.logicalSize()));
    canvas.fill({0, top, width, m_scene.height}, palette.timeBand);
    canvas.fill({0, top, width, 1}, palette.timeBandEdge);

    const eTextStyle style = timeTextStyle();
    if (m_timeTextsKey != std::pair(style, m_sprites.generation()))
        m_timeTexts.clear();
    m_spareTimeTexts.clear();
    const std::uint64_t generation = m_sprites.generation();
    for (const eTimePlace& place : timePlaces(m_scene.view, g_frameStore, m_scene.showsTimeOfDay)) {
        const auto kept = m_sprites.generation() == generation
                              ? std::ranges::find(m_timeTexts, place.seconds, &eTimeText::seconds)
                              : m_timeTexts.end();
        const ePixelSurface& text =
            kept != m_timeTexts.end() ? *kept->sprite : m_sprites.get(formatLogTime(place.seconds), style);
        m_spareTimeTexts.push_back({place.seconds, &text});
        const int left = place.x - text.logicalSize().x / 2;
        // Labels scroll out of the view, but that of the log's start never scrolls in.
        canvas.drawSprite(text, {place.x == 0 && m_scene.view.firstFrame() == 0 ? 0 : left, top + 1});
    }
    std::swap(m_timeTexts, m_spareTimeTexts);
    // Getting the sprites may have turned them over and taken some of those kept.
    if (m_sprites.generation() != generation)
        m_timeTexts.clear();
    m_timeTextsKey = std::pair(style, m_sprites.generation());
    for (const int x : markerDots(m_scene.view, g_frameStore, m_markerRuns, summaryFrames)) {
        const wxPoint centre(x, m_scene.height - scaled(kMarkerDotRise));
        canvas.drawDisc(centre, scaled(kMarkerDotRadius), palette.timeBandEdge);
        canvas.drawDisc(centre, scaled(kMarkerDotRadius) - 1, palette.markerDot);
    }
    m_isEstimated = m_isEstimated || !m_markerRuns.isComplete();
}

void eGraphPicture::clearReadouts()
{
    for (auto covered = m_underReadouts.rbegin(); covered != m_underReadouts.rend(); ++covered) {
        const wxRect& box = covered->box;
        for (int y = 0; y < box.height; ++y)
            std::ranges::copy(std::span(covered->pixels).subspan(std::size_t(y * box.width), std::size_t(box.width)),
                              m_surface.row(box.y + y).begin() + box.x);
    }
    m_underReadouts.clear();
}

void eGraphPicture::drawReadout(const eLogView& view, const ePane& pane, int slot)
{
    const eLogMapEntry* channel = m_scene.tracedChannel(slot);
    const std::optional<eCursorReading> reading = channel ? readAtCursor(g_frameStore, *channel, view) : std::nullopt;
    if (!reading || m_surface.isEmpty())
        return;
    const eChannelAxis axis(*channel, shownRange(m_scene.slot(slot).channel), pane.height, m_scene.metrics);
    const bool isList = !channel->paramList.empty();
    const bool interpolates = channel->interpolate && !isList && m_scene.lineStyle != eLineStyle::LineAndPoints;
    const double raw = interpolates ? reading->interpolatedRaw : reading->nearestRaw;

    const int gap = m_scene.metrics.pixels(m_scene.metrics.readoutFont);
    const ePixelSurface& text = m_sprites.get(
        isList ? channel->getListLabel(reading->nearestRaw) : axis.formatReading(raw),
        {m_scene.metrics.readoutFont, true, textOnTrace(slot), graphPalette().traces.at(std::size_t(slot))});
    const wxSize size = text.logicalSize();
    const int mouseX = view.mouseX.value_or(0);
    const int x = slot == pane.firstSlot() ? mouseX - gap - size.x : mouseX + gap;
    const int y = (channel->paramList.bitFlags ? pane.height / 2 : axis.yOf(raw)) - size.y / 2;
    const wxPoint position(std::max(std::min(x, view.width() - size.x), 0),
                           pane.top + std::max(std::min(y, pane.height - size.y), 0));

    // As the canvas places it.
    const int scale = std::max(static_cast<int>(m_surface.scale()), 1);
    const wxRect box = wxRect(position * scale, wxSize(text.width(), text.height()))
                           .Intersect(wxRect(0, 0, m_surface.width(), m_surface.height()));
    if (box.IsEmpty())
        return;
    eCovered& covered = m_underReadouts.emplace_back(box, std::vector<ePixel>(std::size_t(box.width * box.height)));
    for (int row = 0; row < box.height; ++row)
        std::ranges::copy(m_surface.row(box.y + row).subspan(std::size_t(box.x), std::size_t(box.width)),
                          covered.pixels.begin() + row * box.width);
    eGraphCanvas(m_surface, wxRect(m_surface.logicalSize())).drawSprite(text, position);
}
