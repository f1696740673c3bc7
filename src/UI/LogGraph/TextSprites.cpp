#include "UI/LogGraph/TextSprites.h"

#include "UI/Widgets/Theme.h"

#include <wx/control.h>
#include <wx/dcmemory.h>

#include <utility>

namespace {

constexpr std::size_t kMaxSprites = 1024;
constexpr int kPadding = 2;

} // namespace

const wxFont& eTextSprites::fontOf(const eTextStyle& style)
{
    const double resolution = getDisplayScale();
    if (std::exchange(m_fontsResolution, resolution) != resolution)
        m_fonts.clear();
    wxFont& font = m_fonts[{style.points, style.isBold}];
    if (!font.IsOk()) {
        font = themeFont(style.isBold ? eFontRole::Bold : eFontRole::Normal);
        // The sprites are laid out at 96 DPI, where the toolkit's own texts follow the desktop's text resolution.
        font.SetFractionalPointSize(style.points * resolution);
    }
    return font;
}

std::size_t eTextSprites::eHash::operator()(const eLookup& key) const
{
    const eTextStyle& style = key.first;
    std::size_t hash = std::hash<wxString>()(key.second);
    for (const std::size_t part : {std::size_t(style.points), std::size_t(style.isBold), std::size_t(style.colour),
                                   std::size_t(style.background)})
        hash = hash * 31 + part;
    return hash;
}

void eTextSprites::setScale(double scale)
{
    if (std::exchange(m_scale, scale) != scale) {
        ++m_generation;
        m_sprites.clear();
        m_older.clear();
        m_fonts.clear();
    }
}

const ePixelSurface& eTextSprites::get(const wxString& text, const eTextStyle& style)
{
    if (const auto found = m_sprites.find(eLookup(style, text)); found != m_sprites.end())
        return found->second;
    eKey key{style, text};
    if (m_sprites.size() >= kMaxSprites / 2) {
        ++m_generation;
        m_older = std::exchange(m_sprites, {});
        // So a change of the desktop's font reaches the sprites laid out from now on.
        m_fonts.clear();
    }
    if (auto older = m_older.extract(key))
        return m_sprites.insert(std::move(older)).position->second;

    ePixelSurface& sprite = m_sprites[std::move(key)];
    if (!text.empty())
        sprite.becomeText(text, fontOf(style), style.colour, style.background, kPadding, m_scale);
    return sprite;
}

wxString eTextSprites::shortened(const wxString& text, const eTextStyle& style, int width)
{
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(fontOf(style));
    // The toolkit measures a little apart from the sprites' layout: a shortening that comes out too wide is tried
    // again with less room.
    for (int room = width - 2 * kPadding; room > 0;) {
        const wxString shown = wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, room, wxELLIPSIZE_FLAGS_NONE);
        const int over = get(shown, style).logicalSize().x - width;
        if (over <= 0)
            return shown;
        room -= over;
    }
    return {};
}
