/*
 * Keeps a picture in a cairo image surface and lets the program write its pixels directly, beside
 * cairo's own drawing. The two must take turns: cairo is flushed before direct access and told of
 * direct writes by marking the surface dirty before it reads them. Showing sets a flag, and the
 * next write first waits through `awaitScreen`, which also notes that the picture changed. A span
 * from the writable `row` makes that wait once, when it is taken, so take it anew after each
 * showing. `blitShared` uses the same notes to choose between the pixels and the server's copy.
 */
#include "UI/Native/PixelSurface.h"

#include "UI/Native/TextLayouts.h"

#include <wx/colour.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

void ePixelSurface::eRelease::operator()(cairo_surface_t* surface) const
{
    cairo_surface_destroy(surface);
}

namespace {

/// An image in memory that the X server behind `cairo` shares, or null.
cairo_surface_t* makeSharedImage(cairo_t* cairo, int width, int height)
{
    if (cairo_surface_get_type(cairo_get_target(cairo)) != CAIRO_SURFACE_TYPE_XLIB)
        return nullptr;
    cairo_surface_t* shared =
        cairo_surface_create_similar_image(cairo_get_target(cairo), CAIRO_FORMAT_RGB24, width, height);
    // The pixel code finds a pixel at y * width + x, so an image with padded rows cannot be used.
    // Null leaves the caller with the surface it has.
    if (cairo_surface_status(shared) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_type(shared) == CAIRO_SURFACE_TYPE_IMAGE &&
        cairo_image_surface_get_stride(shared) == width * static_cast<int>(sizeof(ePixel)))
        return shared;
    cairo_surface_destroy(shared);
    return nullptr;
}

} // namespace

bool ePixelSurface::resize(wxSize logicalSize, double scale)
{
    // The size is remembered even when no surface could be made, so asking again for the same size
    // returns false and does not retry. A change drops everything, including the server's copy and
    // the note that sharing was tried.
    if (logicalSize == m_logicalSize && scale == m_scale)
        return false;
    *this = {};
    m_logicalSize = logicalSize;
    m_scale = scale;
    // Rounded up so that the last logical pixel is covered: 101 at a scale of 1.5 gives 152.
    const int width = static_cast<int>(std::ceil(logicalSize.x * scale));
    const int height = static_cast<int>(std::ceil(logicalSize.y * scale));
    if (width <= 0 || height <= 0)
        return true;

    m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) {
        m_surface.reset();
        return true;
    }
    cairo_surface_set_device_scale(m_surface.get(), scale, scale);
    // Rows of four-byte pixels need no padding, so the stride is the width.
    m_pixels = reinterpret_cast<ePixel*>(cairo_image_surface_get_data(m_surface.get()));
    m_width = width;
    m_height = height;
    return true;
}

void ePixelSurface::fill(ePixel colour)
{
    awaitScreen();
    std::fill_n(m_pixels, static_cast<ptrdiff_t>(m_width) * m_height, colour);
}

void ePixelSurface::fillRect(const wxRect& rect, ePixel colour)
{
    awaitScreen();
    // A rectangle wholly outside leaves an empty intersection, and the loop writes nothing.
    const wxRect inside = rect.Intersect(wxRect(0, 0, m_width, m_height));
    for (int y = inside.y; y < inside.y + inside.height; ++y)
        std::fill_n(row(y).begin() + inside.x, inside.width, colour);
}

void ePixelSurface::verticalLine(int x, int y0, int y1, ePixel colour)
{
    if (x < 0 || x >= m_width)
        return;
    awaitScreen();
    // With a height of 10, ends of 12 and -3 give the rows 0 to 9; a line wholly above or below
    // gives none.
    const int last = std::min(std::max(y0, y1), m_height - 1);
    for (int y = std::max(std::min(y0, y1), 0); y <= last; ++y)
        m_pixels[y * m_width + x] = colour;
}

void ePixelSurface::copyFrom(const ePixelSurface& other)
{
    resize(other.m_logicalSize, other.m_scale);
    // Needed after `resize` too: where the size is unchanged, the surface is still the one last
    // shown.
    awaitScreen();
    if (!isEmpty() && !other.isEmpty())
        std::copy_n(other.m_pixels, static_cast<ptrdiff_t>(m_width) * m_height, m_pixels);
}

void ePixelSurface::draw(const std::function<void(wxDC&)>& painter)
{
    if (isEmpty())
        return;
    awaitScreen();
    // Pixels may have been written directly since cairo last looked. The DC lives in the block
    // below so that it is finished before its context is released and the surface flushed.
    cairo_surface_mark_dirty(m_surface.get());
    cairo_t* cairo = cairo_create(m_surface.get());
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
        painter(dc);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(m_surface.get());
}

void ePixelSurface::blit(wxDC& dc, wxPoint position) const
{
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        blit(*context, position, {});
}

void ePixelSurface::blitAround(wxDC& dc, const wxRect& hole) const
{
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        blit(*context, {0, 0}, hole);
}

void ePixelSurface::blit(wxGraphicsContext& context, wxPoint position, const wxRect& hole) const
{
    if (isEmpty())
        return;
    auto* cairo = static_cast<cairo_t*>(context.GetNativeContext());
    cairo_surface_mark_dirty(m_surface.get());
    cairo_save(cairo);
    // Under the even-odd rule, a point inside both rectangles is counted twice and so lies outside
    // the clip, which spares the hole. The restore below takes back both the clip and the rule.
    if (!hole.IsEmpty()) {
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cairo, position.x, position.y, m_logicalSize.x, m_logicalSize.y);
        cairo_rectangle(cairo, position.x + hole.x, position.y + hole.y, hole.width, hole.height);
        cairo_clip(cairo);
    }
    cairo_set_source_surface(cairo, m_surface.get(), position.x, position.y);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    cairo_paint(cairo);
    cairo_restore(cairo);
    // Mutable, so that showing a const picture can still make the next write wait.
    m_isBeingShown = true;
}

void ePixelSurface::finishShowing()
{
    // Cairo may keep a copy of a painted surface, and the X server may be reading one that it shares: both must let
    // go before the pixels are written again. Left until then, the server has mostly done so.
    cairo_surface_flush(m_surface.get());
    m_isBeingShown = false;
}

void ePixelSurface::blitShared(wxDC& dc)
{
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        blitShared(*context);
}

void ePixelSurface::blitShared(wxGraphicsContext& context)
{
    if (isEmpty())
        return;
    auto* cairo = static_cast<cairo_t*>(context.GetNativeContext());
    if (!m_isSharingTried) {
        // Set before the attempt, so a display that cannot share is asked once per `resize` and
        // not at each paint.
        m_isSharingTried = true;
        if (cairo_surface_t* shared = makeSharedImage(cairo, m_width, m_height)) {
            // The old surface is let go by the screen and copied while it still exists; resetting
            // `m_surface` frees its memory, so `m_pixels` must move along with it. The new image
            // also needs the device scale, or it would be shown at the wrong size.
            awaitScreen();
            auto* pixels = reinterpret_cast<ePixel*>(cairo_image_surface_get_data(shared));
            std::copy_n(m_pixels, static_cast<ptrdiff_t>(m_width) * m_height, pixels);
            cairo_surface_mark_dirty(shared);
            cairo_surface_set_device_scale(shared, m_scale, m_scale);
            m_surface.reset(shared);
            m_pixels = pixels;
        }
    }
    cairo_surface_t* target = cairo_get_target(cairo);
    // A picture that changes whole is best read from the shared pixels, one that rests from a copy on the server.
    const bool isUnchanged = !std::exchange(m_isWrittenSinceShown, false);
    // On X, the first showing after a write paints the pixels themselves. A second with no write
    // between uploads them to the kept copy and paints that, and a third just paints the copy.
    // Each write starts this over.
    if (!isUnchanged || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_XLIB) {
        m_isKeptCurrent = false;
        return blit(context, {0, 0}, {});
    }
    // A copy made on another display connection cannot serve this target. The new one is sized in
    // logical units because a similar surface takes over the target's device scale.
    if (!m_kept || cairo_surface_get_device(m_kept.get()) != cairo_surface_get_device(target)) {
        m_kept.reset(cairo_surface_create_similar(target, CAIRO_CONTENT_COLOR, m_logicalSize.x, m_logicalSize.y));
        m_isKeptCurrent = false;
        if (cairo_surface_status(m_kept.get()) != CAIRO_STATUS_SUCCESS) {
            m_kept.reset();
            return blit(context, {0, 0}, {});
        }
    }
    if (!m_isKeptCurrent) {
        cairo_surface_mark_dirty(m_surface.get());
        cairo_t* upload = cairo_create(m_kept.get());
        cairo_set_operator(upload, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(upload, m_surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(upload), CAIRO_FILTER_NEAREST);
        cairo_paint(upload);
        cairo_destroy(upload);
        // The upload reads the pixels as a showing does, so the next write must wait for it as
        // well.
        m_isBeingShown = true;
        m_isKeptCurrent = true;
    }
    cairo_save(cairo);
    cairo_set_source_surface(cairo, m_kept.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void ePixelSurface::blitWithin(wxDC& dc, std::span<const wxRect> boxes) const
{
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (isEmpty() || !context || boxes.empty())
        return;
    auto* cairo = static_cast<cairo_t*>(context->GetNativeContext());
    cairo_surface_mark_dirty(m_surface.get());
    cairo_save(cairo);
    // The default winding rule keeps an area covered by several boxes inside the clip; even-odd
    // would leave out where two overlap.
    for (const wxRect& box : boxes)
        cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_clip(cairo);
    cairo_set_source_surface(cairo, m_surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    cairo_paint(cairo);
    cairo_restore(cairo);
    m_isBeingShown = true;
}

void ePixelSurface::becomeText(const wxString& text, const wxFont& font, ePixel colour, ePixel background, int padding,
                               double scale)
{
    // As wx's cairo context lays out and paints a text, but once.
    resize({1, 1}, scale);
    if (isEmpty())
        return;
    eTextLayouts& layouts = textLayouts();
    // The one-pixel surface serves to measure the text at the right scale, before the size of the
    // real one is known.
    cairo_t* measuring = cairo_create(m_surface.get());
    const eTextLayouts::eExtent extent = layouts.extent(measuring, font, text);
    cairo_destroy(measuring);

    // A text 40 wide with a padding of 2 gives a box of 44, which is 88 device pixels at a scale
    // of 2.
    resize(wxSize(static_cast<int>(extent.width) + 2 * padding, static_cast<int>(extent.height)), scale);
    if (!isEmpty()) {
        fill(background);
        cairo_surface_mark_dirty(m_surface.get());
        cairo_t* cairo = cairo_create(m_surface.get());
        layouts.draw(cairo, font, wxColour(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF), text, padding, 0);
        cairo_destroy(cairo);
        // Cairo must be done with the surface before the loop changes its pixels; the blits mark
        // it dirty again before they read it.
        cairo_surface_flush(m_surface.get());
        // Cairo may set the unused byte; cleared once here, the pixels can be copied as they are.
        for (ePixel& pixel : std::span(m_pixels, static_cast<std::size_t>(m_width) * std::size_t(m_height)))
            pixel &= 0xFFFFFFU;
    }
}
