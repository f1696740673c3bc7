#pragma once

#include "UI/Native/PixelSurface.h"

#include <wx/font.h>

#include <cstdint>
#include <map>
#include <unordered_map>

struct eTextStyle {
    int points = 9;
    bool isBold = true;
    ePixel colour = 0;
    ePixel background = 0;

    auto operator<=>(const eTextStyle&) const = default;
};

/// Texts on opaque boxes, each laid out once: a graph has over a hundred, and they would cost more than its traces.
class eTextSprites {
public:
    /// That of the surfaces on which the sprites go.
    void setScale(double scale);

    /// Valid while `generation` stays the same.
    const ePixelSurface& get(const wxString& text, const eTextStyle& style);
    /// Changes whenever sprites may have gone, so that a caller may keep those it got for as long as it does not.
    std::uint64_t generation() const { return m_generation; }
    /// `text`, ending in an ellipsis where its sprite would be wider than `width`; empty where not even that fits.
    wxString shortened(const wxString& text, const eTextStyle& style, int width);

private:
    using eKey = std::pair<eTextStyle, wxString>;
    /// Looks a sprite up without a copy of its text.
    using eLookup = std::pair<const eTextStyle&, const wxString&>;
    struct eHash {
        using is_transparent = void;
        std::size_t operator()(const eKey& key) const { return (*this)(eLookup(key.first, key.second)); }
        std::size_t operator()(const eLookup& key) const;
    };
    struct eEqual {
        using is_transparent = void;
        template <class Left, class Right>
        bool operator()(const Left& left, const Right& right) const
        {
            return left.first == right.first && left.second == right.second;
        }
    };
    /// Hashed: a picture looks up every label at each drawing, and ordered keys compare their texts many times.
    using eSprites = std::unordered_map<eKey, ePixelSurface, eHash, eEqual>;

    /// Those used since the last turnover, and those used only before it, which go at the next: a stream of new
    /// readouts then cannot push out the labels that every picture shows.
    eSprites m_sprites;
    eSprites m_older;
    double m_scale = 1;
    std::uint64_t m_generation = 0;
    /// By size and weight: a new readout at each tick would otherwise make its font anew. Dropped with the sprites
    /// that were laid out in them, and when the text resolution changes.
    const wxFont& fontOf(const eTextStyle& style);
    std::map<std::pair<int, bool>, wxFont> m_fonts;
    double m_fontsResolution = 0;
};
