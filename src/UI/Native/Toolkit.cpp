#include "UI/Native/Toolkit.h"

#include <wx/event.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTheme = "Adwaita";
constexpr const char* kDarkTheme = "Adwaita:dark";

bool g_darkTitleBars = false;

/// The window manager draws the title bar, in the variant that this property of the window asks for.
void setTitleBarVariant(GtkWidget* window)
{
    GdkWindow* native = gtk_widget_get_window(window);
    static char dark[] = "dark";
    if (native != nullptr && GDK_IS_X11_WINDOW(native))
        gdk_x11_window_set_theme_variant(native, g_darkTitleBars ? dark : nullptr);
}

// The toolkit only marks its windows dark when the dark variant is preferred in its settings, and telling it so once
// it has parsed the dark theme by name would parse it again. So every top-level window is marked as it is mapped: the
// hook runs after the toolkit's own marking at realisation and before the window manager is asked to show it. Some
// window managers only look at the mark when it changes on a window that they already manage, so it is set again
// once the window is on the screen.
gboolean onMapped(GSignalInvocationHint*, guint, const GValue* values, gpointer)
{
    if (auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0])); GTK_IS_WINDOW(widget))
        setTitleBarVariant(widget);
    return TRUE;
}

void markTitleBars(bool dark)
{
    static const bool hooked = [] {
        g_type_class_unref(g_type_class_ref(GTK_TYPE_WINDOW));
        for (const char* signal : {"map", "map-event"})
            g_signal_add_emission_hook(g_signal_lookup(signal, GTK_TYPE_WIDGET), 0, onMapped, nullptr, nullptr);
        return true;
    }();
    (void)hooked;
    if (std::exchange(g_darkTitleBars, dark) == dark)
        return;
    GList* windows = gtk_window_list_toplevels();
    for (GList* each = windows; each != nullptr; each = each->next)
        setTitleBarVariant(GTK_WIDGET(each->data));
    g_list_free(windows);
}

} // namespace

void prepareToolkit()
{
    setenv("GDK_BACKEND", "x11", 1);
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);
    unsetenv("GTK_THEME");
    // Without a graphics card, the software renderer wakes a thread on every core for each picture of a table's
    // surface, which is small: the waking cost more than drawing it on one.
    setenv("LP_NUM_THREADS", "0", 0);
    // No window of ours handles update events (the command bars set their states themselves); left on, every idle
    // moment sends one to each window.
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    // Idle events likewise: a live desktop idles many times a second, and passing each one through every window's
    // handlers was a good part of the program's time. The few windows that handle them ask with wxWS_EX_PROCESS_IDLE.
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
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
    markTitleBars(dark);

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

bool closeToolkitPopups()
{
    // The program's own dialogs are plain windows to the toolkit; only those that it builds itself are dialogs. A menu
    // lies in a window of its own.
    bool closed = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        GtkWidget* content = gtk_bin_get_child(GTK_BIN(window));
        if (!gtk_widget_get_visible(window))
            continue;
        if (GTK_IS_DIALOG(window)) {
            gtk_window_close(GTK_WINDOW(window));
            closed = true;
        } else if (content != nullptr && GTK_IS_MENU_SHELL(content)) {
            gtk_menu_shell_cancel(GTK_MENU_SHELL(content));
            closed = true;
        }
    }
    g_list_free(windows);
    return closed;
}

wxUniChar characterOfKey(const wxKeyEvent& keyDown)
{
    // The raw code is GDK's key value, in which the modifiers are applied.
    return static_cast<wxUniChar>(gdk_keyval_to_unicode(keyDown.GetRawKeyCode()));
}

std::unique_ptr<wxGraphicsContext> paintContext(wxWindow& window)
{
    cairo_t* cairo = window.GTKPaintContext();
    if (!cairo)
        return nullptr;
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::CreateFromNative(cairo));
    // As a paint DC has it: a sharp line of odd width lies on whole pixels only where they are not scaled.
    context->EnableOffset(window.GetContentScaleFactor() <= 1);
    return context;
}

double textResolution()
{
    constexpr double kUsualDpi = 96;
    const double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
    return dpi > 0 ? dpi : kUsualDpi;
}

void followScreenChanges(std::function<void()> handler)
{
    static std::vector<std::function<void()>> handlers;
    [[maybe_unused]] static const bool connected = [] {
        const GCallback tell = G_CALLBACK(+[](GdkScreen*, gpointer) {
            for (const std::function<void()>& each : handlers)
                each();
        });
        GdkScreen* screen = gdk_screen_get_default();
        g_signal_connect(screen, "size-changed", tell, nullptr);
        g_signal_connect(screen, "monitors-changed", tell, nullptr);
        return true;
    }();
    handlers.push_back(std::move(handler));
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

eTerminationWatch::eTerminationWatch(std::function<void()> handler) : m_handler(std::move(handler))
{
    const auto call = [](gpointer watch) -> gboolean {
        static_cast<eTerminationWatch*>(watch)->m_handler();
        return G_SOURCE_CONTINUE;
    };
    m_sources[0] = g_unix_signal_add(SIGTERM, call, this);
    m_sources[1] = g_unix_signal_add(SIGHUP, call, this);
}

eTerminationWatch::~eTerminationWatch()
{
    for (const unsigned source : m_sources) {
        if (source != 0)
            g_source_remove(source);
    }
    // Once the window that ends on request has gone, the program only lets go of the ECU and waits for its log saves:
    // ending the process then would cut a save short and lose the log. A new watch takes the signals back.
    for (const int signal : {SIGTERM, SIGHUP})
        std::signal(signal, SIG_IGN);
}
