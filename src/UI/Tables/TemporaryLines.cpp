#include "UI/Tables/TemporaryLines.h"

#include <algorithm>
#include <cmath>

eTemporaryLines::~eTemporaryLines()
{
    // Backwards, as a pixel may have been covered twice.
    std::for_each(m_covered.rbegin(), m_covered.rend(), [this](const eCovered& covered) {
        m_picture.setPixel(covered.position.x, covered.position.y, covered.pixel);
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
    if (from.m_x > to.m_x)
        std::swap(from, to);
    const int first = wxRound(from.m_x);
    const int end = wxRound(to.m_x);
    if (first == end)
        return;

    const double slope = (to.m_y - from.m_y) / (to.m_x - from.m_x);
    const double thickness = width * m_picture.scale() * std::hypot(1, slope);
    for (int x = first; x < end; ++x) {
        const double top = from.m_y + (x + 0.5 - from.m_x) * slope - thickness / 2;
        const double bottom = top + thickness;
        for (int y = static_cast<int>(std::floor(top)); y < bottom; ++y) {
            const double coverage = std::min<double>(y + 1, bottom) - std::max<double>(y, top);
            blend(isSteep ? wxPoint(y, x) : wxPoint(x, y), colour, opacity * coverage);
        }
    }
}

void eTemporaryLines::blend(wxPoint position, eColour colour, double opacity)
{
    const ePixel pixel = m_picture.pixel(position.x, position.y);
    m_covered.push_back({position, pixel});
    const eColour under = eColour::fromRgb(pixel);
    const auto mix = [opacity](int below, int above) {
        return static_cast<std::uint8_t>(below + (above - below) * opacity);
    };
    m_picture.setPixel(
        position.x, position.y,
        toPixel(mix(under.red, colour.red), mix(under.green, colour.green), mix(under.blue, colour.blue)));
}
