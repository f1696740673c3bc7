/*
 * Reaches the GTK widgets behind the toolkit's windows for what is done here in GTK itself:
 * painting a window into an image, committing typed numbers, asking for and moving the keyboard
 * focus, and restyling a text field. The functions keep no state between calls and work on the
 * widget that the window has at that moment.
 */
#include "UI/Native/NativeControls.h"

#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <cstdint>

namespace {

wxImage toImage(cairo_surface_t* surface)
{
    // Drawing that cairo still holds back must reach the memory before it is read directly.
    cairo_surface_flush(surface);
    wxImage image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), false);
    unsigned char* rgb = image.GetData();
    const unsigned char* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.GetHeight(); ++y, row += cairo_image_surface_get_stride(surface)) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(row);
        for (int x = 0; x < image.GetWidth(); ++x) {
            // A pixel is one 32-bit number with red in bits 16 to 23, so the shifts give the
            // image's byte order whatever the machine's: 0x336699 becomes 0x33, 0x66, 0x99.
            for (const int shift : {16, 8, 0})
                *rgb++ = static_cast<unsigned char>(pixels[x] >> shift);
        }
    }
    return image;
}

} // namespace

wxImage captureWindow(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (!gtk_widget_is_drawable(widget))
        return {};

    // The widget draws in logical units, the surface counts device pixels: at a scale of 2, a
    // widget of 100 by 30 gives an image of 200 by 60.
    const int scale = gtk_widget_get_scale_factor(widget);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, gtk_widget_get_allocated_width(widget) * scale,
                                   gtk_widget_get_allocated_height(widget) * scale);
    cairo_surface_set_device_scale(surface, scale, scale);

    // Most controls leave their background to their parent.
    const wxColour background = window.GetBackgroundColour();
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, background.Red() / 255.0, background.Green() / 255.0, background.Blue() / 255.0);
    cairo_paint(context);
    gtk_widget_draw(widget, context);
    cairo_destroy(context);

    // The pixels are copied out before the surface that owns them goes; a surface that failed
    // gives an image that is not OK.
    wxImage image = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? toImage(surface) : wxImage();
    cairo_surface_destroy(surface);
    return image;
}

void commitSpinCtrlText(wxSpinCtrl& control)
{
    gtk_spin_button_update(GTK_SPIN_BUTTON(control.GetHandle()));
}

void commitSpinCtrlText(wxSpinCtrlDouble& control)
{
    gtk_spin_button_update(GTK_SPIN_BUTTON(control.GetHandle()));
}

bool hasKeyboardWithin(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    // The topmost ancestor is a GtkWindow only once the widget has been placed in one, hence the
    // type check. A widget does not count as its own ancestor, so it is compared separately.
    GtkWidget* focus = top && GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

void takeKeyboard(wxWindow& window)
{
    // A window that draws itself has an inner widget, which takes the keys in place of the outer
    // handle. GTK ignores a grab by a widget that cannot have the focus, so that is allowed first.
    GtkWidget* widget = window.m_wxwindow ? window.m_wxwindow : window.GetHandle();
    if (widget && !gtk_widget_is_focus(widget)) {
        gtk_widget_set_can_focus(widget, TRUE);
        gtk_widget_grab_focus(widget);
    }
}

void makeTextCtrlCompact(wxTextCtrl& control)
{
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        provider, "entry { min-width: 0; min-height: 0; padding: 0; border-radius: 0; transition: none; }", -1,
        nullptr);
    // User priority lets these rules win over the theme's, and the provider is attached to this
    // one widget's context, so other entries keep their look. The context holds its own reference,
    // so ours is dropped afterwards.
    gtk_style_context_add_provider(gtk_widget_get_style_context(control.GetHandle()), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_USER);
    g_object_unref(provider);
    gtk_entry_set_width_chars(GTK_ENTRY(control.GetHandle()), 1);
}
