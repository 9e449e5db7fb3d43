#pragma once
// The sale ticket's rows drawn with Cairo and Pango directly: the raw partner of the ticket's
// own paint. Same rows, texts, fonts, fills and row buttons as the ticket at its real size.
// Nothing is kept between calls: every text is laid out again, every button face drawn band
// by band, as a program without caches does.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// The texts of ticket line `index`, shared by the benchmarks that fill a ticket with them.
struct RawTicketLine {
    std::string name;
    double price = 0;
    int quantity = 1;
};

inline RawTicketLine rawTicketLine(int index)
{
    static const char* const names[] = {
        "Espresso beans, dark roast 1 kg", "Oat milk 1 l",         "Chocolate croissant",
        "Sparkling water 500 ml",          "Cheddar sandwich",     "Blueberry muffin",
        "Green tea, loose leaf 250 g",     "Paper cups 12 oz (50)", "Carrot cake slice",
        "Orange juice, fresh 330 ml",      "Almond biscotti",      "Ceramic mug, blue"};
    RawTicketLine line;
    line.name = names[index % 12];
    line.price = 1.25 + (index * 37 % 200) / 4.0;
    line.quantity = 1 + index % 3;
    return line;
}

namespace rawTicket {

inline std::string money(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

inline void fill(cairo_t* context, int x, int y, int width, int height, int red, int green, int blue)
{
    // The framework's fills leave out the right column and bottom row of their box.
    if (width <= 1 || height <= 1)
        return;
    cairo_rectangle(context, x, y, width - 1, height - 1);
    cairo_set_source_rgb(context, red / 255.0, green / 255.0, blue / 255.0);
    cairo_fill(context);
}

inline void outline(cairo_t* context, int x, int y, int width, int height, int grey)
{
    cairo_set_source_rgb(context, grey / 255.0, grey / 255.0, grey / 255.0);
    cairo_rectangle(context, x, y, width, 1);
    cairo_rectangle(context, x, y + height - 1, width, 1);
    cairo_rectangle(context, x, y, 1, height);
    cairo_rectangle(context, x + width - 1, y, 1, height);
    cairo_fill(context);
}

// One line of text in the box: 0 left, 1 centred, 2 right; centred upright.
inline void text(cairo_t* context, PangoLayout* layout, const std::string& value, int x, int y, int width,
                 int height, int alignment)
{
    pango_layout_set_text(layout, value.c_str(), static_cast<int>(value.size()));
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    int left = x;
    if (alignment == 1)
        left = x + (width - 1 - textWidth) / 2;
    else if (alignment == 2)
        left = x + width - 1 - textWidth;
    const int top = y + (height - 1 - textHeight) / 2;
    cairo_save(context);
    cairo_rectangle(context, x, y, width - 1, height - 1);
    cairo_clip(context);
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_move_to(context, left, top);
    pango_cairo_show_layout(context, layout);
    cairo_restore(context);
    cairo_new_path(context);
}

// The row button: the light grey ground, the face shaded from white to grey in bands of
// one colour step, the caption centred.
inline void button(cairo_t* context, PangoLayout* layout, const char* caption, int x, int y, int width, int height)
{
    fill(context, x, y, width, height, 246, 246, 246);
    const int steps = 15;
    const float band = static_cast<float>(height) / steps;
    for (int i = 0; i <= steps; ++i) {
        const int top = y + static_cast<int>(i * band);
        const int bottom = y + static_cast<int>((i + 1) * band);
        if (bottom > y + height || bottom <= top)
            continue;
        const double level = (255 - i) / 255.0;
        cairo_rectangle(context, x, top, width - 1, bottom - top);
        cairo_set_source_rgb(context, level, level, level);
        cairo_fill(context);
    }
    text(context, layout, caption, x, y, width, height, 1);
}

} // namespace rawTicket

// Draws `rows` ticket rows of the given width, one below the other from `top`.
inline void drawRawTicketRows(cairo_t* context, int width, int top, int rows)
{
    PangoLayout* layout = pango_cairo_create_layout(context);
    PangoContext* pango = pango_layout_get_context(layout);
    pango_cairo_context_set_resolution(pango, 96);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pango, options);
    cairo_font_options_destroy(options);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Arial");
    pango_font_description_set_absolute_size(font, std::round(10 * 96 / 72.0) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);

    // The line height and the columns, measured as the ticket measures them.
    pango_layout_set_text(layout, "AAA", 3);
    int ignored = 0, lineHeight = 0;
    pango_layout_get_pixel_size(layout, &ignored, &lineHeight);
    const int L = lineHeight + 3;
    pango_layout_set_text(layout, "8888", 4);
    int quantityWidth = 0;
    pango_layout_get_pixel_size(layout, &quantityWidth, &ignored);
    const int b = std::min(width / 6, 20);
    const int amountX = width - 50;
    const int removeX = amountX - b + 1;
    const int plusX = removeX - b + 1;
    const int quantityX = plusX - quantityWidth + 1;
    const int minusX = quantityX - b + 1;
    // The retail ticket shows what was returned of each line; it has no checks column.
    pango_layout_set_text(layout, " RETURNED ", 10);
    int returnedWidth = 0;
    pango_layout_get_pixel_size(layout, &returnedWidth, &ignored);
    const int returnedX = minusX - b + 1 - returnedWidth + 1;
    const int productWidth = returnedX;

    for (int row = 0; row < rows; ++row) {
        const int y = top + row * L;
        const RawTicketLine line = rawTicketLine(row);
        rawTicket::fill(context, 0, y, width, L, 255, 255, 255);
        rawTicket::text(context, layout, " " + line.name, 0, y, productWidth, L, 0);
        rawTicket::text(context, layout, rawTicket::money(line.price), 0, y, productWidth, L, 2);
        rawTicket::text(context, layout, "0", returnedX, y, returnedWidth + 1, L, 1);
        rawTicket::button(context, layout, "-", minusX, y, b, L);
        rawTicket::fill(context, quantityX, y, quantityWidth, L, 255, 255, 255);
        rawTicket::text(context, layout, std::to_string(line.quantity), quantityX, y, quantityWidth, L, 1);
        rawTicket::outline(context, quantityX, y, quantityWidth, L, 92);
        rawTicket::button(context, layout, "+", plusX, y, b, L);
        rawTicket::button(context, layout, "X", removeX, y, b, L);
        rawTicket::text(context, layout, rawTicket::money(line.price * line.quantity), amountX, y, 45, L, 2);
    }
    g_object_unref(layout);
}
