#include "Application/Logging/CalloutPlacement.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kSlant = 10;
/// The usual length of the level stroke first, then longer ones that reach past a column of axis labels.
constexpr std::array kLengths{40, 80, 160, 320};

int overlap(const eGraphBox& a, const eGraphBox& b)
{
    const int width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace

eCalloutPlace placeCallout(const eCalloutRequest& request, const eGraphBox& pane, const std::vector<eGraphBox>& taken)
{
    const int side = request.toTheRight || request.x < request.textWidth + kLengths.front() ? 1 : -1;
    const int rise = request.turnsDown ? 1 : -1;
    const auto placeOf = [&](int across, int down, int length) {
        const int left = request.x + across * kSlant + (across * length - request.textWidth) / 2 + 1;
        const int top = request.y + down * kSlant + (down > 0 ? request.gapBelow : -request.textHeight);
        return eCalloutPlace{across, down, length, {left, top, request.textWidth, request.textHeight}};
    };
    const auto hiddenArea = [&](const eCalloutPlace& place) {
        int area = place.text.width * place.text.height - overlap(place.text, pane);
        for (const eGraphBox& other : taken)
            area += overlap(place.text, other);
        return area;
    };

    std::vector<eCalloutPlace> places;
    for (const int length : kLengths)
        for (const auto& [across, down] :
             std::array<std::pair<int, int>, 4>{{{side, rise}, {side, -rise}, {-side, rise}, {-side, -rise}}})
            places.push_back(placeOf(across, down, length));
    return *std::ranges::min_element(places, {}, hiddenArea);
}
