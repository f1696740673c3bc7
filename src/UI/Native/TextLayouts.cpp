/*
 * Draws and measures texts with Pango and cairo, keeping each finished layout and doing without
 * one where a text is simple enough. Drawing and measuring both turn the font into a place in
 * `m_fonts` first and the cairo context into a target second; that order matters, because placing
 * a new font may clear the targets. If the font's glyphs are learnt on that target and `isPlain`
 * accepts the text, the result comes from stored glyphs and advances. Otherwise `layout` supplies
 * a kept or new layout, and new ones count towards learning the font, so the quicker path opens
 * after enough new plain texts.
 */
#include "UI/Native/TextLayouts.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <string>
#include <vector>

#include <pango/pangocairo.h>

namespace {

/// Live values sweep through a few thousand texts, and laying one out again costs most of drawing it.
constexpr std::size_t kMaxLayouts = 8192;
/// Kinds of target; more come only from drawing under ever new transformations.
constexpr std::size_t kMaxTargets = 8;
// A font beyond this many makes `placeOf` forget all fonts and all targets together.
constexpr std::size_t kMaxFonts = 64;
/// Learning a font's glyphs costs as much as some hundred layouts: only those that show changing values pay for it.
constexpr int kNewTextsBeforeLearning = 8;

struct eReleaseOptions {
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

// `eTextLayouts::eRelease` is private and so out of reach of this namespace.
struct eReleaseLayout {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using eLayoutPointer = std::unique_ptr<PangoLayout, eReleaseLayout>;

// Space to tilde take places 0 to 94 and the degree sign takes 95, which makes up the 96 of
// `kPlainCount`.
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kPastPrintable = 0x7F;
constexpr char32_t kDegree = 0xB0;

/// The place of a character among the plain ones, or `count` if it is not one.
std::size_t plainPlace(char32_t character, std::size_t count)
{
    if (character >= kFirstPrintable && character < kPastPrintable)
        return character - kFirstPrintable;
    // With a count of 96, '0' (0x30) gives 16, the degree sign 95, and a letter such as 'é' 96,
    // which callers read as not plain.
    return character == kDegree ? count - 1 : count;
}

// The inverse of `plainPlace` for places below the count. Every place past the tilde gives the
// degree sign, which is what ends the loop in `utf8Of`.
char32_t plainCharacter(std::size_t place)
{
    return place < kPastPrintable - kFirstPrintable ? kFirstPrintable + static_cast<char32_t>(place) : kDegree;
}

// The table is built once and not changed after, so the references handed out stay valid. The
// degree sign takes two bytes here and the others one, so bytes and characters must be counted
// apart in `learn`.
const std::string& utf8Of(std::size_t place)
{
    static const std::vector<std::string> all = [] {
        std::vector<std::string> made;
        for (std::size_t each = 0; plainCharacter(each) != kDegree; ++each)
            made.emplace_back(1, static_cast<char>(plainCharacter(each)));
        made.emplace_back(wxString(wxUniChar(kDegree)).utf8_string());
        return made;
    }();
    return all[place];
}

/// Symbols below `count` in an order that holds every ordered pair of them once: the concatenation of the Lyndon words
/// of length one or two, which is a de Bruijn sequence of order two, with its first symbol again at its end so that
/// the pair that wraps around is there too.
std::vector<std::size_t> everyPair(std::size_t count)
{
    // For a count of 3 this gives 0 0 1 0 2 1 1 2 2 0: ten symbols, in which each of the nine
    // ordered pairs stands once.
    std::vector<std::size_t> order;
    order.reserve(count * count + 1);
    for (std::size_t first = 0; first < count; ++first) {
        order.push_back(first);
        for (std::size_t second = first + 1; second < count; ++second) {
            order.push_back(first);
            order.push_back(second);
        }
    }
    if (!order.empty())
        order.push_back(order.front());
    return order;
}

/// The line of a layout of one line, or null.
PangoLayoutLine* onlyLine(PangoLayout* layout)
{
    // The line belongs to the layout, so the layout must outlive its use.
    return pango_layout_get_line_count(layout) == 1 ? pango_layout_get_line_readonly(layout, 0) : nullptr;
}

/// Whether a glyph run is shaped left to right in `font` and placed plainly: on the line's baseline, without
/// spacing or the boxes that stand for missing glyphs.
bool isPlainRun(const PangoGlyphItem& run, PangoFont* font)
{
    // An odd level means right to left. Fonts are compared by address, so a run for which Pango
    // fell back on another font fails here.
    return run.item->analysis.font == font && run.item->analysis.level % 2 == 0 && run.y_offset == 0 &&
           run.start_x_offset == 0 && run.end_x_offset == 0;
}

bool isPlainGlyph(const PangoGlyphInfo& info)
{
    // Only a glyph's number and advance are kept, so a glyph that Pango shifts from its place
    // could not be drawn again from them.
    return (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0 && info.geometry.x_offset == 0 && info.geometry.y_offset == 0;
}

} // namespace

void eTextLayouts::eRelease::operator()(PangoLayout* layout) const
{
    g_object_unref(layout);
}

void eTextLayouts::eRelease::operator()(PangoContext* context) const
{
    g_object_unref(context);
}

// A description is not a GObject, so it has a free function of its own instead of a reference to
// drop.
void eTextLayouts::eRelease::operator()(PangoFontDescription* description) const
{
    pango_font_description_free(description);
}

void eTextLayouts::eRelease::operator()(PangoFont* font) const
{
    g_object_unref(font);
}

eTextLayouts::eTextLayouts() = default;
eTextLayouts::~eTextLayouts() = default;

// The reference holds until `m_targets` is cleared, here or in `placeOf`; other insertions leave
// it valid, as the map does not move its entries.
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

    // The matrix's offset is left out, so the same text drawn at another position or in a scrolled
    // view finds the same target.
    eTargetKey key{{matrix.xx, matrix.yx, matrix.xy, matrix.yy}, cairo_font_options_hash(options.get())};
    if (const auto found = m_targets.find(key); found != m_targets.end())
        return found->second;
    if (m_targets.size() >= kMaxTargets)
        m_targets.clear();
    eTarget& target = m_targets[key];
    target.context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Done only when the target is made: later cairo contexts reach it by the same key, so its
    // layouts need no update before they are shown.
    pango_cairo_update_context(cairo, target.context.get());
    return target;
}

// Underline and strikethrough are compared apart because the description does not hold them. The
// font must be valid, as its native information is read at once.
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
    // Layouts and learnt glyphs are keyed by place. Were the fonts cleared alone, place 0 would
    // soon mean a new font while the targets still held the old one's layouts.
    if (m_fonts.size() >= kMaxFonts) {
        m_fonts.clear();
        m_targets.clear();
    }
    m_fonts.push_back({std::unique_ptr<PangoFontDescription, eRelease>(pango_font_description_copy(description)),
                       isUnderlined, isStruckThrough});
    return m_fonts.size() - 1;
}

// The pointer is borrowed: the target owns the layout and frees it when its generation is dropped
// or the target is cleared.
PangoLayout* eTextLayouts::layout(eTarget& target, std::size_t place, const wxFont& font, const wxString& text)
{
    eLayoutKey key{place, text};
    if (const auto kept = target.layouts.find(key); kept != target.layouts.end())
        return kept->second.get();
    // Each generation holds at most 4096 layouts, so both together stay within `kMaxLayouts`. The
    // turnover destroys the previous `older` before the search below, so a text kept only there is
    // laid out again.
    if (target.layouts.size() >= kMaxLayouts / 2)
        target.older = std::exchange(target.layouts, {});
    // Moves the entry into the current generation without laying it out again, which saves it from
    // the next turnover.
    if (auto older = target.older.extract(key))
        return target.layouts.insert(std::move(older)).position->second.get();

    PangoLayout* made = pango_layout_new(target.context.get());
    target.layouts.emplace(std::move(key), made);
    pango_layout_set_font_description(made, font.GetNativeFontInfo()->description);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(made, utf8.data(), static_cast<int>(utf8.length()));
    font.GTKSetPangoAttrs(made);
    ++m_counts.laidOut;
    // `learn` makes layouts of its own outside `target.layouts`, so `made` remains valid.
    notePlainText(target, place, font, text);
    return made;
}

const eTextLayouts::eGlyphs* eTextLayouts::glyphsOf(eTarget& target, std::size_t place)
{
    const auto found = target.plainFonts.find(place);
    return found == target.plainFonts.end() ? nullptr : found->second.glyphs.get();
}

void eTextLayouts::notePlainText(eTarget& target, std::size_t place, const wxFont& font, const wxString& text)
{
    // `isPlain` refuses longer texts, so they would gain nothing from learning.
    if (text.length() > ePlainText::kLongest)
        return;
    for (const wxUniChar character : text) {
        if (plainPlace(character.GetValue(), kPlainCount) == kPlainCount)
            return;
    }
    ePlainFont& plain = target.plainFonts[place];
    // Texts found in the cache do not get here, so only new ones count: seven change nothing and
    // the eighth learns. The flag is set even when `learn` gives null, so that a font which cannot
    // be learnt is not tried again.
    if (!plain.isLearnt && ++plain.newTexts >= kNewTextsBeforeLearning) {
        plain.glyphs = learn(target, place, font);
        plain.isLearnt = true;
    }
}

// Shapes each plain character alone, then all pairs in one probe text, and compares the two. Null
// means that the font always needs layouts on this target; a character or pair that fails a check
// only sends the texts containing it to a layout.
std::unique_ptr<eTextLayouts::eGlyphs> eTextLayouts::learn(eTarget& target, std::size_t place, const wxFont& font)
{
    // Lines drawn along the text are Pango's to place.
    if (m_fonts[place].isUnderlined || m_fonts[place].isStruckThrough)
        return nullptr;
    // Takes the same steps as `layout`, so that what is learnt agrees with what a kept layout
    // would show.
    const auto shape = [&](const std::string& utf8) {
        eLayoutPointer made(pango_layout_new(target.context.get()));
        pango_layout_set_font_description(made.get(), font.GetNativeFontInfo()->description);
        pango_layout_set_text(made.get(), utf8.data(), static_cast<int>(utf8.size()));
        font.GTKSetPangoAttrs(made.get());
        return made;
    };
    /// The one run of a layout of one line, or null.
    const auto onlyRun = [](PangoLayout* layout) -> PangoGlyphItem* {
        PangoLayoutLine* line = onlyLine(layout);
        return line && line->runs && !line->runs->next ? static_cast<PangoGlyphItem*>(line->runs->data) : nullptr;
    };

    auto learnt = std::make_unique<eGlyphs>();
    // Every plain glyph must come from the font of the digits, and its line be as high as theirs.
    const eLayoutPointer digit = shape("0");
    const PangoGlyphItem* digitRun = onlyRun(digit.get());
    if (!digitRun || !PANGO_IS_CAIRO_FONT(digitRun->item->analysis.font))
        return nullptr;
    PangoFont* pangoFont = digitRun->item->analysis.font;
    // The scaled font is only borrowed from the Pango font, so the reference taken below must last
    // as long as the glyphs do.
    learnt->scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(pangoFont));
    if (!learnt->scaled || cairo_scaled_font_status(learnt->scaled) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    learnt->font.reset(PANGO_FONT(g_object_ref(pangoFont)));
    learnt->extent = measured(digit.get());
    learnt->baseline = baselineOf(digit.get());

    std::vector<std::size_t> known;
    for (std::size_t plain = 0; plain < kPlainCount; ++plain) {
        const eLayoutPointer alone = shape(utf8Of(plain));
        const PangoGlyphItem* run = onlyRun(alone.get());
        if (!run || !isPlainRun(*run, pangoFont) || run->glyphs->num_glyphs != 1 ||
            !isPlainGlyph(run->glyphs->glyphs[0]))
            continue;
        // Every plain text is measured with one height, descent and baseline, so a character that
        // would change them must stay unknown.
        const eExtent extent = measured(alone.get());
        if (extent.height != learnt->extent.height || extent.descent != learnt->extent.descent ||
            baselineOf(alone.get()) != learnt->baseline)
            continue;
        learnt->glyphs[plain] = {run->glyphs->glyphs[0].glyph, run->glyphs->glyphs[0].geometry.width, true};
        // `known` packs the accepted places without gaps; `order` below holds indices into it, not
        // places.
        known.push_back(plain);
    }

    // One text with every pair of known characters side by side; a pair is apart where both keep the glyph and
    // advance that each has alone, and were shaped together.
    const std::vector<std::size_t> order = everyPair(known.size());
    std::string probe;
    // Pango reports byte offsets, and this turns them into positions in `order`. If "1" and "°"
    // are known, the probe is "11°°1" and the table reads 0 1 2 2 3 3 4, then 5 for the byte past
    // the end, so that the end of the last run can be looked up too.
    std::vector<std::size_t> charAtByte;
    for (std::size_t at = 0; at < order.size(); ++at) {
        const std::string& character = utf8Of(known[order[at]]);
        charAtByte.insert(charAtByte.end(), character.size(), at);
        probe += character;
    }
    charAtByte.push_back(order.size());
    const eLayoutPointer together = shape(probe);
    PangoLayoutLine* line = onlyLine(together.get());
    // With no pair apart, only texts of a single known character pass `isPlain`.
    if (!line)
        return learnt;
    const std::size_t length = order.size();
    // Everything counts as disturbed until a glyph proves otherwise, so characters skipped below
    // stay on the side of a layout.
    std::vector<bool> isDisturbed(length, true);
    std::vector<int> runOf(length, -1);
    int runNumber = 0;
    for (GSList* each = line->runs; each; each = each->next, ++runNumber) {
        const auto& run = *static_cast<PangoGlyphItem*>(each->data);
        const auto start = static_cast<std::size_t>(run.item->offset);
        const auto end = start + static_cast<std::size_t>(run.item->length);
        for (std::size_t at = charAtByte[start]; at < charAtByte[end]; ++at)
            runOf[at] = runNumber;
        if (!isPlainRun(run, pangoFont))
            continue;
        const PangoGlyphString& glyphs = *run.glyphs;
        // Walks the run cluster by cluster. `log_clusters` counts bytes from the start of the
        // run's item, hence the added `start`; the run goes left to right, so the next cluster
        // begins where this one ends.
        for (int first = 0, past = 0; first < glyphs.num_glyphs; first = past) {
            while (past < glyphs.num_glyphs && glyphs.log_clusters[past] == glyphs.log_clusters[first])
                ++past;
            const std::size_t from = charAtByte[start + static_cast<std::size_t>(glyphs.log_clusters[first])];
            const std::size_t to = past < glyphs.num_glyphs
                                       ? charAtByte[start + static_cast<std::size_t>(glyphs.log_clusters[past])]
                                       : charAtByte[end];
            // A ligature such as "fi" is one glyph for two characters, so `to` is `from` + 2 and
            // both stay disturbed.
            if (past != first + 1 || to != from + 1)
                continue;
            const PangoGlyphInfo& info = glyphs.glyphs[first];
            const eGlyph& alone = learnt->glyphs[known[order[from]]];
            // Kerning shows as a changed advance. If "AV" is kerned by narrowing the A, that A is
            // disturbed, and the pair that ends in it is lost as well; this costs a layout but not
            // a wrong picture.
            isDisturbed[from] =
                !isPlainGlyph(info) || info.glyph != alone.glyph || info.geometry.width != alone.advance;
        }
    }
    // Neighbours in different runs were not shaped together, so their advances prove nothing about
    // the pair. For "12" the places are 17 and 18, and the bit is 17 * 96 + 18 = 1650.
    for (std::size_t at = 1; at < length; ++at) {
        if (!isDisturbed[at - 1] && !isDisturbed[at] && runOf[at - 1] == runOf[at] && runOf[at] >= 0)
            learnt->apart.set(known[order[at - 1]] * kPlainCount + known[order[at]]);
    }
    return learnt;
}

// Expects an empty `plain`, and fills it while checking; after false it holds only part of the
// text and must not be used.
bool eTextLayouts::isPlain(const eGlyphs& glyphs, const wxString& text, ePlainText& plain)
{
    // An empty text still has a height, which `extent` then takes from a layout. The limit on
    // length keeps the writes below inside `places`.
    if (text.empty() || text.length() > ePlainText::kLongest)
        return false;
    // `kPlainCount` is no character's place, so here it marks that there is no pair to check yet.
    std::size_t previous = kPlainCount;
    for (const wxUniChar character : text) {
        const std::size_t place = plainPlace(character.GetValue(), kPlainCount);
        if (place == kPlainCount || !glyphs.glyphs[place].isKnown ||
            (previous != kPlainCount && !glyphs.apart[previous * kPlainCount + place]))
            return false;
        plain.places[plain.length++] = static_cast<unsigned char>(place);
        previous = place;
    }
    return true;
}

void eTextLayouts::draw(wxGraphicsContext& context, const wxFont& font, const wxColour& colour, const wxString& text,
                        double x, double y)
{
    if (context.GetNativeContext())
        draw(static_cast<cairo_t*>(context.GetNativeContext()), font, colour, text, x, y);
}

eTextLayouts::eExtent eTextLayouts::extent(wxGraphicsContext& context, const wxFont& font, const wxString& text)
{
    return context.GetNativeContext() ? extent(static_cast<cairo_t*>(context.GetNativeContext()), font, text)
                                      : eExtent{};
}

void eTextLayouts::draw(cairo_t* cairo, const wxFont& font, const wxColour& colour, const wxString& text, double x,
                        double y)
{
    if (text.empty())
        return;
    const std::size_t place = placeOf(font);
    eTarget& target = targetOf(cairo);
    constexpr double kFull = 255;
    // Set outside the save and restore below, so the colour stays in the cairo context after the
    // call.
    cairo_set_source_rgba(cairo, colour.Red() / kFull, colour.Green() / kFull, colour.Blue() / kFull,
                          colour.Alpha() / kFull);
    // Pango shows a layout with its top left at the current point; the glyphs below carry their
    // own coordinates.
    cairo_move_to(cairo, x, y);
    ePlainText plain;
    const eGlyphs* glyphs = glyphsOf(target, place);
    if (!glyphs || !isPlain(*glyphs, text, plain)) {
        pango_cairo_show_layout(cairo, layout(target, place, font, text));
        return;
    }
    // Placed as Pango's renderer places a run: from the top left, each glyph at the sum of the advances before it.
    ++m_counts.plain;
    std::array<cairo_glyph_t, ePlainText::kLongest> shown{};
    int count = 0;
    int position = 0;
    // A baseline of 13312 Pango units is 13 pixels, so a text at `y` 20 has its glyphs at 33.
    const double baseline = y + static_cast<double>(glyphs->baseline) / PANGO_SCALE;
    for (std::size_t at = 0; at < plain.length; ++at) {
        const eGlyph& glyph = glyphs->glyphs[plain.places[at]];
        // Pango's empty glyph has no picture in the font for cairo to show, but its advance still
        // moves those after it.
        if (glyph.glyph != PANGO_GLYPH_EMPTY)
            shown[count++] = {glyph.glyph, x + static_cast<double>(position) / PANGO_SCALE, baseline};
        position += glyph.advance;
    }
    // Setting the scaled font also replaces the context's font options, which `targetOf` reads;
    // left in place, they could lead the next text to another target.
    cairo_save(cairo);
    cairo_set_scaled_font(cairo, glyphs->scaled);
    cairo_show_glyphs(cairo, shown.data(), count);
    cairo_restore(cairo);
}

eTextLayouts::eExtent eTextLayouts::extent(cairo_t* cairo, const wxFont& font, const wxString& text)
{
    const std::size_t place = placeOf(font);
    eTarget& target = targetOf(cairo);
    ePlainText plain;
    const eGlyphs* glyphs = glyphsOf(target, place);
    if (!glyphs || !isPlain(*glyphs, text, plain))
        return measured(layout(target, place, font, text));
    ++m_counts.plain;
    // Summed in Pango units and rounded once: three advances of 7500 make 22500, or 22 pixels,
    // where rounding each up first would give 24.
    int width = 0;
    for (std::size_t at = 0; at < plain.length; ++at)
        width += glyphs->glyphs[plain.places[at]].advance;
    eExtent extent = glyphs->extent;
    // As Pango rounds a logical extent out to whole pixels.
    extent.width = PANGO_PIXELS_CEIL(width);
    return extent;
}

// The descent is what lies below the rounded baseline: a height of 17 with the baseline at 13
// leaves 4.
eTextLayouts::eExtent eTextLayouts::measured(PangoLayout* layout)
{
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height),
            static_cast<double>(height - PANGO_PIXELS(baselineOf(layout)))};
}

// The iterator starts at the first line, so for a text of several lines the descent in `measured`
// takes in all the lines below it.
int eTextLayouts::baselineOf(PangoLayout* layout)
{
    PangoLayoutIter* line = pango_layout_get_iter(layout);
    const int baseline = pango_layout_iter_get_baseline(line);
    pango_layout_iter_free(line);
    return baseline;
}

// Made at the first call, so that a layout or a learnt font from one window serves every other
// that draws to a target with the same key.
eTextLayouts& textLayouts()
{
    static eTextLayouts shared;
    return shared;
}
