#pragma once

#include "Common/Geometry.h"

/// What a point of a document window's frame does when it is pressed.
enum class eFramePart {
    None,
    Body,
    Caption,
    CloseButton,
    MaximizeButton,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

/// -1 for a part that drags the left edge, +1 for the right edge, else 0.
int horizontalEdge(eFramePart part);
/// -1 for a part that drags the top edge, +1 for the bottom edge, else 0.
int verticalEdge(eFramePart part);
inline bool isSizingEdge(eFramePart part)
{
    return horizontalEdge(part) != 0 || verticalEdge(part) != 0;
}

/// The size that dragging `edge` by `offset` asks for.
eSize draggedSize(eSize start, eFramePart edge, ePoint offset);
/// `start` with a new size; the sides opposite to `edge` stay where they are.
eRect resizedFrom(const eRect& start, eFramePart edge, eSize size);

/// Where caption, buttons and contents lie in a document window of a given size.
class eFrameLayout {
public:
    static constexpr int kFrameWidth = 2;

    eFrameLayout(eSize size, double scale);

    eRect caption() const;
    eRect title() const;
    eRect closeButton() const { return button(1); }
    eRect maximizeButton() const { return button(2); }
    /// Leaves the whole sizing border free, so that no control lies under it.
    eRect contents() const;
    /// What the frame adds to the size of the contents.
    eSize decoration() const;

    eFramePart hitTest(ePoint point, bool sizable) const;

private:
    int scaled(int pixels) const;
    eRect button(int fromRight) const;

    eSize m_size;
    double m_scale;
};
