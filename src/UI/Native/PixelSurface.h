#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class wxDC;
class wxFont;
class wxGraphicsContext;
class wxString;
struct _cairo_surface;

/// 0x00RRGGBB.
using ePixel = uint32_t;

constexpr ePixel toPixel(uint8_t red, uint8_t green, uint8_t blue)
{
    return ePixel{red} << 16 | ePixel{green} << 8 | blue;
}

inline ePixel toPixel(const wxColour& colour)
{
    return toPixel(colour.Red(), colour.Green(), colour.Blue());
}

/// An opaque off-screen picture whose pixels are written directly, ten to a hundred times faster than through a DC.
/// Pixel operations count device pixels and are clipped; `draw` and `blit` count the window's logical pixels.
class ePixelSurface {
public:
    /// `scale` is the window's `GetContentScaleFactor()`, or 1 to let GTK enlarge the picture.
    /// True when the surface was made anew, and so has to be drawn again.
    bool resize(wxSize logicalSize, double scale = 1);

    bool isEmpty() const { return !m_surface; }
    wxSize logicalSize() const { return m_logicalSize; }
    double scale() const { return m_scale; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    /// `y` must lie inside the surface.
    std::span<ePixel> row(int y)
    {
        awaitScreen();
        return {m_pixels + static_cast<ptrdiff_t>(y) * m_width, size_t(m_width)};
    }
    std::span<const ePixel> row(int y) const
    {
        return {m_pixels + static_cast<ptrdiff_t>(y) * m_width, size_t(m_width)};
    }
    ePixel pixel(int x, int y) const { return contains(x, y) ? m_pixels[y * m_width + x] & 0xFFFFFF : 0; }
    void setPixel(int x, int y, ePixel colour)
    {
        awaitScreen();
        if (contains(x, y))
            m_pixels[y * m_width + x] = colour;
    }

    void fill(ePixel colour);
    void fillRect(const wxRect& rect, ePixel colour);
    /// Both ends are included, in either order.
    void verticalLine(int x, int y0, int y1, ePixel colour);
    void copyFrom(const ePixelSurface& other);

    /// Draws text and smooth shapes onto the pixels; `dc.GetGraphicsContext()` is there too. Clip through that
    /// context's `PushState` and `PopState`: once the DC's own clipping region is removed, it draws nothing.
    void draw(const std::function<void(wxDC& dc)>& painter);
    /// Shows the picture on a paint DC, or on the DC of another surface's `draw`.
    void blit(wxDC& dc, wxPoint position = {0, 0}) const;
    /// As `blit`, but leaves the pixels of `hole` as they are, such as where child windows lie.
    void blitAround(wxDC& dc, const wxRect& hole) const;
    /// As `blit` at the origin, for a large picture shown at every paint of its window, whether it changes whole
    /// between paints or not at all. On X the pixels move, once after each `resize`, into memory that the display
    /// server shares, so that no paint copies them in the program; and a picture unchanged since it was last shown is
    /// copied from a copy that the server keeps of it.
    void blitShared(wxDC& dc);
    /// As `blitShared` on a DC, onto the context of a paint.
    void blitShared(wxGraphicsContext& context);
    /// As `blit` at the origin, but only inside `boxes`, which may overlap.
    void blitWithin(wxDC& dc, std::span<const wxRect> boxes) const;

    /// Makes the surface a text on an opaque box that reaches `padding` beyond it left and right. It is what `draw`
    /// would paint with this font and colour, but the text is laid out once, which halves the cost. The pixels' unused
    /// byte is zero, as `pixel` reads them.
    void becomeText(const wxString& text, const wxFont& font, ePixel colour, ePixel background, int padding,
                    double scale);

private:
    struct eRelease {
        void operator()(_cairo_surface* surface) const;
    };

    void blit(wxGraphicsContext& context, wxPoint position, const wxRect& hole) const;
    /// Before every write: the display server may still be reading the pixels last shown, and a copy it keeps of
    /// them no longer holds.
    void awaitScreen()
    {
        if (m_isBeingShown)
            finishShowing();
        m_isWrittenSinceShown = true;
    }
    void finishShowing();
    bool contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    std::unique_ptr<_cairo_surface, eRelease> m_surface;
    /// Beside the window's pictures on the X server; it holds the pixels as they were last shown when it is current.
    std::unique_ptr<_cairo_surface, eRelease> m_kept;
    ePixel* m_pixels = nullptr;
    wxSize m_logicalSize;
    double m_scale = 1;
    int m_width = 0;
    int m_height = 0;
    mutable bool m_isBeingShown = false;
    bool m_isSharingTried = false;
    bool m_isWrittenSinceShown = true;
    bool m_isKeptCurrent = false;
};
