#pragma once

#include "Application/Settings/AppConfig.h"
#include "Common/Colour.h"
#include "Common/Geometry.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

/// Sets `g_darkMode` and styles the toolkit's own controls to match. Call it before any window is made.
void applyTheme(bool dark);

/// The palette. Painting code names a role and gets the colour of the theme in force.
enum class eTone {
    Desktop,    ///< behind the document windows
    Panel,      ///< toolbars, dialogs, side panels
    Surface,    ///< lists, grids, charts and text fields
    SurfaceAlt, ///< every other row, headers
    Border,     ///< outlines and separators
    Grid,       ///< faint lines inside a surface
    Text,
    TextMuted, ///< units, captions, hints
    TextDisabled,
    Accent,    ///< the active or focused thing; readable as text on a surface
    OnAccent,  ///< text on a fill of Accent, Good, Warning or Danger
    Selection, ///< behind selected rows, under Text
    Hover,     ///< behind what the mouse is over, under Text
    Highlight, ///< behind a marked row, under Text
    Good,
    Warning,
    Danger,
    Caption, ///< title bar of a document window
    CaptionActive,
};

wxColour themeColour(eTone tone);

/// `from` at 0, `to` at 1.
wxColour blend(const wxColour& from, const wxColour& to, double amount);

enum class eFontRole { Normal, Bold, Small, SmallBold, Heading, Monospace };

wxFont themeFont(eFontRole role = eFontRole::Normal);

/// Makes the window's font and the theme's colours its own. A window without them asks the toolkit for its defaults
/// on every paint, through a widget that is built and thrown away each time; for one painted at every tick that is
/// most of the cost.
void ownAttributes(wxWindow& window, eTone background);

/// The desktop's text DPI over 96. Whole-number scaling of high-resolution screens is GTK's and is not included.
double getDisplayScale();
/// The desktop's text DPI, both ways; 96 by 96 when the screen does not tell.
wxSize getScreenDPI();
int getDesktopHeight();

/// A length or size stated at 96 DPI, in this display's pixels.
int scaled(int pixels);
wxSize scaled(const wxSize& size);
/// This display's pixels as a length at 96 DPI, rounded as `scaled` rounds.
int unscaled(int pixels);

/// Sizes a dialog to its content, but no larger than the screen's work area, and centres it on its parent.
void fitToWorkArea(wxTopLevelWindow& window);

wxColour toWx(const eColour& colour);
wxPoint toWx(const ePoint& point);
wxSize toWx(const eSize& size);
wxRect toWx(const eRect& rect);

eColour fromWx(const wxColour& colour);
ePoint fromWx(const wxPoint& point);
eSize fromWx(const wxSize& size);
eRect fromWx(const wxRect& rect);
