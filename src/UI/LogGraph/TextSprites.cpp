#include "UI/LogGraph/TextSprites.h"

#include "UI/Widgets/Theme.h"

#include <wx/dc.h>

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

    const wxFont font = fontOf(style);
    wxSize size;
    sprite.resize({1, 1}, m_scale);
    sprite.draw([&](wxDC& dc) {
        dc.SetFont(font);
        size = dc.GetTextExtent(text);
    });
    sprite.resize(size + wxSize(2 * kPadding, 0), m_scale);
    sprite.fill(style.background);
    sprite.draw([&](wxDC& dc) {
        dc.SetFont(font);
        dc.SetTextForeground(toWx(eColour::fromRgb(style.colour)));
        dc.DrawText(text, kPadding, 0);
    });
    return sprite;
}
