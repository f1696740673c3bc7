// Label: shell
#include "UI/Native/Toolkit.h"
#include "support/gui/WindowFixture.h"

#include <gtk/gtk.h>

namespace {

using Toolkit = eWindowFixture;

/// The toolkit's own window colour: light or dark is enough to tell its theme's variant.
bool toolkitThemeIsDark()
{
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GdkRGBA colour{};
    const bool found = gtk_style_context_lookup_color(gtk_widget_get_style_context(window), "theme_bg_color", &colour);
    gtk_widget_destroy(window);
    EXPECT_TRUE(found);
    return colour.red + colour.green + colour.blue < 1.5;
}

TEST_F(Toolkit, TheThemeFollowsEveryChangeOfVariant)
{
    for (const bool dark : {true, false, false, true, true, false}) {
        setToolkitTheme(dark, {});
        EXPECT_EQ(toolkitThemeIsDark(), dark) << (dark ? "dark" : "light");
    }
}

TEST_F(Toolkit, ADesktopThemeIsReplacedByOurs)
{
    for (const bool dark : {false, true}) {
        g_object_set(gtk_settings_get_default(), "gtk-theme-name", "HighContrastInverse", nullptr);
        setToolkitTheme(dark, {});
        gchar* name = nullptr;
        g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
        EXPECT_STREQ(name, "Adwaita");
        g_free(name);
        EXPECT_EQ(toolkitThemeIsDark(), dark);
    }
}

} // namespace
