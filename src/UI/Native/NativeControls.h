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

/// Gives the window the keyboard within its top-level window. The toolkit's own focus call does nothing while it
/// still counts the window as focused, though the keyboard may have gone elsewhere, as to the project tree by Tab.
void takeKeyboard(wxWindow& window);

/// Lets a one-line field be as small as its text: no padding, no minimum size and a thin, square outline.
void makeTextCtrlCompact(wxTextCtrl& control);
