/*
 * Keeps a scroll bar's position, thumb size and range in the caller's units, and computes the
 * rectangles and the part under a point from them and the size in pixels. `getThumbRect` maps the
 * position to pixels and `moveThumbTo` maps it back, so both have to use the same free length.
 */
#include "Application/Logging/ScrollBarModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinArrowWidth = 14;
constexpr int kMinThumbLength = 20;

/// `value` x `to` / `from`, rounded; 0 when there is nothing to scale from.
int rescale(int value, int from, int to)
{
    return from > 0 ? static_cast<int>(std::lround(static_cast<double>(value) * to / from)) : 0;
}

} // namespace

void eScrollBarModel::set(int position, int thumbSize, int range)
{
    // The order matters, as each value bounds the next: the range is at least 1, the thumb fits
    // the range, and the position leaves room for the thumb.
    m_range = std::max(range, 1);
    m_thumbSize = std::clamp(thumbSize, 1, m_range);
    m_position = std::clamp(position, 0, m_range - m_thumbSize);
}

void eScrollBarModel::setSize(eSize size, double scale)
{
    m_size = size;
    m_scale = scale;
}

int eScrollBarModel::scaled(int pixels) const
{
    return std::max(1, static_cast<int>(std::lround(pixels * m_scale)));
}

int eScrollBarModel::arrowWidth() const
{
    return std::max(scaled(kMinArrowWidth), m_size.height);
}

eRect eScrollBarModel::getTrackRect() const
{
    return {arrowWidth(), 0, std::max(m_size.width - 2 * arrowWidth(), 0), m_size.height};
}

eRect eScrollBarModel::getThumbRect() const
{
    const eRect track = getTrackRect();
    if (track.width == 0)
        return track;
    // A thumb of 100 in a range of 1000 on a track of 200 pixels is 20 long. Position 450 of 900
    // then puts it at 90 of the 180 free pixels.
    const auto share = static_cast<int>(static_cast<double>(m_thumbSize) * track.width / m_range);
    const int length = std::min(std::max(share, scaled(kMinThumbLength)), track.width);
    const int inset = scaled(1);
    return {track.x + rescale(m_position, m_range - m_thumbSize, track.width - length), inset, length,
            std::max(m_size.height - 2 * inset, 1)};
}

eScrollPart eScrollBarModel::hitTest(ePoint point) const
{
    if (point.x < arrowWidth())
        return eScrollPart::LeftArrow;
    if (point.x >= m_size.width - arrowWidth())
        return eScrollPart::RightArrow;
    const eRect thumb = getThumbRect();
    if (thumb.contains(point))
        return eScrollPart::Thumb;
    return point.x >= thumb.x ? eScrollPart::TrackRight : eScrollPart::TrackLeft;
}

void eScrollBarModel::moveThumbTo(int x)
{
    const eRect track = getTrackRect();
    // When the thumb fills the track this is 0, and `rescale` then gives position 0 instead of
    // dividing by it.
    const int free = track.width - getThumbRect().width;
    m_position = rescale(std::clamp(x - track.x, 0, free), free, m_range - m_thumbSize);
}
