/*
 * Paints smooth lines straight into a borrowed picture and takes them out again when the object
 * dies, so the picture has to outlive it. draw() walks a line in device pixels and hands each
 * touched pixel to blend(), which saves the old value before mixing in the colour. The saved list
 * lets the destructor undo everything, while the boxes tell the owner which logical areas were
 * touched.
 */
#include "UI/Tables/TemporaryLines.h"

#include <algorithm>
#include <climits>
#include <cmath>

eTemporaryLines::~eTemporaryLines()
{
    // Backwards, as a pixel may have been covered twice.
    std::for_each(m_covered.rbegin(), m_covered.rend(), [this](const eCovered& covered) {
        // If lines A and B cross here, B saved a pixel already tinted by A. Only A's entry holds
        // the original, so it must be written last.
        m_picture.row(covered.position.y)[static_cast<std::size_t>(covered.position.x)] = covered.pixel;
    });
}

void eTemporaryLines::draw(wxPoint2DDouble from, wxPoint2DDouble to, double width, eColour colour, double opacity)
{
    from = from * m_picture.scale();
    to = to * m_picture.scale();
    // The line is walked along its longer axis, which is called x from here on.
    const bool isSteep = std::abs(to.m_y - from.m_y) > std::abs(to.m_x - from.m_x);
    if (isSteep) {
        std::swap(from.m_x, from.m_y);
        std::swap(to.m_x, to.m_y);
    }
    // The loop below counts upwards, so the end with the smaller x has to come first.
    if (from.m_x > to.m_x)
        std::swap(from, to);
    const int first = wxRound(from.m_x);
    const int end = wxRound(to.m_x);
    // Also protects the division below: equal x values round to the same pixel and never get
    // there.
    if (first == end)
        return;

    const double slope = (to.m_y - from.m_y) / (to.m_x - from.m_x);
    // A slanted line cut along y is thicker than its width: at slope 1 the factor is about 1.41.
    // The slope never exceeds 1 in size, as x is the longer axis.
    const double thickness = width * m_picture.scale() * std::hypot(1, slope);
    int lowest = INT_MAX;
    int highest = INT_MIN;
    // The end column is left out, so a line from 2 to 5 paints 2, 3 and 4, and one that goes on
    // from 5 does not blend that column twice.
    for (int x = first; x < end; ++x) {
        const double top = from.m_y + (x + 0.5 - from.m_x) * slope - thickness / 2;
        const double bottom = top + thickness;
        const int start = static_cast<int>(std::floor(top));
        int y = start;
        for (; y < bottom; ++y) {
            // The share of the pixel that the line covers. With top 2.25 and bottom 3.75, rows 2
            // and 3 each get 0.75, and y stops at 4, which makes `highest` exclusive.
            const double coverage = std::min<double>(y + 1, bottom) - std::max<double>(y, top);
            blend(isSteep ? wxPoint(y, x) : wxPoint(x, y), colour, opacity * coverage);
        }
        lowest = std::min(lowest, start);
        highest = std::max(highest, y);
    }
    if (lowest >= highest)
        return;
    // From device pixels to the logical ones around them.
    const double scale = m_picture.scale();
    // Rounded outwards so that no touched pixel is missed: at scale 1.5, device pixels 4 to 7
    // become logical 2 to 5. The box is not cut to the picture, unlike the pixels in blend().
    const int left = static_cast<int>(std::floor(first / scale));
    const int right = static_cast<int>(std::ceil(end / scale));
    const int top = static_cast<int>(std::floor(lowest / scale));
    const int bottom = static_cast<int>(std::ceil(highest / scale));
    const wxRect box =
        isSteep ? wxRect(top, left, bottom - top, right - left) : wxRect(left, top, right - left, bottom - top);
    // A line mostly goes on from the one before: one box for both costs less than the two, unless it holds much more.
    const auto area = [](const wxRect& rect) { return static_cast<long>(rect.width) * rect.height; };
    if (!m_boxes.empty()) {
        const wxRect both = m_boxes.back().Union(box);
        // Two 50x10 boxes that meet at a corner have a 100x20 union: 2000 is within 1000 + 1024,
        // so they merge. At 100x10 each, 4000 exceeds 2000 + 1024 and they stay apart.
        if (area(both) <= area(m_boxes.back()) + area(box) + kSpareBoxArea) {
            m_boxes.back() = both;
            return;
        }
    }
    m_boxes.push_back(box);
}

void eTemporaryLines::blend(wxPoint position, eColour colour, double opacity)
{
    // Lines may run past the picture; the parts outside are neither drawn nor saved.
    if (position.x < 0 || position.y < 0 || position.x >= m_picture.width() || position.y >= m_picture.height())
        return;
    ePixel& target = m_picture.row(position.y)[static_cast<std::size_t>(position.x)];
    const ePixel pixel = target & 0xFFFFFF;
    // Has to be saved before `target` is overwritten, or the destructor would have nothing to
    // restore.
    m_covered.push_back({position, pixel});
    const eColour under = eColour::fromRgb(pixel);
    const auto mix = [opacity](int below, int above) {
        // Opacity 0 keeps the old value and 1 gives the new one; 100 towards 200 at 0.25 gives
        // 125. Opacity must stay within 0 to 1 for the result to fit a byte.
        return static_cast<std::uint8_t>(below + (above - below) * opacity);
    };
    target = toPixel(mix(under.red, colour.red), mix(under.green, colour.green), mix(under.blue, colour.blue));
}
