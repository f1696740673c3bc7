/*
 * Draws a table's cells, headers and titles into a picture that is kept between paints, so that a
 * change in a few cells costs only those cells. `paint` compares the frame (layout, titles, widest
 * text, dark mode) and the looks with those of its last call, then draws all, some or none of the
 * cells again. The drawing methods read the stored frame and fonts, so both must be set before any
 * drawing starts. `show` copies the picture to a window, and `isCurrent` makes the comparison
 * without drawing.
 */
#include "UI/Tables/GridPainter.h"

#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/Table3DCfg.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <algorithm>

namespace {

struct eMarkColours {
    eColour outline;
    eColour fill;
};

constexpr eMarkColours kMarked{{232, 232, 255}, {64, 64, 128}};
// `paintMarks` picks by the sign of `modified`: this pair for negative values, the next one for
// positive values.
constexpr eMarkColours kBelowFlash{{48, 96, 128}, {128, 208, 255}};
constexpr eMarkColours kAboveFlash{{48, 48, 48}, {255, 240, 0}};
constexpr eColour kDarkBackground{37, 37, 37};
constexpr eColour kLightBackground{170, 170, 170};

/// The legs of the corner triangles, in cell widths.
constexpr float kMarkedSize = 0.22F;
constexpr float kModifiedSize = 0.35F;
constexpr int kLockSize = 10;
constexpr int kHatchSpacing = 8;

/// Pixels of a cell's width that its text leaves free.
constexpr int kTextMargin = 4;
/// A text up to this length has the common font: it is sized for this sample.
constexpr const char* kShortText = "88.8";
// Because `sized` goes no lower, text in a very narrow cell can stay wider than its room; the clip
// in `paintCell` then cuts it.
constexpr double kMinPointSize = 4;
/// Points of a title's font for each pixel of its band, which must hold descenders too.
constexpr double kTitlePointsPerPixel = 0.56;

void fillBox(wxDC& dc, const wxRect& box, eColour colour)
{
    // With the pen of an earlier call the box would get a border in that pen's colour.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(toWx(colour));
    dc.DrawRectangle(box);
}

// A positive `leg` runs right and down from `corner`, a negative one left and up, so one function
// serves the top left and the bottom right corner.
void drawCorner(wxDC& dc, wxPoint corner, int leg, const eMarkColours& colours)
{
    const wxPoint points[] = {corner, corner + wxPoint(leg, 0), corner + wxPoint(0, leg)};
    dc.SetPen(toWx(colours.outline));
    dc.SetBrush(toWx(colours.fill));
    dc.DrawPolygon(std::size(points), points);
}

/// The lines run on from cell to cell.
void drawHatch(wxDC& dc, const wxRect& box, eColour colour)
{
    dc.SetPen(toWx(colour));
    const int bottom = box.y + box.height;
    // Lines where x - y is a multiple of the spacing, counted from the window's origin and not
    // from the box, which makes them meet those of the next cell. The division rounds towards
    // zero, so a negative start would come out too far right; the extra step back makes up for it:
    // box.x 10 and bottom 55 give -45, then -40, then -48.
    const int first = (box.x - bottom) / kHatchSpacing * kHatchSpacing - kHatchSpacing;
    for (int k = first; k + box.y <= box.GetRight(); k += kHatchSpacing)
        dc.DrawLine(k + box.y, box.y, k + bottom, bottom);
    // The opposite slope, where x + y is a multiple of the spacing. It ends once a line's lower
    // end has passed the right edge.
    for (int k = (box.x + box.y) / kHatchSpacing * kHatchSpacing; k - bottom <= box.GetRight(); k += kHatchSpacing)
        dc.DrawLine(k - box.y, box.y, k - bottom, bottom);
}

wxFont sized(wxFont font, double points)
{
    font.SetFractionalPointSize(std::max(points, kMinPointSize));
    return font;
}

} // namespace

ePixelSurface& eGridPainter::paint(const eTable3DCfg& view, const eGridLayout& layout, std::vector<eCellLook> looks)
{
    eFrame frame = frameOf(view, layout);
    const bool isResized = m_picture.resize(toWx(layout.client), m_grid.GetContentScaleFactor());
    // The order of the tests matters: a frame differs from an empty `m_frame`, so
    // `headerNumbersDiffer`, which dereferences it, runs only when one is stored and its column
    // count still holds.
    const bool isAllNew = isResized || frame != m_frame || headerNumbersDiffer(looks);
    if (isAllNew) {
        // Stored first, because `chooseFonts` reads the layout from it.
        m_frame = std::move(frame);
        chooseFonts(view, looks);
    }
    if (isAllNew || looks != m_looks) {
        m_picture.draw([&](wxDC& picture) {
            if (isAllNew)
                paintBackground(picture);
            // Looks are compared by position, which relies on equal frames giving the same cells
            // in the same order.
            for (std::size_t i = 0; i < looks.size(); ++i)
                if (isAllNew || looks[i] != m_looks[i])
                    paintCell(picture, looks[i]);
        });
        // Moved only now, as the loop above reads both the old and the new list.
        m_looks = std::move(looks);
    }
    return m_picture;
}

void eGridPainter::show(wxDC& dc)
{
    m_picture.blitShared(dc);
}

bool eGridPainter::isCurrent(const eTable3DCfg& view, const eGridLayout& layout,
                             const std::vector<eCellLook>& looks) const
{
    return m_frame && !m_picture.isEmpty() && m_picture.logicalSize() == toWx(layout.client) &&
           frameOf(view, layout) == *m_frame && looks == m_looks;
}

eGridPainter::eFrame eGridPainter::frameOf(const eTable3DCfg& view, const eGridLayout& layout) const
{
    // With a single row there is no Y title, and the corner cell shows the X unit instead, if
    // there are X bins.
    const bool isOneRow = layout.rows == 1;
    return {.layout = layout,
            .xTitle = view.axisTitle(eAxis::X),
            .yTitle = isOneRow ? wxString() : view.axisTitle(eAxis::Y),
            .cornerText = isOneRow && view.xBins ? view.xBins->getUnit() : wxString(),
            .widestCellText = widestCellText(view),
            .dark = g_darkMode};
}

wxFont eGridPainter::cellFont(const eTable3DCfg& view, const eGridLayout& layout) const
{
    const wxFont wanted = sized(themeFont(), std::trunc(layout.fontPointSize(widestCellText(view), getScreenDPI().y)));
    const int room = static_cast<int>(layout.cellWidth) - kTextMargin;
    // The sample is measured in bold because modified cells are drawn in bold at this same size.
    // Only the size is taken over, so the result itself is not bold.
    return sized(wanted, fontThatFits(wanted.Bold(), kShortText, room).GetFractionalPointSize());
}

/// The X header shares one font, which any of its numbers may change.
bool eGridPainter::headerNumbersDiffer(const std::vector<eCellLook>& looks) const
{
    // Both lists must begin with the cells of the X header, one for each column.
    const int columns = m_frame->layout.columns;
    return !std::ranges::equal(std::span(looks).first(columns), std::span(m_looks).first(columns), {},
                               &eCellLook::number, &eCellLook::number);
}

void eGridPainter::chooseFonts(const eTable3DCfg& view, const std::vector<eCellLook>& looks)
{
    const eGridLayout& layout = m_frame->layout;
    m_cellFont = m_xHeaderFont = cellFont(view, layout);
    m_boldFont = m_cellFont.Bold();
    const int room = static_cast<int>(layout.cellWidth) - kTextMargin;
    // Each number can only shrink the font that the earlier ones left, so the final size suits the
    // widest of them.
    for (const eCellLook& header : std::span(looks).first(layout.columns)) {
        if (header.number)
            m_xHeaderFont = fontThatFits(m_xHeaderFont, header.number->text(), room);
    }
}

wxFont eGridPainter::fontThatFits(const wxFont& font, const wxString& text, int width) const
{
    int textWidth = 0;
    m_grid.GetTextExtent(text, &textWidth, nullptr, nullptr, nullptr, &font);
    // Takes the width to grow in proportion to the size: text 40 pixels wide at 10 points gets 7.5
    // points for a width of 30.
    return textWidth <= width ? font : sized(font, font.GetFractionalPointSize() * width / textWidth);
}

void eGridPainter::paintBackground(wxDC& dc) const
{
    const eGridLayout& layout = m_frame->layout;
    fillBox(dc, wxRect(toWx(layout.client)), m_frame->dark ? kDarkBackground : kLightBackground);

    const eRect whole = layout.wholeRect();
    const eRect cells = layout.cellsRect();
    // The cell past the last column in row -1: the titles' bands begin at its lower and right
    // edges.
    const eRect corner = layout.cellRect({layout.columns, -1});
    const int below = whole.bottom() - corner.bottom();
    const int beside = whole.right() - corner.right();
    if (below <= 1 || beside <= 1)
        return;

    dc.SetTextForeground(m_frame->dark ? *wxWHITE : *wxBLACK);
    // A band of 20 pixels at a display scale of 1 allows 11.2 points; the cells' font size is the
    // upper limit.
    const double fitting = kTitlePointsPerPixel * std::min(below, beside) / getDisplayScale();
    dc.SetFont(sized(m_cellFont, std::min(m_cellFont.GetFractionalPointSize(), fitting)));
    // A small table has less room beside its cells than its titles need: they end in an ellipsis, centred as before.
    const ePoint centre = cells.centre();
    // Centred text may reach as far as the nearer edge on both sides: with 80 pixels on one side
    // and 120 on the other it gets 160.
    const int across = 2 * std::min(centre.x - whole.x, whole.right() - centre.x);
    const int upright = 2 * std::min(centre.y - whole.y, whole.bottom() - centre.y);
    const wxString xTitle = wxControl::Ellipsize(m_frame->xTitle, dc, wxELLIPSIZE_END, std::max(across, 1));
    const wxString yTitle = wxControl::Ellipsize(m_frame->yTitle, dc, wxELLIPSIZE_END, std::max(upright, 1));
    const wxSize x = dc.GetTextExtent(xTitle);
    dc.DrawText(xTitle, centre.x - x.x / 2, corner.bottom() + (below - x.y) / 2);
    const wxSize y = dc.GetTextExtent(yTitle);
    // Turned by 90 degrees, the text runs upwards from its anchor, so the anchor lies half the
    // text's length below the centre, and its height counts sideways.
    dc.DrawRotatedText(yTitle, corner.right() + (beside - y.y) / 2, centre.y + y.x / 2, 90);
}

void eGridPainter::paintCell(wxDC& dc, const eCellLook& look) const
{
    const wxRect box = toWx(m_frame->layout.cellRect(look.cell));
    if (!box.Intersects(wxRect(toWx(m_frame->layout.client))))
        return;
    // A cell has the lines on its left and on its top; its neighbours have the other two.
    const int line = look.outlineWidth;
    const wxRect inside(box.x + line, box.y + line, box.width - line, box.height - line);
    fillBox(dc, box, look.outline);
    fillBox(dc, inside, look.fill);

    wxGraphicsContext& context = *dc.GetGraphicsContext();
    // The clip keeps marks and text off the neighbouring cells, which may not be painted again in
    // this pass.
    context.PushState();
    context.Clip(inside.x, inside.y, inside.width, inside.height);
    paintMarks(dc, look, inside);
    int lockWidth = 0;
    if (look.locked) {
        const wxBitmap lock = g_iconRegistry.getBundle("rtaLockCell", kLockSize).GetBitmapFor(&m_grid);
        // In a low cell the lock shrinks to the cell's height.
        const int size = std::min(scaled(kLockSize), inside.height);
        context.DrawBitmap(lock, inside.GetRight() + 1 - size, inside.GetBottom() + 1 - size, size, size);
        lockWidth = size;
    }
    paintText(dc, look, inside, lockWidth);
    context.PopState();
}

void eGridPainter::paintMarks(wxDC& dc, const eCellLook& look, const wxRect& box) const
{
    // In a wide cell the triangles would reach into the text.
    const float width = std::min(m_frame->layout.cellWidth, 1.5F * m_frame->layout.cellHeight);
    if (look.hatch)
        drawHatch(dc, box, *look.hatch);
    if (look.marked)
        drawCorner(dc, box.GetTopLeft(), static_cast<int>(kMarkedSize * width), kMarked);
    // `GetBottomRight` gives the last pixel inside, hence the step of one to the edge. In a cell
    // 60 wide and 20 high, `width` is 30 and this leg is 10 pixels.
    if (look.modified != 0)
        drawCorner(dc, box.GetBottomRight() + wxPoint(1, 1), -static_cast<int>(kModifiedSize * width),
                   look.modified > 0 ? kAboveFlash : kBelowFlash);
}

void eGridPainter::paintText(wxDC& dc, const eCellLook& look, wxRect box, int lockWidth) const
{
    const eGridArea area = m_frame->layout.areaOf(look.cell);
    const wxString text = area == eGridArea::Corner ? m_frame->cornerText
                          : look.number             ? look.number->text()
                                                    : wxString();
    if (text.empty())
        return;
    const wxFont& font = area == eGridArea::XHeader ? m_xHeaderFont : look.modified != 0 ? m_boldFont : m_cellFont;
    dc.SetFont(font);
    wxCoord textWidth = 0;
    wxCoord textHeight = 0;
    wxCoord descent = 0;
    dc.GetTextExtent(text, &textWidth, &textHeight, &descent);
    wxSize extent(textWidth, textHeight);
    // Taken from the whole cell and not from `box`, so that a thicker outline does not shrink the
    // text.
    int room = toWx(m_frame->layout.cellRect(look.cell)).width - kTextMargin;
    // The value keeps clear of the lock in the corner: where it is too wide to stand beside the lock, it stands on
    // it, whole, as long as its digits, which have no descent, stay inside the cell; else it moves left and shrinks.
    const int baseline = box.GetBottom() + 1 - lockWidth;
    // With box.y 0, a box 20 high and a lock of 10, the baseline is 10. Text 14 high with a
    // descent of 3 then starts at -1, within the -3 allowed, and stands on the lock.
    const bool onTheLock =
        lockWidth > 0 && extent.x > room - lockWidth + 1 && baseline - (textHeight - descent) >= box.y - descent;
    if (lockWidth > 0 && !onTheLock) {
        box.width -= lockWidth;
        room -= lockWidth;
    }
    // One pixel too many is tolerated. Otherwise the size falls in proportion: text 20 wide at 8
    // points gets 6 points in a room of 15.
    if (extent.x > room + 1) {
        dc.SetFont(sized(font, font.GetFractionalPointSize() * room / extent.x));
        extent = dc.GetTextExtent(text);
    }
    dc.SetTextForeground(toWx(look.text));
    wxPoint position = wxRect(extent).CentreIn(box).GetPosition();
    if (onTheLock)
        position.y = baseline - (textHeight - descent);
    dc.DrawText(text, position);
}
