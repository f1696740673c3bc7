/*
 * Plays a user's mouse and keyboard by sending XTest events to the X server. Mouse functions that
 * are given a window first activate it and move the pointer there. Key functions turn names into
 * key codes, return the keyboard to the window activated last and then send the keys. The list of
 * activated windows connects the two and stands in for a window manager.
 */
#include "support/gui/Input.h"

#include "support/gui/Waiting.h"

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <list>
#include <map>
#include <ranges>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int kDoubleClickMilliseconds = 100;
constexpr int kDragSteps = 4;

/// Most recent first: when a dialog closes, the keyboard goes back to the window before it.
std::list<wxWeakRef<wxWindow>> g_activated;

Display* display()
{
    return gdk_x11_get_default_xdisplay();
}

void restoreKeyboard()
{
    // A weak reference turns null when its window is destroyed, so closed and hidden windows both
    // drop out, and the front is the latest one still shown.
    g_activated.remove_if([](const auto& window) { return !window || !window->IsShown(); });
    if (g_activated.empty())
        return;
    GdkWindow* target = gtk_widget_get_window(g_activated.front()->GetHandle());
    Window current = 0;
    int revertTo = 0;
    XGetInputFocus(display(), &current, &revertTo);
    if (!target || current == GDK_WINDOW_XID(target))
        return;
    // The window may be gone or not yet viewable when the server handles these requests. Without
    // the trap, GDK would end the program on the X error.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    XRaiseWindow(display(), GDK_WINDOW_XID(target));
    XSetInputFocus(display(), GDK_WINDOW_XID(target), RevertToNone, CurrentTime);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    settle();
}

void movePointer(wxPoint onScreen)
{
    // wx counts logical pixels and XTest device pixels: at scale 2, the point 300, 200 is sent as
    // 600, 400.
    const int scale = gdk_window_get_scale_factor(gdk_get_default_root_window());
    XTestFakeMotionEvent(display(), -1, onScreen.x * scale, onScreen.y * scale, CurrentTime);
    settle();
}

void sendButton(unsigned button, bool down)
{
    XTestFakeButtonEvent(display(), button, down, CurrentTime);
}

void sendClick(unsigned button)
{
    sendButton(button, true);
    sendButton(button, false);
}

unsigned keyCodeOf(const wxString& name)
{
    static const std::map<wxString, const char*> kNames = {
        {"Ctrl", "Control_L"}, {"Shift", "Shift_L"},       {"Alt", "Alt_L"},   {"Enter", "Return"},
        {"\n", "Return"},      {"Backspace", "BackSpace"}, {"Space", "space"}, {"\t", "Tab"},
        {"PageUp", "Page_Up"}, {"PageDown", "Page_Down"},
    };
    // Names in the table are translated, a single character goes by its Unicode value, and other
    // names, such as "F2", must be X keysym names as they stand.
    KeySym symbol = NoSymbol;
    if (const auto known = kNames.find(name); known != kNames.end())
        symbol = XStringToKeysym(known->second);
    else
        symbol = name.length() == 1 ? gdk_unicode_to_keyval(name[0].GetValue()) : XStringToKeysym(name.utf8_str());
    const unsigned code = XKeysymToKeycode(display(), symbol);
    if (code == 0)
        throw std::invalid_argument("no key is called " + name.utf8_string());
    return code;
}

std::vector<unsigned> keyCodesOf(wxString keys)
{
    std::vector<unsigned> codes;
    while (!keys.empty()) {
        // The search starts at 1 so that a leading "+" is itself a key: "Ctrl+Shift+Z" gives three
        // codes, and "Ctrl++" gives those of Ctrl and "+".
        const std::size_t end = keys.find('+', 1);
        codes.push_back(keyCodeOf(keys.substr(0, end)));
        keys = end == wxString::npos ? wxString() : keys.substr(end + 1);
    }
    return codes;
}

void sendDown(const std::vector<unsigned>& codes)
{
    for (const unsigned code : codes)
        XTestFakeKeyEvent(display(), code, True, CurrentTime);
}

void sendUp(const std::vector<unsigned>& codes)
{
    // A modifier must outlast the key it modifies: after Ctrl and Z have gone down, Z comes up
    // first.
    for (const unsigned code : codes | std::views::reverse)
        XTestFakeKeyEvent(display(), code, False, CurrentTime);
}

void sendStroke(const std::vector<unsigned>& codes)
{
    restoreKeyboard();
    // Released before anything is handled, or a dialog that the key opens would find it still down.
    sendDown(codes);
    sendUp(codes);
    settle();
}

} // namespace

void activate(wxWindow& window)
{
    wxWindow* top = wxGetTopLevelParent(&window);
    // A window is not listed twice in a row, but it may also stand further down, and so gets its
    // turn again when those above it close.
    if (g_activated.empty() || g_activated.front() != top) {
        g_activated.emplace_front(top);
        settle();
    }
    restoreKeyboard();
}

void focus(wxWindow& window)
{
    activate(window);
    window.SetFocus();
    settle();
}

void moveMouse(wxWindow& window, eSpot at)
{
    activate(window);
    movePointer(window.ClientToScreen(at.value_or(wxPoint() + window.GetClientSize() / 2)));
}

void mouseDown(wxMouseButton button)
{
    sendButton(button, true);
    settle();
}

void mouseUp(wxMouseButton button)
{
    sendButton(button, false);
    settle();
}

void click(wxWindow& window, eSpot at, wxMouseButton button)
{
    moveMouse(window, at);
    sendClick(button);
    settle();
}

void rightClick(wxWindow& window, eSpot at)
{
    click(window, at, wxMOUSE_BTN_RIGHT);
}

void doubleClick(wxWindow& window, eSpot at)
{
    moveMouse(window, at);
    // An earlier click must not count as the first of a triple.
    runFor(std::chrono::milliseconds(2 * kDoubleClickMilliseconds));
    // The time goes back to 0 only after settle(), since GDK compares the clicks when it handles
    // them, not when they are sent.
    g_object_set(gtk_settings_get_default(), "gtk-double-click-time", kDoubleClickMilliseconds, nullptr);
    sendClick(Button1);
    sendClick(Button1);
    settle();
    g_object_set(gtk_settings_get_default(), "gtk-double-click-time", 0, nullptr);
}

void drag(wxWindow& window, wxPoint from, wxPoint to, wxMouseButton button)
{
    moveMouse(window, from);
    const wxPoint start = window.ClientToScreen(from);
    mouseDown(button);
    // Multiplying before dividing makes the last step land exactly on `to`: a drag by 50 pixels
    // stops at 12, 25, 37 and 50.
    for (int step = 1; step <= kDragSteps; ++step)
        movePointer(start + (to - from) * step / kDragSteps);
    mouseUp(button);
}

void turnWheel(wxWindow& window, int notches, eSpot at)
{
    moveMouse(window, at);
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        // X reports the wheel as buttons, 4 for up and 5 for down, with one click a notch. So -3
        // sends three clicks of Button5, and 0 only moves the pointer.
        sendClick(notches > 0 ? Button4 : Button5);
        settle();
    }
}

void press(const wxString& keys)
{
    sendStroke(keyCodesOf(keys));
}

void type(const wxString& text)
{
    for (const wxUniChar character : text) {
        const unsigned code = keyCodeOf(character);
        const KeySym unshifted = XkbKeycodeToKeysym(display(), static_cast<KeyCode>(code), 0, 0);
        // Shift is added when the key alone gives another symbol: "A" is on the key that gives
        // "a", so it needs Shift, and "a" does not. Characters below the blank, such as "\n", go
        // without it.
        const bool needsShift = character >= ' ' && unshifted != gdk_unicode_to_keyval(character.GetValue());
        sendStroke(needsShift ? std::vector{keyCodeOf("Shift"), code} : std::vector{code});
    }
}

eHeldKeys::eHeldKeys(const wxString& keys) : m_keyCodes(keyCodesOf(keys))
{
    restoreKeyboard();
    sendDown(m_keyCodes);
    settle();
}

eHeldKeys::~eHeldKeys()
{
    sendUp(m_keyCodes);
    settle();
}
