#include "UI/Native/StackedWindow.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

GQuark stackedQuark()
{
    static const GQuark quark = g_quark_from_static_string("qyx-stacked-window");
    return quark;
}

// GTK hands the widget of a native child window a context clipped to the whole window, although the drawing context
// knows the dirty area; left so, every tick that changes one value paints the window and all its children again.
// An emission hook runs before the handlers, so the window's own paint event sees the true area too.
gboolean clipToDirtyArea(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count < 2)
        return TRUE;
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (!widget || !g_object_get_qdata(G_OBJECT(widget), stackedQuark()))
        return TRUE;
    auto* cr = static_cast<cairo_t*>(g_value_get_boxed(&values[1]));
    GdkWindow* window = gtk_widget_get_window(widget);
    GdkDrawingContext* context = cr ? gdk_cairo_get_drawing_context(cr) : nullptr;
    if (!context || gdk_drawing_context_get_window(context) != window || !gtk_cairo_should_draw_window(cr, window))
        return TRUE;
    cairo_region_t* dirty = gdk_drawing_context_get_clip(context);
    if (dirty) {
        gdk_cairo_region(cr, dirty);
        cairo_clip(cr);
        cairo_region_destroy(dirty);
    }
    return TRUE;
}

void clipDrawingOfStackedWindows()
{
    static const bool installed = [] {
        g_signal_add_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), 0, clipToDirtyArea, nullptr, nullptr);
        return true;
    }();
    (void)installed;
}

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
    clipDrawingOfStackedWindows();
    g_object_set_qdata(G_OBJECT(widget), stackedQuark(), this);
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
    g_object_set_qdata(G_OBJECT(m_panel.GetHandle()), stackedQuark(), nullptr);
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
