/*
 * Paints a readout on a toolbar: a separator at the left edge and one line of text beside it,
 * centred or starting at the left inset. OnPaint does all the drawing, and the text goes through
 * the shared layouts unless the label needs DrawLabel.
 */
#include "UI/LogGraph/GraphLogToolbarText.h"

#include "UI/Native/TextLayouts.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>

namespace {

constexpr int kSeparatorInset = 6;
constexpr int kTextInset = 10;

} // namespace

eGraphLogToolbarText::eGraphLogToolbarText(wxWindow* toolbar, const wxRect& rect, wxAlignment alignment)
    : m_alignment(alignment)
{
    // The toolkit does not erase the background with this style, so OnPaint clears it itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(toolbar, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE);
    ownAttributes(*this, eTone::Panel);
    Bind(wxEVT_PAINT, &eGraphLogToolbarText::OnPaint, this);
}

void eGraphLogToolbarText::SetLabel(const wxString& label)
{
    // GetLabel holds the last text, so the comparison needs no copy of its own.
    if (label == GetLabel())
        return;
    wxControl::SetLabel(label);
    Refresh(false);
}

void eGraphLogToolbarText::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    dc.SetBackground(themeColour(eTone::Panel));
    dc.Clear();
    dc.SetPen(themeColour(eTone::Border));
    dc.DrawLine(0, scaled(kSeparatorInset), 0, GetClientSize().y - scaled(kSeparatorInset) - 1);
    dc.SetFont(themeFont());
    dc.SetTextForeground(themeColour(eTone::Text));
    const wxRect room = GetClientRect().Deflate(scaled(kTextInset), 0);
    const wxString& label = GetLabel();
    wxGraphicsContext* context = dc.GetGraphicsContext();
    // As DrawLabel places a line without mnemonics, but measured and drawn from one layout: the position changes
    // at every tick.
    if (!context || label.find_first_of("&\n") != wxString::npos) {
        dc.DrawLabel(label, room, m_alignment | wxALIGN_CENTER_VERTICAL);
        return;
    }
    eTextLayouts& layouts = textLayouts();
    const eTextLayouts::eExtent extent = layouts.extent(*context, dc.GetFont(), label);
    const int width = static_cast<int>(extent.width);
    const int height = static_cast<int>(extent.height);
    // GetRight is the last pixel inside the room, hence the + 1. In a control 140 wide, unscaled,
    // the room runs from 10 to 129, and a text 60 wide starts at (10 + 129 + 1 - 60) / 2 = 40.
    const int x = m_alignment & wxALIGN_CENTER_HORIZONTAL ? (room.GetLeft() + room.GetRight() + 1 - width) / 2 : room.x;
    const int y = (room.GetTop() + room.GetBottom() + 1 - height) / 2;
    layouts.draw(*context, dc.GetFont(), dc.GetTextForeground(), label, x, y);
}
