/*
 * Draws shapes, text and pictures with cairo and Pango, either onto an image in memory or into a
 * PDF document. One of the create methods must succeed first: it drops what the surface held,
 * makes the cairo target and has startDrawing set up the context and layout used from then on.
 * Text passes through layoutFor, which keeps finished layouts so that measuring and then drawing a
 * text lays it out once. Drawing methods report the touched area through changed. release drops
 * the target and everything made for it, while colours, font, clip and listener stay for the next
 * one.
 */
#include "framework/platform/Surface.h"

#include "framework/platform/Desktop.h"
#include "framework/platform/Image.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace native {

namespace {

// What a laid-out text depends on besides the device: kept layouts are looked up by it.
struct LayoutKey {
    std::string text;
    FontSpec font;
    int wrapWidth = 0;
    int alignment = 0;
    bool singleLine = true;
    bool operator==(const LayoutKey&) const = default;
};

// Must cover nothing that operator== ignores, or equal keys could land in different buckets. A
// field left out here would merely cause more collisions.
struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& key) const
    {
        std::size_t hash = std::hash<std::string>{}(key.text);
        auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
        mix(std::hash<std::string>{}(key.font.face));
        mix(std::hash<double>{}(key.font.pointSize));
        // Packs the flags into one number: bold, underlined, single-line text gives 1 + 4 + 8 =
        // 13.
        mix((key.font.bold ? 1U : 0U) | (key.font.italic ? 2U : 0U) | (key.font.underline ? 4U : 0U) |
            (key.singleLine ? 8U : 0U));
        // The alignment values lie below 4, so width and alignment do not overlap: width 100 with
        // alignment 1 gives 401.
        mix(static_cast<std::size_t>(key.wrapWidth) * 4 + static_cast<std::size_t>(key.alignment));
        return hash;
    }
};

// Enough for a screenful of a grid or a ticket; the least recently used half goes when full.
constexpr std::size_t keptLayoutLimit = 512;
// When this many pictures are held, drawKept drops them all before adding the next.
constexpr std::size_t keptPictureLimit = 64;

} // namespace

// Owns one reference to its layout but has no destructor, so code that removes an entry must unref
// the layout itself. Copying the struct adds no reference.
struct Surface::KeptLayout {
    PangoLayout* layout = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUse = 0;
};

// pixels, context and layout are set together and are null together, so testing one of them tells
// whether the surface can be drawn on.
struct Surface::State {
    cairo_surface_t* pixels = nullptr;
    cairo_t* context = nullptr;
    PangoLayout* layout = nullptr;
    Color background{255, 255, 255};
    Color text{0, 0, 0};
    bool transparent = false;
    FontSpec font;
    // Concerns the shared `layout` alone; kept layouts receive their font when they are made.
    bool fontDirty = true;
    bool clipped = false;
    Rect clip;
    bool pdf = false;
    int dotsPerInch = pixelsPerInch;
    int pdfWidth = 0;
    int pdfHeight = 0;
    ChangeListener listener = nullptr;
    void* listenerContext = nullptr;
    // Layouts of texts drawn or measured before, sharing the context of `layout`; they go
    // with the pixels (release), so none outlives the context it was made in.
    std::unordered_map<LayoutKey, KeptLayout, LayoutKeyHash> layouts;
    LayoutKey probe; // reused for lookups, so a hit allocates nothing
    // Counts layout lookups and serves as the clock for lastUse, so no two entries have the same
    // age.
    std::uint64_t uses = 0;
    // Pictures drawn by drawKept, by key; they hold no reference to anything else.
    std::vector<std::pair<std::uint64_t, cairo_surface_t*>> kept;
};

namespace {

void setSource(cairo_t* context, Color color)
{
    cairo_set_source_rgb(context, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
}

// Rectangles that do not meet, such as 0 to 10 and 20 to 30, would give a left edge of 20 and a
// right edge of 10. They are turned into the default rectangle instead.
Rect intersect(const Rect& a, const Rect& b)
{
    Rect result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    if (result.isEmpty())
        return Rect{};
    return result;
}

// The fonts of printouts: every installed font but the colour ones. A colour emoji reaches
// a PDF as a picture, which neither a black-and-white printer nor a reader of the text
// gets; an outline face of the same character (DejaVu Sans has them) takes its place.
PangoFontMap* printFontMap()
{
    // Built at the first PDF and shared by all later ones, since loading the font configuration is
    // slow.
    static PangoFontMap* const map = [] {
        PangoFontMap* fonts = pango_cairo_font_map_new();
        static const char* const noColourFonts =
            "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
            "<fontconfig><selectfont><rejectfont><pattern><patelt name=\"color\"><bool>true</bool></patelt>"
            "</pattern></rejectfont></selectfont></fontconfig>";
        // The order matters: the configuration is loaded without its fonts, the reject rule is
        // added, and then the font list is built under that rule. If a step fails the map keeps
        // Pango's usual configuration, so printing still works but colour fonts are not kept out.
        FcConfig* config = FcInitLoadConfig();
        if (config != nullptr && PANGO_IS_FC_FONT_MAP(fonts) &&
            FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(noColourFonts), FcFalse) &&
            FcConfigBuildFonts(config))
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);
        // The font map holds its own reference, so this gives up just the one taken here.
        if (config != nullptr)
            FcConfigDestroy(config);
        return fonts;
    }();
    return map;
}

} // namespace

Surface::Surface() : state(std::make_unique<State>()) {}

Surface::~Surface()
{
    release();
}

// May be called at any time and repeatedly, also on a surface that was never created. Whatever
// depends on the target goes before the target itself.
void Surface::release()
{
    // Finishing writes the rest of the document, so a PDF that is dropped without finishPdf is
    // still completed; its success is then not reported.
    if (state->pdf && state->pixels != nullptr)
        cairo_surface_finish(state->pixels);
    state->pdf = false;
    state->dotsPerInch = pixelsPerInch;
    for (auto& [key, kept] : state->layouts)
        g_object_unref(kept.layout);
    state->layouts.clear();
    for (auto& [key, picture] : state->kept)
        cairo_surface_destroy(picture);
    state->kept.clear();
    if (state->layout != nullptr)
        g_object_unref(state->layout);
    if (state->context != nullptr)
        cairo_destroy(state->context);
    if (state->pixels != nullptr)
        cairo_surface_destroy(state->pixels);
    state->layout = nullptr;
    state->context = nullptr;
    state->pixels = nullptr;
}

// The old content is gone even when the new size is refused. A new image is black until something
// is drawn on it.
bool Surface::create(int width, int height)
{
    release();
    if (width < 1 || height < 1)
        return false;
    return startOn(CAIRO_FORMAT_RGB24, width, height);
}

// Expects pixels, pdf and dotsPerInch to be set already, because the scale and the choice of font
// map depend on them.
void Surface::startDrawing()
{
    state->context = cairo_create(state->pixels);
    // A PDF is measured in points, 72 to the inch. At 600 dots per inch the factor is 0.12, so x =
    // 600 lands at 72 points, one inch from the left.
    if (state->pdf)
        cairo_scale(state->context, 72.0 / state->dotsPerInch, 72.0 / state->dotsPerInch);
    // Shapes get hard edges, so whole-number rectangles fill exactly their pixels. Text has its
    // own smoothing, set in the font options below.
    cairo_set_antialias(state->context, CAIRO_ANTIALIAS_NONE);
    if (state->pdf) {
        PangoContext* printContext = pango_font_map_create_context(printFontMap());
        pango_cairo_update_context(state->context, printContext);
        state->layout = pango_layout_new(printContext);
        // The layout keeps the Pango context alive from here on.
        g_object_unref(printContext);
    } else {
        state->layout = pango_cairo_create_layout(state->context);
    }
    PangoContext* pangoContext = pango_layout_get_context(state->layout);
    pango_cairo_context_set_resolution(pangoContext, pixelsPerInch);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pangoContext, options);
    cairo_font_options_destroy(options);
    // The new layout has no font yet, and the new context no clip: a font or clip set earlier,
    // even before the surface was created, has to be applied again.
    state->fontDirty = true;
    if (state->clipped)
        setClipRect(state->clip);
}

bool Surface::createPdf(const std::string& path, double widthPoints, double heightPoints, int dotsPerInch)
{
    release();
    if (path.empty() || widthPoints < 1 || heightPoints < 1 || dotsPerInch < 1)
        return false;
    cairo_surface_t* document = cairo_pdf_surface_create(path.c_str(), widthPoints, heightPoints);
    // cairo returns an object with an error status instead of null when the file cannot be made,
    // and that object must be destroyed too.
    if (cairo_surface_status(document) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(document);
        return false;
    }
    state->pixels = document;
    state->pdf = true;
    state->dotsPerInch = dotsPerInch;
    // The page size in dots, which width and height report: 595 by 842 points at 600 dots per inch
    // becomes 4958 by 7017.
    state->pdfWidth = static_cast<int>(std::lround(widthPoints * dotsPerInch / 72.0));
    state->pdfHeight = static_cast<int>(std::lround(heightPoints * dotsPerInch / 72.0));
    startDrawing();
    return true;
}

bool Surface::isPdf() const
{
    return state->pdf;
}

int Surface::dotsPerInch() const
{
    return state->dotsPerInch;
}

// Ends the current page; what is drawn next goes onto a new one. A cairo context keeps its first
// error, so false may also stem from drawing done earlier on the page.
bool Surface::newPage()
{
    if (!state->pdf || state->context == nullptr)
        return false;
    cairo_show_page(state->context);
    return cairo_status(state->context) == CAIRO_STATUS_SUCCESS;
}

bool Surface::finishPdf()
{
    if (!state->pdf || state->pixels == nullptr)
        return false;
    // Finishing comes first, because write errors can show up as late as this. The status must
    // then be read before release destroys the surface, after which nothing more can be drawn.
    cairo_surface_finish(state->pixels);
    bool written = cairo_surface_status(state->pixels) == CAIRO_STATUS_SUCCESS;
    release();
    return written;
}

bool Surface::isValid() const
{
    return state->context != nullptr;
}

// The size of an image can be asked of cairo, but a PDF surface is not an image, so its size in
// dots is kept separately.
int Surface::width() const
{
    if (state->pdf)
        return state->pdfWidth;
    return state->pixels == nullptr ? 0 : cairo_image_surface_get_width(state->pixels);
}

int Surface::height() const
{
    if (state->pdf)
        return state->pdfHeight;
    return state->pixels == nullptr ? 0 : cairo_image_surface_get_height(state->pixels);
}

void Surface::setBackgroundColor(Color color)
{
    state->background = color;
}

Color Surface::backgroundColor() const
{
    return state->background;
}

void Surface::setTextColor(Color color)
{
    state->text = color;
}

Color Surface::textColor() const
{
    return state->text;
}

void Surface::setTransparentBackground(bool transparent)
{
    state->transparent = transparent;
}

bool Surface::isTransparentBackground() const
{
    return state->transparent;
}

void Surface::setFont(const FontSpec& font)
{
    // An unchanged font leaves the shared layout valid, so setting the same font before every text
    // costs little.
    if (font == state->font)
        return;
    state->font = font;
    state->fontDirty = true;
}

const FontSpec& Surface::font() const
{
    return state->font;
}

// Replaces the previous clip rather than narrowing it. It is remembered when there is no target
// yet, and startDrawing then applies it.
void Surface::setClipRect(const Rect& clip)
{
    state->clipped = true;
    state->clip = clip;
    if (state->context == nullptr)
        return;
    cairo_reset_clip(state->context);
    // cairo would take a negative width as a rectangle reaching to the left. Limited to 0, an
    // inverted clip lets nothing through.
    cairo_rectangle(state->context, clip.left, clip.top, std::max(clip.width(), 0), std::max(clip.height(), 0));
    cairo_clip(state->context);
}

void Surface::resetClip()
{
    state->clipped = false;
    if (state->context != nullptr)
        cairo_reset_clip(state->context);
}

// Holds one listener: a new one replaces the old, and null ends the reports. The context pointer
// is handed back as it is and must stay valid as long as the listener is set.
void Surface::setChangeListener(ChangeListener listener, void* context)
{
    state->listener = listener;
    state->listenerContext = context;
}

// Borrowed: the pointer is valid until the surface is released or created anew.
void* Surface::cairoSurface() const
{
    return state->pixels;
}

// Reports the part that lies on the surface and inside the clip. On a 100 by 50 surface a
// rectangle from (90, 40) to (120, 60) is reported as (90, 40) to (100, 50), and one wholly
// outside is not reported at all.
void Surface::changed(const Rect& rect)
{
    if (state->listener == nullptr)
        return;
    Rect bounds = intersect(rect, Rect{0, 0, width(), height()});
    if (state->clipped)
        bounds = intersect(bounds, state->clip);
    if (!bounds.isEmpty())
        state->listener(state->listenerContext, bounds);
}

namespace {

// Font of the layout; Windows sizes fonts in whole pixels, so do we.
void applyFont(PangoLayout* layout, const FontSpec& font, int dotsPerInch)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.face.empty() ? "Arial" : font.face.c_str());
    // At 96 dots per inch a size of 10 points is 13.33 pixels and becomes 13; at 600 it becomes
    // 83. The absolute size keeps Pango from scaling it by the resolution again, and the minimum
    // of 1 keeps tiny sizes valid.
    double pixels = std::round(font.pointSize * dotsPerInch / 72.0);
    pango_font_description_set_absolute_size(description, std::max(pixels, 1.0) * PANGO_SCALE);
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    // Set even when empty, so that an underline from the previous font goes away on a reused
    // layout.
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.underline)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

// For the shared layout, whose font is applied at the next use after a change instead of in
// setFont.
void prepareLayout(PangoLayout* layout, const FontSpec& font, int dotsPerInch, bool& fontDirty)
{
    if (!fontDirty)
        return;
    applyFont(layout, font, dotsPerInch);
    fontDirty = false;
}

// A character that no installed font has becomes a plain box. Pango would draw its own box
// with the code in it, which under the printer's scale comes out many times the font's size
// and covers the rest of the line.
std::string withMissingAsBoxes(PangoLayout* layout, const std::string& utf8)
{
    // The layout must hold utf8 itself at this point, since the missing characters are read from
    // its glyphs.
    std::set<gunichar> missing;
    PangoLayoutIter* runs = pango_layout_get_iter(layout);
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs);
        // Pango gives a null run at the end of each line, which is skipped here.
        for (int i = 0; run != nullptr && i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
            // An unknown glyph carries the code of its character beside the flag, so removing the
            // flag gives the character to replace.
            if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0)
                missing.insert(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
        }
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    std::string boxed;
    boxed.reserve(utf8.size());
    const char* at = utf8.c_str();
    const char* const end = at + utf8.size();
    while (at < end) {
        const gunichar c = g_utf8_get_char_validated(at, end - at);
        // Invalid or cut-off bytes are copied one at a time, so the loop always moves on and Pango
        // receives them as they were.
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            boxed += *at++;
            continue;
        }
        const char* next = g_utf8_next_char(at);
        if (missing.count(c) != 0)
            boxed += "\u25A1"; // WHITE SQUARE
        else
            boxed.append(at, next);
        at = next;
    }
    return boxed;
}

void setLayoutText(PangoLayout* layout, const std::string& utf8, bool singleLine, int wrapWidth)
{
    pango_layout_set_single_paragraph_mode(layout, singleLine);
    // Pango counts in 1024ths of a pixel: a width of 200 becomes 204800. Minus one turns wrapping
    // off.
    pango_layout_set_width(layout, wrapWidth > 0 ? wrapWidth * PANGO_SCALE : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    // Counting the unknown glyphs makes Pango lay the text out, so the text must be set first; it
    // is replaced only when a character is missing.
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
        const std::string boxed = withMissingAsBoxes(layout, utf8);
        pango_layout_set_text(layout, boxed.c_str(), static_cast<int>(boxed.size()));
    }
}

// A right-to-left run as a PDF carries it: glyphs left to right as they stand on the page,
// each cluster mapped to its own characters, the way other programs write such text (and
// the letters of one glyph in the order they stand in it, so that a ligature reads back
// as typed too). Pango
// hands Cairo the clusters of such a run backwards, which Cairo writes as a jump back over
// every glyph; readers of the PDF then take each letter for a word of its own and a search
// of the page misses the name.
// Reverses the characters of `text` from byte `from` on, each character's bytes kept in order.
void reverseCharacters(std::string& text, std::size_t from)
{
    std::string reversed;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data() + from; at < end;) {
        // Null is returned for the last character, whose end is the end of the text.
        const char* next = g_utf8_find_next_char(at, end);
        if (next == nullptr)
            next = end;
        // Inserting at the front turns the order round: from byte 2 on, "xyabc" becomes "xycba".
        // The number of bytes stays the same, which the cluster map of the caller depends on.
        reversed.insert(0, at, static_cast<std::size_t>(next - at));
        at = next;
    }
    text.replace(from, std::string::npos, reversed);
}

// x and y give the left end of the run on its baseline. The clusters are collected in reading
// order, then written out from the last to the first, which is left to right on the page.
void showRightToLeftRun(cairo_t* context, const char* text, PangoGlyphItem* run, double x, double y)
{
    struct Cluster {
        int firstGlyph;
        int endGlyph;
        int firstByte;
        int endByte;
    };
    std::vector<Cluster> logical;
    PangoGlyphItemIter clusters;
    for (gboolean more = pango_glyph_item_iter_init_start(&clusters, run, text); more;
         more = pango_glyph_item_iter_next_cluster(&clusters))
        logical.push_back(Cluster{clusters.end_glyph + 1, clusters.start_glyph + 1, clusters.start_index,
                                  clusters.end_index});
    const PangoGlyphString* glyphString = run->glyphs;
    // The pen position before each glyph, measured from the left end of the run in Pango units. It
    // is worked out beforehand because the loop below goes by clusters and skips some glyphs.
    std::vector<double> offsets(static_cast<std::size_t>(glyphString->num_glyphs));
    int advance = 0;
    for (int i = 0; i < glyphString->num_glyphs; ++i) {
        offsets[static_cast<std::size_t>(i)] = advance;
        advance += glyphString->glyphs[i].geometry.width;
    }
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(static_cast<std::size_t>(glyphString->num_glyphs));
    std::vector<cairo_text_cluster_t> map;
    map.reserve(logical.size());
    std::string visual;
    visual.reserve(static_cast<std::size_t>(run->item->length));
    for (auto cluster = logical.rbegin(); cluster != logical.rend(); ++cluster) {
        int shown = 0;
        for (int i = cluster->firstGlyph; i < cluster->endGlyph; ++i) {
            const PangoGlyphInfo& glyph = glyphString->glyphs[i];
            // Nothing is drawn for these, but their characters still enter the text and the map,
            // with a glyph count of 0.
            if (glyph.glyph == PANGO_GLYPH_EMPTY || (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0)
                continue;
            glyphs.push_back(cairo_glyph_t{
                glyph.glyph, x + (offsets[static_cast<std::size_t>(i)] + glyph.geometry.x_offset) / PANGO_SCALE,
                y + static_cast<double>(glyph.geometry.y_offset) / PANGO_SCALE});
            ++shown;
        }
        const std::size_t from = visual.size();
        visual.append(text + cluster->firstByte, static_cast<std::size_t>(cluster->endByte - cluster->firstByte));
        // A reader spreads the letters of one glyph (lam-alef) over its width left to right.
        if (shown == 1)
            reverseCharacters(visual, from);
        // cairo requires the byte counts of the map to add up to the whole text and the glyph
        // counts to all glyphs, so a cluster must be entered even when it shows nothing.
        map.push_back(cairo_text_cluster_t{cluster->endByte - cluster->firstByte, shown});
    }
    // cairo draws with the font of the context, not of the run. The caller's save and restore undo
    // this change.
    cairo_set_scaled_font(context, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font)));
    cairo_show_text_glyphs(context, visual.c_str(), static_cast<int>(visual.size()), glyphs.data(),
                           static_cast<int>(glyphs.size()), map.data(), static_cast<int>(map.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
}

bool hasRightToLeftRun(PangoLayout* layout)
{
    bool found = false;
    PangoLayoutIter* runs = pango_layout_get_iter(layout);
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs);
        // Odd embedding levels are right to left, even ones left to right.
        found = run != nullptr && (run->item->analysis.level & 1) != 0;
    } while (!found && pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    return found;
}

// Draws the layout with its top left at the current point. Into a PDF, a layout with
// right-to-left text goes run by run so that its text reads back as typed.
void showLayout(cairo_t* context, PangoLayout* layout, bool pdf, bool underline)
{
    if (!pdf || !hasRightToLeftRun(layout)) {
        pango_cairo_show_layout(context, layout);
        return;
    }
    double left = 0, top = 0;
    // The caller must have moved to the top left corner first; the position is read once because
    // drawing the runs moves it.
    cairo_get_current_point(context, &left, &top);
    const char* text = pango_layout_get_text(layout);
    PangoLayoutIter* runs = pango_layout_get_iter(layout);
    do {
        PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs);
        // In this loop continue goes to the condition at the end, so the iterator still steps past
        // the empty run.
        if (run == nullptr)
            continue;
        PangoRectangle extent;
        pango_layout_iter_get_run_extents(runs, nullptr, &extent);
        // The run's place within the layout, turned from Pango units into pixels. Text is
        // positioned on its baseline, not on its upper edge.
        const double x = left + static_cast<double>(extent.x) / PANGO_SCALE;
        const double y = top + static_cast<double>(pango_layout_iter_get_baseline(runs)) / PANGO_SCALE;
        cairo_save(context);
        if ((run->item->analysis.level & 1) != 0) {
            showRightToLeftRun(context, text, run, x, y);
        } else {
            cairo_move_to(context, x, y);
            pango_cairo_show_glyph_item(context, text, run);
        }
        cairo_restore(context);
        // The calls above draw glyphs alone, so the underline is added for each run.
        if (underline) {
            PangoFontMetrics* metrics = pango_font_get_metrics(run->item->analysis.font, nullptr);
            const double thickness =
                std::max(1.0, static_cast<double>(pango_font_metrics_get_underline_thickness(metrics)) / PANGO_SCALE);
            // Pango gives the underline position as a height above the baseline, so it is negative
            // for a line below; the sign is turned because y grows downward here.
            const double below = -static_cast<double>(pango_font_metrics_get_underline_position(metrics)) / PANGO_SCALE;
            pango_font_metrics_unref(metrics);
            cairo_rectangle(context, x, y + below, static_cast<double>(extent.width) / PANGO_SCALE, thickness);
            cairo_fill(context);
        }
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    cairo_new_path(context);
}

} // namespace

// Returns null just when the surface has no target. The entry belongs to the cache: use it at
// once, because a later call may evict it and release frees it.
const Surface::KeptLayout* Surface::layoutFor(const std::string& utf8, bool singleLine, int wrapWidth,
                                              int alignment) const
{
    if (state->layout == nullptr)
        return nullptr;
    LayoutKey& probe = state->probe;
    probe.text.assign(utf8);
    probe.font = state->font;
    probe.wrapWidth = wrapWidth;
    probe.alignment = alignment;
    probe.singleLine = singleLine;
    auto found = state->layouts.find(probe);
    if (found != state->layouts.end()) {
        // Marks the entry as recently used, which protects it when the older half is dropped.
        found->second.lastUse = ++state->uses;
        return &found->second;
    }
    if (state->layouts.size() >= keptLayoutLimit) {
        std::vector<std::uint64_t> ages;
        ages.reserve(state->layouts.size());
        for (const auto& [key, kept] : state->layouts)
            ages.push_back(kept.lastUse);
        // The median age divides the entries. With ages 1 to 512 the middle one is 257, so the 256
        // entries below it go and the rest stay. Finding it needs no full sort.
        auto middle = ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 2);
        std::nth_element(ages.begin(), middle, ages.end());
        const std::uint64_t oldest = *middle;
        std::erase_if(state->layouts, [oldest](auto& entry) {
            if (entry.second.lastUse >= oldest)
                return false;
            g_object_unref(entry.second.layout);
            return true;
        });
    }
    KeptLayout made;
    // Shares the Pango context of the main layout, and with it the resolution, the font options
    // and, for a PDF, the font map.
    made.layout = pango_layout_new(pango_layout_get_context(state->layout));
    applyFont(made.layout, state->font, state->dotsPerInch);
    setLayoutText(made.layout, utf8, singleLine, wrapWidth);
    // Has to follow setLayoutText, which sets the alignment to the left.
    pango_layout_set_alignment(made.layout, static_cast<PangoAlignment>(alignment));
    pango_layout_get_pixel_size(made.layout, &made.width, &made.height);
    made.lastUse = ++state->uses;
    // The key is copied into the map, so probe can be refilled by the next lookup.
    return &state->layouts.emplace(probe, made).first->second;
}

// Uses the same cache key as drawText does for a single line, so drawing a measured text finds its
// layout ready.
TextSize Surface::measureText(const std::string& utf8) const
{
    TextSize size;
    const KeptLayout* kept = layoutFor(utf8, true, 0, PANGO_ALIGN_LEFT);
    if (kept == nullptr)
        return size;
    // An empty text has no width but keeps the height of a line in the current font.
    size.width = utf8.empty() ? 0 : kept->width;
    size.height = kept->height;
    return size;
}

bool Surface::fillRect(const Rect& rect)
{
    return fillRect(rect, state->background);
}

bool Surface::fillRect(const Rect& rect, Color color)
{
    if (state->context == nullptr || rect.isEmpty())
        return false;
    cairo_t* context = state->context;
    // Starts from an empty path, so nothing left by an earlier call is filled along with the
    // rectangle.
    cairo_new_path(context);
    cairo_rectangle(context, rect.left, rect.top, rect.width(), rect.height());
    setSource(context, color);
    cairo_fill(context);
    changed(rect);
    return true;
}

bool Surface::fillVerticalGradient(const Rect& rect, Color top, Color bottom)
{
    if (state->context == nullptr || rect.isEmpty())
        return false;
    cairo_t* context = state->context;
    // The colours change along the vertical line from top to bottom, so the x values play no part.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, rect.top, 0, rect.bottom);
    cairo_pattern_add_color_stop_rgb(pattern, 0, top.red / 255.0, top.green / 255.0, top.blue / 255.0);
    cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.red / 255.0, bottom.green / 255.0, bottom.blue / 255.0);
    cairo_rectangle(context, rect.left, rect.top, rect.width(), rect.height());
    cairo_set_source(context, pattern);
    cairo_fill(context);
    cairo_pattern_destroy(pattern);
    changed(rect);
    return true;
}

// Draws in the text colour, one pixel wide, and leaves the end point unpainted. A line of no
// length therefore paints nothing and still succeeds.
bool Surface::drawLine(int x1, int y1, int x2, int y2)
{
    if (state->context == nullptr)
        return false;
    if (x1 == x2 && y1 == y2)
        return true;
    cairo_t* context = state->context;
    if (y1 == y2 || x1 == x2) {
        // Straight runs as one rectangle of the same pixels: a rule across a 600 dpi page
        // would otherwise be thousands of one-dot squares in the printout.
        const int left = x1 == x2 ? x1 : (x1 < x2 ? x1 : x2 + 1);
        // When the line runs up or to the left, the unpainted end is the smaller coordinate, hence
        // the + 1. From y = 10 to 4 the rectangle starts at 5 and is 6 high, covering 5 to 10;
        // from 4 to 10 it covers 4 to 9.
        const int top = y1 == y2 ? y1 : (y1 < y2 ? y1 : y2 + 1);
        cairo_rectangle(context, left, top, x1 == x2 ? 1 : std::abs(x2 - x1), y1 == y2 ? 1 : std::abs(y2 - y1));
        setSource(context, state->text);
        cairo_fill(context);
        changed(Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
        return true;
    }
    // Bresenham, pixel by pixel, so diagonals match the system's pen and the end
    // point stays for the next segment.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // From (0, 0) to (3, 1) dx is 3, dy is -1 and error starts at 2. The loop paints (0, 0), (1,
    // 0) and (2, 1), then stops on reaching (3, 1).
    int error = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        cairo_rectangle(context, x, y, 1, 1);
        int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
        }
    }
    setSource(context, state->text);
    cairo_fill(context);
    changed(Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
    return true;
}

// Each segment leaves its end to the next one, which starts there, so the very last point stays
// unpainted.
bool Surface::drawPolyline(const Point* points, int count)
{
    if (state->context == nullptr || points == nullptr || count < 2)
        return false;
    for (int i = 1; i < count; ++i)
        drawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    return true;
}

bool Surface::drawRectOutline(const Rect& rect)
{
    if (state->context == nullptr || rect.isEmpty())
        return false;
    // The four edges as one path, filled once: outlines frame every cell and button.
    cairo_t* context = state->context;
    cairo_new_path(context);
    cairo_rectangle(context, rect.left, rect.top, rect.width(), 1);
    // The right and bottom edges of a Rect lie just outside it, so the last row and column are one
    // less.
    cairo_rectangle(context, rect.left, rect.bottom - 1, rect.width(), 1);
    cairo_rectangle(context, rect.left, rect.top, 1, rect.height());
    cairo_rectangle(context, rect.right - 1, rect.top, 1, rect.height());
    setSource(context, state->text);
    cairo_fill(context);
    // Reported as four thin strips, so the listener need not treat the untouched inside as
    // changed.
    changed(Rect{rect.left, rect.top, rect.right, rect.top + 1});
    changed(Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom});
    changed(Rect{rect.left, rect.top, rect.left + 1, rect.bottom});
    changed(Rect{rect.right - 1, rect.top, rect.right, rect.bottom});
    return true;
}

bool Surface::drawFocusRect(const Rect& rect)
{
    if (state->context == nullptr || rect.isEmpty())
        return false;
    cairo_t* context = state->context;
    auto dot = [context](int x, int y) {
        // Goes by absolute position, so the dots of neighbouring rectangles follow one common
        // pattern.
        if ((x + y) % 2 == 0)
            cairo_rectangle(context, x, y, 1, 1);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        dot(x, rect.top);
        if (rect.bottom - 1 > rect.top)
            dot(x, rect.bottom - 1);
    }
    // The corners belong to the two horizontal edges, so this leaves out the first and last rows.
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        dot(rect.left, y);
        if (rect.right - 1 > rect.left)
            dot(rect.right - 1, y);
    }
    cairo_save(context);
    // The difference with white inverts what is there: 200 becomes 55, and 55 becomes 200 again.
    // Drawing the same rectangle a second time removes it.
    cairo_set_operator(context, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_fill(context);
    cairo_restore(context);
    changed(rect);
    return true;
}

// Fills with the background colour and outlines in the text colour. The bounds reach one pixel
// past the largest coordinates, because the outline paints on the points themselves.
bool Surface::fillPolygon(const Point* points, int count)
{
    if (state->context == nullptr || points == nullptr || count < 2)
        return false;
    cairo_t* context = state->context;
    Rect bounds{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    cairo_new_path(context);
    cairo_move_to(context, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) {
        cairo_line_to(context, points[i].x, points[i].y);
        bounds = Rect{std::min(bounds.left, points[i].x), std::min(bounds.top, points[i].y),
                      std::max(bounds.right, points[i].x + 1), std::max(bounds.bottom, points[i].y + 1)};
    }
    cairo_close_path(context);
    // With this rule, parts that an outline crossing itself covers twice in the same direction are
    // filled as well.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
    setSource(context, state->background);
    cairo_fill(context);
    drawPolyline(points, count);
    // Closes the outline and paints the last point, which drawPolyline leaves out.
    drawLine(points[count - 1].x, points[count - 1].y, points[0].x, points[0].y);
    changed(bounds);
    return true;
}

bool Surface::drawRadioMark(const Rect& rect, bool checked, bool enabled)
{
    if (state->context == nullptr || rect.isEmpty())
        return false;
    cairo_t* context = state->context;
    double side = std::min(rect.width(), rect.height());
    double cx = rect.left + rect.width() / 2.0, cy = rect.top + rect.height() / 2.0;
    // The saved state brings back the hard edges after the smooth circle.
    cairo_save(context);
    cairo_new_path(context); // text drawing leaves a current point behind
    cairo_set_antialias(context, CAIRO_ANTIALIAS_DEFAULT);
    // Half a pixel is taken off so that the line, one pixel wide, stays inside: with a side of 13
    // the radius is 6 and the stroke reaches 6.5.
    cairo_arc(context, cx, cy, side / 2.0 - 0.5, 0, 2 * M_PI);
    setSource(context, enabled ? Color{255, 255, 255} : Color{240, 240, 240});
    cairo_fill_preserve(context);
    cairo_set_line_width(context, 1);
    setSource(context, enabled ? Color{128, 128, 128} : Color{180, 180, 180});
    cairo_stroke(context);
    if (checked) {
        cairo_new_path(context);
        cairo_arc(context, cx, cy, std::max(side / 4.0, 1.0), 0, 2 * M_PI);
        setSource(context, enabled ? Color{0, 0, 0} : Color{128, 128, 128});
        cairo_fill(context);
    }
    cairo_restore(context);
    changed(rect);
    return true;
}

bool Surface::drawCheckMark(const Rect& rect, bool checked, bool enabled)
{
    if (state->context == nullptr || rect.isEmpty())
        return false;
    cairo_t* context = state->context;
    int side = std::min(rect.width(), rect.height());
    // The largest square, centred: in a rectangle of 20 by 14 the side is 14 and the box runs from
    // 3 to 17 across.
    Rect box{rect.left + (rect.width() - side) / 2, rect.top + (rect.height() - side) / 2, 0, 0};
    box.right = box.left + side;
    box.bottom = box.top + side;
    fillRect(box, enabled ? Color{255, 255, 255} : Color{240, 240, 240});
    // drawRectOutline takes its colour from the state, so the caller's text colour is put aside
    // and restored afterwards.
    Color pen = state->text;
    state->text = enabled ? Color{128, 128, 128} : Color{180, 180, 180};
    drawRectOutline(box);
    state->text = pen;
    // Below 5 pixels there is no room for a tick, and a checked box looks like an empty one. The
    // points of the tick are fractions of the side, so it grows with the box.
    if (checked && side >= 5) {
        cairo_save(context);
        cairo_set_antialias(context, CAIRO_ANTIALIAS_DEFAULT);
        cairo_set_line_width(context, std::max(side / 7.0, 1.5));
        double s = side;
        cairo_move_to(context, box.left + s * 0.22, box.top + s * 0.52);
        cairo_line_to(context, box.left + s * 0.42, box.top + s * 0.72);
        cairo_line_to(context, box.left + s * 0.78, box.top + s * 0.28);
        setSource(context, enabled ? Color{0, 0, 0} : Color{128, 128, 128});
        cairo_stroke(context);
        cairo_restore(context);
    }
    changed(box);
    return true;
}

bool Surface::drawText(const std::string& utf8, const Rect& box, unsigned format)
{
    if (state->context == nullptr || box.isEmpty())
        return false;
    cairo_t* context = state->context;
    bool singleLine = (format & textFormat::singleLine) != 0;
    // Wrapping needs both the word break flag and more than one line; 0 means that lines are not
    // wrapped.
    int wrapWidth = !singleLine && (format & textFormat::wordBreak) != 0 ? box.width() : 0;
    PangoAlignment alignment = (format & textFormat::center) != 0  ? PANGO_ALIGN_CENTER
                               : (format & textFormat::right) != 0 ? PANGO_ALIGN_RIGHT
                                                                   : PANGO_ALIGN_LEFT;
    // One line without a wrap width places itself (below): the layout's alignment cannot
    // move it, so such a text shares the layout its measure made.
    const KeptLayout* kept =
        layoutFor(utf8, singleLine, wrapWidth, singleLine && wrapWidth == 0 ? PANGO_ALIGN_LEFT : alignment);
    // layoutFor cannot return null here, because a surface with a context also has a layout.
    const int textWidth = kept->width, textHeight = kept->height;
    // Text that is too wide is refused before anything is drawn, so the caller can show something
    // else.
    if ((format & textFormat::onlyIfFits) != 0 && wrapWidth == 0 && !utf8.empty() && textWidth > box.width())
        return false;
    int x = box.left;
    // Unwrapped text is placed as a block: 40 wide, centred in a box from 0 to 100, it starts at
    // 30. Text wider than the box starts left of it and loses both ends to the clip. Wrapped text
    // already fills the box and is aligned inside its layout.
    if (wrapWidth == 0) {
        if ((format & textFormat::center) != 0)
            x = box.left + (box.width() - textWidth) / 2;
        else if ((format & textFormat::right) != 0)
            x = box.right - textWidth;
    }
    int y = box.top;
    if ((format & textFormat::bottom) != 0)
        y = box.bottom - textHeight;
    else if ((format & textFormat::verticalCenter) != 0)
        y = box.top + (box.height() - textHeight) / 2;
    cairo_save(context);
    if ((format & textFormat::noClip) == 0) {
        cairo_rectangle(context, box.left, box.top, box.width(), box.height());
        cairo_clip(context);
    }
    Rect inked{x, y, x + (wrapWidth > 0 ? wrapWidth : textWidth), y + textHeight};
    // The background covers the extent of the text, not the whole box.
    if (!state->transparent) {
        cairo_rectangle(context, inked.left, inked.top, inked.width(), inked.height());
        setSource(context, state->background);
        cairo_fill(context);
    }
    setSource(context, state->text);
    cairo_move_to(context, x, y);
    showLayout(context, kept->layout, state->pdf, state->font.underline);
    cairo_restore(context);
    // Drawing text leaves a current point behind, which the next shape would otherwise start from.
    cairo_new_path(context);
    changed((format & textFormat::noClip) != 0 ? inked : intersect(inked, box));
    return true;
}

// Uses the shared layout instead of a kept one, since it has to be adapted to a turned context.
// The background is not filled here, whatever the transparency setting.
bool Surface::drawTextUpward(const std::string& utf8, const Rect& box)
{
    if (state->context == nullptr || box.isEmpty())
        return false;
    cairo_t* context = state->context;
    prepareLayout(state->layout, state->font, state->dotsPerInch, state->fontDirty);
    setLayoutText(state->layout, utf8, true, 0);
    cairo_save(context);
    cairo_rectangle(context, box.left, box.top, box.width(), box.height());
    cairo_clip(context);
    // Puts the origin at the lower left corner and turns the axes, so the text starts at the
    // bottom and runs upward with its top towards the left edge of the box.
    cairo_translate(context, box.left, box.bottom);
    cairo_rotate(context, -M_PI / 2);
    pango_cairo_update_layout(context, state->layout);
    setSource(context, state->text);
    cairo_move_to(context, 0, 0);
    showLayout(context, state->layout, state->pdf, state->font.underline);
    cairo_restore(context);
    cairo_new_path(context);
    // The kept layouts share the Pango context of this one. It took on the rotation above and must
    // be set back, or later upright text would be laid out for a turned page.
    pango_cairo_update_layout(context, state->layout);
    changed(box);
    return true;
}

bool Surface::drawImage(const Image& image, const Rect& dest)
{
    if (state->context == nullptr || dest.isEmpty() || image.width() < 1 || image.height() < 1)
        return false;
    cairo_t* context = state->context;
    cairo_save(context);
    if (dest.width() == image.width() && dest.height() == image.height()) {
        // At its own size (a kept scaled copy among them): placed, not scaled, which takes
        // Cairo's quicker path for the same pixels.
        cairo_set_source_surface(context, static_cast<cairo_surface_t*>(image.cairoSurface()), dest.left, dest.top);
        cairo_rectangle(context, dest.left, dest.top, dest.width(), dest.height());
        cairo_fill(context);
        cairo_restore(context);
        changed(dest);
        return true;
    }
    cairo_rectangle(context, dest.left, dest.top, dest.width(), dest.height());
    cairo_clip(context);
    cairo_translate(context, dest.left, dest.top);
    // Each direction is scaled separately, so the proportions of the picture can change: 200 by
    // 100 drawn into 50 by 50 uses 0.25 and 0.5.
    cairo_scale(context, static_cast<double>(dest.width()) / image.width(),
                static_cast<double>(dest.height()) / image.height());
    cairo_set_source_surface(context, static_cast<cairo_surface_t*>(image.cairoSurface()), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
    cairo_paint(context);
    cairo_restore(context);
    changed(dest);
    return true;
}

// The image has an alpha channel and starts fully transparent, so whatever is not painted lets the
// target show through when it is drawn there.
bool Surface::createTransparent(int width, int height)
{
    release();
    return startOn(CAIRO_FORMAT_ARGB32, width, height);
}

// The caller must have called release before, since the pointers are simply overwritten. On
// failure the surface stays without a target and the drawing methods return false.
bool Surface::startOn(int format, int width, int height)
{
    cairo_surface_t* pixels = cairo_image_surface_create(static_cast<cairo_format_t>(format), width, height);
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pixels);
        return false;
    }
    state->pixels = pixels;
    startDrawing();
    return true;
}

// The key must stand for everything the painter's result depends on besides the size; otherwise an
// old picture is shown for a new look.
bool Surface::drawKept(std::uint64_t key, int x, int y, int width, int height, KeptPainter paint,
                       const void* context)
{
    if (state->context == nullptr || paint == nullptr || width < 1 || height < 1)
        return false;
    // In a PDF the painter draws directly, so the result stays lines and text instead of becoming
    // a picture.
    if (state->pdf) {
        paint(*this, x, y, context);
        return true;
    }
    cairo_surface_t* picture = nullptr;
    for (const auto& [keptKey, keptPicture] : state->kept)
        if (keptKey == key && cairo_image_surface_get_width(keptPicture) == width &&
            cairo_image_surface_get_height(keptPicture) == height)
            picture = keptPicture;
    if (picture == nullptr) {
        // The painter meets a new surface with default font and colours and (0, 0) as its corner.
        // It must set what it needs itself and draw relative to the position it is given.
        Surface face;
        if (!face.createTransparent(width, height))
            return false;
        paint(face, 0, 0, context);
        cairo_surface_flush(face.state->pixels);
        // This reference keeps the picture alive after face, which drops its own, goes out of
        // scope.
        picture = cairo_surface_reference(face.state->pixels);
        if (state->kept.size() >= keptPictureLimit) {
            for (auto& [oldKey, oldPicture] : state->kept)
                cairo_surface_destroy(oldPicture);
            state->kept.clear();
        }
        state->kept.emplace_back(key, picture);
    }
    cairo_t* target = state->context;
    cairo_save(target);
    cairo_set_source_surface(target, picture, x, y);
    cairo_rectangle(target, x, y, width, height);
    cairo_fill(target);
    cairo_restore(target);
    changed(Rect{x, y, x + width, y + height});
    return true;
}

bool Surface::copyFrom(const Surface& source, int x, int y, int width, int height, int sourceX, int sourceY)
{
    if (state->context == nullptr || source.state->pixels == nullptr || source.state->pdf || width <= 0 || height <= 0)
        return false;
    cairo_t* context = state->context;
    cairo_surface_t* from = source.state->pixels;
    bool self = &source == this;
    // Copying within one surface, as for scrolling, may overlap. The pixels are read from a
    // snapshot, so none is overwritten before it has been copied.
    if (self) {
        from = cairo_surface_create_similar_image(state->pixels, CAIRO_FORMAT_RGB24, this->width(), this->height());
        cairo_t* copy = cairo_create(from);
        cairo_set_source_surface(copy, state->pixels, 0, 0);
        cairo_paint(copy);
        cairo_destroy(copy);
    }
    cairo_surface_flush(from);
    cairo_save(context);
    // Replaces the target pixels, alpha included, instead of blending over them.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    // Places the origin of the source so that its pixel (sourceX, sourceY) falls on (x, y): with x
    // = 5 and sourceX = 20 the source starts at -15.
    cairo_set_source_surface(context, from, x - sourceX, y - sourceY);
    cairo_rectangle(context, x, y, width, height);
    cairo_fill(context);
    cairo_restore(context);
    if (self)
        cairo_surface_destroy(from);
    changed(Rect{x, y, x + width, y + height});
    return true;
}

// Gives the default colour for positions outside the image and for a PDF, which has no pixels to
// read.
Color Surface::pixel(int x, int y) const
{
    if (state->pixels == nullptr || state->pdf || x < 0 || y < 0 || x >= width() || y >= height())
        return Color{};
    // cairo may still hold drawing back, so it must be flushed before the memory is read directly.
    cairo_surface_flush(state->pixels);
    const unsigned char* data = cairo_image_surface_get_data(state->pixels);
    int stride = cairo_image_surface_get_stride(state->pixels);
    // The stride is the length of a row in bytes and may exceed 4 times the width. A pixel is one
    // 32-bit number with red above green above blue: 0x00FF8000 reads as 255, 128, 0.
    std::uint32_t value = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value)};
}

// False covers a missing target, a PDF, an empty path and any failure of cairo to write the file.
bool Surface::writePng(const std::string& path) const
{
    if (state->pixels == nullptr || state->pdf || path.empty())
        return false;
    cairo_surface_flush(state->pixels);
    return cairo_surface_write_to_png(state->pixels, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace native
