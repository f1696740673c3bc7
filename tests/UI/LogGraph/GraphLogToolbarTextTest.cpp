// Label: loggraph
#include "UI/LogGraph/GraphLogToolbarText.h"
#include "UI/Widgets/Theme.h"
#include "support/gui/WindowFixture.h"

#include <wx/dcclient.h>

namespace {

using ToolbarText = eWindowFixture;

/// What the text looked like when the toolkit placed it.
class eReference : public wxWindow {
public:
    // The base is default-constructed and Create called last, so the background style is set
    // before the native window exists. With that style the paint handler has to cover the whole
    // background itself, hence the Clear before anything else is drawn.
    eReference(wxWindow* parent, const wxRect& rect, wxAlignment alignment) : m_alignment(alignment)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Create(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(themeColour(eTone::Panel));
            dc.Clear();
            dc.SetPen(themeColour(eTone::Border));
            dc.DrawLine(0, scaled(6), 0, GetClientSize().y - scaled(6) - 1);
            dc.SetFont(themeFont());
            dc.SetTextForeground(themeColour(eTone::Text));
            // The room shrinks by the same margin left and right but keeps its full height, so
            // vertical centring refers to the whole window.
            dc.DrawLabel(GetLabel(), GetClientRect().Deflate(scaled(10), 0), m_alignment | wxALIGN_CENTER_VERTICAL);
        });
    }

private:
    wxAlignment m_alignment;
};

TEST_F(ToolbarText, ShowsItsLabelWhereTheToolkitWould)
{
    // The strip is a grid of two by two: the tested texts in the left column, their references in
    // the right, centred above and left-aligned below. It owns all four windows.
    auto* strip = new wxWindow(&host(), wxID_ANY);
    const wxSize size(scaled(140), scaled(28));
    auto* centred = new eGraphLogToolbarText(strip, {{0, 0}, size}, wxALIGN_CENTER_HORIZONTAL);
    auto* left = new eGraphLogToolbarText(strip, {{0, size.y}, size}, wxALIGN_LEFT);
    auto* centredReference = new eReference(strip, {{size.x, 0}, size}, wxALIGN_CENTER_HORIZONTAL);
    auto* leftReference = new eReference(strip, {{size.x, size.y}, size}, wxALIGN_LEFT);
    show(strip, {2 * size.x, 2 * size.y});
    // Odd and even widths, one too wide for its room, and one that the toolkit draws on its own.
    for (const wxString label : {"C= 00:43.58s", "C= 1:00:43.5s", "C= 00:43.58s and a good deal more", "A && B"}) {
        for (wxWindow* text : std::initializer_list<wxWindow*>{centred, left, centredReference, leftReference}) {
            text->SetLabel(label);
            text->Refresh(false);
        }
        settle();
        const wxImage picture = capture(*strip);
        // The picture is in device pixels while the sizes are logical. With a width of 140 and a
        // scale of 2, the pixel at x = 5 is compared with the one at 5 + 280 = 285.
        const int scale = screenScale(*strip);
        for (int y = 0; y < 2 * size.y * scale; ++y)
            for (int x = 0; x < size.x * scale; ++x)
                ASSERT_EQ(wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)),
                          wxColour(picture.GetRed(x + size.x * scale, y), picture.GetGreen(x + size.x * scale, y),
                                   picture.GetBlue(x + size.x * scale, y)))
                    << label << " at " << x << ',' << y;
    }
}

} // namespace
