/*
 * Draws what lies on top of a table grid: lines through the live position with a ring where they
 * cross, the outline of the selection and the trail of earlier points. liveOverlay collects
 * position, colour, trail and the boxes they cover in one value, from which paintHistoryLines
 * takes its segments; paintLiveMarker works from the view directly. An axis without a position
 * holds kNoPosition, and a table with a single row is treated as having none on y. Lines of the
 * marker and the outline are filled boxes, while the ring is copied from a kept Cairo picture
 * where possible.
 */
#include "UI/Tables/GridOverlay.h"

#include "Application/Logging/LogCursor.h"
#include "Application/Tables/LiveTrail.h"
#include "Application/Tables/Table3DCfg.h"
#include "UI/Tables/TemporaryLines.h"
#include "UI/Widgets/Theme.h"

#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr eColour kLiveColour{255, 0, 0};
constexpr eColour kLogColour{0, 0, 255};
constexpr eColour kSelectionOutline{128, 128, 255};
constexpr int kLineWidth = 2;
constexpr int kMarkerRadius = 6;

eColour markerColour()
{
    // The colour depends on shared state and not on the view, so it is asked for at each use.
    return isShowingLogCursor() ? kLogColour : kLiveColour;
}

/// Boxes on whole pixels are much cheaper than stroked lines.
void fillBoxes(wxDC& dc, eColour colour, const std::vector<eRect>& boxes)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(toWx(colour));
    for (const eRect& box : boxes) {
        // Callers pass a box of no width or height for a line that is not to be drawn.
        if (!box.isEmpty())
            dc.DrawRectangle(toWx(box));
    }
}

void drawRing(wxDC& dc, wxPoint centre, int radius)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(toWx(kLiveColour));
    dc.DrawCircle(centre, radius);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawCircle(centre, radius - 1);
}

} // namespace

eMarkerRing::eMarkerRing() = default;
eMarkerRing::~eMarkerRing() = default;

void eMarkerRing::eRelease::operator()(cairo_surface_t* surface) const
{
    // Cairo counts references, so this gives up only the one the ring holds.
    cairo_surface_destroy(surface);
}

// Draws the ring once into a surface of the target's own kind and then copies that at each paint.
// Wherever this is impossible or brings no gain, the ring is drawn directly.
void eMarkerRing::paint(wxDC& dc, wxPoint centre, int radius)
{
    wxGraphicsContext* context = dc.GetGraphicsContext();
    auto* cairo = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    cairo_surface_t* target = cairo ? cairo_get_target(cairo) : nullptr;
    // A pen on a scaled screen would be drawn otherwise on the sprite; on a picture in memory it saves nothing.
    if (!target || dc.GetContentScaleFactor() != 1 || cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE)
        return drawRing(dc, centre, radius);

    // The pen reaches half a pixel beyond the radius, and smoothing one more.
    const int reach = radius + 2;
    // A kept picture serves only for its own radius and for targets on the same Cairo device, so
    // either change makes a new one. A radius of 6 gives a reach of 8 and a picture of 17 by 17
    // pixels, with the centre at 8, 8.
    if (!m_sprite || m_radius != radius ||
        cairo_surface_get_device(m_sprite.get()) != cairo_surface_get_device(target)) {
        m_sprite.reset(cairo_surface_create_similar(target, CAIRO_CONTENT_COLOR_ALPHA, 2 * reach + 1, 2 * reach + 1));
        m_radius = radius;
        // Cairo reports failure through the surface's status and not by a null pointer. Resetting
        // the sprite makes the next paint try again.
        if (cairo_surface_status(m_sprite.get()) != CAIRO_STATUS_SUCCESS) {
            m_sprite.reset();
            return drawRing(dc, centre, radius);
        }
        cairo_t* sprite = cairo_create(m_sprite.get());
        {
            // The block makes spriteDc, and the graphics context it owns, go before cairo_destroy
            // gives up the Cairo context they draw on.
            wxGraphicsContext* drawing = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(sprite);
            // As the window's own context would place and smooth the pen.
            drawing->SetAntialiasMode(context->GetAntialiasMode());
            if (context->OffsetEnabled())
                drawing->EnableOffset();
            wxGCDC spriteDc(drawing);
            drawRing(spriteDc, {reach, reach}, radius);
        }
        cairo_destroy(sprite);
    }
    cairo_save(cairo);
    // Shifts the picture so that its middle falls on the centre: for 100, 50 and a reach of 8, its
    // corner goes to 92, 42. Beyond its edges the source is transparent, so cairo_paint changes
    // nothing there.
    cairo_set_source_surface(cairo, m_sprite.get(), centre.x - reach, centre.y - reach);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void paintLiveMarker(wxDC& dc, const eTable3DCfg& view, const eGridLayout& layout, eMarkerRing& ring)
{
    const float xPosition = view.xCursorPosition();
    const float yPosition = layout.rows > 1 ? view.yCursorPosition() : eTable3DCfg::kNoPosition;
    const bool hasX = xPosition != eTable3DCfg::kNoPosition;
    const bool hasY = yPosition != eTable3DCfg::kNoPosition;
    const wxPoint centre(wxRound(layout.xOfPosition(xPosition)), wxRound(layout.yOfPosition(yPosition)));
    const eRect cells = layout.cellsRect();
    const int width = scaled(kLineWidth);
    const int radius = scaled(kMarkerRadius);
    // Centres the line on the position: a width of 2 at x 100 covers pixels 99 and 100.
    const int left = centre.x - width / 2;
    const int top = centre.y - width / 2;

    // With only one axis known there is no crossing, so a single line is drawn and no ring; with
    // neither, both boxes are empty.
    if (!hasX || !hasY) {
        fillBoxes(dc, markerColour(),
                  {{left, cells.y, hasX ? width : 0, cells.height}, {cells.x, top, cells.width, hasY ? width : 0}});
        return;
    }
    // Four pieces that stop at the ring and leave its inside free. With the centre at y 50, a
    // radius of 6 and cells from y 20, the upper piece is 24 high and ends where the ring begins.
    fillBoxes(dc, markerColour(),
              {{left, cells.y, width, centre.y - radius - cells.y},
               {left, centre.y + radius, width, cells.bottom() - centre.y - radius},
               {cells.x, top, centre.x - radius - cells.x, width},
               {centre.x + radius, top, cells.right() - centre.x - radius, width}});
    ring.paint(dc, centre, radius);
}

void paintSelectionOutline(wxDC& dc, const eCellRange& selection, const eGridLayout& layout)
{
    const eRect box = layout.rangeRect(selection);
    // The lower and right lines begin a pixel before their edge and so straddle it; the lower one
    // is a pixel longer to fill the corner they share.
    fillBoxes(dc, kSelectionOutline,
              {{box.x, box.y, box.width, kLineWidth},
               {box.x, box.y, kLineWidth, box.height},
               {box.x, box.bottom() - 1, box.width + 1, kLineWidth},
               {box.right() - 1, box.y, kLineWidth, box.height}});
}

eLiveOverlay liveOverlay(const eTable3DCfg& view, const eGridLayout& layout)
{
    const float xPosition = view.xCursorPosition();
    const float yPosition = layout.rows > 1 ? view.yCursorPosition() : eTable3DCfg::kNoPosition;
    eLiveOverlay overlay{.centre = {wxRound(layout.xOfPosition(xPosition)), wxRound(layout.yOfPosition(yPosition))},
                         .hasX = xPosition != eTable3DCfg::kNoPosition,
                         .hasY = yPosition != eTable3DCfg::kNoPosition,
                         .colour = markerColour(),
                         .trail = liveTrail(view)};
    // The circle and the lines through it, with a pixel to spare for rounding.
    const eRect cells = layout.cellsRect();
    // A radius of 6 and a line width of 2 give a reach of 9, so each box is 19 pixels across and
    // runs along all the cells.
    const int reach = scaled(kMarkerRadius) + scaled(kLineWidth) + 1;
    if (overlay.hasX)
        overlay.boxes.push_back({overlay.centre.x - reach, cells.y, 2 * reach + 1, cells.height});
    if (overlay.hasY)
        overlay.boxes.push_back({cells.x, overlay.centre.y - reach, cells.width, 2 * reach + 1});
    // The bounds start at infinity so that the first point replaces them. An empty trail must stay
    // out, as converting infinity to int is undefined.
    if (!overlay.trail.empty()) {
        float left = INFINITY;
        float top = INFINITY;
        float right = -INFINITY;
        float bottom = -INFINITY;
        for (const eTrailSegment& segment : overlay.trail) {
            for (const eOperatingPoint point : {segment.from, segment.to}) {
                const float x = layout.xOfPosition(point.x);
                const float y = layout.yOfPosition(point.y);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Rounds outwards and adds the spare on both sides: from 10.4 to 20.6 with a spare of 4,
        // the box starts at 6 and is 20 wide.
        const int spare = scaled(kLineWidth) + 2;
        const int x = static_cast<int>(std::floor(left)) - spare;
        const int y = static_cast<int>(std::floor(top)) - spare;
        overlay.boxes.push_back({x, y, static_cast<int>(std::ceil(right)) + spare - x + 1,
                                 static_cast<int>(std::ceil(bottom)) + spare - y + 1});
    }
    return overlay;
}

void paintHistoryLines(eTemporaryLines& lines, const eLiveOverlay& overlay, const eGridLayout& layout)
{
    const int width = scaled(kLineWidth);
    // Keeps the fractions of a pixel, unlike the marker's centre, which is rounded.
    const auto place = [&](eOperatingPoint point) {
        return wxPoint2DDouble(layout.xOfPosition(point.x), layout.yOfPosition(point.y));
    };
    for (const eTrailSegment& segment : overlay.trail)
        lines.draw(place(segment.from), place(segment.to), width, overlay.colour, segment.opacity);
}
