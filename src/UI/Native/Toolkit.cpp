#include "UI/Native/Toolkit.h"

#include <wx/window.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr const char* kTheme = "Adwaita";
constexpr const char* kDarkTheme = "Adwaita:dark";

} // namespace

void prepareToolkit()
{
    setenv("GDK_BACKEND", "x11", 1);
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);
    unsetenv("GTK_THEME");
}

void setToolkitTheme(bool dark, const wxString& styleSheet)
{
    // The variant that the toolkit parsed its theme in. Parsing takes a good part of start-up, and the toolkit parses
    // its theme when it makes its settings and again at each change of them.
    static std::optional<bool> parsedDark;
    if (!parsedDark && g_type_class_peek(GTK_TYPE_SETTINGS) == nullptr) {
        // No settings yet: made with the variant named, they parse the theme only once.
        setenv("GTK_THEME", dark ? kDarkTheme : kTheme, 1);
        gtk_settings_get_default();
        unsetenv("GTK_THEME");
        parsedDark = dark;
    }

    // The desktop's own theme could be dark where our palette is light.
    GtkSettings* settings = gtk_settings_get_default();
    gchar* themeName = nullptr;
    gboolean menuImages = FALSE;
    g_object_get(settings, "gtk-theme-name", &themeName, "gtk-menu-images", &menuImages, nullptr);
    const bool isOurTheme = themeName != nullptr && std::strcmp(themeName, kTheme) == 0;
    g_free(themeName);
    if (!isOurTheme || parsedDark != dark) {
        g_object_set(settings, "gtk-theme-name", kTheme, "gtk-application-prefer-dark-theme",
                     static_cast<gboolean>(dark), nullptr);
        parsedDark = dark;
    }
    if (!menuImages)
        g_object_set(settings, "gtk-menu-images", TRUE, nullptr);

    static GtkCssProvider* const provider = [] {
        GtkCssProvider* created = gtk_css_provider_new();
        // Below the application's priority, at which a window's own colours are set.
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(created),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION - 1);
        return created;
    }();
    gtk_css_provider_load_from_data(provider, styleSheet.utf8_str(), -1, nullptr);
}

bool isInputGrabbed()
{
    return gtk_grab_get_current() != nullptr;
}

double textResolution()
{
    constexpr double kUsualDpi = 96;
    const double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
    return dpi > 0 ? dpi : kUsualDpi;
}

void setTextMargins(wxWindow& multiLineField, int pixels)
{
    g_object_set(gtk_bin_get_child(GTK_BIN(multiLineField.GetHandle())), "left-margin", pixels, "right-margin", pixels,
                 "top-margin", pixels, "bottom-margin", pixels, nullptr);
}

void shareModality(wxWindow& floatingWindow, wxWindow& modalDialog)
{
    // A modal dialog holds the grab of its window group, which keeps the input from every other window of the group.
    // In a group of their own, neither window holds a grab; the toolkit's disabling of the other windows still keeps
    // them from the rest of the program, and the dialogs that either opens join the group and block both.
    GtkWindow* dialog = GTK_WINDOW(modalDialog.GetHandle());
    GtkWindowGroup* group = gtk_window_get_group(dialog);
    if (group == gtk_window_get_group(nullptr)) {
        group = gtk_window_group_new();
        gtk_window_group_add_window(group, dialog);
        g_object_unref(group);
    }
    gtk_window_group_add_window(group, GTK_WINDOW(floatingWindow.GetHandle()));
}
