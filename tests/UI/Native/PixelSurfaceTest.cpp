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

// As a log graph at every tick, a grid that keeps its picture and a curve under a moving pointer show theirs.
TEST_F(PixelSurface, APictureSharedWithTheScreenShowsEachChangeOfItsPixels)
{
    ePixelSurface surface;
    auto* window = new wxWindow(&host(), wxID_ANY);
    std::function<void()> write = [] {};
    int made = 0;
    const std::function<void(wxPaintEvent&)> paint = [&](wxPaintEvent&) {
        wxPaintDC dc(window);
        if (surface.resize(window->GetClientSize(), window->GetContentScaleFactor())) {
            ++made;
            surface.fill(toPixel(*wxRED));
        }
        write();
        surface.blitShared(dc);
    };
    window->Bind(wxEVT_PAINT, paint);
    show(window, {300, 200});
    // What was written before the pixels moved into shared memory comes along.
    EXPECT_EQ(pixelAt(*window, {150, 100}), *wxRED);

    const auto showsEveryPixel = [&](const wxColour& colour) {
        const wxSize size = window->GetClientSize();
        for (const wxPoint at : {wxPoint(0, 0), wxPoint(150, 100), wxPoint(size.x - 1, size.y - 1)})
            if (pixelAt(*window, at) != colour)
                return false;
        return true;
    };
    const struct {
        const char* how;
        std::function<void(ePixel)> write;
    } writers[] = {
        {"fill", [&](ePixel colour) { surface.fill(colour); }},
        {"rows",
         [&](ePixel colour) {
             for (int y = 0; y < surface.height(); ++y)
                 std::ranges::fill(surface.row(y), colour);
         }},
        {"draw",
         [&](ePixel colour) {
             surface.draw([&](wxDC& dc) {
                 dc.SetPen(*wxTRANSPARENT_PEN);
                 dc.SetBrush(wxColour(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF));
                 dc.DrawRectangle(wxRect(surface.logicalSize()));
             });
         }},
    };
    for (const auto& [how, writer] : writers) {
        // Written again between paints, then shown unchanged, then written again: no paint may show older pixels.
        for (const wxColour& next : {*wxGREEN, *wxBLUE, *wxWHITE}) {
            write = [&, next] { writer(toPixel(next)); };
            window->Refresh();
            settle();
            write = [] {};
            window->Refresh();
            settle();
            EXPECT_TRUE(showsEveryPixel(next)) << how;
        }
    }
    // Written outside a paint, after the picture was last shown unchanged.
    surface.fill(toPixel(*wxGREEN));
    window->Refresh();
    settle();
    EXPECT_TRUE(showsEveryPixel(*wxGREEN));
    EXPECT_EQ(made, 1);

    show(window, {400, 250});
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(showsEveryPixel(*wxRED));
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
