// Label: shell
#include "UI/Native/TextLayouts.h"
#include "support/gui/WindowFixture.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/image.h>

namespace {

using TextLayouts = eWindowFixture;

// Width of one of the two columns that are compared, and also of the pictures in paintedTexts.
constexpr int kColumn = 300;
constexpr int kHeight = 220;

// paintBoth picks entries 2 and 3 by their place, so the order matters. The empty text is there to
// be drawn and measured like the others.
const wxString kTexts[] = {"", "0", "13.90", "Battery voltage", "°C λ", "Ütf-8 ünd more"};

// Made on call, because a font at namespace scope would be built before the toolkit is
// initialised.
wxFont italicFont()
{
    return wxFont(wxFontInfo(11).Italic());
}

/// Paints each text twice, side by side in two columns: the graphics context's own way at the left, the cached one
/// at the right, so that both must come out the same.
void paintBoth(wxWindow& window, eTextLayouts& layouts, const wxFont& font)
{
    wxPaintDC dc(&window);
    // The context belongs to the paint DC, so it must not be deleted here and is valid only as
    // long as the DC.
    wxGraphicsContext& context = *dc.GetGraphicsContext();
    context.SetFont(font, *wxRED);
    // Under a transformation, which lays the texts out anew, and then without one.
    for (const double x : {5, kColumn + 5}) {
        // Saves the state so that the second column's translation does not add to the first's, and
        // the rows below are drawn untransformed. The scale applies to offsets too: the text at
        // 130 starts 195 to the right of the column's origin.
        context.PushState();
        context.Translate(x, 3);
        context.Scale(1.5, 1);
        for (const auto& [text, at] : {std::pair(kTexts[3], 0.0), std::pair(kTexts[2], 130.0)}) {
            if (x < kColumn)
                context.DrawText(text, at, 0);
            else
                layouts.draw(context, font, *wxRED, text, at, 0);
        }
        context.PopState();
    }
    for (std::size_t row = 0; row < std::size(kTexts); ++row) {
        // Six texts give rows from 33 to 183, below the transformed pair and within kHeight.
        const double y = 33 + 30.0 * static_cast<double>(row);
        context.DrawText(kTexts[row], 5, y);
        layouts.draw(context, font, *wxRED, kTexts[row], kColumn + 5, y);
    }
}

/// The cached extent of a text equals the one that the graphics context measures itself.
void expectSameExtent(wxGraphicsContext& context, eTextLayouts& layouts, const wxFont& font, const wxString& text)
{
    // No measured extent is negative, so an output that is left unset shows up as a difference.
    // The comparisons below are exact, with no tolerance for rounding.
    double width = -1;
    double height = -1;
    double descent = -1;
    context.GetTextExtent(text, &width, &height, &descent);
    const eTextLayouts::eExtent extent = layouts.extent(context, font, text);
    EXPECT_EQ(extent.width, width) << text;
    EXPECT_EQ(extent.height, height) << text;
    EXPECT_EQ(extent.descent, descent) << text;
}

TEST_F(TextLayouts, DrawAndMeasureAsTheGraphicsContextDoes)
{
    // Shared by all three fonts: the same texts come back in another font and must not get the
    // earlier font's layouts.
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
        // A single paint would show freshly laid out texts only, so the picture counts only after
        // a second one.
        ASSERT_GE(paints, 2);

        const wxImage picture = capture(*window);
        const int scale = screenScale(*window);
        int inked = 0;
        for (int y = 0; y < kHeight * scale; ++y) {
            for (int x = 0; x < kColumn * scale; ++x) {
                const wxImage::RGBValue left(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
                // The same place in the right column, in device pixels: at scale 2 that is 600
                // further on.
                const int right = x + kColumn * scale;
                ASSERT_EQ(picture.GetRed(x, y), picture.GetRed(right, y)) << x << ',' << y;
                ASSERT_EQ(picture.GetGreen(x, y), picture.GetGreen(right, y)) << x << ',' << y;
                ASSERT_EQ(picture.GetBlue(x, y), picture.GetBlue(right, y)) << x << ',' << y;
                // Red ink on white lowers green and blue but leaves red at 255, so green tells ink
                // from paper. The count guards against two blank columns that agree.
                inked += left.green < 255;
            }
        }
        EXPECT_GT(inked, 100);

        wxClientDC dc(window);
        std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(dc));
        context->SetFont(font, *wxBLACK);
        for (const wxString& text : kTexts) {
            for (int round = 0; round < 2; ++round)
                expectSameExtent(*context, layouts, font, text);
        }
        window->Destroy();
    }
}

/// Live numbers, units, and pairs that fonts kern or join, which must still come out as their layouts do.
const wxString kPlainTexts[] = {"0",
                                "13.90",
                                "-0.5",
                                "C= 00:12.345",
                                "L= 01:02:03.4",
                                "100 %",
                                "1500 rpm",
                                "12.5 kPa",
                                wxString::FromUTF8("87 °C"),
                                " 7 ",
                                "AVAWAY To Wa",
                                "office ff",
                                "T.V.",
                                "(a+b)/2=c;d",
                                "1,234'5\"",
                                "~!@#$^&*_|`",
                                "{x}[y]<z>?",
                                "  "};

// Six different fonts for places 0 to 5, the last through the default branch. The loop in the test
// below has to grow with a new case, or the new font is never tried.
wxFont plainFont(int place)
{
    switch (place) {
    case 0:
        return *wxNORMAL_FONT;
    case 1:
        return wxFont(wxFontInfo(8));
    case 2:
        return wxFont(wxFontInfo(11).Italic());
    case 3:
        return wxFont(wxFontInfo(16).Bold());
    case 4:
        return wxFont(wxFontInfo(13).Family(wxFONTFAMILY_TELETYPE));
    default:
        return wxFont(wxFontInfo(21).Family(wxFONTFAMILY_ROMAN).Light());
    }
}

/// A picture of each text on `background`, one text a row, drawn by the graphics context's own way or the cached one.
wxImage paintedTexts(const wxFont& font, const wxColour& colour, const wxColour& background, double widening,
                     eTextLayouts* layouts)
{
    // One row of 40 pixels for each of the 18 texts, so 300 by 720.
    wxImage picture(kColumn, 40 * static_cast<int>(std::size(kPlainTexts)));
    picture.SetRGB(wxRect(picture.GetSize()), background.Red(), background.Green(), background.Blue());
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(picture));
    context->SetFont(font, colour);
    // Widens across only, so the rows keep their height of 40 and texts stay in their own row.
    context->Scale(widening, 1);
    for (std::size_t row = 0; row < std::size(kPlainTexts); ++row) {
        // Off the whole pixel too, where glyphs' positions are rounded apart from the text's.
        const double x = 3 + 0.25 * static_cast<double>(row % 3);
        const double y = 40.0 * static_cast<double>(row) + 0.5 * static_cast<double>(row % 2);
        if (layouts)
            layouts->draw(*context, font, colour, kPlainTexts[row], x, y);
        else
            context->DrawText(kPlainTexts[row], x, y);
    }
    // A context made for an image writes its drawing back when it is destroyed, so it has to go
    // before the picture is returned.
    context.reset();
    return picture;
}

TEST_F(TextLayouts, PlainTextsComeOutAsTheirLayouts)
{
    eTextLayouts layouts;
    const std::pair<wxColour, wxColour> themes[] = {{*wxBLACK, *wxWHITE},
                                                    {wxColour(230, 230, 230), wxColour(30, 32, 36)}};
    for (int place = 0; place < 6; ++place) {
        const wxFont font = plainFont(place);
        SCOPED_TRACE(font.GetNativeFontInfoDesc().utf8_string());
        // Each kind of target learns the font's glyphs after a few texts, and then draws from them.
        for (const double widening : {1.0, 1.25}) {
            for (const auto& [colour, background] : themes) {
                // Comparing pictures alone would also pass if each text went through its full
                // layout. The counter must rise, which proves that the shorter way was taken at
                // least once.
                const std::size_t plainBefore = layouts.counts().plain;
                const wxImage expected = paintedTexts(font, colour, background, widening, nullptr);
                const wxImage drawn = paintedTexts(font, colour, background, widening, &layouts);
                EXPECT_GT(layouts.counts().plain, plainBefore) << "no text was drawn without its layout";
                // Three bytes a pixel, in the order red, green, blue. Byte 36010 is in pixel
                // 12003, which is x = 3 in pixel row 40 and so in text row 1; the remainder 1
                // makes it a green byte.
                const std::size_t bytes = static_cast<std::size_t>(expected.GetWidth()) * expected.GetHeight() * 3;
                const unsigned char* want = expected.GetData();
                const unsigned char* got = drawn.GetData();
                int inked = 0;
                for (std::size_t at = 0; at < bytes; ++at) {
                    ASSERT_EQ(want[at], got[at]) << "row " << at / 3 / expected.GetWidth() / 40 << ", x "
                                                 << at / 3 % expected.GetWidth() << ", widening " << widening;
                    const unsigned char clear = at % 3 == 0   ? background.Red()
                                                : at % 3 == 1 ? background.Green()
                                                              : background.Blue();
                    // Counts bytes rather than pixels, so one pixel can add up to three.
                    inked += want[at] != clear;
                }
                EXPECT_GT(inked, 1000);
            }
        }

        // Nothing is drawn on this canvas; it merely provides a context to measure with, so its
        // size does not matter. Measuring follows the painting, so the extents are also checked on
        // a cache already used for drawing with this font.
        wxImage canvas(8, 8);
        std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(canvas));
        context->SetFont(font, *wxBLACK);
        for (const wxString& text : kPlainTexts)
            expectSameExtent(*context, layouts, font, text);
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
        // Multiples of 7 from 0 to 69993 make 10000 different texts a round. The second round asks
        // for each again after all the others have passed through.
        for (int number = 0; number < 70000; number += 7) {
            const wxString text = wxString::Format("%d", number);
            double width = 0;
            context->GetTextExtent(text, &width, nullptr);
            // Stops at the first wrong width, as one mistake could otherwise be reported thousands
            // of times.
            ASSERT_EQ(layouts.extent(*context, font, text).width, width) << text;
        }
    }
}

} // namespace
