#pragma once

#include <wx/window.h>

#include <optional>
#include <vector>

// Input goes through the X server, as a user's does. Each function returns once its events have been handled.
// Points are in the window's client coordinates; without one, the middle is meant.

using eSpot = std::optional<wxPoint>;

void moveMouse(wxWindow& window, eSpot at = {});
void click(wxWindow& window, eSpot at = {}, wxMouseButton button = wxMOUSE_BTN_LEFT);
void rightClick(wxWindow& window, eSpot at = {});
void doubleClick(wxWindow& window, eSpot at = {});
/// Both points are taken relative to where the window is when the drag begins.
void drag(wxWindow& window, wxPoint from, wxPoint to, wxMouseButton button = wxMOUSE_BTN_LEFT);
/// Positive notches scroll up.
void turnWheel(wxWindow& window, int notches, eSpot at = {});
void mouseDown(wxMouseButton button = wxMOUSE_BTN_LEFT);
void mouseUp(wxMouseButton button = wxMOUSE_BTN_LEFT);

/// "Enter", "Escape", "F2", "Ctrl+Shift+Z", "Alt+=", "Tab+Left": all go down in order, then come up.
void press(const wxString& keys);
/// Types characters of a US keyboard; "\n" is Enter.
void type(const wxString& text);

/// Keeps keys down while it lives: `const eHeldKeys shift("Shift");`
class eHeldKeys {
public:
    explicit eHeldKeys(const wxString& keys);
    ~eHeldKeys();
    eHeldKeys(const eHeldKeys&) = delete;
    eHeldKeys& operator=(const eHeldKeys&) = delete;

private:
    std::vector<unsigned> m_keyCodes;
};

/// Does a window manager's job: brings the window's top-level window to the front and gives it the keyboard.
void activate(wxWindow& window);
/// Activates, and moves the focus to the window itself.
void focus(wxWindow& window);
