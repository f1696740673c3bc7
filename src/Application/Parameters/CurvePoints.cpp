/*
 * Thins a curve in place, one point a pass, judging change by y alone.
 */
#include "Application/Parameters/CurvePoints.h"

#include <algorithm>
#include <cmath>

void reducePoints(std::vector<eCurvePoint>& points, int count)
{
    while (std::ssize(points) > std::max(count, 2)) {
        const auto change = [&](std::size_t k) {
            return std::abs(points[k].y - points[k - 1].y) + std::abs(points[k].y - points[k + 1].y);
        };
        // A tie drops the earlier point. Starting at 1 and stopping before the last keeps both
        // neighbours in range.
        std::size_t least = 1;
        for (std::size_t k = 2; k + 1 < points.size(); ++k)
            least = change(k) < change(least) ? k : least;
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(least));
    }
}
