/*
 * Computes where a document window's caption, buttons and contents lie, which part a point hits,
 * and what size and place a drag on an edge leads to. All positions are relative to the window's
 * top left corner and derive from its size and scale, with the frame width alone left unscaled. A
 * drag takes its part from hitTest(), then draggedSize() and resizedFrom() turn the pointer's
 * offset into a rectangle, both reading their directions from one table of edges.
 */
#include "Application/Desktops/FrameLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCaptionHeight = 20;
constexpr int kButtonWidth = 23;
constexpr int kSizingBorder = 5;
constexpr int kTitleIndent = 7;
constexpr int kTitleGap = 4;

// Rows top to bottom, columns left to right.
constexpr eFramePart kEdges[3][3] = {
    {eFramePart::TopLeft, eFramePart::Top, eFramePart::TopRight},
    {eFramePart::Left, eFramePart::Body, eFramePart::Right},
    {eFramePart::BottomLeft, eFramePart::Bottom, eFramePart::BottomRight},
};

ePoint sidesOf(eFramePart part)
{
    // The place in the table is the direction: TopRight is in row 0, column 2, which gives {1,
    // -1}. Parts missing from the table, such as the buttons, move no side.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (kEdges[row][column] == part)
                return {column - 1, row - 1};
    return {};
}

int borderZone(int position, int length, int border)
{
    // With length 100 and border 5, 0 to 4 is zone 0, 5 to 94 zone 1 and the rest zone 2. The near
    // border wins where a short length makes both overlap.
    if (position < border)
        return 0;
    return position < length - border ? 1 : 2;
}

} // namespace

int horizontalEdge(eFramePart part)
{
    return sidesOf(part).x;
}

int verticalEdge(eFramePart part)
{
    return sidesOf(part).y;
}

eSize draggedSize(eSize start, eFramePart edge, ePoint offset)
{
    return {start.width + horizontalEdge(edge) * offset.x, start.height + verticalEdge(edge) * offset.y};
}

eRect resizedFrom(const eRect& start, eFramePart edge, eSize size)
{
    // Dragging the left edge of a window at x 100 from width 300 to 250 puts x at 150, so the
    // right side stays at 400.
    return {horizontalEdge(edge) < 0 ? start.x + start.width - size.width : start.x,
            verticalEdge(edge) < 0 ? start.y + start.height - size.height : start.y, size.width, size.height};
}

eFrameLayout::eFrameLayout(eSize size, double scale) : m_size(size), m_scale(scale) {}

eRect eFrameLayout::caption() const
{
    return {kFrameWidth, kFrameWidth, m_size.width - 2 * kFrameWidth, scaled(kCaptionHeight)};
}

eRect eFrameLayout::title() const
{
    const int left = kFrameWidth + scaled(kTitleIndent);
    return {left, kFrameWidth, std::max(maximizeButton().x - scaled(kTitleGap) - left, 0), scaled(kCaptionHeight)};
}

eRect eFrameLayout::contents() const
{
    const eSize around = decoration();
    return {scaled(kSizingBorder), kFrameWidth + scaled(kCaptionHeight), std::max(m_size.width - around.width, 0),
            std::max(m_size.height - around.height, 0)};
}

eSize eFrameLayout::decoration() const
{
    return {2 * scaled(kSizingBorder), kFrameWidth + scaled(kCaptionHeight) + scaled(kSizingBorder)};
}

eFramePart eFrameLayout::hitTest(ePoint point, bool sizable) const
{
    if (!eRect{0, 0, m_size.width, m_size.height}.contains(point))
        return eFramePart::None;
    const int border = scaled(kSizingBorder);
    const eFramePart edge =
        kEdges[borderZone(point.y, m_size.height, border)][borderZone(point.x, m_size.width, border)];
    // Edges come before the buttons, whose outer pixels lie inside the sizing border; in a window
    // that is not sizable those pixels still press the button.
    if (sizable && edge != eFramePart::Body)
        return edge;
    if (closeButton().contains(point))
        return eFramePart::CloseButton;
    if (maximizeButton().contains(point))
        return eFramePart::MaximizeButton;
    return point.y < contents().y ? eFramePart::Caption : eFramePart::Body;
}

int eFrameLayout::scaled(int pixels) const
{
    return static_cast<int>(std::lround(pixels * m_scale));
}

eRect eFrameLayout::button(int fromRight) const
{
    const int width = scaled(kButtonWidth);
    return {m_size.width - kFrameWidth - fromRight * width, kFrameWidth, width, scaled(kCaptionHeight)};
}
