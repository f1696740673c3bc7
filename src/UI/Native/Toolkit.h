#pragma once

#include <wx/string.h>

class wxWindow;

/// Must run before GTK starts: overlapping document windows need X11 and real scroll bars.
void prepareToolkit();

/// Selects GTK's built-in theme in its light or dark form, with `styleSheet` on top of it.
void setToolkitTheme(bool dark, const wxString& styleSheet);

/// Whether a modal dialog of any kind, or a menu, is open.
bool isInputGrabbed();

/// The resolution for which text is sized.
double textResolution();

/// Keeps the text of a multi-line field away from its frame.
void setTextMargins(wxWindow& multiLineField, int pixels);

/// Lets a window that floats over a modal dialog take input beside it, while the dialog still blocks all the others.
void shareModality(wxWindow& floatingWindow, wxWindow& modalDialog);
