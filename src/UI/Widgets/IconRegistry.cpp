/*
 * Turns icon names into bitmaps drawn from SVG files in the colours of the current theme. A name
 * is resolved to a path, the file is read with its placeholder colours replaced, and the drawing
 * becomes a bundle of the wanted size. Both the drawings and the bundles are cached, so `clear`
 * must be called before a change of theme can show. Names without a file fall back to the
 * "undefined" icon, and unreadable drawings to a transparent one.
 */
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
    {"logGraph", "graph"},  {"open_for_all_modes", "open"},           {"save_for_all_modes", "save"},
    {"table2D", "table2d"}, {"tableView_for_all_modes", "tableView"},
};

// The quotes belong to the placeholders, so only a whole attribute value is replaced and not a
// word inside a longer one.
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

/// Some versions of the toolkit multiply a drawing's colours by their alpha twice, which greys every edge and tint.
bool toolkitDarkensDrawings()
{
    constexpr const char* kHalfWhite =
        R"(<svg viewBox="0 0 1 1"><path d="M0 0h1v1H0" fill="#fff" opacity=".5"/></svg>)";
    // Half transparent white should come back as about 255; multiplied once too often it is about
    // 128. The limit lies between the two, and the test runs only once.
    constexpr int kNearlyWhite = 200;
    static const bool darkens =
        wxBitmapBundle::FromSVG(kHalfWhite, {1, 1}).GetBitmap({1, 1}).ConvertToImage().GetRed(0, 0) < kNearlyWhite;
    return darkens;
}

/// Takes the surplus multiplication out again.
class eBrightenedDrawing : public wxBitmapBundleImpl {
public:
    explicit eBrightenedDrawing(const wxBitmapBundle& drawing) : m_drawing(drawing) {}

    wxSize GetDefaultSize() const override { return m_drawing.GetDefaultSize(); }
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return GetDefaultSize() * scale; }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        // Keeps the latest size only, which spares the correction when the same size is asked for
        // again.
        if (m_last.IsOk() && m_last.GetSize() == size)
            return m_last;
        wxImage image = m_drawing.GetBitmap(size).ConvertToImage();
        unsigned char* colours = image.GetData();
        const unsigned char* alphas = image.HasAlpha() ? image.GetAlpha() : nullptr;
        // Three colour bytes share one alpha, hence `index / 3`. A colour of 64 under alpha 128
        // becomes 64 * 255 / 128 = 127. Alpha 0 is skipped, as it would divide by zero, and the
        // cap of 255 keeps the result within a byte.
        for (int index = 0; alphas && index < 3 * size.x * size.y; ++index) {
            if (const int alpha = alphas[index / 3]; alpha > 0)
                colours[index] = static_cast<unsigned char>(std::min(colours[index] * wxALPHA_OPAQUE / alpha, 255));
        }
        m_last = image;
        return m_last;
    }

private:
    wxBitmapBundle m_drawing;
    wxBitmap m_last;
};

/// In the colours of the theme; empty when the file cannot be read.
std::string readDrawing(const wxString& path)
{
    wxString drawing;
    if (!wxFileName::FileExists(path) || !wxFFile(path).ReadAll(&drawing, wxConvUTF8))
        return {};
    for (const auto& [placeholder, tone] : kInks)
        drawing.Replace(placeholder, '"' + themeColour(tone).GetAsString(wxC2S_HTML_SYNTAX) + '"');
    return drawing.utf8_string();
}

wxBitmapBundle loadIcon(const std::string& drawing, int pixels)
{
    if (!drawing.empty()) {
        const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(drawing.c_str(), {pixels, pixels});
        // `FromImpl` takes over the new object, so nothing has to delete it.
        if (bundle.IsOk())
            return toolkitDarkensDrawings() ? wxBitmapBundle::FromImpl(new eBrightenedDrawing(bundle)) : bundle;
    }
    // A damaged installation loses its pictures, not its toolbars.
    wxImage blank(pixels, pixels);
    // A new image is black all over, so making black the mask leaves it fully transparent.
    blank.SetMaskColour(0, 0, 0);
    return blank;
}

} // namespace

int eIconRegistry::iconSize() const
{
    // Rounds down to a multiple of 4 and stays within 16 to 32: a scaled 22 gives 20, and a scaled
    // 40 gives 32.
    return std::clamp(scaled(kSmallestSize) / kSizeStep * kSizeStep, kSmallestSize, kLargestSize);
}

wxBitmapBundle eIconRegistry::getBundle(const wxString& name, int size)
{
    const int pixels = size > 0 ? scaled(size) : iconSize();
    // The key holds the size in pixels after scaling, so the same icon can be cached in several
    // sizes. A new entry starts as an empty bundle, which is how a first request is recognised.
    wxBitmapBundle& bundle = m_bundles[{name, pixels}];
    if (!bundle.IsOk()) {
        const wxString path = iconPath(hasIcon(name) ? name : wxString("undefined"));
        auto drawing = m_drawings.find(path);
        // An unreadable file is remembered as an empty drawing and not read again until `clear`.
        if (drawing == m_drawings.end())
            drawing = m_drawings.emplace(path, readDrawing(path)).first;
        bundle = loadIcon(drawing->second, pixels);
    }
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
    // Replaces the colours but not the alpha, so the icon keeps its shape.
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
    // Both caches have to go: the drawings carry the theme's colours as well, and new bundles made
    // from old drawings would look the same as before.
    m_bundles.clear();
    m_drawings.clear();
}
