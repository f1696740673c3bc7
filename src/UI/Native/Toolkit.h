#pragma once

#include <wx/string.h>

class wxWindow;

/// Must run before GTK starts: overlapping document windows need X11 and real scroll bars.
void prepareToolkit();

/// Selects GTK's built-in theme in its light or dark form, with `styleSheet` on top of it.
void setToolkitTheme(bool dark, const wxString& styleSheet);

/// Lets the rules of the style sheet for `.name` apply to the window.
void addStyleClass(wxWindow& window, const char* name);

/// The resolution for which text is sized.
double textResolution();
