#include "Application/Logging/CalloutPlacement.h"

#include <algorithm>
#include <array>
#include <limits>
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
    // Stops counting once it is no better than `best`: each callout looks at every label of its pane.
    const auto hiddenArea = [&](const eCalloutPlace& place, int best) {
        int area = place.text.width * place.text.height - overlap(place.text, pane);
        for (auto other = taken.begin(); other != taken.end() && area < best; ++other)
            area += overlap(place.text, *other);
        return area;
    };

    eCalloutPlace best;
    int bestHidden = std::numeric_limits<int>::max();
    for (const int length : kLengths) {
        for (const auto& [across, down] :
             std::array<std::pair<int, int>, 4>{{{side, rise}, {side, -rise}, {-side, rise}, {-side, -rise}}}) {
            const eCalloutPlace place = placeOf(across, down, length);
            if (const int hidden = hiddenArea(place, bestHidden); hidden < bestHidden) {
                best = place;
                bestHidden = hidden;
            }
            // None can hide less.
            if (bestHidden == 0)
                return best;
        }
    }
    return best;
}
