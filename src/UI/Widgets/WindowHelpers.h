#pragma once

#include "Platform/Status.h"

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/string.h>

class wxBitmapBundle;
class wxImage;
class wxSizer;
class wxSpinCtrlDouble;
class wxTopLevelWindow;
class wxWindow;

/// Shows the window restored, raised and focused, or hides it. False when it already was shown, or hidden.
bool showWindowOnTop(wxTopLevelWindow& window, bool show);

/// Gives the window the icon in a small and a large size.
void setWindowIcons(wxTopLevelWindow& window, const wxBitmapBundle& icon);

/// OK and Cancel in the UI language, in the platform's order; OK is the default.
wxSizer* createOkCancelButtons(wxWindow& dialog);

/// Clicks the window's default button, when it has one that is shown and enabled.
bool pressDefaultButton(wxTopLevelWindow& window);
/// Has Enter (Ctrl+Enter where a multi-line field takes Enter) press the default button even where a list, a tree or
/// a grid would keep the key to itself.
void letEnterPressDefault(wxTopLevelWindow& window);
/// Has Escape close a frame as it closes a dialog, through its close event, unless a drop-down or an edit in the
/// window takes the key first.
void letEscapeClose(wxTopLevelWindow& window);

/// Descends into nested sizers.
void enableSizerWindows(wxSizer& sizer, bool enable);

/// Keeps the size, family and style, but not the face or an underline.
wxFont makeBoldFont(const wxFont& font);

/// The target keeps its own size and weight.
void copyFontFace(const wxWindow& source, wxWindow& target);

/// The toolkit asks a window to paint wherever one of its children repaints, as live values make them at every tick.
/// True when the paint being handled exposes nothing but the window's shown children, so it has nothing to draw.
bool exposesOnlyChildren(const wxWindow& window);

/// False when the value lay outside the range and was clamped.
bool setupSpinCtrlDouble(wxSpinCtrlDouble& control, double minimum, double maximum, unsigned digits, double value,
                         double increment);

struct eTextEntryOptions {
    /// -1 for no limit.
    int maxLength = -1;
    wxIcon icon;
    wxPoint position = wxDefaultPosition;
    bool centre = true;
};

/// Edits `text` in a modal box; false on Cancel, which leaves it unchanged.
bool askTextFromUser(wxString& text, const wxString& message, const wxString& caption, wxWindow* parent,
                     const eTextEntryOptions& options = {});

/// The class names from the outermost parent down to the window, joined by dots.
wxString getWindowClassPath(const wxWindow* window);
wxString getFocusedWindowPath();

/// Takes a picture of the window and lets the user save it.
void exportWindowToPng(wxWindow& window);
/// Replaces the file safely; the failure names the file.
eStatus savePng(const wxImage& image, const wxString& path);
