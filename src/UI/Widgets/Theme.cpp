/*
 * Supplies the colours, fonts and lengths that painting code asks for by role or at 96 DPI, and
 * converts between the program's geometry types and those of wxWidgets. Colours come from one
 * palette with a light and a dark column, and g_darkMode picks the column at each call, so a
 * colour stored by a caller does not follow a later theme change. The same palette feeds the style
 * sheet for the toolkit's own controls. Lengths all go through getDisplayScale, which reads the
 * text resolution.
 */
#include "UI/Widgets/Theme.h"

#include "UI/Native/Toolkit.h"
#include "UI/Widgets/IconRegistry.h"

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kBaseDpi = 96;

// One row per tone. The style name, prefixed with qyx_, is what the rules of the style sheet refer
// to, so renaming one means changing both.
struct ePaletteEntry {
    eTone tone;
    const char* styleName;
    std::uint32_t light;
    std::uint32_t dark;
};

// clang-format off
constexpr ePaletteEntry kPalette[] = {
    {eTone::Desktop,       "desktop",        0xdde1e7, 0x161718},
    {eTone::Panel,         "panel",          0xf4f5f7, 0x2d2d2d},
    {eTone::Surface,       "surface",        0xffffff, 0x202020},
    {eTone::SurfaceAlt,    "surface_alt",    0xf3f5f8, 0x282829},
    {eTone::Border,        "border",         0xc6cbd3, 0x434548},
    {eTone::Grid,          "grid",           0xe2e5ea, 0x343537},
    {eTone::Text,          "text",           0x1c2128, 0xe9eaec},
    {eTone::TextMuted,     "text_muted",     0x5b6470, 0xa3a8b0},
    {eTone::TextDisabled,  "text_disabled",  0x949ba5, 0x72767c},
    {eTone::Accent,        "accent",         0x1668d0, 0x5aa9ff},
    {eTone::OnAccent,      "on_accent",      0xffffff, 0x101418},
    {eTone::Selection,     "selection",      0xcfe2fb, 0x26496f},
    {eTone::Hover,         "hover",          0xe3e7ed, 0x3b3c3f},
    {eTone::Highlight,     "highlight",      0xffff40, 0x5e5414},
    {eTone::Good,          "good",           0x17813f, 0x4cc77e},
    {eTone::Warning,       "warning",        0xb36200, 0xf2ae3d},
    {eTone::Danger,        "danger",         0xcf2a25, 0xff6b62},
    {eTone::Caption,       "caption",        0xe9ecf0, 0x343537},
    {eTone::CaptionActive, "caption_active", 0xcfe2fb, 0x26496f},
};
// clang-format on

static_assert(std::size(kPalette) == static_cast<std::size_t>(eTone::CaptionActive) + 1);
// A new tone needs its row at the same place as its enumerator. The size check above counts up to
// CaptionActive and so relies on that being the last one.
static_assert(std::ranges::is_sorted(kPalette, {}, &ePaletteEntry::tone), "the palette is indexed by tone");

// Flattens the toolkit's controls, and packs them as tightly as a screen full of instruments needs.
constexpr const char* kStyleSheet = R"(
.background, menubar, toolbar { background-color: @qyx_panel; }
menubar { box-shadow: none; }
menubar > menuitem { padding: 4px 9px; }
menubar > menuitem:hover { background-color: @qyx_hover; color: @qyx_text; box-shadow: none; }
menu { background-color: @qyx_panel; border: 1px solid @qyx_border; }
menu menuitem:hover { background-color: @qyx_selection; color: @qyx_text; }
menu separator { background-color: @qyx_border; margin: 3px 0; }
toolbar { padding: 2px 4px; }
toolbar button { padding: 3px 4px; min-width: 20px; min-height: 20px; }
toolbar separator { background-color: @qyx_border; margin: 5px 6px; }
toolbar toolbutton button:hover { background: @qyx_hover; border-color: transparent; box-shadow: none; }
toolbar toolbutton button:checked { background: @qyx_selection; border-color: transparent; box-shadow: none; }
.view, textview text, entry, spinbutton:not(.vertical) { background-color: @qyx_surface; }
.view:selected, selection { background-color: @qyx_selection; color: @qyx_text; }
entry, spinbutton:not(.vertical) { min-height: 26px; }
button { min-height: 20px; }
scrollbar { background-color: @qyx_surface_alt; border-color: transparent; }
tooltip.background { background-color: @qyx_surface; border: 1px solid @qyx_border; border-radius: 0; }
tooltip * { color: @qyx_text; text-shadow: none; }
)";

// Puts a colour definition for each palette row in front of the rules, since they refer to those
// names. The colours are those of the theme in force when it is called.
wxString styleSheet()
{
    wxString sheet;
    for (const ePaletteEntry& entry : kPalette)
        sheet << "@define-color qyx_" << entry.styleName << ' ' << themeColour(entry.tone).GetAsString() << ";\n";
    return sheet + kStyleSheet;
}

} // namespace

void applyTheme(bool dark)
{
    // Has to be set before styleSheet runs, which reads the palette through themeColour and would
    // otherwise describe the previous theme.
    g_darkMode = dark;
    g_iconRegistry.clear();
    setToolkitTheme(dark, styleSheet());
}

wxColour themeColour(eTone tone)
{
    const ePaletteEntry& entry = kPalette[static_cast<std::size_t>(tone)];
    return toWx(eColour::fromRgb(g_darkMode ? entry.dark : entry.light));
}

wxColour blend(const wxColour& from, const wxColour& to, double amount)
{
    // Each channel is mixed by itself with the target as the foreground: from 100 to 200 at 0.25
    // gives 125. The result is opaque whatever the alpha of the inputs.
    return {wxColour::AlphaBlend(to.Red(), from.Red(), amount), wxColour::AlphaBlend(to.Green(), from.Green(), amount),
            wxColour::AlphaBlend(to.Blue(), from.Blue(), amount)};
}

wxFont themeFont(eFontRole role)
{
    constexpr float kSmall = 0.88F;
    constexpr float kHeading = 1.3F;
    // Read from the system at each call, so that the other roles derive from the current default
    // font: a default of 10 points gives 8.8 for Small and 13 for Heading.
    const wxFont normal = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    switch (role) {
    case eFontRole::Normal:
        break;
    case eFontRole::Bold:
        return normal.Bold();
    case eFontRole::Small:
        return normal.Scaled(kSmall);
    case eFontRole::SmallBold:
        return normal.Scaled(kSmall).Bold();
    case eFontRole::Heading:
        return normal.Scaled(kHeading).Bold();
    case eFontRole::Monospace:
        // Takes the fractional size so that a default of 10.5 points is not rounded.
        return wxFontInfo(normal.GetFractionalPointSize()).Family(wxFONTFAMILY_TELETYPE);
    }
    return normal;
}

// The own variants keep child windows from inheriting these values. The colours are fixed at the
// time of the call, so another theme needs another call.
void ownAttributes(wxWindow& window, eTone background)
{
    window.SetOwnFont(window.GetFont());
    window.SetOwnForegroundColour(themeColour(eTone::Text));
    window.SetOwnBackgroundColour(themeColour(background));
}

double getDisplayScale()
{
    return textResolution() / kBaseDpi;
}

wxSize getScreenDPI()
{
    const auto dpi = static_cast<int>(std::lround(textResolution()));
    return {dpi, dpi};
}

int getDesktopHeight()
{
    // A log graph asks at every tick, and the toolkit works the answer out anew each time.
    static std::optional<int> height;
    // The initialiser runs at the first call alone, so one callback is registered however often
    // the height is asked for. The callback merely forgets the height; the next call fetches it
    // anew.
    [[maybe_unused]] static const bool follows = [] {
        followScreenChanges([] { height.reset(); });
        return true;
    }();
    if (!height)
        height = wxGetDisplaySize().y;
    return *height;
}

// Halves round away from zero, so sums depend on where the rounding happens: at a scale of 1.25,
// scaled(2) is 3 but scaled(1) + scaled(1) is 2.
int scaled(int pixels)
{
    return static_cast<int>(std::lround(pixels * getDisplayScale()));
}

wxSize scaled(const wxSize& size)
{
    // The default coordinate is a marker for an unset length, not a length; at a scale of 2 it
    // would turn into an ordinary -2.
    const auto scale = [](int length) { return length == wxDefaultCoord ? length : scaled(length); };
    return {scale(size.x), scale(size.y)};
}

int unscaled(int pixels)
{
    return static_cast<int>(std::lround(pixels / getDisplayScale()));
}

void fitToWorkArea(wxTopLevelWindow& window)
{
    // The parent's screen counts when there is a parent, as the dialog is going to be centred
    // there.
    const wxSize room = wxDisplay(window.GetParent() ? window.GetParent() : &window).GetClientArea().GetSize();
    wxSize size = window.GetBestSize();
    // Limits each direction by itself: a best size of 900 by 1200 in a work area of 1920 by 1040
    // becomes 900 by 1040.
    size.DecTo(room);
    wxSize minimum = window.GetMinSize();
    minimum.DecTo(room);
    // The minimum is lowered before the size is set, because a minimum larger than the screen
    // would keep the window from shrinking to fit. Centring comes last since it depends on the
    // final size.
    window.SetMinSize(minimum);
    window.SetSize(size);
    window.CentreOnParent();
}

// This and the conversions below copy field by field without scaling, so lengths stay in the unit
// they came in.
wxColour toWx(const eColour& colour)
{
    return {colour.red, colour.green, colour.blue};
}

wxPoint toWx(const ePoint& point)
{
    return {point.x, point.y};
}

wxSize toWx(const eSize& size)
{
    return {size.width, size.height};
}

wxRect toWx(const eRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Alpha is not carried over: a translucent colour that goes through here and back comes out
// opaque.
eColour fromWx(const wxColour& colour)
{
    return {colour.Red(), colour.Green(), colour.Blue()};
}

ePoint fromWx(const wxPoint& point)
{
    return {point.x, point.y};
}

eSize fromWx(const wxSize& size)
{
    return {size.x, size.y};
}

eRect fromWx(const wxRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}
