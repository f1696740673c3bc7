// Label: shell
#include "Platform/Paths.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "support/gui/WindowFixture.h"

#include <wx/dir.h>

namespace {

using Icons = eWindowFixture;

/// The mean brightness of what the icon draws; negative when it draws nothing.
double inkOf(const wxString& name)
{
    const wxImage image = g_iconRegistry.getBitmap(name).ConvertToImage();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Only pixels with an alpha above 160 count, so faint edges do not shift the mean. An
            // image without alpha counts none and gives -1.
            if (image.HasAlpha() && image.GetAlpha(x, y) > 160) {
                sum += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)).GetLuminance();
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : -1;
}

TEST_F(Icons, EveryIconStandsOutFromBothThemes)
{
    wxArrayString files;
    // Without a single file the loops below would pass with nothing checked.
    ASSERT_GT(wxDir::GetAllFiles(dataPath("icons"), &files, "*.svg"), 0U);
    for (const bool dark : {false, true}) {
        // The theme is set before the icons are fetched, as ink and panel are compared under the
        // same one.
        applyTheme(dark);
        for (const wxString& file : files) {
            const double ink = inkOf(wxFileName(file).GetName());
            // An icon that draws nothing gives -1, which is more than 0.3 away from the panel and
            // would pass the contrast check alone.
            EXPECT_GE(ink, 0) << file;
            EXPECT_GT(std::abs(ink - themeColour(eTone::Panel).GetLuminance()), 0.3) << file << " dark: " << dark;
        }
    }
}

TEST_F(Icons, CommandsNameIconsThatExistAndOtherNamesFallBack)
{
    for (const eMenuCommand& command : commandCatalogue())
        EXPECT_TRUE(!command.icon || g_iconRegistry.hasIcon(command.icon)) << command.icon;
    EXPECT_TRUE(g_iconRegistry.hasIcon("table2D"));
    EXPECT_FALSE(g_iconRegistry.hasIcon("../icons/open"));
    // An unknown name must draw with the same mean brightness as the "undefined" icon.
    EXPECT_EQ(inkOf("no such icon"), inkOf("undefined"));
}

} // namespace
