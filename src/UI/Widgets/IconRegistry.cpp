#include "UI/Widgets/IconRegistry.h"

#include "Platform/Paths.h"
#include "UI/Widgets/Theme.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>

eIconRegistry g_iconRegistry;

namespace {

constexpr int kSmallestSize = 16;
constexpr int kLargestSize = 32;
constexpr int kSizeStep = 4;
constexpr int kToolSize = 20;

constexpr std::pair<const char*, const char*> kAliases[] = {
    {"logGraph", "graph"},          {"open_for_all_modes", "open"}, {"rtaLockCell", "lock"},
    {"save_for_all_modes", "save"}, {"table2D", "table2d"},         {"tableView_for_all_modes", "tableView"},
};

constexpr std::pair<const char*, eTone> kInks[] = {
    {"\"currentColor\"", eTone::Text}, {"\"blue\"", eTone::Accent}, {"\"green\"", eTone::Good},
    {"\"orange\"", eTone::Warning},    {"\"red\"", eTone::Danger},
};

/// Empty for a name that could lead out of the folder: definition files name icons too.
wxString iconPath(const wxString& name)
{
    if (name.Contains("/"))
        return {};
    const auto* alias = std::ranges::find_if(kAliases, [&](const auto& entry) { return name == entry.first; });
    return dataPath("icons/" + (alias == std::end(kAliases) ? name : wxString(alias->second)) + ".svg");
}

wxBitmapBundle loadIcon(const wxString& path, int pixels)
{
    wxString drawing;
    if (wxFileName::FileExists(path) && wxFFile(path).ReadAll(&drawing, wxConvUTF8)) {
        for (const auto& [placeholder, tone] : kInks)
            drawing.Replace(placeholder, '"' + themeColour(tone).GetAsString(wxC2S_HTML_SYNTAX) + '"');
        const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(drawing.utf8_string().c_str(), {pixels, pixels});
        if (bundle.IsOk())
            return bundle;
    }
    // A damaged installation loses its pictures, not its toolbars.
    wxImage blank(pixels, pixels);
    blank.SetMaskColour(0, 0, 0);
    return blank;
}

} // namespace

int eIconRegistry::iconSize() const
{
    return std::clamp(scaled(kSmallestSize) / kSizeStep * kSizeStep, kSmallestSize, kLargestSize);
}

wxBitmapBundle eIconRegistry::getBundle(const wxString& name, int size)
{
    const int pixels = size > 0 ? scaled(size) : iconSize();
    wxBitmapBundle& bundle = m_bundles[{name, pixels}];
    if (!bundle.IsOk())
        bundle = loadIcon(iconPath(hasIcon(name) ? name : wxString("undefined")), pixels);
    return bundle;
}

wxBitmapBundle eIconRegistry::getToolBundle(const wxString& name)
{
    return getBundle(name, kToolSize);
}

wxBitmap eIconRegistry::getBitmap(const wxString& name)
{
    return getBundle(name).GetBitmap(wxDefaultSize);
}

wxBitmap eIconRegistry::getDisabledBitmap(const wxString& name)
{
    // Grey alone would not set it apart, as most icons are nearly grey already.
    wxImage image = getBitmap(name).ConvertToImage();
    const wxColour grey = themeColour(eTone::TextDisabled);
    image.SetRGB(wxRect(image.GetSize()), grey.Red(), grey.Green(), grey.Blue());
    return image;
}

wxIcon eIconRegistry::getIcon(const wxString& name)
{
    return getBundle(name).GetIcon(wxDefaultSize);
}

bool eIconRegistry::hasIcon(const wxString& name) const
{
    return wxFileName::FileExists(iconPath(name));
}

void eIconRegistry::clear()
{
    m_bundles.clear();
}
