#pragma once

#include <wx/bmpbndl.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <map>
#include <string>

/// The icons of data/icons by name, in the colours of the theme. An unknown name gives the icon "undefined".
///
/// An icon is `<name>.svg` on a 24-unit grid. It is drawn in "currentColor" and accented with "blue", "green",
/// "orange" or "red"; these five stand for colours of the palette.
class eIconRegistry {
public:
    /// 16, 20, 24, 28 or 32 pixels by display scale: the size for menus, trees and captions.
    int iconSize() const;

    /// For menus, trees and buttons; sharp at every scale. `size` is stated at 96 DPI, 0 for `iconSize`.
    wxBitmapBundle getBundle(const wxString& name, int size = 0);
    /// For toolbars, which grey it themselves when the tool is disabled.
    wxBitmapBundle getToolBundle(const wxString& name);

    wxBitmap getBitmap(const wxString& name);
    wxBitmap getDisabledBitmap(const wxString& name);
    wxIcon getIcon(const wxString& name);

    bool hasIcon(const wxString& name) const;

    /// Drops what was drawn so far: after a change of theme, and before the toolkit shuts down.
    void clear();

private:
    std::map<std::pair<wxString, int>, wxBitmapBundle> m_bundles;
    /// Each file's drawing in the theme's colours, read once for all its sizes.
    std::map<wxString, std::string> m_drawings;
};

extern eIconRegistry g_iconRegistry;
