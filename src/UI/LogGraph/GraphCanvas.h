#pragma once

#include "UI/Native/PixelSurface.h"

#include <cstdint>
#include <vector>

struct eGraphPen {
    ePixel colour = 0;
    /// The pen's tip, which reaches right and down from each point.
    wxSize tip{1, 1};
    bool isDotted = false;
};

/// What a canvas wrote over an area's background, in device pixels, so that the next drawing can take just that away
/// rather than fill all of the area again.
struct eDrawnPixels {
    /// Columns go in blocks of this many, one bit each: a cache line of pixels, as a trace's steep run writes one
    /// pixel of each row and taking away more than the line it wrote costs another.
    static constexpr int kBlock = 16;

    /// By row of the surface, from the area's top, `words` a row: the blocks with a pixel written. Traces cross each
    /// row in a few places, and between those the background stays.
    std::vector<std::uint64_t> blocks;
    int words = 0;
    /// Those of `blocks`, which every note would otherwise divide to find.
    int rows = 0;
    /// Dotted columns reach from the area's top to its bottom.
    std::vector<int> dottedColumns;
};

/// Lines and shapes written straight into a surface's pixels, within an area. It counts the window's logical pixels.
class eGraphCanvas {
public:
    /// With `drawn`, whatever the canvas writes is noted in it.
    eGraphCanvas(ePixelSurface& surface, const wxRect& area, eDrawnPixels* drawn = nullptr);

    /// Forgets what `drawn` noted, to note the writes of a new drawing of the area.
    void startNoting() const;
    /// Writes `colour` over what `drawn` notes, within the area: the background as it was before those writes.
    void erase(const eDrawnPixels& drawn, ePixel colour);

    void fill(const wxRect& rect, ePixel colour);
    void drawLine(wxPoint from, wxPoint to, const eGraphPen& pen);
    /// A vertical line, both ends included.
    void drawRun(int x, int y0, int y1, const eGraphPen& pen);
    void drawDisc(wxPoint centre, int radius, ePixel colour);
    /// Across the whole area.
    void drawDottedRow(int y, ePixel colour);
    /// Each column is its x and its colour. The dots lie on the same rows whatever the area, so that the dots of areas
    /// one above the other run on as in one area.
    void drawDottedColumns(std::span<const std::pair<int, ePixel>> columns);
    /// The sprite must have the surface's scale, and its pixels' unused byte must be zero, as that of a text's.
    void drawSprite(const ePixelSurface& sprite, wxPoint position);

private:
    /// `right` and `bottom` lie just outside.
    void fill(int left, int top, int right, int bottom, ePixel colour);
    /// Nearly all that a graph draws, and so worth a short cut.
    void fillColumn(int x, int top, int bottom, ePixel colour);
    /// In device pixels; `right` lies just outside.
    void noteRows(int top, int bottom, int left, int right);
    /// The first row of the dots of a dotted column, in logical pixels.
    int firstDotRow() const;

    ePixelSurface& m_surface;
    int m_scale;
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    eDrawnPixels* m_drawn;
};
