/*
 * Draws a graph's lines, discs, dots and sprites by writing pixels directly, clipped to one area.
 * Shapes come in logical pixels and are scaled to device pixels just before the write. With an
 * `eDrawnPixels` attached, each write is also noted, by blocks in `noteRows` or as whole dotted
 * columns. The next drawing first passes that record to `erase`, then calls `startNoting`, which
 * clears it, and then draws. Erasing restores one flat colour, so the background must be of that
 * colour.
 */
#include "UI/LogGraph/GraphCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace {

constexpr int kGridDotPeriod = 3;
constexpr int kTraceDotPeriod = 5;

} // namespace

// The area is cut to the surface here, in logical pixels, and the later writes rely on these
// bounds to stay inside it. An area wholly outside leaves `m_right` at or below `m_left`, or
// `m_bottom` at or below `m_top`, and nothing is drawn.
eGraphCanvas::eGraphCanvas(ePixelSurface& surface, const wxRect& area, eDrawnPixels* drawn)
    : m_surface(surface),
      m_scale(std::max(static_cast<int>(surface.scale()), 1)),
      m_left(std::max(area.x, 0)),
      m_top(std::max(area.y, 0)),
      m_right(std::min(area.x + area.width, surface.width() / m_scale)),
      m_bottom(std::min(area.y + area.height, surface.height() / m_scale)),
      m_drawn(drawn)
{
}

// Needs a canvas that was given a record, as `m_drawn` is not checked.
void eGraphCanvas::startNoting() const
{
    constexpr int kBitsPerWord = 64;
    // Rounded so that a partial block at the right edge has a bit too: 1920 pixels are 120 blocks
    // and take 2 words, and 1000 pixels are 62 blocks and a part, in 1 word.
    m_drawn->words = (m_surface.width() / eDrawnPixels::kBlock + kBitsPerWord) / kBitsPerWord;
    m_drawn->rows = std::max(m_bottom - m_top, 0) * m_scale;
    m_drawn->blocks.assign(static_cast<std::size_t>(m_drawn->rows * m_drawn->words), 0);
    m_drawn->dottedColumns.clear();
}

void eGraphCanvas::noteRows(int top, int bottom, int left, int right)
{
    constexpr int kBitsPerWord = 64;
    // `words` is zero until `startNoting` has run, and until then nothing can be noted.
    if (!m_drawn || left >= right || m_drawn->words == 0)
        return;
    const int words = m_drawn->words;
    const int first = std::max(left, 0) / eDrawnPixels::kBlock;
    const int last = std::min((right - 1) / eDrawnPixels::kBlock, words * kBitsPerWord - 1);
    if (first > last)
        return;
    // The record's rows count from the area's top, not the surface's. Rows outside the area are
    // cut off here, so callers may pass a run unclipped.
    const int from = std::max(top - m_top * m_scale, 0);
    const int to = std::min(bottom - m_top * m_scale, m_drawn->rows);
    std::uint64_t* const blocks = m_drawn->blocks.data();
    // Nearly every note, as a trace's run of one column, lies in one word of each row.
    if (first / kBitsPerWord == last / kBitsPerWord) {
        const int span = last - first + 1;
        // One bit for each block touched: pixels 30 to 49 lie in blocks 1 to 3, which gives 0b111
        // shifted by 1. A span of 64 has its own case, because shifting a 64-bit value by 64 is
        // undefined.
        const std::uint64_t mask = (span == kBitsPerWord ? ~std::uint64_t{0} : (std::uint64_t{1} << span) - 1)
                                   << (first % kBitsPerWord);
        std::uint64_t* word = blocks + static_cast<std::ptrdiff_t>(from) * words + first / kBitsPerWord;
        for (int y = from; y < to; ++y, word += words)
            *word |= mask;
        return;
    }
    // A span that crosses words sets its bits one at a time.
    for (int y = from; y < to; ++y) {
        std::uint64_t* const row = blocks + static_cast<std::ptrdiff_t>(y) * words;
        for (int block = first; block <= last; ++block)
            row[block / kBitsPerWord] |= std::uint64_t{1} << (block % kBitsPerWord);
    }
}

void eGraphCanvas::erase(const eDrawnPixels& drawn, ePixel colour)
{
    const int top = m_top * m_scale;
    const int left = m_left * m_scale;
    const int right = m_right * m_scale;
    // The record may come from an area of another height, so only rows that both have are visited.
    // A record that was never started has no words, and must not be divided by.
    const int rows = drawn.words == 0
                         ? 0
                         : std::min(static_cast<int>(drawn.blocks.size()) / drawn.words, (m_bottom - m_top) * m_scale);
    for (int row = 0; row < rows; ++row) {
        const std::uint64_t* const bits = drawn.blocks.data() + static_cast<std::ptrdiff_t>(row) * drawn.words;
        ePixel* const pixels = m_surface.row(top + row).data();
        for (int word = 0; word < drawn.words; ++word) {
            // Visits just the set bits, lowest first, as `rest & (rest - 1)` clears the lowest.
            // Bit 2 of word 1 is block 66, which starts at pixel 1056.
            for (std::uint64_t rest = bits[word]; rest != 0; rest &= rest - 1) {
                const int x = (word * 64 + std::countr_zero(rest)) * eDrawnPixels::kBlock;
                // A block can reach over the area's edge, and the pixels beyond belong to whatever
                // is drawn there.
                const int from = std::max(x, left);
                const int to = std::min(x + eDrawnPixels::kBlock, right);
                if (to - from == eDrawnPixels::kBlock)
                    std::fill_n(pixels + from, eDrawnPixels::kBlock, colour);
                else if (to > from)
                    std::fill_n(pixels + from, to - from, colour);
            }
        }
    }
    // Only the rows of their dots, as `drawDottedColumns` lays them out.
    if (drawn.dottedColumns.empty())
        return;
    // Must use the same first row and period as the drawing, or dots would be left behind. The
    // noted columns are already in device pixels, while each dot is `m_scale` device rows high.
    for (int y = firstDotRow(); y < m_bottom; y += kGridDotPeriod) {
        for (int row = y * m_scale; row < (y + 1) * m_scale; ++row) {
            ePixel* const pixels = m_surface.row(row).data();
            for (const int x : drawn.dottedColumns) {
                if (x >= left && x < right)
                    pixels[x] = colour;
            }
        }
    }
}

int eGraphCanvas::firstDotRow() const
{
    // Rounds the area's top up to a multiple of the period: 10 becomes 12, and 12 stays.
    return (m_top + kGridDotPeriod - 1) / kGridDotPeriod * kGridDotPeriod;
}

void eGraphCanvas::fill(const wxRect& rect, ePixel colour)
{
    fill(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, colour);
}

void eGraphCanvas::fill(int left, int top, int right, int bottom, ePixel colour)
{
    // Clipped in logical pixels and then scaled, so from here on `left` and `top` are device
    // pixels. At a scale of 2, columns 3 up to 5 become 4 pixels from 6.
    left = std::max(left, m_left) * m_scale;
    top = std::max(top, m_top) * m_scale;
    const int width = std::min(right, m_right) * m_scale - left;
    const int height = std::min(bottom, m_bottom) * m_scale - top;
    if (width <= 0 || height <= 0)
        return;
    noteRows(top, top + height, left, left + width);

    // The first row is filled and then copied to those below. This relies on the surface's rows
    // following each other with no gap, `width()` pixels apart.
    ePixel* const first = m_surface.row(top).data() + left;
    const std::ptrdiff_t stride = m_surface.width();
    std::fill_n(first, width, colour);
    for (int y = 1; y < height; ++y)
        std::copy_n(first, width, first + y * stride);
}

inline void eGraphCanvas::fillColumn(int x, int top, int bottom, ePixel colour)
{
    // Below this line logical and device pixels are the same, which lets the column be written
    // without scaling.
    if (m_scale != 1)
        return fill(x, top, x + 1, bottom, colour);
    if (x < m_left || x >= m_right)
        return;
    ePixel* const column = m_surface.row(0).data() + x;
    const std::ptrdiff_t stride = m_surface.width();
    noteRows(top, bottom, x, x + 1);
    for (int y = std::max(top, m_top), end = std::min(bottom, m_bottom); y < end; ++y)
        column[y * stride] = colour;
}

void eGraphCanvas::drawRun(int x, int y0, int y1, const eGraphPen& pen)
{
    const int top = std::min(y0, y1);
    const int bottom = std::max(y0, y1);
    if (!pen.isDotted) {
        // `fillColumn` leaves out its end, so adding the tip's height includes the last point: a
        // run from 5 to 8 with a tip of 1 fills rows 5 up to 9.
        for (int column = x; column < x + pen.tip.x; ++column)
            fillColumn(column, top, bottom + pen.tip.y, pen.colour);
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        // The pattern hangs on the position and not on where the run starts, so it carries on from
        // one run to the next: column 2 has dots at rows 3, 8 and 13.
        if ((x + y) % kTraceDotPeriod == 0)
            fill(x, y, x + pen.tip.x, y + pen.tip.y, pen.colour);
    }
}

void eGraphCanvas::drawLine(wxPoint from, wxPoint to, const eGraphPen& pen)
{
    // The loop below walks from left to right only.
    if (to.x < from.x)
        std::swap(from, to);
    // The runs of a level line make up one box: the strokes of marks, and a trace that holds its value.
    if (from.y == to.y && !pen.isDotted)
        return fill(from.x, from.y, to.x + pen.tip.x, from.y + pen.tip.y, pen.colour);
    // One vertical run a column, from where the line enters the column to where it leaves.
    const int columns = to.x - from.x;
    int entryY = from.y;
    for (int column = 0; column < columns && from.x + column < m_right; ++column) {
        // The line's height half a column further on, in whole numbers: from (0, 0) to (4, 8) the
        // columns are left at 1, 3, 5 and 7.
        const int exitY = from.y + (to.y - from.y) * (2 * column + 1) / (2 * columns);
        drawRun(from.x + column, entryY, exitY, pen);
        entryY = exitY + (to.y > exitY ? 1 : 0) - (to.y < exitY ? 1 : 0);
    }
    // The last run ends exactly on the end point. For an upright line `columns` is zero, so the
    // loop and its division are passed over and this run is the whole line.
    drawRun(to.x, entryY, to.y, pen);
}

void eGraphCanvas::drawDisc(wxPoint centre, int radius, ePixel colour)
{
    for (int row = -radius; row <= radius; ++row) {
        // The added 0.8 widens the outer rows, which would otherwise end in single pixels: radius
        // 3 gives rows 3, 5, 7, 7, 7, 5 and 3 wide. It also keeps the root's argument from going
        // negative, and radius 0 gives one pixel.
        const auto reach = static_cast<int>(std::sqrt(radius * (radius + 0.8) - row * row));
        fill(centre.x - reach, centre.y + row, centre.x + reach + 1, centre.y + row + 1, colour);
    }
}

void eGraphCanvas::drawDottedRow(int y, ePixel colour)
{
    if (m_scale != 1) {
        for (int x = m_left; x < m_right; x += kGridDotPeriod)
            fillColumn(x, y, y + 1, colour);
        return;
    }
    // Every pane has a few of these at every drawing: the row is checked once, not each dot.
    if (y < m_top || y >= m_bottom)
        return;
    // Noted as one span, since dots 3 apart touch each block of 16 anyway.
    noteRows(y, y + 1, m_left, m_right);
    ePixel* const row = m_surface.row(y).data();
    for (int x = m_left; x < m_right; x += kGridDotPeriod)
        row[x] = colour;
}

void eGraphCanvas::drawDottedColumns(std::span<const std::pair<int, ePixel>> columns)
{
    const int firstDot = firstDotRow();
    if (m_drawn) {
        for (const auto& [x, colour] : columns) {
            if (x >= m_left && x < m_right) {
                // A logical column is `m_scale` device columns: at a scale of 2, x 5 is noted as
                // 10 and 11.
                for (int column = x * m_scale; column < (x + 1) * m_scale; ++column)
                    m_drawn->dottedColumns.push_back(column);
            }
        }
    }
    if (m_scale != 1) {
        // Noted as columns, not as the rows of each dot.
        eDrawnPixels* const drawn = std::exchange(m_drawn, nullptr);
        // Row by row, with the columns in the caller's order, so the later of two at the same x
        // wins.
        for (int y = firstDot; y < m_bottom; y += kGridDotPeriod) {
            for (const auto& [x, colour] : columns)
                fillColumn(x, y, y + 1, colour);
        }
        m_drawn = drawn;
        return;
    }
    // Column by column, which gives the same pixels: where two share an x, the later still wins.
    const std::ptrdiff_t stride = m_surface.width();
    for (const auto& [x, colour] : columns) {
        if (x < m_left || x >= m_right)
            continue;
        ePixel* const column = m_surface.row(0).data() + x;
        for (int y = firstDot; y < m_bottom; y += kGridDotPeriod)
            column[y * stride] = colour;
    }
}

void eGraphCanvas::drawSprite(const ePixelSurface& sprite, wxPoint position)
{
    // Only the position is scaled; the sprite's own size is already in device pixels.
    const wxPoint origin = position * m_scale;
    const int left = std::max(origin.x, m_left * m_scale);
    const int right = std::min(origin.x + sprite.width(), m_right * m_scale);
    const int bottom = std::min(origin.y + sprite.height(), m_bottom * m_scale);
    if (left >= right)
        return;
    // The whole rectangle is noted, as each sprite pixel is copied over what lies there, with no
    // blending.
    noteRows(std::max(origin.y, m_top * m_scale), bottom, left, right);
    for (int y = std::max(origin.y, m_top * m_scale); y < bottom; ++y) {
        // Without the check of each pixel: the span lies inside the sprite.
        std::copy_n(sprite.row(y - origin.y).data() + (left - origin.x), right - left, m_surface.row(y).data() + left);
    }
}
