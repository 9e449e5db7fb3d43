#pragma once
// What the raw Cairo+Pango partners of the drawing benchmarks share: the program's text face
// and line height, and plain fills and outlines in one colour.
#include <cairo.h>
#include <pango/pangocairo.h>

struct RawRgb {
    int red, green, blue;
};

// A layout in 13-pixel Arial, the program's default text, bold when asked.
inline PangoLayout* rawArialLayout(cairo_t* cr, bool bold = false)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Arial");
    pango_font_description_set_absolute_size(font, 13 * PANGO_SCALE);
    if (bold)
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    return layout;
}

// A layout set up as the program's screen text is: 96 dpi, grey antialiasing, hinted
// metrics.
inline PangoLayout* rawScreenLayout(cairo_t* cr)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoContext* context = pango_layout_get_context(layout);
    pango_cairo_context_set_resolution(context, 96);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return layout;
}

// The program's line height: the extent of "AAA" and three pixels.
inline int rawLineHeight(PangoLayout* layout)
{
    pango_layout_set_text(layout, "AAA", -1);
    int height = 0;
    pango_layout_get_pixel_size(layout, nullptr, &height);
    return height + 3;
}

inline void rawFill(cairo_t* cr, int x, int y, int width, int height, RawRgb color)
{
    cairo_rectangle(cr, x, y, width, height);
    cairo_set_source_rgb(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
    cairo_fill(cr);
}

inline void rawOutline(cairo_t* cr, int x, int y, int width, int height, RawRgb color)
{
    rawFill(cr, x, y, width, 1, color);
    rawFill(cr, x, y + height - 1, width, 1, color);
    rawFill(cr, x, y, 1, height, color);
    rawFill(cr, x + width - 1, y, 1, height, color);
}

// A button face's shading: one band per colour step from white down, each a grey one step
// darker (the last band is left out where it would run past the bottom).
inline void rawShadeBands(cairo_t* cr, int width, int height, int steps)
{
    const float band = static_cast<float>(height) / steps;
    for (int i = 0; i <= steps; ++i) {
        const int top = static_cast<int>(i * band);
        const int bottom = static_cast<int>((i + 1) * band);
        if (bottom > height || bottom <= top)
            continue;
        const double level = (255 - i) / 255.0;
        cairo_rectangle(cr, 0, top, width, bottom - top);
        cairo_set_source_rgb(cr, level, level, level);
        cairo_fill(cr);
    }
}
