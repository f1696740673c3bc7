/*
 * Lays out and paints one tree row at a time, taking label, depth, icon and state from the outline
 * by entry number. The geometry forms a chain: the arrow's box follows from the depth, the icon
 * starts where that box ends, and the label takes what is left. Measuring and drawing share this
 * chain, so they agree on when a label is cut. Fonts and row height are fixed in the constructor,
 * while window and outline are held by reference and must outlive the painter.
 */
#include "UI/Workspace/TreeRowPainter.h"

#include "Application/ProjectTree/TreeOutline.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"

#include <wx/dc.h>
#include <wx/window.h>

#include <algorithm>
#include <limits>

namespace {

// In points. The lengths below are pixels that pass through `scaled` where they are used, and the
// opacity is an alpha value out of 255.
constexpr int kPointSize = 10;
constexpr int kRowPadding = 2;
constexpr int kSideMargin = 3;
constexpr int kIndent = 11;
constexpr int kArrowWidth = 16;
constexpr int kIconGap = 5;
constexpr int kCornerRadius = 4;
constexpr int kArrowReach = 4;
constexpr int kMatchRadius = 2;
constexpr unsigned char kMatchOpacity = 72;

constexpr eColour kDarkIdleSelection{40, 40, 40};
constexpr eColour kDarkIdleSelectionFrame{120, 120, 120};

wxColour textColour()
{
    if (g_appConfig.getColourScheme() != eColourScheme::EngineeringGreen)
        return toWx(g_appConfig.getForegroundColour());
    // Pure green cannot be read on white.
    return g_darkMode ? toWx(kEngineeringGreen) : themeColour(eTone::Good);
}

// For rows that are neither selected nor hovered; `draw` gives the others the full text colour.
wxColour restingArrowColour()
{
    return themeColour(g_darkMode ? eTone::TextMuted : eTone::TextDisabled);
}

/// A number at the end survives, as it is often all that tells siblings apart.
wxString shortenToFit(const wxDC& dc, const wxString& label, int width)
{
    // An empty label leaves here, since `labelRect` never gives a width below 1. `Last` below
    // needs at least one character.
    if (dc.GetTextExtent(label).x <= width)
        return label;
    // "Injector bank 12" keeps " 12" and so ends in "… 12". A label without a space, such as
    // "Bank12", is cut with the ellipsis alone.
    const wxString number = wxIsdigit(label.Last()) && label.Contains(" ") ? ' ' + label.AfterLast(' ') : wxString();
    const wxString ending = L'\u2026' + number;
    wxArrayInt widths;
    dc.GetPartialTextExtents(label, widths);
    // Entry i holds the width of the first i + 1 characters, so the index of the first entry that
    // is too wide is the count that fits: widths 10, 20, 30 with room for 25 give index 2, hence
    // two characters. With no room at all the ending stands alone.
    const auto firstCut = std::ranges::upper_bound(widths, width - dc.GetTextExtent(ending).x);
    return label.Left(firstCut - widths.begin()).Trim() + ending;
}

/// Tints the places where the search words occur in a label that is about to be drawn at `line`.
void markMatches(wxDC& dc, const wxString& label, const wxRect& line, const std::vector<wxString>& words)
{
    const wxColour tint = themeColour(eTone::Warning);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxColour(tint.Red(), tint.Green(), tint.Blue(), kMatchOpacity));
    for (const wxString& word : words) {
        // The label is lowered but the word is not, so words must come in lower case. Only the
        // first occurrence is tinted, and none when the shortening has cut it away.
        const std::size_t start = label.Lower().find(word);
        if (start == wxString::npos)
            continue;
        // Both edges are measured from the start of the label, in the font that `drawLabel` has
        // already set, so the tint lies where the text will be drawn.
        const int left = dc.GetTextExtent(label.Left(start)).x;
        const int right = dc.GetTextExtent(label.Left(start + word.length())).x;
        dc.DrawRoundedRectangle(line.x + left, line.y, right - left, line.height, scaled(kMatchRadius));
    }
}

} // namespace

eTreeRowPainter::eTreeRowPainter(const wxWindow& window, const eTreeOutline& outline)
    : m_window(window), m_outline(outline), m_font(themeFont())
{
    m_font.SetPointSize(kPointSize);
    m_boldFont = m_font.Bold();
    int textHeight = 0;
    // Measured in bold because top-level rows use it, and all rows share one height. With text 15
    // high, icons of 16 and a padding of 2 on either side, a row is 20.
    window.GetTextExtent("Ag", nullptr, &textHeight, nullptr, nullptr, &m_boldFont);
    m_rowHeight = std::max(textHeight, g_iconRegistry.iconSize()) + 2 * scaled(kRowPadding);
}

wxRect eTreeRowPainter::arrowRect(int entry, const wxRect& area) const
{
    // The sum is scaled as a whole, so rounding errors do not grow with depth: depth 2 starts at
    // scaled(25). Rows without children keep the empty box, which aligns the icons of siblings.
    return {area.x + scaled(kSideMargin + kIndent * m_outline[entry].depth()), area.y, scaled(kArrowWidth),
            area.height};
}

bool eTreeRowPainter::isLabelCut(int entry, const wxRect& area) const
{
    int width = 0;
    m_window.GetTextExtent(m_outline[entry].label, &width, nullptr, nullptr, nullptr, &fontOf(entry));
    return width > labelRect(entry, area).width;
}

int eTreeRowPainter::wholeWidth(int entry) const
{
    int width = 0;
    m_window.GetTextExtent(m_outline[entry].label, &width, nullptr, nullptr, nullptr, &fontOf(entry));
    // A row far wider than needed keeps `labelRect` off its minimum of 1, so the difference below
    // is exactly the space taken by everything but the label.
    const wxRect area{0, 0, std::numeric_limits<short>::max(), m_rowHeight};
    return area.width - labelRect(entry, area).width + width;
}

void eTreeRowPainter::draw(wxDC& dc, int entry, const wxRect& area, bool isHovered) const
{
    const bool isSelected = entry == m_outline.selection();
    if (isSelected || isHovered)
        drawBackground(dc, area, isSelected);
    if (m_outline.hasChildren(entry))
        drawArrow(dc, entry, area, isSelected || isHovered ? themeColour(eTone::Text) : restingArrowColour());

    const wxBitmap icon = g_iconRegistry.getBundle(m_outline[entry].icon).GetBitmapFor(&m_window);
    // The added 1 rounds an odd remainder downwards on the screen: an icon of 16 in a row of 21
    // starts at 3, not 2.
    const int iconTop = area.y + (area.height - g_iconRegistry.iconSize() + 1) / 2;
    dc.DrawBitmap(icon, arrowRect(entry, area).GetRight() + 1, iconTop, true);
    drawLabel(dc, entry, area, isSelected ? toWx(g_appConfig.getForegroundColour()) : textColour());
}

wxRect eTreeRowPainter::labelRect(int entry, const wxRect& area) const
{
    const int left = arrowRect(entry, area).GetRight() + 1 + g_iconRegistry.iconSize() + scaled(kIconGap);
    // In a very narrow panel the width stops at 1 instead of turning negative.
    return {left, area.y, std::max(1, area.GetRight() - scaled(kSideMargin) - left), area.height};
}

const wxFont& eTreeRowPainter::fontOf(int entry) const
{
    return m_outline[entry].isTopLevel() ? m_boldFont : m_font;
}

void eTreeRowPainter::drawBackground(wxDC& dc, const wxRect& area, bool isSelected) const
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (!isSelected) {
        dc.SetBrush(blend(m_window.GetBackgroundColour(), themeColour(eTone::Hover), 0.6));
    } else if (m_window.HasFocus()) {
        dc.SetBrush(themeColour(eTone::Selection));
    } else {
        dc.SetBrush(g_darkMode ? toWx(kDarkIdleSelection) : themeColour(eTone::SurfaceAlt));
        dc.SetPen(g_darkMode ? toWx(kDarkIdleSelectionFrame) : themeColour(eTone::Border));
    }
    // Painted before arrow, icon and label, which would otherwise be covered.
    dc.DrawRoundedRectangle(area.x + scaled(kSideMargin), area.y, area.width - scaled(kSideMargin) - 1, area.height,
                            scaled(kCornerRadius));
}

void eTreeRowPainter::drawArrow(wxDC& dc, int entry, const wxRect& area, const wxColour& colour) const
{
    const int reach = scaled(kArrowReach);
    const int depth = reach / 2;
    // Offsets from the centre of the arrow's box. With a reach of 4 the open arrow is 8 wide and 4
    // high, and the closed one is the same shape turned. Both arrays need the same number of
    // points, as `DrawLines` below takes its count from `down`.
    const wxPoint down[] = {{-reach, -depth}, {0, depth}, {reach, -depth}};
    const wxPoint right[] = {{-depth, -reach}, {depth, 0}, {-depth, reach}};
    const wxRect box = arrowRect(entry, area);
    dc.SetPen(wxPen(colour, scaled(2)));
    dc.DrawLines(std::size(down), m_outline.isExpanded(entry) ? down : right, box.x + box.width / 2,
                 box.y + (box.height + 1) / 2);
}

void eTreeRowPainter::drawLabel(wxDC& dc, int entry, const wxRect& area, const wxColour& colour) const
{
    // Comes first, because the character height, the shortening and the tints are all measured
    // with the font set on `dc`.
    dc.SetFont(fontOf(entry));
    dc.SetTextForeground(colour);
    wxRect line = labelRect(entry, area);
    line.Deflate(0, (line.height - dc.GetCharHeight()) / 2);
    const wxString label = shortenToFit(dc, m_outline[entry].label, line.width);
    markMatches(dc, label, line, m_outline.searchWords());
    dc.DrawText(label, line.GetPosition());
}
