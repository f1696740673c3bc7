#pragma once

#include "Common/Geometry.h"

enum class eScrollPart { None, LeftArrow, RightArrow, Thumb, TrackLeft, TrackRight };

/// The position and the geometry of a horizontal scroll bar.
class eScrollBarModel {
public:
    /// Brings every value into range.
    void set(int position, int thumbSize, int range);
    /// `scale` is the display's, 1 at 96 DPI.
    void setSize(eSize size, double scale = 1);

    int position() const { return m_position; }
    int thumbSize() const { return m_thumbSize; }
    int range() const { return m_range; }

    int arrowWidth() const;
    eRect getTrackRect() const;
    eRect getThumbRect() const;
    eScrollPart hitTest(ePoint point) const;
    /// Takes the position at which the thumb's left edge is nearest to `x`.
    void moveThumbTo(int x);

    bool operator==(const eScrollBarModel&) const = default;

private:
    int scaled(int pixels) const;

    int m_position = 0;
    int m_thumbSize = 1;
    int m_range = 2;
    eSize m_size;
    double m_scale = 1;
};
