#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class wxGraphicsContext;
class wxKeyEvent;
class wxWindow;

/// Must run before GTK starts: overlapping document windows need X11 and real scroll bars.
void prepareToolkit();

/// Selects GTK's built-in theme in its light or dark form, with `styleSheet` on top of it.
void setToolkitTheme(bool dark, const wxString& styleSheet);

/// Whether a modal dialog of any kind, or a menu, is open.
bool isInputGrabbed();

/// Closes, as the user would by their close boxes or Escape, what the toolkit runs in a loop of its own: message
/// boxes, file choosers and menus, which `wxDialog::EndModal` does not reach. True when one was shown.
bool closeToolkitPopups();

/// The character that a key-down types with its modifiers, such as '+' for Shift+'=' on a US keyboard, where the
/// event's own key code is that of the key alone. 0 for a key that types none.
wxUniChar characterOfKey(const wxKeyEvent& keyDown);

/// What a paint handler of `window` draws with, as a `wxPaintDC` would give it, without the cost of that DC: setting
/// up its font, pen and brush was a third of a live gauge's paint. Null outside a paint.
std::unique_ptr<wxGraphicsContext> paintContext(wxWindow& window);
/// The resolution for which text is sized.
double textResolution();

/// Calls `handler` whenever the screen changes its size or its monitors, for as long as the program runs.
void followScreenChanges(std::function<void()> handler);

/// Keeps the text of a multi-line field away from its frame.
void setTextMargins(wxWindow& multiLineField, int pixels);

/// Lets a window that floats over a modal dialog take input beside it, while the dialog still blocks all the others.
void shareModality(wxWindow& floatingWindow, wxWindow& modalDialog);

/// While it lives, SIGTERM and SIGHUP, with which the system or the desktop session ends the program, call `handler`
/// on the GUI thread in place of ending the process at once. After it they are ignored, until the next watch.
class eTerminationWatch {
public:
    explicit eTerminationWatch(std::function<void()> handler);
    ~eTerminationWatch();
    eTerminationWatch(const eTerminationWatch&) = delete;
    eTerminationWatch& operator=(const eTerminationWatch&) = delete;

private:
    std::function<void()> m_handler;
    unsigned m_sources[2] = {};
};
