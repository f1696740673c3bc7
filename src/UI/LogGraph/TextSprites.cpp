#include "UI/LogGraph/TextSprites.h"

#include "UI/Widgets/Theme.h"

#include <utility>

namespace {

constexpr std::size_t kMaxSprites = 1024;
constexpr int kPadding = 2;

wxFont fontOf(const eTextStyle& style)
{
    wxFont font = themeFont(style.isBold ? eFontRole::Bold : eFontRole::Normal);
    font.SetPointSize(style.points);
    return font;
}

} // namespace

void eTextSprites::setScale(double scale)
{
    if (std::exchange(m_scale, scale) != scale)
        m_sprites.clear();
}

const ePixelSurface& eTextSprites::get(const wxString& text, const eTextStyle& style)
{
    if (m_sprites.size() >= kMaxSprites)
        m_sprites.clear();
    const auto [entry, isNew] = m_sprites.try_emplace({style, text});
    ePixelSurface& sprite = entry->second;
    if (!isNew || text.empty())
        return sprite;

    sprite.becomeText(text, fontOf(style), style.colour, style.background, kPadding, m_scale);
    return sprite;
}
