#pragma once

#include <wx/string.h>

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

class wxColour;
class wxFont;
class wxGraphicsContext;
struct _cairo;
struct _PangoContext;
struct _PangoFontDescription;
struct _PangoLayout;

/// Texts laid out once and then drawn and measured as a graphics context's own `DrawText` and `GetTextExtent` do.
/// Laying out is most of what either costs, and live displays show the same few texts at every tick.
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

private:
    struct eRelease {
        void operator()(_PangoLayout* layout) const;
        void operator()(_PangoContext* context) const;
        void operator()(_PangoFontDescription* description) const;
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
    };

    _PangoLayout* layout(wxGraphicsContext& context, const wxFont& font, const wxString& text);
    eTarget& targetOf(_cairo* cairo);
    std::size_t placeOf(const wxFont& font);

    /// Few: a display's fonts differ only in their sizes, and a window's in being bold or italic.
    std::vector<eFont> m_fonts;
    std::map<eTargetKey, eTarget> m_targets;
};

/// The one that the windows share.
eTextLayouts& textLayouts();
