/*
 * Turns a one-row table and a window size into the pixel geometry of a curve, and mouse positions
 * back into its parts. The plot rectangle is fixed first, since its left edge depends on the width
 * of the value labels, and those depend on the divisions that its height allows. `placePoints`
 * then stores one point a column, and `pointAt` and `hitTest` read those stored points, so they
 * must be placed again whenever the plot or the table changes.
 */
#include "Application/Tables/CurveLayout.h"

#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kHighResolutionScale = 1.49;
constexpr int kPointReach = 7;
constexpr int kSegmentReach = 6;
constexpr int kPlotReach = 8;

wxString formatLabel(float value, bool hasDecimals)
{
    return hasDecimals ? formatFixed(value, 1) : wxString() << truncateToInt(value);
}

// To the segment, not to its endless line: from (0, 0) to (10, 0), position (13, 4) projects to
// 1.3, is held at 1 and lies 5 away. Equal ends skip the division, which would be 0 / 0.
double distance(ePoint position, ePoint from, ePoint to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double px = position.x - from.x;
    const double py = position.y - from.y;
    const double along = from == to ? 0 : std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - along * dx, py - along * dy);
}

/// Of the parts that span `length` columns beyond their first.
std::optional<eCurvePart> nearestPart(std::span<const ePoint> points, ePoint position, int length, int reach)
{
    std::optional<eCurvePart> nearest;
    double best = std::numeric_limits<double>::max();
    // Length 0 tries single points, length 1 segments. With too few points the loop does not run
    // and nothing is found.
    for (int i = 0; i + length < std::ssize(points); ++i) {
        const double away = distance(position, points[i], points[i + length]);
        if (away <= reach && away < best) {
            best = away;
            nearest = eCurvePart{i, i + length};
        }
    }
    return nearest;
}

} // namespace

// A scale of 1.5 already doubles the sizes, 1.25 does not. `zoom` must stay the first member, as
// the initialisers of the others read it.
eCurveMetrics::eCurveMetrics(double displayScale) : zoom(displayScale > kHighResolutionScale ? 2 : 1) {}

int curveFontSize(eSize client, double displayScale)
{
    const double scale = std::max(displayScale, 1.0);
    const auto size = std::lround(std::min(client.width / scale / 68, client.height / scale / 19));
    return std::clamp(static_cast<int>(size), 8, 24);
}

eRect curvePlotRect(eSize client, int textHeight, const eCurveMetrics& metrics)
{
    // With text 16 high and zoom 1, an 800 by 400 window gives top 7, bottom 48 and right 20, so a
    // plot of 780 by 345 that still starts at x 0.
    const int top = std::max(7 * metrics.zoom, textHeight / 4);
    const int bottom = std::max(40 * metrics.zoom, 2 * (textHeight + 8 * metrics.zoom));
    const int right = textHeight / 2 + 12 * metrics.zoom;
    return {0, top, client.width - right, std::max(client.height - top - bottom, 1)};
}

void leaveRoomForLabels(eRect& plot, int textHeight, int labelWidth, const eCurveMetrics& metrics)
{
    plot.x = 15 * metrics.zoom + textHeight + labelWidth;
    // The width so far reached from 0 to the right edge, which therefore stays put. A second call
    // on the same rectangle would take the left margin off twice.
    plot.width = std::max(plot.width - plot.x, 1);
}

int curveDivisions(int plotHeight, int textHeight)
{
    // For text 16 high, a plot of 345 keeps 10 bands, one of 200 gets 5 and one of 90 gets 3.
    const int divisions = 1.35 * textHeight > plotHeight / 10.0 ? 5 : 10;
    return 1.2 * textHeight > static_cast<double>(plotHeight) / divisions ? 3 : divisions;
}

std::vector<wxString> curveValueLabels(const eTable3DCfg& view, int divisions)
{
    const float low = view.table->getDisplayMinValue();
    const float range = view.table->getDisplayMaxValue() - low;
    const bool hasDecimals = view.divisor() > 1 || view.table->isPressureInPsi();
    std::vector<wxString> labels;
    for (int k = 0; k <= divisions; ++k)
        labels.push_back(formatLabel(low + static_cast<float>(k) * range / static_cast<float>(divisions), hasDecimals));
    return labels;
}

wxString curveBinLabel(const eTable3DCfg& view, int column)
{
    if (!view.xBins)
        return {};
    return formatLabel(view.xBinValue(column, true), view.xBinsHaveDecimals() || view.xBins->isPressureInPsi());
}

std::vector<int> thinLabels(std::span<const eLabelSpan> labels, int gap)
{
    std::vector<int> drawn;
    int taken = 0;
    for (int i = 0; i < std::ssize(labels); ++i) {
        // Expects labels sorted from left to right. Spans 5-25, 22-42 and 40-60 with gap 3 draw
        // the first and the third; a label that starts at 0 or further left is dropped.
        if (labels[i].left > taken) {
            drawn.push_back(i);
            taken = labels[i].left + labels[i].width + gap;
        }
    }
    return drawn;
}

void eCurveLayout::placePoints(const eTable3DCfg& view)
{
    // Bins out of order and cells beyond the limits stay on the plot's edge.
    const auto along = [](int length, float fraction) {
        return truncateToInt(static_cast<float>(length) * std::clamp(fraction, 0.0F, 1.0F));
    };
    points.clear();
    for (int i = 0; i < view.columnCount(); ++i) {
        points.push_back({plot.x + along(plot.width, view.xBinFraction(i)),
                          plot.bottom() - along(plot.height, view.colourValue(i, 0))});
    }
}

ePoint eCurveLayout::pointAt(float position) const
{
    // Of 5 points, 0.6 gives column 2.4, so 0.4 of the way from point 2 to point 3. Needs at least
    // one point and a position from 0 to 1; at 1, `std::min` keeps the second index on the last
    // point.
    const float column = position * static_cast<float>(points.size() - 1);
    const auto first = static_cast<std::size_t>(column);
    const ePoint from = points[first];
    const ePoint to = points[std::min(first + 1, points.size() - 1)];
    const auto between = [share = column - static_cast<float>(first)](int a, int b) {
        return a + static_cast<int>(std::lround(share * static_cast<float>(b - a)));
    };
    return {between(from.x, to.x), between(from.y, to.y)};
}

std::optional<eCurvePart> eCurveLayout::hitTest(ePoint position) const
{
    // Points go first, or the segments that meet in a point, being as near or nearer, would hide
    // it.
    if (const std::optional<eCurvePart> point = nearestPart(points, position, 0, kPointReach * zoom))
        return point;
    // Wider than the segments' reach, so that a segment along the plot's edge can be hit from both
    // sides.
    const int margin = kPlotReach * zoom;
    const eRect around{plot.x - margin, plot.y - margin, plot.width + 2 * margin, plot.height + 2 * margin};
    return around.contains(position) ? nearestPart(points, position, 1, kSegmentReach * zoom) : std::nullopt;
}
