#include "UI/Native/TextLayouts.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <pango/pangocairo.h>

namespace {

/// Live values sweep through a few thousand texts, and laying one out again costs most of drawing it.
constexpr std::size_t kMaxLayouts = 8192;
/// Kinds of target; more come only from drawing under ever new transformations.
constexpr std::size_t kMaxTargets = 8;
constexpr std::size_t kMaxFonts = 64;

struct eReleaseOptions {
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

} // namespace

void eTextLayouts::eRelease::operator()(PangoLayout* layout) const
{
    g_object_unref(layout);
}

void eTextLayouts::eRelease::operator()(PangoContext* context) const
{
    g_object_unref(context);
}

void eTextLayouts::eRelease::operator()(PangoFontDescription* description) const
{
    pango_font_description_free(description);
}

eTextLayouts::eTextLayouts() = default;
eTextLayouts::~eTextLayouts() = default;

eTextLayouts::eTarget& eTextLayouts::targetOf(cairo_t* cairo)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    // Those of the target's surface, overridden by those of the cairo context, as Pango merges them.
    const std::unique_ptr<cairo_font_options_t, eReleaseOptions> options(cairo_font_options_create());
    cairo_surface_get_font_options(cairo_get_target(cairo), options.get());
    const std::unique_ptr<cairo_font_options_t, eReleaseOptions> own(cairo_font_options_create());
    cairo_get_font_options(cairo, own.get());
    cairo_font_options_merge(options.get(), own.get());

    eTargetKey key{{matrix.xx, matrix.yx, matrix.xy, matrix.yy}, cairo_font_options_hash(options.get())};
    if (const auto found = m_targets.find(key); found != m_targets.end())
        return found->second;
    if (m_targets.size() >= kMaxTargets)
        m_targets.clear();
    eTarget& target = m_targets[key];
    target.context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_cairo_update_context(cairo, target.context.get());
    return target;
}

std::size_t eTextLayouts::placeOf(const wxFont& font)
{
    const PangoFontDescription* description = font.GetNativeFontInfo()->description;
    const bool isUnderlined = font.GetUnderlined();
    const bool isStruckThrough = font.GetStrikethrough();
    for (std::size_t place = 0; place < m_fonts.size(); ++place) {
        const eFont& known = m_fonts[place];
        if (known.isUnderlined == isUnderlined && known.isStruckThrough == isStruckThrough &&
            pango_font_description_equal(known.description.get(), description))
            return place;
    }
    if (m_fonts.size() >= kMaxFonts) {
        m_fonts.clear();
        m_targets.clear();
    }
    m_fonts.push_back({std::unique_ptr<PangoFontDescription, eRelease>(pango_font_description_copy(description)),
                       isUnderlined, isStruckThrough});
    return m_fonts.size() - 1;
}

PangoLayout* eTextLayouts::layout(wxGraphicsContext& context, const wxFont& font, const wxString& text)
{
    const std::size_t place = placeOf(font);
    eTarget& target = targetOf(static_cast<cairo_t*>(context.GetNativeContext()));
    eLayoutKey key{place, text};
    if (const auto kept = target.layouts.find(key); kept != target.layouts.end())
        return kept->second.get();
    if (target.layouts.size() >= kMaxLayouts / 2)
        target.older = std::exchange(target.layouts, {});
    if (auto older = target.older.extract(key))
        return target.layouts.insert(std::move(older)).position->second.get();

    PangoLayout* made = pango_layout_new(target.context.get());
    target.layouts.emplace(std::move(key), made);
    pango_layout_set_font_description(made, font.GetNativeFontInfo()->description);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(made, utf8.data(), static_cast<int>(utf8.length()));
    font.GTKSetPangoAttrs(made);
    return made;
}

void eTextLayouts::draw(wxGraphicsContext& context, const wxFont& font, const wxColour& colour, const wxString& text,
                        double x, double y)
{
    if (text.empty() || !context.GetNativeContext())
        return;
    PangoLayout* laidOut = layout(context, font, text);
    auto* cairo = static_cast<cairo_t*>(context.GetNativeContext());
    constexpr double kFull = 255;
    cairo_set_source_rgba(cairo, colour.Red() / kFull, colour.Green() / kFull, colour.Blue() / kFull,
                          colour.Alpha() / kFull);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, laidOut);
}

eTextLayouts::eExtent eTextLayouts::extent(wxGraphicsContext& context, const wxFont& font, const wxString& text)
{
    if (!context.GetNativeContext())
        return {};
    PangoLayout* laidOut = layout(context, font, text);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(laidOut, &width, &height);
    PangoLayoutIter* line = pango_layout_get_iter(laidOut);
    const int baseline = pango_layout_iter_get_baseline(line);
    pango_layout_iter_free(line);
    return {static_cast<double>(width), static_cast<double>(height),
            static_cast<double>(height - PANGO_PIXELS(baseline))};
}

eTextLayouts& textLayouts()
{
    static eTextLayouts shared;
    return shared;
}
