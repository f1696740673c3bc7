#include "Application/Desktops/WindowGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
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

std::int64_t sum(std::span<const int> lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), std::int64_t{0});
}

/// How far a layout falls short, most important first; the least is the best.
struct eShortfall {
    std::int64_t least = 0;  ///< pixels below the least sizes
    std::int64_t wanted = 0; ///< pixels below the wanted sizes
    std::int64_t ample = 0;  ///< area missing from the ample sizes
    std::int64_t gaps = 0;   ///< area left empty beside square windows
    int grid = 0;            ///< rows away from the squarest grid
    int uneven = 0;          ///< windows away from even rows
    int scattered = 0;       ///< windows of other rows between the first and last of a row

    auto operator<=>(const eShortfall&) const = default;
};

/// The tile width at which a square window fills a tile of this height.
int widthOfSquare(const eTileNeeds& window, int height)
{
    return std::max(window.least.width, height - window.frame.height + window.frame.width);
}

/// The widths of one row of the given height. Every window has its least width first, then the others their wanted
/// widths, those that want ample room up to that, the squares up to their shape, and the rest goes to those that want
/// ample room, else to the others, else to the squares.
std::vector<int> rowWidths(std::span<const eTileNeeds* const> row, int width, int height)
{
    std::vector<int> widths;
    for (const eTileNeeds* window : row)
        widths.push_back(window->least.width);
    std::int64_t left = width - sum(widths);
    if (left < 0)
        return shareLength(width, widths);
    // Raises those that `takes` towards `target`, all the way where the rest allows, else evenly over their widths.
    const auto raise = [&](const auto& takes, const auto& target) {
        std::vector<int> current;
        std::int64_t missing = 0;
        for (size_t i = 0; i < row.size(); ++i) {
            if (takes(*row[i])) {
                current.push_back(widths[i]);
                missing += std::max(0, target(*row[i]) - widths[i]);
            }
        }
        if (current.empty())
            return true;
        const bool whole = missing <= left;
        std::vector<int> raised = current;
        if (whole) {
            for (size_t i = 0, taker = 0; i < row.size(); ++i)
                if (takes(*row[i])) {
                    raised[taker] = std::max(current[taker], target(*row[i]));
                    ++taker;
                }
        } else {
            raised = shareLength(static_cast<int>(sum(current) + left), current);
        }
        left -= sum(raised) - sum(current);
        for (size_t i = 0, taker = 0; i < row.size(); ++i)
            if (takes(*row[i]))
                widths[i] = raised[taker++];
        return whole;
    };
    const auto isSquare = [](const eTileNeeds& window) { return window.keepsSquare; };
    const auto isOther = [](const eTileNeeds& window) { return !window.keepsSquare; };
    const auto isAmple = [](const eTileNeeds& window) { return !window.keepsSquare && window.ample.width > 0; };
    const auto wanted = [](const eTileNeeds& window) { return window.wanted.width; };
    const auto ample = [](const eTileNeeds& window) { return window.ample.width; };
    const auto square = [height](const eTileNeeds& window) { return widthOfSquare(window, height); };
    if (!raise(isOther, wanted) || !raise(isAmple, ample) || !raise(isSquare, square))
        return widths;
    const auto bigger = [&](const auto&) { return std::numeric_limits<int>::max(); };
    if (std::ranges::any_of(row, [&](const eTileNeeds* window) { return isAmple(*window); }))
        raise(isAmple, bigger);
    else if (std::ranges::any_of(row, [&](const eTileNeeds* window) { return isOther(*window); }))
        raise(isOther, bigger);
    else
        raise(isSquare, bigger);
    return widths;
}

/// The tallest a row may be before its squares leave room unused, or no limit. A row that holds a window which
/// wants ample room may grow, for that room matters more.
int rowCap(std::span<const eTileNeeds* const> row, int width, int leastHeight)
{
    int squares = 0;
    std::int64_t others = 0;
    int frame = 0;
    for (const eTileNeeds* window : row) {
        if (window->ample.height > 0)
            return std::numeric_limits<int>::max();
        if (window->keepsSquare) {
            ++squares;
            frame = window->frame.height - window->frame.width;
        } else {
            others += window->wanted.width;
        }
    }
    if (squares == 0)
        return std::numeric_limits<int>::max();
    return std::max(leastHeight, static_cast<int>((width - others) / squares + frame));
}

/// Row heights: each row has its least height first, then its wanted height as far as the rest allows, and what is
/// left is shared evenly, no row above its cap unless all are at theirs: then the last takes the rest.
std::vector<int> rowHeights(int total, std::span<const int> least, std::span<const int> wanted,
                            std::span<const int> caps)
{
    std::vector<int> heights(least.begin(), least.end());
    std::int64_t left = total - sum(heights);
    if (left < 0)
        return shareLength(total, least);
    // Raises the rows that `takes` towards `target`, evenly over their heights where the rest is too short.
    const auto raise = [&](const auto& takes, const auto& target) {
        std::vector<size_t> takers;
        std::vector<int> current;
        std::int64_t missing = 0;
        for (size_t i = 0; i < heights.size(); ++i) {
            if (takes(i)) {
                takers.push_back(i);
                current.push_back(heights[i]);
                missing += std::max(0, target(i) - heights[i]);
            }
        }
        if (takers.empty())
            return;
        std::vector<int> raised = shareLength(static_cast<int>(sum(current) + std::min(left, missing)), current);
        for (size_t taker = 0; taker < takers.size(); ++taker) {
            const size_t i = takers[taker];
            raised[taker] = std::min(raised[taker], std::max(heights[i], target(i)));
        }
        left -= sum(raised) - sum(current);
        for (size_t taker = 0; taker < takers.size(); ++taker)
            heights[takers[taker]] = raised[taker];
    };
    const auto cap = [&](size_t i) { return std::max(least[i], caps[i]); };
    raise([&](size_t i) { return heights[i] < std::min(wanted[i], cap(i)); },
          [&](size_t i) { return std::min(wanted[i], cap(i)); });
    for (std::int64_t before = -1; left > 0 && left != before;) {
        before = left;
        raise([&](size_t i) { return heights[i] < cap(i); },
              [&](size_t i) { return static_cast<int>(std::min<std::int64_t>(cap(i), heights[i] + left)); });
    }
    heights.back() += static_cast<int>(left);
    return heights;
}

/// Lays the windows out in rows of `counts` and says how far that falls short.
eShortfall layRows(std::span<const eTileNeeds* const> order, const std::vector<int>& counts, eSize extent,
                   std::vector<eRect>& tiles)
{
    std::vector<int> least;
    std::vector<int> wanted;
    std::vector<int> caps;
    size_t first = 0;
    for (const int columns : counts) {
        const auto row = order.subspan(first, columns);
        int rowLeast = 0;
        int rowWanted = 0;
        for (const eTileNeeds* window : row) {
            rowLeast = std::max(rowLeast, window->least.height);
            rowWanted = std::max({rowWanted, window->wanted.height, window->ample.height});
        }
        least.push_back(rowLeast);
        wanted.push_back(rowWanted);
        caps.push_back(rowCap(row, extent.width, rowLeast));
        first += columns;
    }
    const std::vector<int> heights = rowHeights(extent.height, least, wanted, caps);

    eShortfall shortfall;
    tiles.clear();
    first = 0;
    int top = 0;
    for (size_t row = 0; row < counts.size(); ++row) {
        const auto windows = order.subspan(first, counts[row]);
        const std::vector<int> widths = rowWidths(windows, extent.width, heights[row]);
        int left = 0;
        for (size_t i = 0; i < windows.size(); ++i) {
            const eTileNeeds& window = *windows[i];
            const eSize tile{widths[i], heights[row]};
            tiles.push_back({left, top, tile.width, tile.height});
            left += tile.width;
            const auto below = [&](eSize size) {
                return std::max(0, size.width - tile.width) + std::max(0, size.height - tile.height);
            };
            shortfall.least += below(window.least);
            shortfall.wanted += below(window.wanted);
            const auto area = [](int width, int height) { return std::int64_t{width} * height; };
            if (window.keepsSquare) {
                const int side =
                    std::max(0, std::min(tile.width - window.frame.width, tile.height - window.frame.height));
                shortfall.gaps +=
                    area(tile.width, tile.height) - area(side + window.frame.width, side + window.frame.height);
            }
            shortfall.ample +=
                area(window.ample.width, window.ample.height) -
                area(std::min(tile.width, window.ample.width), std::min(tile.height, window.ample.height));
        }
        shortfall.gaps += std::int64_t{std::max(0, extent.width - left)} * heights[row];
        top += heights[row];
        first += counts[row];
    }
    return shortfall;
}

using eRows = std::vector<std::vector<size_t>>;

/// Calls `visit` with groupings of the windows into rows, each row's windows in order and the rows by their first
/// window: every grouping of a few windows; of more, rows cut from the windows in order, and from them with the
/// square ones together first or last, so that a row of squares can fill its width.
void forEachGrouping(std::span<const eTileNeeds> windows, const std::function<void(const eRows&)>& visit)
{
    constexpr size_t kMostGrouped = 8;
    constexpr int kMostCut = 10;
    const size_t count = windows.size();
    eRows rows;
    if (count <= kMostGrouped) {
        // Each window's row, no more than one past the highest row before it.
        std::vector<size_t> row(count, 0);
        std::vector<size_t> highest(count, 0);
        for (;;) {
            rows.assign(highest.back() + 1, {});
            for (size_t i = 0; i < count; ++i)
                rows[row[i]].push_back(i);
            visit(rows);
            size_t i = count - 1;
            while (i > 0 && row[i] == highest[i - 1] + 1)
                --i;
            if (i == 0)
                return;
            ++row[i];
            highest[i] = std::max(highest[i - 1], row[i]);
            for (size_t j = i + 1; j < count; ++j) {
                row[j] = 0;
                highest[j] = highest[j - 1];
            }
        }
    }

    std::vector<std::vector<size_t>> orders(1);
    for (size_t i = 0; i < count; ++i)
        orders[0].push_back(i);
    for (const bool squaresFirst : {true, false}) {
        std::vector<size_t> order = orders[0];
        std::ranges::stable_partition(order, [&](size_t i) { return windows[i].keepsSquare == squaresFirst; });
        if (std::ranges::find(orders, order) == orders.end())
            orders.push_back(std::move(order));
    }
    const auto cut = [&](const std::vector<int>& counts) {
        for (const std::vector<size_t>& order : orders) {
            rows.clear();
            auto next = order.begin();
            for (const int columns : counts) {
                rows.emplace_back(next, next + columns);
                std::ranges::sort(rows.back());
                next += columns;
            }
            std::ranges::sort(rows, {}, [](const std::vector<size_t>& windowsOfRow) { return windowsOfRow.front(); });
            visit(rows);
        }
    };
    const auto windowCount = static_cast<int>(count);
    if (windowCount > kMostCut) {
        for (int rowCount = 1; rowCount <= windowCount; ++rowCount)
            cut(rowCounts(windowCount, rowCount));
        return;
    }
    for (unsigned cuts = 0; cuts < 1U << (windowCount - 1); ++cuts) {
        std::vector<int> counts{1};
        for (int i = 1; i < windowCount; ++i) {
            if (((cuts >> (i - 1)) & 1U) != 0)
                counts.push_back(1);
            else
                ++counts.back();
        }
        cut(counts);
    }
}

} // namespace

std::vector<eRect> tileArea(eSize area, std::span<const eSize> least, eTiling tiling)
{
    std::vector<eTileNeeds> windows;
    for (const eSize size : least)
        windows.push_back({.least = size});
    return tileArea(area, windows, tiling);
}

std::vector<eRect> tileArea(eSize area, std::span<const eTileNeeds> windows, eTiling tiling)
{
    const auto count = static_cast<int>(windows.size());
    if (count == 0)
        return {};
    // Laid out as rows of windows side by side; stacked windows are the same turned by a right angle.
    const bool stacked = tiling == eTiling::Stacked;
    const auto turn = [stacked](eSize size) { return stacked ? eSize{size.height, size.width} : size; };
    const eSize extent = turn(area);
    std::vector<eTileNeeds> needs;
    for (const eTileNeeds& window : windows) {
        const eSize least = turn(window.least);
        const eSize wanted = turn(window.wanted);
        needs.push_back({least,
                         {std::max(least.width, wanted.width), std::max(least.height, wanted.height)},
                         turn(window.ample),
                         turn(window.frame),
                         window.keepsSquare});
    }

    // The layout that falls least short; among equals the squarest grid of even rows, in the windows' order.
    const int squarest = static_cast<int>(std::sqrt(count));
    std::optional<eShortfall> best;
    std::vector<eRect> tiles(windows.size());
    std::vector<eRect> candidate;
    std::vector<const eTileNeeds*> order;
    std::vector<int> counts;
    forEachGrouping(needs, [&](const eRows& rows) {
        order.clear();
        counts.clear();
        const std::vector<int> even = rowCounts(count, static_cast<int>(rows.size()));
        eShortfall rank;
        for (size_t row = 0; row < rows.size(); ++row) {
            for (const size_t i : rows[row])
                order.push_back(&needs[i]);
            counts.push_back(static_cast<int>(rows[row].size()));
            rank.uneven += std::abs(counts.back() - even[row]);
            rank.scattered += static_cast<int>(rows[row].back() - rows[row].front() + 1 - rows[row].size());
        }
        eShortfall shortfall = layRows(order, counts, extent, candidate);
        shortfall.grid = std::abs(static_cast<int>(rows.size()) - squarest);
        shortfall.uneven = rank.uneven;
        shortfall.scattered = rank.scattered;
        if (best && !(shortfall < *best))
            return;
        best = shortfall;
        for (size_t i = 0; i < order.size(); ++i) {
            const eRect& tile = candidate[i];
            tiles[order[i] - needs.data()] = stacked ? eRect{tile.y, tile.x, tile.height, tile.width} : tile;
        }
    });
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
