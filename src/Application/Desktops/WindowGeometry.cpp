#include "Application/Desktops/WindowGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <numeric>
#include <vector>

namespace {

constexpr int kCell = 8;
constexpr int kBottomMargin = 16;
constexpr int kReachableWidth = 80;
constexpr int kReachableHeight = 24;

/// How many windows cover each cell, kept as running sums so that any block is summed in four reads.
class eCoverage {
public:
    eCoverage(int columns, int rows, std::span<const eRect> windows)
        : m_stride(columns + 1), m_sums(static_cast<size_t>(m_stride) * (rows + 1))
    {
        for (const eRect& window : windows) {
            const int left = std::clamp(window.x / kCell, 0, columns - 1);
            const int right = std::clamp((window.x + window.width - 1) / kCell, 0, columns - 1);
            const int top = std::clamp(window.y / kCell, 0, rows);
            const int bottom = std::clamp((window.y + window.height - 1) / kCell, 0, rows);
            for (int row = top; row < bottom; ++row)
                for (int column = left; column <= right; ++column)
                    ++at(column + 1, row + 1);
        }
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column)
                at(column, row) += at(column - 1, row) + at(column, row - 1) - at(column - 1, row - 1);
    }

    int sum(int column, int row, int width, int height)
    {
        return at(column + width, row + height) - at(column, row + height) - at(column + width, row) + at(column, row);
    }

private:
    int& at(int column, int row) { return m_sums[row * m_stride + column]; }

    int m_stride;
    std::vector<int> m_sums;
};

/// A window's extent along one axis.
struct eSpan {
    int start;
    int length;

    int last() const { return start + length - 1; }
    bool overlaps(eSpan other) const { return start < other.start + other.length && other.start < last(); }
};

void considerSnap(std::optional<int>& best, eSpan moving, eSpan other, int distance)
{
    for (const int move : {other.start + other.length - moving.start, other.start - moving.last()})
        if (std::abs(move) <= distance &&
            (!best || std::pair(std::abs(move), move) < std::pair(std::abs(*best), *best)))
            best = move;
}

ePoint edgeMidpoint(const eRect& rect, int edge)
{
    const int right = rect.x + rect.width;
    const int bottom = rect.y + rect.height;
    const std::array<ePoint, 4> corners{{{right, rect.y}, {right, bottom}, {rect.x, bottom}, {rect.x, rect.y}}};
    const ePoint from = corners[edge % 4];
    const ePoint to = corners[(edge + 1) % 4];
    return {(from.x + to.x + 1) / 2, (from.y + to.y + 1) / 2};
}

} // namespace

ePoint findFreeArea(eSize area, std::span<const eRect> windows, eSize size)
{
    const int columns = area.width / kCell;
    const int rows = (area.height - kBottomMargin) / kCell;
    if (columns <= 0 || rows <= 0)
        return {};

    eCoverage coverage(columns, rows, windows);
    const int width = std::max(size.width, 0) / kCell;
    const int height = std::max(size.height, 0) / kCell;
    ePoint best{};
    int least = std::numeric_limits<int>::max();
    for (int row = 0; row < rows - height && least > 0; ++row) {
        for (int column = 0; column < columns - width; ++column) {
            const int covered = coverage.sum(column, row, width, height);
            if (covered < least) {
                least = covered;
                best = {column * kCell, row * kCell};
            }
        }
    }
    return best;
}

ePoint snapToNeighbours(const eRect& moving, std::span<const eRect> neighbours, int distance)
{
    const eSpan across{moving.x, moving.width};
    const eSpan down{moving.y, moving.height};
    std::optional<int> dx;
    std::optional<int> dy;
    for (const eRect& other : neighbours) {
        const eSpan otherAcross{other.x, other.width};
        const eSpan otherDown{other.y, other.height};
        if (down.overlaps(otherDown))
            considerSnap(dx, across, otherAcross, distance);
        if (across.overlaps(otherAcross))
            considerSnap(dy, down, otherDown, distance);
    }
    return {std::max(moving.x + dx.value_or(0), 0), std::max(moving.y + dy.value_or(0), 0)};
}

eRect keepCaptionReachable(const eRect& window, eSize area)
{
    return {std::max(std::min(window.x, area.width - kReachableWidth), std::min(kReachableWidth - window.width, 0)),
            std::max(std::min(window.y, area.height - kReachableHeight), 0), window.width, window.height};
}

eRect keepInside(const eRect& window, eSize area)
{
    const int width = std::clamp(window.width, 0, std::max(area.width, 0));
    const int height = std::clamp(window.height, 0, std::max(area.height, 0));
    return {std::clamp(window.x, 0, std::max(area.width, 0) - width),
            std::clamp(window.y, 0, std::max(area.height, 0) - height), width, height};
}

void makeRoom(std::span<eRect> windows, std::span<const int> wholeWidths, int leastWidth)
{
    // A fitted layout rounds its edges apart by a pixel or two.
    constexpr int kTouching = 2;
    const auto spare = [&](size_t index) { return windows[index].width - std::max(wholeWidths[index], leastWidth); };
    for (size_t index = 0; index < windows.size(); ++index) {
        eRect& window = windows[index];
        const int wanted = wholeWidths[index] - window.width;
        if (wanted <= 0)
            continue;
        for (const bool onLeft : {true, false}) {
            std::vector<size_t> touching;
            for (size_t other = 0; other < windows.size(); ++other) {
                const eRect& neighbour = windows[other];
                const int gap = onLeft ? window.x - neighbour.right() : neighbour.x - window.right();
                if (other != index && std::abs(gap) <= kTouching &&
                    eSpan{window.y, window.height}.overlaps({neighbour.y, neighbour.height}))
                    touching.push_back(other);
            }
            int given = wanted;
            for (const size_t other : touching)
                given = std::min(given, spare(other));
            if (touching.empty() || given <= 0)
                continue;
            for (const size_t other : touching) {
                windows[other].width -= given;
                if (!onLeft)
                    windows[other].x += given;
            }
            window.width += given;
            if (onLeft)
                window.x -= given;
            break;
        }
    }
}

bool isDesktopSize(eSize size)
{
    constexpr int kLeastSide = 300;
    return std::min(size.width, size.height) >= kLeastSide;
}

eRect fitToDesktop(const eRect& window, eSize design, eSize area)
{
    constexpr double kMostVerticalExcess = 1.25;
    if (!isDesktopSize(design) || !isDesktopSize(area))
        return window;
    const double across = static_cast<double>(area.width) / design.width;
    const double down = std::min(across, kMostVerticalExcess * area.height / design.height);
    const auto scale = [](int position, double factor) { return static_cast<int>(std::lround(position * factor)); };
    const ePoint corner{scale(window.x, across), scale(window.y, down)};
    const int bottom = window.bottom() == design.height ? area.height : scale(window.bottom(), down);
    return {corner.x, corner.y, scale(window.right(), across) - corner.x,
            std::max(bottom - corner.y, scale(window.height, down) / 2)};
}

namespace {

/// Lengths that fill `total`, evenly but each at least its `least` entry; when the least ones overrun it, each in
/// proportion to its least.
std::vector<int> shareLength(int total, std::span<const int> least)
{
    const auto count = static_cast<int>(least.size());
    std::vector<int> lengths(least.size());
    const std::int64_t leastSum = std::accumulate(least.begin(), least.end(), std::int64_t{0});
    if (leastSum > total) {
        std::int64_t before = 0;
        for (int i = 0; i < count; ++i) {
            const std::int64_t upTo = before + least[i];
            lengths[i] = static_cast<int>(upTo * total / leastSum - before * total / leastSum);
            before = upTo;
        }
        return lengths;
    }
    // The even share grows as those that need more than it keep their least, until none does.
    std::vector<bool> keepsLeast(least.size());
    int shared = total;
    int sharers = count;
    for (bool changed = true; changed && sharers > 0;) {
        changed = false;
        for (int i = 0; i < count; ++i) {
            if (!keepsLeast[i] && static_cast<std::int64_t>(least[i]) * sharers > shared) {
                keepsLeast[i] = true;
                shared -= least[i];
                --sharers;
                changed = true;
            }
        }
    }
    for (int i = 0, sharer = 0; i < count; ++i) {
        if (keepsLeast[i]) {
            lengths[i] = least[i];
        } else {
            lengths[i] = shared * (sharer + 1) / sharers - shared * sharer / sharers;
            ++sharer;
        }
    }
    return lengths;
}

/// The windows of each row, in order: the lower rows take one more where they do not divide evenly.
std::vector<int> rowCounts(int count, int rows)
{
    std::vector<int> counts;
    for (int row = 0; row < rows; ++row)
        counts.push_back((count + row) / rows);
    return counts;
}

bool fits(std::span<const eSize> least, const std::vector<int>& counts, eSize extent)
{
    std::int64_t height = 0;
    size_t first = 0;
    for (const int columns : counts) {
        std::int64_t width = 0;
        int tallest = 0;
        for (size_t i = first; i < first + columns; ++i) {
            width += least[i].width;
            tallest = std::max(tallest, least[i].height);
        }
        if (width > extent.width)
            return false;
        height += tallest;
        first += columns;
    }
    return height <= extent.height;
}

} // namespace

std::vector<eRect> tileArea(eSize area, std::span<const eSize> least, eTiling tiling)
{
    const auto count = static_cast<int>(least.size());
    if (count == 0)
        return {};
    // Laid out as rows of windows side by side; stacked windows are the same turned by a right angle.
    const bool stacked = tiling == eTiling::Stacked;
    const auto turn = [stacked](eSize size) { return stacked ? eSize{size.height, size.width} : size; };
    const eSize extent = turn(area);
    std::vector<eSize> needs;
    std::ranges::transform(least, std::back_inserter(needs), turn);

    // The squarest grid, else the nearest one in which every window gets its least size.
    const int squarest = static_cast<int>(std::sqrt(count));
    int rows = squarest;
    for (int step = 1; !fits(needs, rowCounts(count, rows), extent) && step < 2 * count; ++step) {
        const int candidate = squarest + (step % 2 == 1 ? (step + 1) / 2 : -step / 2);
        if (candidate >= 1 && candidate <= count && fits(needs, rowCounts(count, candidate), extent))
            rows = candidate;
    }
    const std::vector<int> counts = rowCounts(count, rows);

    std::vector<int> rowLeast;
    size_t first = 0;
    for (const int columns : counts) {
        const auto row = std::span(needs).subspan(first, columns);
        rowLeast.push_back(std::ranges::max(row, {}, &eSize::height).height);
        first += columns;
    }
    const std::vector<int> heights = shareLength(extent.height, rowLeast);

    std::vector<eRect> tiles;
    first = 0;
    int top = 0;
    for (size_t row = 0; row < counts.size(); ++row) {
        std::vector<int> leastWidths;
        for (size_t i = first; i < first + counts[row]; ++i)
            leastWidths.push_back(needs[i].width);
        int left = 0;
        for (const int width : shareLength(extent.width, leastWidths)) {
            tiles.push_back(stacked ? eRect{top, left, heights[row], width} : eRect{left, top, width, heights[row]});
            left += width;
        }
        top += heights[row];
        first += counts[row];
    }
    return tiles;
}

std::optional<size_t> findNeighbour(const eRect& source, std::span<const eRect> windows, eDirection direction)
{
    constexpr std::array<ePoint, 4> kVectors{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const int edge = static_cast<int>(direction);
    const ePoint ahead = kVectors[edge];
    const ePoint from = edgeMidpoint(source, edge);

    std::optional<size_t> nearest;
    int64_t least = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < windows.size(); ++i) {
        if ((windows[i].x - source.x) * ahead.x + (windows[i].y - source.y) * ahead.y <= 0)
            continue;
        const ePoint facing = edgeMidpoint(windows[i], edge + 2);
        const int64_t dx = facing.x - from.x;
        const int64_t dy = facing.y - from.y;
        if (dx * dx + dy * dy < least) {
            least = dx * dx + dy * dy;
            nearest = i;
        }
    }
    return nearest;
}
