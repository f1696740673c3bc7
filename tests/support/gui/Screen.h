#pragma once

#include <wx/image.h>
#include <wx/window.h>

/// What the screen shows where the window is, whatever covers it included.
wxImage capture(wxWindow& window);

/// Screen pixels to one of the window's: 2 where GTK doubles everything, as `capture` then does.
int screenScale(const wxWindow& window);

/// The colour in a captured picture at a point in the window's coordinates.
wxColour colourAt(const wxImage& picture, const wxWindow& window, wxPoint at);

/// The colour on the screen at a point in the window's client coordinates.
wxColour pixelAt(wxWindow& window, wxPoint at);

/// Saves "<name>-light.png" or "<name>-dark.png" in the folder $QYX_SCREENSHOTS. Does nothing without that variable.
void screenshot(wxWindow& window, const wxString& name);
