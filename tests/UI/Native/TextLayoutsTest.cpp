// Label: shell
#include "UI/Native/TextLayouts.h"
#include "support/gui/WindowFixture.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>

namespace {

using TextLayouts = eWindowFixture;

constexpr int kColumn = 300;
constexpr int kHeight = 220;

const wxString kTexts[] = {"", "0", "13.90", "Battery voltage", "°C λ", "Ütf-8 ünd more"};

wxFont italicFont()
{
    return wxFont(wxFontInfo(11).Italic());
}

/// Paints each text twice, side by side in two columns: the graphics context's own way at the left, the cached one
/// at the right, so that both must come out the same.
void paintBoth(wxWindow& window, eTextLayouts& layouts, const wxFont& font)
{
    wxPaintDC dc(&window);
    wxGraphicsContext& context = *dc.GetGraphicsContext();
    context.SetFont(font, *wxRED);
    // Under a transformation, which lays the texts out anew, and then without one.
    for (const double x : {5, kColumn + 5}) {
        context.PushState();
        context.Translate(x, 3);
        context.Scale(1.5, 1);
        if (x < kColumn)
            context.DrawText(kTexts[3], 0, 0);
        else
            layouts.draw(context, font, *wxRED, kTexts[3], 0, 0);
        context.PopState();
    }
    for (std::size_t row = 0; row < std::size(kTexts); ++row) {
        const double y = 33 + 30.0 * static_cast<double>(row);
        context.DrawText(kTexts[row], 5, y);
        layouts.draw(context, font, *wxRED, kTexts[row], kColumn + 5, y);
    }
}

TEST_F(TextLayouts, DrawAndMeasureAsTheGraphicsContextDoes)
{
    eTextLayouts layouts;
    for (const wxFont& font : {*wxNORMAL_FONT, italicFont(), wxFont(wxFontInfo(16).Bold().Underlined())}) {
        SCOPED_TRACE(font.GetNativeFontInfoDesc().utf8_string());
        auto* window = new wxWindow(&host(), wxID_ANY);
        window->SetBackgroundColour(*wxWHITE);
        // Twice over, the second time from the layouts laid out in the first.
        int paints = 0;
        window->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
            paintBoth(*window, layouts, font);
            ++paints;
        });
        show(window, {2 * kColumn, kHeight});
        window->Refresh();
        settle();
        ASSERT_GE(paints, 2);

        const wxImage picture = capture(*window);
        const int scale = screenScale(*window);
        int inked = 0;
        for (int y = 0; y < kHeight * scale; ++y) {
            for (int x = 0; x < kColumn * scale; ++x) {
                const wxImage::RGBValue left(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
                const int right = x + kColumn * scale;
                ASSERT_EQ(picture.GetRed(x, y), picture.GetRed(right, y)) << x << ',' << y;
                ASSERT_EQ(picture.GetGreen(x, y), picture.GetGreen(right, y)) << x << ',' << y;
                ASSERT_EQ(picture.GetBlue(x, y), picture.GetBlue(right, y)) << x << ',' << y;
                inked += left.green < 255;
            }
        }
        EXPECT_GT(inked, 100);

        wxClientDC dc(window);
        std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(dc));
        context->SetFont(font, *wxBLACK);
        for (const wxString& text : kTexts) {
            for (int round = 0; round < 2; ++round) {
                double width = -1;
                double height = -1;
                double descent = -1;
                context->GetTextExtent(text, &width, &height, &descent);
                const eTextLayouts::eExtent extent = layouts.extent(*context, font, text);
                EXPECT_EQ(extent.width, width) << text;
                EXPECT_EQ(extent.height, height) << text;
                EXPECT_EQ(extent.descent, descent) << text;
            }
        }
        window->Destroy();
    }
}

TEST_F(TextLayouts, ManyTextsStillComeOutRight)
{
    // More than the cache keeps, so that some are laid out again after they went.
    eTextLayouts layouts;
    wxClientDC dc(&host());
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(dc));
    const wxFont font = *wxNORMAL_FONT;
    context->SetFont(font, *wxBLACK);
    for (int round = 0; round < 2; ++round) {
        for (int number = 0; number < 70000; number += 7) {
            const wxString text = wxString::Format("%d", number);
            double width = 0;
            context->GetTextExtent(text, &width, nullptr);
            ASSERT_EQ(layouts.extent(*context, font, text).width, width) << text;
        }
    }
}

} // namespace
