// Label: shell
#include "UI/Native/Toolkit.h"
#include "support/gui/WindowFixture.h"

#include <wx/dialog.h>
#include <wx/frame.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <string>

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

/// What the window asks the window manager for: "dark", or empty for the usual title bar.
std::string titleBarVariant(const wxWindow& window)
{
    GdkWindow* native = gtk_widget_get_window(window.GetHandle());
    guchar* data = nullptr;
    GdkAtom type = nullptr;
    gint format = 0;
    gint length = 0;
    std::string variant;
    if (gdk_property_get(native, gdk_atom_intern_static_string("_GTK_THEME_VARIANT"),
                         gdk_atom_intern_static_string("UTF8_STRING"), 0, 64, FALSE, &type, &format, &length, &data)) {
        variant.assign(reinterpret_cast<const char*>(data), length);
        g_free(data);
    }
    return variant;
}

// The title bars belong to the window manager, which draws them light unless a window asks for the dark variant.
TEST_F(Toolkit, TitleBarsOfOpenAndNewWindowsFollowTheVariant)
{
    auto* main = new wxFrame(nullptr, wxID_ANY, "main");
    main->Show();
    wxDialog open(main, wxID_ANY, "open");
    open.Show();
    for (const bool dark : {true, false, true}) {
        setToolkitTheme(dark, {});
        wxDialog later(nullptr, wxID_ANY, "later");
        later.Show();
        const std::string expected = dark ? "dark" : "";
        EXPECT_EQ(titleBarVariant(open), expected);
        EXPECT_EQ(titleBarVariant(later), expected);
        EXPECT_EQ(titleBarVariant(*main), expected);
    }
    main->Destroy();
}

TEST_F(Toolkit, WindowsOfADarkStartAskForDarkTitleBars)
{
    setToolkitTheme(true, {});
    // As a start in dark leaves the toolkit: its theme named dark, and no preference for the dark variant.
    setenv("GTK_THEME", "Adwaita:dark", 1);
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", FALSE, nullptr);
    unsetenv("GTK_THEME");
    setToolkitTheme(true, {});
    wxDialog dialog(nullptr, wxID_ANY, "dialog");
    dialog.Show();
    EXPECT_EQ(titleBarVariant(dialog), "dark");
    dialog.Hide();
    dialog.Show();
    EXPECT_EQ(titleBarVariant(dialog), "dark");
    setToolkitTheme(false, {});
}

} // namespace
