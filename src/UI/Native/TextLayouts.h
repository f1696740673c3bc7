#pragma once

#include <wx/string.h>

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

class wxColour;
class wxFont;
class wxGraphicsContext;
struct _cairo;
struct _cairo_scaled_font;
struct _PangoContext;
struct _PangoFont;
struct _PangoFontDescription;
struct _PangoLayout;

/// Texts laid out once and then drawn and measured as a graphics context's own `DrawText` and `GetTextExtent` do.
/// Laying out is most of what either costs, and live displays show the same few texts at every tick.
///
/// Live values bring new texts at every tick, though, and those are mostly plain: digits, signs, units. For each font
/// the glyph and advance of each plain character are learnt once from Pango, and a pair of them counts as apart only
/// where Pango, shaping one text that holds every pair, left both as each is alone: not kerned, not joined. A text of
/// plain characters whose neighbours are all apart is drawn from those glyphs and measured from their advances, with
/// the very pixels and extent that its layout would give.
class eTextLayouts {
public:
    struct eExtent {
        double width = 0;
        double height = 0;
        double descent = 0;
    };

    eTextLayouts();
    ~eTextLayouts();
    eTextLayouts(const eTextLayouts&) = delete;
    eTextLayouts& operator=(const eTextLayouts&) = delete;

    /// `x` and `y` are the top left of the text, in the context's coordinates.
    void draw(wxGraphicsContext& context, const wxFont& font, const wxColour& colour, const wxString& text, double x,
              double y);
    eExtent extent(wxGraphicsContext& context, const wxFont& font, const wxString& text);
    /// The same on a cairo context, for pictures drawn outside a window.
    void draw(_cairo* cairo, const wxFont& font, const wxColour& colour, const wxString& text, double x, double y);
    eExtent extent(_cairo* cairo, const wxFont& font, const wxString& text);

    /// How many texts were laid out, and how many drawn or measured without a layout, since the start.
    struct eCounts {
        std::size_t laidOut = 0;
        std::size_t plain = 0;
    };
    eCounts counts() const { return m_counts; }

private:
    struct eRelease {
        void operator()(_PangoLayout* layout) const;
        void operator()(_PangoContext* context) const;
        void operator()(_PangoFontDescription* description) const;
        void operator()(_PangoFont* font) const;
    };
    /// A font, by its place in `m_fonts`, and a text.
    using eLayoutKey = std::pair<std::size_t, wxString>;
    struct eHash {
        std::size_t operator()(const eLayoutKey& key) const { return std::hash<wxString>()(key.second) ^ key.first; }
    };
    using eLayouts = std::unordered_map<eLayoutKey, std::unique_ptr<_PangoLayout, eRelease>, eHash>;
    struct eFont {
        std::unique_ptr<_PangoFontDescription, eRelease> description;
        bool isUnderlined = false;
        bool isStruckThrough = false;
    };
    /// Printable ASCII and the degree sign.
    static constexpr std::size_t kPlainCount = 96;
    struct eGlyph {
        unsigned glyph = 0;
        /// In Pango units.
        int advance = 0;
        bool isKnown = false;
    };
    /// A font's plain characters as Pango shapes them on one kind of target.
    struct eGlyphs {
        std::unique_ptr<_PangoFont, eRelease> font;
        _cairo_scaled_font* scaled = nullptr;
        std::array<eGlyph, kPlainCount> glyphs;
        /// By first character times `kPlainCount` plus the second.
        std::bitset<kPlainCount * kPlainCount> apart;
        /// In pixels, the same for every plain text; the width is unused.
        eExtent extent;
        /// Of the baseline below the top, in Pango units.
        int baseline = 0;
    };
    struct ePlainFont {
        /// Null until learnt, and after if the font's plain texts are not drawn apart from their layouts.
        std::unique_ptr<eGlyphs> glyphs;
        /// Plain texts laid out while not learnt.
        int newTexts = 0;
        bool isLearnt = false;
    };
    /// The characters of a plain text, by their place among the plain ones.
    struct ePlainText {
        static constexpr std::size_t kLongest = 64;
        std::array<unsigned char, kLongest> places{};
        std::size_t length = 0;
    };

    /// What a layout depends on of where it is drawn: the transformation without its offset, and the font options.
    using eTargetKey = std::tuple<std::array<double, 4>, unsigned long>;

    /// The layouts for one kind of target. Pango takes any transformation but the identity for a change, and
    /// windows that draw under different ones would otherwise lay every text out again at each paint.
    struct eTarget {
        std::unique_ptr<_PangoContext, eRelease> context;
        /// Those used since the last turnover, and those used only before it, which go at the next: a stream of
        /// new values then cannot push out the labels that every paint shows.
        eLayouts layouts;
        eLayouts older;
        /// By font.
        std::unordered_map<std::size_t, ePlainFont> plainFonts;
    };

    _PangoLayout* layout(eTarget& target, std::size_t place, const wxFont& font, const wxString& text);
    /// The font's plain glyphs on this target, or null while its texts need their layouts.
    static const eGlyphs* glyphsOf(eTarget& target, std::size_t place);
    /// Learns the font's glyphs once it has laid out a few new plain texts, as a live value does in its first ticks.
    void notePlainText(eTarget& target, std::size_t place, const wxFont& font, const wxString& text);
    std::unique_ptr<eGlyphs> learn(eTarget& target, std::size_t place, const wxFont& font);
    static bool isPlain(const eGlyphs& glyphs, const wxString& text, ePlainText& plain);
    static eExtent measured(_PangoLayout* layout);
    static int baselineOf(_PangoLayout* layout);
    eTarget& targetOf(_cairo* cairo);
    std::size_t placeOf(const wxFont& font);

    /// Few: a display's fonts differ only in their sizes, and a window's in being bold or italic.
    std::vector<eFont> m_fonts;
    std::map<eTargetKey, eTarget> m_targets;
    eCounts m_counts;
};

/// The one that the windows share.
eTextLayouts& textLayouts();
