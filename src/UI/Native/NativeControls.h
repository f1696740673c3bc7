#pragma once

#include <wx/image.h>

class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxTextCtrl;
class wxWindow;

/// Has the window paint itself, so it does not matter what covers it. Not OK for a window that is not shown.
wxImage captureWindow(wxWindow& window);

/// Takes over the typed text as losing the focus would: read, clamped to the range and announced.
void commitSpinCtrlText(wxSpinCtrl& control);
void commitSpinCtrlText(wxSpinCtrlDouble& control);

/// Whether the keys typed in the window's top-level window go to the window or to one inside it. The toolkit's own
/// idea of the focus may lag behind, as after Tab has sent the keyboard to the project tree.
bool hasKeyboardWithin(wxWindow& window);
/// Gives the window the keyboard within its top-level window, which the toolkit's own focus call does not do while it
/// still counts the window as focused.
void takeKeyboard(wxWindow& window);

/// Lets a one-line field be as small as its text: no padding, no minimum size and a thin, square outline.
void makeTextCtrlCompact(wxTextCtrl& control);
