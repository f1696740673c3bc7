/*
 * Draws an 8 by 8 grid with a row for each byte and bit 7 on the left, and colours the cells that
 * a message's items occupy. show() replaces the items and asks for a repaint; painting then draws
 * headers, cells and finally the outline of the current item. All of these steps get their
 * geometry from cellRect(), so they stay aligned.
 */
#include "UI/UserLogic/CanBitMap.h"

#include "Application/UserLogic/CanDescriptions.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace {

constexpr int kCellSide = 24;
/// Room for a caption and the numbers, above and left of the cells.
constexpr int kMargin = 44;

/// Row and column -1 are the headers.
wxRect cellRect(int row, int column)
{
    const int side = scaled(kCellSide);
    return {scaled(kMargin) + column * side, scaled(kMargin) + row * side, side, side};
}

/// Cut to the frame; empty for an item that lies outside it.
wxRect itemRect(const eUserCANChannel& item)
{
    // An item that is no bit field fills whole bytes, bits 0 to 7. A bit field at position 3 with
    // 2 bits covers bits 3 and 4, which are columns 4 and 3 because the columns run from bit 7
    // down.
    const int lowBit = item.isBitField() ? item.bitPosition() : 0;
    const int highBit = item.isBitField() ? std::min(lowBit + item.bitCount() - 1, 7) : 7;
    // Happens when a bit field starts above bit 7 or has no bits.
    if (highBit < lowBit)
        return {};
    // A four-byte item at byte 6 is cut to rows 6 and 7.
    const int lastRow = std::min(item.bytePosition + item.byteCount() - 1, 7);
    return cellRect(item.bytePosition, 7 - highBit).Union(cellRect(lastRow, 7 - lowBit));
}

void drawHeaders(wxDC& dc)
{
    dc.SetFont(themeFont());
    dc.SetTextForeground(themeColour(eTone::Text));
    for (int index = 0; index < 8; ++index) {
        dc.DrawLabel(wxString::Format("%d", 7 - index), cellRect(-1, index), wxALIGN_CENTRE);
        dc.DrawLabel(wxString::Format("%d", index), cellRect(index, -1), wxALIGN_CENTRE);
    }
    dc.SetTextForeground(themeColour(eTone::TextMuted));
    // The top left corner of cell (4, 4) is the centre of the grid, so both captions are centred
    // on it. The rotated text runs upwards from its starting point, hence the plus for y.
    const wxPoint middle = cellRect(4, 4).GetTopLeft();
    dc.DrawText("Bits", middle.x - dc.GetTextExtent("Bits").x / 2, scaled(2));
    dc.DrawRotatedText("Bytes", scaled(2), middle.y + dc.GetTextExtent("Bytes").x / 2, 90);
}

} // namespace

eCanBitMap::eCanBitMap(wxWindow* parent) : wxWindow(parent, wxID_ANY)
{
    const wxRect last = cellRect(7, 7);
    SetMinSize({last.GetRight() + scaled(4), last.GetBottom() + scaled(4)});
    Bind(wxEVT_PAINT, &eCanBitMap::OnPaint, this);
}

void eCanBitMap::show(std::vector<eUserCANChannel> items, int current)
{
    m_items = std::move(items);
    m_current = current;
    Refresh();
}

void eCanBitMap::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    drawHeaders(dc);
    drawCells(dc);
    // Position -1, the initial value, means that no item is current. A position past the end is
    // ignored too.
    if (m_current < 0 || m_current >= std::ssize(m_items))
        return;
    if (const wxRect outline = itemRect(m_items[m_current]); !outline.IsEmpty()) {
        dc.SetPen(wxPen(*wxRED, scaled(2)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(outline.GetTopLeft(), outline.GetSize() + wxSize(1, 1));
    }
}

void eCanBitMap::drawCells(wxDC& dc) const
{
    dc.SetFont(themeFont(eFontRole::Small));
    dc.SetPen(themeColour(eTone::Border));
    for (int bit = 0; bit < 64; ++bit) {
        // Bit 10 lands in row 1, column 5, under the header for bit 2.
        const wxRect cell = cellRect(bit / 8, 7 - bit % 8);
        dc.SetBrush(themeColour(eTone::Surface));
        dc.SetTextForeground(themeColour(eTone::TextMuted));
        for (int position = 0; position < std::ssize(m_items); ++position) {
            // The loop does not stop at the first hit, so where items overlap the later one gives
            // the colour. An item's position also selects its colour, so the order of the items
            // matters.
            if (itemRect(m_items[position]).Contains(cell)) {
                dc.SetBrush(toWx(userCanItemColour(position)));
                dc.SetTextForeground(*wxBLACK);
            }
        }
        // One pixel larger than the cell, so that neighbours share a border line instead of
        // drawing two side by side.
        dc.DrawRectangle(cell.GetTopLeft(), cell.GetSize() + wxSize(1, 1));
        dc.DrawLabel(wxString::Format("%d", bit), cell, wxALIGN_CENTRE);
    }
}
