#include "Application/Logging/CalloutPlacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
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
        const int kneeX = request.x + across * kSlant;
        const int kneeY = request.y + down * kSlant;
        const int left = kneeX + (across * length - request.textWidth) / 2 + 1;
        const int top = kneeY + (down > 0 ? request.gapBelow : -request.textHeight);
        const int endX = across > 0 ? left + request.textWidth - 1 : left;
        return eCalloutPlace{across, down,  length, {left, top, request.textWidth, request.textHeight},
                             kneeX,  kneeY, endX};
    };
    const auto strokes = [](const eCalloutPlace& place) {
        return std::array{
            eGraphBox{std::min(place.kneeX, place.kneeX - place.across * kSlant),
                      std::min(place.kneeY, place.kneeY - place.down * kSlant), kSlant + 1, kSlant + 1},
            eGraphBox{std::min(place.kneeX, place.endX), place.kneeY, std::abs(place.endX - place.kneeX) + 1, 1}};
    };
    // The hidden area of the text, then the texts that the strokes cross, which strike them out or read as a level
    // of the trace. Stops counting once it is worse than `best`: each callout looks at every label of its pane.
    using eCost = std::pair<int, int>;
    const auto costOf = [&](const eCalloutPlace& place, const eCost& best) {
        eCost cost{place.text.width * place.text.height - overlap(place.text, pane), 0};
        const auto stroke = strokes(place);
        for (auto other = taken.begin(); other != taken.end() && cost.first <= best.first; ++other) {
            cost.first += overlap(place.text, *other);
            cost.second += std::ranges::any_of(stroke, [&](const eGraphBox& box) { return overlap(box, *other) > 0; });
        }
        return cost;
    };

    eCalloutPlace best;
    eCost bestCost{std::numeric_limits<int>::max(), 0};
    for (const int length : kLengths) {
        for (const auto& [across, down] :
             std::array<std::pair<int, int>, 4>{{{side, rise}, {side, -rise}, {-side, rise}, {-side, -rise}}}) {
            const eCalloutPlace place = placeOf(across, down, length);
            if (const eCost cost = costOf(place, bestCost); cost < bestCost) {
                best = place;
                bestCost = cost;
            }
            // None can do better.
            if (bestCost == eCost{0, 0})
                return best;
        }
    }
    best.hasStrokes = bestCost.second == 0;
    return best;
}
