#include "UI/LogGraph/GraphLogToolbarText.h"

#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>

namespace {

constexpr int kSeparatorInset = 6;
constexpr int kTextInset = 10;

} // namespace

eGraphLogToolbarText::eGraphLogToolbarText(wxWindow* toolbar, const wxRect& rect, wxAlignment alignment)
    : m_alignment(alignment)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(toolbar, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE);
    ownAttributes(*this, eTone::Panel);
    Bind(wxEVT_PAINT, &eGraphLogToolbarText::OnPaint, this);
}

void eGraphLogToolbarText::SetLabel(const wxString& label)
{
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
    dc.DrawLabel(GetLabel(), GetClientRect().Deflate(scaled(kTextInset), 0), m_alignment | wxALIGN_CENTER_VERTICAL);
}
