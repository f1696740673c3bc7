/*
 * Turns what is on the screen into images and colours for tests. Pictures are read from the root
 * window, after `settle` has let pending painting finish, so anything lying over the tested window
 * is in them too.
 */
#include "support/gui/Screen.h"

#include "UI/Widgets/Theme.h"
#include "support/gui/Waiting.h"

#include <wx/bitmap.h>
#include <wx/filename.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace {

// `area` is in screen coordinates.
wxImage captureScreen(const wxRect& area)
{
    // wxScreenDC would repeat its first picture.
    GdkPixbuf* pixels =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y, area.width, area.height);
    // The bitmap takes over the pixbuf, so it is not unreferenced here.
    return wxBitmap(pixels).ConvertToImage();
}

} // namespace

wxImage capture(wxWindow& window)
{
    settle();
    return captureScreen(window.GetScreenRect());
}

int screenScale(const wxWindow& window)
{
    return std::max(1, static_cast<int>(std::lround(window.GetContentScaleFactor())));
}

wxColour colourAt(const wxImage& picture, const wxWindow& window, wxPoint at)
{
    // At scale 2 the point (10, 5) is read from pixel (20, 10).
    const wxPoint pixel = at * screenScale(window);
    return {picture.GetRed(pixel.x, pixel.y), picture.GetGreen(pixel.x, pixel.y), picture.GetBlue(pixel.x, pixel.y)};
}

wxColour pixelAt(wxWindow& window, wxPoint at)
{
    settle();
    // A single point is captured, so its colour is at (0, 0) whatever the scale.
    const wxImage image = captureScreen({window.ClientToScreen(at), wxSize(1, 1)});
    return {image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)};
}

void screenshot(wxWindow& window, const wxString& name)
{
    wxString folder;
    if (!wxGetEnv("QYX_SCREENSHOTS", &folder))
        return;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    settle();
    EXPECT_TRUE(capture(window).SaveFile(folder + '/' + name + (g_darkMode ? "-dark.png" : "-light.png")));
}
