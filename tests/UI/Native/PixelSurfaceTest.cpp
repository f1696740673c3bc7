// Label: shell
#include "UI/Native/PixelSurface.h"
#include "support/gui/WindowFixture.h"

#include <wx/dcclient.h>

namespace {

using PixelSurface = eWindowFixture;

TEST_F(PixelSurface, PixelsAndDrawingReachTheScreen)
{
    ePixelSurface surface;
    EXPECT_TRUE(surface.resize({100, 50}, 2));
    EXPECT_FALSE(surface.resize({100, 50}, 2));
    surface.fill(toPixel(*wxWHITE));
    surface.fillRect({-10, -10, 30, 30}, toPixel(*wxRED));
    surface.fillRect({500, 0, 30, 30}, toPixel(*wxRED));
    surface.verticalLine(199, INT_MAX, INT_MIN, toPixel(*wxGREEN));
    surface.draw([](wxDC& dc) {
        dc.SetBrush(*wxBLUE_BRUSH);
        dc.DrawRectangle(50, 20, 20, 20);
    });
    EXPECT_EQ(surface.pixel(199, 99), toPixel(*wxGREEN));
    EXPECT_EQ(surface.pixel(120, 60), toPixel(*wxBLUE));

    auto* window = new wxWindow(&host(), wxID_ANY);
    const std::function<void(wxPaintEvent&)> paint = [&](wxPaintEvent&) {
        wxPaintDC dc(window);
        surface.blit(dc, {10, 10});
    };
    window->Bind(wxEVT_PAINT, paint);
    show(window, {200, 100});
    EXPECT_EQ(pixelAt(*window, {19, 19}), *wxRED);
    EXPECT_EQ(pixelAt(*window, {20, 20}), *wxWHITE);
    EXPECT_EQ(pixelAt(*window, {70, 40}), *wxBLUE);

    surface.fill(toPixel(*wxGREEN));
    window->Refresh();
    settle();
    EXPECT_EQ(pixelAt(*window, {70, 40}), *wxGREEN);
    window->Destroy();
}

TEST_F(PixelSurface, APictureMadeForTheScreenShowsEachChangeOfItsPixels)
{
    ePixelSurface surface;
    auto* window = new wxWindow(&host(), wxID_ANY);
    ePixel colour = toPixel(*wxRED);
    int made = 0;
    const std::function<void(wxPaintEvent&)> paint = [&](wxPaintEvent&) {
        wxPaintDC dc(window);
        made += surface.resize({300, 200}, window->GetContentScaleFactor(), &dc);
        surface.fill(colour);
        surface.fillRect({0, 0, 10, 10}, toPixel(*wxBLACK));
        surface.blit(dc);
    };
    window->Bind(wxEVT_PAINT, paint);
    show(window, {300, 200});
    // Written again right after each paint, as a log graph does at every tick: no paint may show older pixels.
    for (const wxColour& next : {*wxGREEN, *wxBLUE, *wxWHITE, *wxRED}) {
        colour = toPixel(next);
        window->Refresh();
        settle();
        EXPECT_EQ(pixelAt(*window, {150, 100}), next);
        EXPECT_EQ(pixelAt(*window, {299, 199}), next);
        EXPECT_EQ(pixelAt(*window, {5, 5}), *wxBLACK);
    }
    EXPECT_EQ(made, 1);
    window->Destroy();
}

TEST_F(PixelSurface, ATextBecomesWhatDrawingItOnTheSurfacePaints)
{
    const ePixel ink = toPixel(200, 30, 90);
    const ePixel paper = toPixel(20, 20, 40);
    constexpr int kPadding = 2;
    const wxString kTexts[] = {"13.90", L"-0.5 \u00b0C \u03bb", "C= 03:03.46s", "13.90"};
    // Texts one after the other, as a graph's readouts come, in three fonts and at two scales; a plain font after
    // an underlined one shows whether the underline outlives its text.
    for (const double scale : {1.0, 2.0}) {
        for (const wxFont& font :
             {*wxNORMAL_FONT, wxFont(wxFontInfo(11).Underlined()), wxFont(wxFontInfo(13).Bold())}) {
            for (const wxString& text : kTexts) {
                SCOPED_TRACE(text.utf8_string() + " at " + std::to_string(scale));
                ePixelSurface sprite;
                sprite.becomeText(text, font, ink, paper, kPadding, scale);
                ePixelSurface drawn;
                drawn.resize(sprite.logicalSize(), scale);
                drawn.fill(paper);
                drawn.draw([&](wxDC& dc) {
                    dc.SetFont(font);
                    dc.SetTextForeground(wxColour(200, 30, 90));
                    dc.DrawText(text, kPadding, 0);
                });
                ASSERT_GT(sprite.width(), 2 * kPadding);
                int differing = 0;
                int inked = 0;
                int withUnusedByte = 0;
                for (int y = 0; y < sprite.height(); ++y) {
                    for (int x = 0; x < sprite.width(); ++x) {
                        differing += sprite.pixel(x, y) != drawn.pixel(x, y);
                        inked += sprite.pixel(x, y) != paper;
                    }
                    // Sprites are copied as they are, and the pictures that they go on hold no such byte.
                    withUnusedByte += static_cast<int>(
                        std::ranges::count_if(sprite.row(y), [](ePixel pixel) { return pixel > 0xFFFFFFU; }));
                }
                EXPECT_EQ(differing, 0);
                EXPECT_EQ(withUnusedByte, 0);
                EXPECT_GT(inked, 0);
            }
        }
    }
}

} // namespace
