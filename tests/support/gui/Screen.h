#pragma once

#include <wx/image.h>
#include <wx/window.h>

/// What the screen shows where the window is, whatever covers it included.
wxImage capture(wxWindow& window);

/// The colour on the screen at a point in the window's client coordinates.
wxColour pixelAt(wxWindow& window, wxPoint at);

/// Saves "<name>-light.png" or "<name>-dark.png" in the folder $QYX_SCREENSHOTS. Does nothing without that variable.
void screenshot(wxWindow& window, const wxString& name);
