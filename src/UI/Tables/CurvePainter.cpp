/*
 * Paints the curve of a one-axis table from two cached layers, with the moving marks drawn on top.
 * The axes layer is redrawn when the size, the scale or its key changes; the curve layer starts as
 * a copy of it and is redrawn when that happens or when the points, the selection or the fill
 * option change. Drawing the axes also settles the metrics and the plot rectangle, on which the
 * points and later drawing steps depend. The layout stays available to callers through
 * `layoutFor`.
 */
#include "UI/Tables/CurvePainter.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/Table3DCfg.h"
#include "UI/Widgets/Theme.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/window.h>

namespace {

// With no pen the rectangle covers its own pixels and no outline, which lets it draw lines one
// pixel wide.
void fillRect(wxDC& dc, const eRect& rect, eColour colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(toWx(colour));
    dc.DrawRectangle(toWx(rect));
}

void drawCircle(wxGraphicsContext& context, ePoint centre, int radius, const wxPen& pen, eColour fill)
{
    context.SetPen(pen);
    context.SetBrush(wxBrush(toWx(fill)));
    // The ellipse is given by its bounding box: centre 50 and radius 4 start at 46 and span 8.
    context.DrawEllipse(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
}

} // namespace

// The device context must have a graphics context behind it, since the marks are drawn through it.
void eCurvePainter::paint(wxDC& dc, const wxWindow& window, const eTable3DCfg& view, const eCurveMarks& marks)
{
    eAxesKey axesKey = axesKeyOf(view, marks.readOnly);
    // `resize` stands first so that it runs at every paint; after the `||` it would be skipped
    // whenever the key differs.
    const bool newAxes = m_axes.resize(window.GetClientSize(), window.GetContentScaleFactor()) || axesKey != m_axesKey;
    if (newAxes) {
        // The key is stored before the drawing, because `drawAxes` takes its palette, scale and
        // captions from it.
        m_axesKey = std::move(axesKey);
        m_axes.draw([&](wxDC& layer) { drawAxes(layer, view); });
    }

    // Values can change while the axes stay the same, so the points are placed at each paint.
    // Comparing them then tells whether the curve layer is out of date.
    m_layout.placePoints(view);
    eCurveKey curveKey{m_layout.points, marks.selection, g_appConfig.isEnabled(eOption::Filled2dTables)};
    const bool newCurve = newAxes || curveKey != m_curveKey;
    if (newCurve) {
        m_curveKey = std::move(curveKey);
        m_curve.copyFrom(m_axes);
        m_curve.draw([this](wxDC& layer) { drawCurve(*layer.GetGraphicsContext()); });
    }
    // The hover and the live marker change far more often than the curve: they are drawn over it on the screen.
    m_curve.blitShared(dc);

    wxGraphicsContext& context = *dc.GetGraphicsContext();
    // A negative position means that there is nothing to mark.
    if (const float position = view.xCursorPosition(); position >= 0)
        drawLiveMarker(context, position);
    if (marks.hover)
        drawHover(context, *marks.hover);
}

const eCurveLayout* eCurvePainter::layoutFor(wxSize clientSize) const
{
    // Null before the first paint and after a resize that has not been painted yet, so nobody
    // works with points placed for another size.
    return !m_axes.isEmpty() && m_axes.logicalSize() == clientSize ? &m_layout : nullptr;
}

// The key must hold whatever the axes layer shows. An input of `drawAxes` that is missing here
// could change without the layer being redrawn.
eCurvePainter::eAxesKey eCurvePainter::axesKeyOf(const eTable3DCfg& view, bool readOnly)
{
    const eMemoryMapTblEntry& table = *view.table;
    const wxString unit = table.getUnit();
    eAxesKey key{eCurvePalette::of(g_appConfig, readOnly),
                 getDisplayScale(),
                 table.getDisplayMinValue(),
                 table.getDisplayMaxValue(),
                 view.divisor(),
                 {},
                 view.axisTitle(eAxis::X),
                 unit.empty() ? table.desc : table.desc + " [" + unit + "]"};
    for (int column = 0; column < view.columnCount(); ++column)
        key.bins.push_back(view.xBinValue(column, true));
    return key;
}

void eCurvePainter::drawAxes(wxDC& dc, const eTable3DCfg& view)
{
    const eSize client = fromWx(m_axes.logicalSize());
    wxFont font = themeFont();
    font.SetPointSize(curveFontSize(client, m_axesKey.displayScale));
    dc.SetFont(font);
    const int textHeight = dc.GetTextExtent("A[]!").y;

    m_metrics = eCurveMetrics(m_axesKey.displayScale);
    m_layout.zoom = m_metrics.zoom;
    eRect& plot = m_layout.plot;
    // The plot is found in two passes: a first rectangle gives the height, the height gives the
    // number of divisions, and these give the labels. Their widest one then decides the room
    // beside the plot. The points are placed only after that.
    plot = curvePlotRect(client, textHeight, m_metrics);
    m_layout.divisions = curveDivisions(plot.height, textHeight);
    const std::vector<wxString> labels = curveValueLabels(view, m_layout.divisions);
    int widest = 0;
    for (const wxString& label : labels)
        widest = std::max(widest, dc.GetTextExtent(label).x);
    leaveRoomForLabels(plot, textHeight, widest, m_metrics);
    m_layout.placePoints(view);

    drawGrid(dc);
    dc.SetTextForeground(toWx(m_axesKey.palette.axisText));
    // Both ends count: 4 divisions have 5 lines, so `labels` must hold one entry more than there
    // are divisions. The lower limit of 0 keeps the top label inside the window.
    for (int k = 0; k <= m_layout.divisions; ++k) {
        dc.DrawText(labels[k], plot.x - m_metrics.yLabelDistance - dc.GetTextExtent(labels[k]).x,
                    std::max(m_layout.yOfDivision(k) - textHeight / 2, 0));
    }
    drawBinLabels(dc, view);

    dc.SetTextForeground(toWx(m_axesKey.palette.text));
    dc.DrawText(m_axesKey.xCaption, plot.centre().x - dc.GetTextExtent(m_axesKey.xCaption).x / 2,
                plot.bottom() + m_metrics.xCaptionDistance + textHeight);
    // A caption longer than the plot is high runs on beside the bin labels.
    const wxString yCaption = wxControl::Ellipsize(m_axesKey.yCaption, dc, wxELLIPSIZE_MIDDLE,
                                                   std::max(client.height - plot.y, 1), wxELLIPSIZE_FLAGS_NONE);
    const int length = dc.GetTextExtent(yCaption).x;
    // Text rotated by 90 degrees runs upwards from its start. It is centred on the plot unless its
    // end would leave the window: with the centre at 100 and a length of 240, the start moves from
    // 220 to 242, and the text ends at 2.
    dc.DrawRotatedText(yCaption, m_metrics.yCaptionLeft, std::max(plot.centre().y + length / 2, length + 2), 90);
}

void eCurvePainter::drawGrid(wxDC& dc) const
{
    const eCurvePalette& palette = m_axesKey.palette;
    const eRect& plot = m_layout.plot;
    fillRect(dc, fromWx(wxRect(m_axes.logicalSize())), palette.background);
    fillRect(dc, plot, palette.plotFill);
    for (const ePoint point : m_layout.points) {
        fillRect(dc, {point.x, plot.y, 1, plot.height}, palette.grid);
        fillRect(dc, {point.x, plot.bottom(), 1, m_metrics.tickLength}, palette.frame);
    }
    for (int k = 0; k <= m_layout.divisions; ++k) {
        const int y = m_layout.yOfDivision(k);
        fillRect(dc, {plot.x, y, plot.width, 1}, palette.grid);
        fillRect(dc, {plot.x - m_metrics.tickLength, y, m_metrics.tickLength, 1}, palette.frame);
    }
    dc.SetPen(toWx(palette.frame));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The extra pixel puts the right and lower edges just outside the plot's own pixels: from x 40
    // with a width of 300, the right edge is drawn at 340.
    dc.DrawRectangle(plot.x, plot.y, plot.width + 1, plot.height + 1);
}

void eCurvePainter::drawBinLabels(wxDC& dc, const eTable3DCfg& view) const
{
    // `thinLabels` returns indexes into the spans, which serve as columns below, so each column
    // needs its span, in order. A label 30 wide at point 100 starts at 85.
    std::vector<eLabelSpan> spans;
    for (int column = 0; column < view.columnCount(); ++column) {
        const int width = dc.GetTextExtent(curveBinLabel(view, column)).x;
        spans.push_back({m_layout.points[column].x - width / 2, width});
    }
    for (const int column : thinLabels(spans, m_metrics.xLabelGap))
        dc.DrawText(curveBinLabel(view, column), spans[column].left, m_layout.plot.bottom() + m_metrics.xLabelDistance);
}

void eCurvePainter::drawCurve(wxGraphicsContext& context) const
{
    const eCurvePalette& palette = m_axesKey.palette;
    const std::vector<ePoint>& points = m_layout.points;
    const int count = static_cast<int>(points.size());
    // The area goes first, so that lines and points lie over it. It runs from the floor through
    // the points and back to the floor, and needs at least one point.
    if (m_curveKey.filled) {
        const int floor = m_layout.plot.bottom() - 1;
        wxGraphicsPath area = context.CreatePath();
        area.MoveToPoint(points.front().x, floor);
        for (const ePoint point : points)
            area.AddLineToPoint(point.x, point.y);
        area.AddLineToPoint(points.back().x, floor);
        context.SetBrush(wxBrush(toWx(palette.area)));
        context.FillPath(area);
    }
    // A segment counts as selected if either end is: selecting column 2 marks the segments 1 to 2
    // and 2 to 3. A single point has no segment.
    for (int i = 0; i + 1 < count; ++i) {
        if (isSelected(i) || isSelected(i + 1))
            drawSegment(context, i, palette.selected, m_metrics.lineWidth + 1);
        else
            drawSegment(context, i, palette.curve, m_metrics.lineWidth);
    }
    // The points follow in a loop of their own, so that they cover the ends of the lines.
    for (int i = 0; i < count; ++i)
        drawPoint(context, i);
}

void eCurvePainter::drawSegment(wxGraphicsContext& context, int first, eColour colour, int width) const
{
    const ePoint from = m_layout.points[first];
    const ePoint to = m_layout.points[first + 1];
    context.SetPen(wxPen(toWx(colour), width));
    context.StrokeLine(from.x, from.y, to.x, to.y);
}

void eCurvePainter::drawPoint(wxGraphicsContext& context, int column) const
{
    const eCurvePalette& palette = m_axesKey.palette;
    const ePoint point = m_layout.points[column];
    if (isSelected(column)) {
        drawCircle(context, point, m_metrics.selectedRadius, toWx(palette.selectedOutline), palette.selected);
        return;
    }
    drawCircle(context, point, m_metrics.pointRadius, {toWx(palette.pointOutline), m_metrics.zoom}, palette.plotFill);
}

void eCurvePainter::drawHover(wxGraphicsContext& context, eCurvePart part) const
{
    const eCurvePalette& palette = m_axesKey.palette;
    if (part.isPoint()) {
        const ePoint point = m_layout.points[part.first];
        drawCircle(context, point, m_metrics.hoverRadius, {toWx(palette.hoverRing), m_metrics.lineWidth},
                   palette.hoverFill);
        drawCircle(context, point, m_metrics.pointRadius, *wxTRANSPARENT_PEN, palette.curve);
        return;
    }
    drawSegment(context, part.first, palette.hoverFill, m_metrics.lineWidth);
    // The highlighted segment has run over its two end points, so they are drawn again on top.
    drawPoint(context, part.first);
    drawPoint(context, part.last);
}

void eCurvePainter::drawLiveMarker(wxGraphicsContext& context, float position) const
{
    const eRect& plot = m_layout.plot;
    context.SetPen(*wxTRANSPARENT_PEN);
    // Blue while a log frame is current, red when the index is negative.
    context.SetBrush(g_logMap.currentFrameIndex >= 0 ? *wxBLUE_BRUSH : *wxRED_BRUSH);
    context.DrawRectangle(m_layout.pointAt(position).x, plot.y, m_metrics.zoom, plot.height);
}

bool eCurvePainter::isSelected(int column) const
{
    // Without a selection no column counts as selected.
    return m_curveKey.selection && m_curveKey.selection->hasColumn(column);
}
