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

} // namespace
