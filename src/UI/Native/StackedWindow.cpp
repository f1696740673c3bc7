#include "UI/Native/StackedWindow.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

// Only a window of the display server clips its siblings and their OpenGL canvases.
void makeNative(GtkWidget* widget, gpointer)
{
    gdk_window_ensure_native(gtk_widget_get_window(widget));
}

void reportPress(GtkGestureMultiPress*, int, double, double, gpointer onPress)
{
    (*static_cast<std::function<void()>*>(onPress))();
}

// GTK's focus chain knows nothing of stacking: left alone, an arrow key walks into a covered window.
gboolean keepFocusInside(GtkWidget* widget, GtkDirectionType direction, gpointer)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(widget)));
    const bool hasFocus = focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
    if (!hasFocus)
        g_signal_stop_emission_by_name(widget, "focus");
    else if (GTK_IS_RADIO_BUTTON(focus))
        gtk_widget_child_focus(focus, direction);
    return hasFocus;
}

} // namespace

eStackedWindow::eStackedWindow(wxWindow& panel, std::function<void()> onPress)
    : m_panel(panel), m_onPress(std::move(onPress)), m_gesture(gtk_gesture_multi_press_new(panel.GetHandle()))
{
    GtkWidget* widget = panel.GetHandle();
    if (gtk_widget_get_realized(widget))
        makeNative(widget, nullptr);
    else
        g_signal_connect_after(widget, "realize", G_CALLBACK(makeNative), nullptr);
    g_signal_connect(widget, "focus", G_CALLBACK(keepFocusInside), nullptr);

    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(m_gesture), 0);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(m_gesture), GTK_PHASE_CAPTURE);
    g_signal_connect(m_gesture, "pressed", G_CALLBACK(reportPress), &m_onPress);
}

eStackedWindow::~eStackedWindow()
{
    g_signal_handlers_disconnect_by_data(m_gesture, &m_onPress);
    g_object_unref(m_gesture);
}

void eStackedWindow::raise()
{
    GdkWindow* window = gtk_widget_get_window(m_panel.GetHandle());
    if (!window || !gtk_widget_get_realized(m_panel.GetHandle()))
        return;
    m_panel.Raise();
    // GDK recomputes its clip shapes on a move, but not on a raise.
    int x = 0;
    int y = 0;
    gdk_window_get_position(window, &x, &y);
    gdk_window_move(window, x + 1, y);
    gdk_window_move(window, x, y);
}

void restackWhenMapped(wxWindow& parent, void (*restack)())
{
    g_signal_connect_after(parent.GetHandle(), "map", restack, nullptr);
}
