/*
 * Collects the boxes and labels of a scene while the bands are drawn. Lines and markers all end in
 * `fill`, which cuts them to the panel, while labels are measured by `makeLabel` and then
 * positioned by `place`. The sketch keeps references to the viewport's view and to the measuring
 * function, so both must outlive it.
 */
#include "Application/Scope/ScopeSketch.h"

#include <algorithm>

namespace {

/// A text's box has blank rows above and below the letters, which a neighbour may share.
constexpr int kBlankRows = 2;

bool covers(const eRect& a, const eRect& b)
{
    // Boxes that merely touch do not count, nor do those that share up to two rows: a label 14
    // high at 0 leaves room for one at 12.
    return a.x < b.right() && b.x < a.right() && a.y + kBlankRows < b.bottom() && b.y + kBlankRows < a.bottom();
}

} // namespace

eScopeSketch::eScopeSketch(const eScopeViewport& viewport, const eScopeTextMeasure& measure)
    : view(viewport.view), palette(scopePalette(viewport.isDark)), m_measure(measure), m_height(viewport.height)
{
}

eScopeFont eScopeSketch::labelFont(int smallestPoints) const
{
    constexpr float kPointsPerZoom = 0.2F;
    // Zoom 10 adds 2 points. The cap at `kMaxStepZoom` limits the growth to 8, however far a short
    // selection is stretched.
    return {smallestPoints + static_cast<int>(std::min(view.zoom(), eScopeView::kMaxStepZoom) * kPointsPerZoom)};
}

void eScopeSketch::fill(const eRect& rect, eColour colour, eScopeStroke stroke)
{
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    // The size is taken from the clamped corner, so a box from -5 to 10 becomes one from 0 to 10
    // and keeps its right edge.
    const eRect visible{left, top, std::min(rect.right(), view.width()) - left,
                        std::min(rect.bottom(), m_height) - top};
    if (!visible.isEmpty())
        scene.boxes.push_back({visible, colour, stroke});
}

void eScopeSketch::upright(int x, int top, int bottom, eColour colour, int width, eScopeStroke stroke)
{
    fill({x - width / 2, top, width, bottom - top}, colour, stroke);
}

void eScopeSketch::level(int left, int right, int y, eColour colour, int width)
{
    // Reaches half a width past both ends to fill the corners with uprights: width 3 from 10 to 20
    // covers 9 up to 22, and an upright at 20 covers 19 up to 22.
    fill({left - width / 2, y - width / 2, right - left + width, width}, colour);
}

void eScopeSketch::marker(ePoint centre, eColour outline, eColour inside, int outlineWidth)
{
    const eRect square{centre.x - kMarkerSize / 2, centre.y - kMarkerSize / 2, kMarkerSize, kMarkerSize};
    const int innerSize = kMarkerSize - 2 * outlineWidth;
    fill(square, outline);
    fill({square.x + outlineWidth, square.y + outlineWidth, innerSize, innerSize}, inside);
}

eScopeLabel eScopeSketch::makeLabel(const wxString& text, eScopeFont font, std::optional<eColour> background) const
{
    const eSize size = m_measure(text, font);
    return {text, font, {0, 0, size.width, size.height}, background};
}

void eScopeSketch::place(eScopeLabel label, double left, int top)
{
    label.rect.x = static_cast<int>(left);
    label.rect.y = top;
    // The first label placed wins, so callers should place the more important ones first.
    const auto isCovered = [&](const eScopeLabel& earlier) { return covers(label.rect, earlier.rect); };
    if (label.rect.right() > 0 && label.rect.x < view.width() && std::ranges::none_of(scene.labels, isCovered))
        scene.labels.push_back(std::move(label));
}

void eScopeSketch::placeTitle(const wxString& text, int top, eColour background)
{
    constexpr int kIndent = 5;
    place(makeLabel(text, {}, background), kIndent, top);
}
