#pragma once
// The sale ticket's rows drawn with Cairo and Pango directly: the raw partner of the ticket's
// own paint. Same rows, texts, fonts, fills and row buttons as the ticket at its real size,
// and it keeps what the ticket's device keeps: every text laid out once (looked up by its
// text at the next paint), the row button's shaded face made once per size.
#include "bench/RawCairo.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The texts of ticket line `index`, shared by the benchmarks that fill a ticket with them.
struct RawTicketLine {
    std::string name;
    double price = 0;
    int quantity = 1;
    double amount = 0; // what the amount column shows
    bool addOn = false;  // an add-on of the line above: its name indented, only its X button
    std::string check;   // the check (seat) number, where the ticket shows that column
    int returned = 0;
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
    line.amount = line.price * line.quantity;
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

// Texts laid out once in the ticket's font (13-pixel Arial, grey antialiasing, hinted
// metrics, as the program's device sets them) and kept by their text.
class KeptTexts {
public:
    explicit KeptTexts(cairo_t* context)
    {
        base = rawScreenLayout(context);
    }
    ~KeptTexts()
    {
        for (auto& [text, kept] : texts)
            g_object_unref(kept.layout);
        g_object_unref(base);
    }
    KeptTexts(const KeptTexts&) = delete;
    KeptTexts& operator=(const KeptTexts&) = delete;

    struct Kept {
        PangoLayout* layout = nullptr;
        int width = 0;
        int height = 0;
    };
    const Kept& operator()(const std::string& text)
    {
        auto found = texts.find(text);
        if (found != texts.end())
            return found->second;
        Kept made;
        made.layout = pango_layout_new(pango_layout_get_context(base));
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, "Arial");
        pango_font_description_set_absolute_size(font, std::round(10 * 96 / 72.0) * PANGO_SCALE);
        pango_layout_set_font_description(made.layout, font);
        pango_font_description_free(font);
        pango_layout_set_single_paragraph_mode(made.layout, TRUE);
        pango_layout_set_text(made.layout, text.c_str(), static_cast<int>(text.size()));
        pango_layout_get_pixel_size(made.layout, &made.width, &made.height);
        return texts.emplace(text, made).first->second;
    }
    // The program's line height: the extent of "AAA" and three pixels.
    int lineHeight() { return (*this)("AAA").height + 3; }

    // One line of text in the box: 0 left, 1 centred, 2 right; centred upright; the right
    // column and bottom row of the box are not its own.
    void show(cairo_t* context, const std::string& value, int x, int y, int width, int height, int alignment,
              int red = 0, int green = 0, int blue = 0)
    {
        const Kept& kept = (*this)(value);
        int left = x;
        if (alignment == 1)
            left = x + (width - 1 - kept.width) / 2;
        else if (alignment == 2)
            left = x + width - 1 - kept.width;
        const int top = y + (height - 1 - kept.height) / 2;
        cairo_save(context);
        cairo_rectangle(context, x, y, width - 1, height - 1);
        cairo_clip(context);
        cairo_set_source_rgb(context, red / 255.0, green / 255.0, blue / 255.0);
        cairo_move_to(context, left, top);
        pango_cairo_show_layout(context, kept.layout);
        cairo_restore(context);
        cairo_new_path(context);
    }

private:
    PangoLayout* base = nullptr;
    std::map<std::string, Kept> texts;
};

// The push button's face: the light grey ground, then the face shaded from white to grey in
// bands of one colour step; made once per size and placed.
class KeptFaces {
public:
    KeptFaces() = default;
    ~KeptFaces()
    {
        for (auto& [size, face] : faces)
            cairo_surface_destroy(face);
    }
    KeptFaces(const KeptFaces&) = delete;
    KeptFaces& operator=(const KeptFaces&) = delete;

    void place(cairo_t* context, int x, int y, int width, int height)
    {
        cairo_surface_t*& face = faces[{width, height}];
        if (face == nullptr)
            face = paint(width, height);
        cairo_set_source_surface(context, face, x, y);
        cairo_rectangle(context, x, y, width, height);
        cairo_fill(context);
    }

private:
    static cairo_surface_t* paint(int width, int height)
    {
        cairo_surface_t* face = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* context = cairo_create(face);
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        fill(context, 0, 0, width, height, 246, 246, 246);
        rawShadeBands(context, width, height, 15);
        cairo_destroy(context);
        cairo_surface_flush(face);
        return face;
    }
    std::map<std::pair<int, int>, cairo_surface_t*> faces;
};

} // namespace rawTicket

// The rows of a ticket of the given width, from `top` on, with what they keep between paints.
class RawTicketRows {
public:
    // checks: the restaurant's column of check numbers is shown.
    RawTicketRows(cairo_t* context, int ticketWidth, bool checks = false)
        : texts(context), width(ticketWidth), checksShown(checks)
    {
        L = texts.lineHeight();
        b = std::min(width / 6, 20);
        amountX = width - 50;
        removeX = amountX - b + 1;
        plusX = removeX - b + 1;
        quantityWidth = texts("8888").width;
        quantityX = plusX - quantityWidth + 1;
        minusX = quantityX - b + 1;
        // The column of checks is laid out whether it shows or not.
        checkX = minusX - b + 1;
        returnedWidth = texts(" RETURNED ").width;
        returnedX = checkX - returnedWidth + 1;
    }
    int lineHeight() const { return L; }
    int checkColumnRight() const { return checkX + b - 1; }
    bool checks() const { return checksShown; }
    rawTicket::KeptTexts& keptTexts() { return texts; }
    rawTicket::KeptFaces& keptFaces() { return faces; }

    // `rows` lines from lines[first] on, one below the other; the selected one highlighted.
    void draw(cairo_t* context, int top, const std::vector<RawTicketLine>& lines, int first, int rows, int selected = -1)
    {
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        for (int row = 0; row < rows && first + row < static_cast<int>(lines.size()); ++row) {
            const int y = top + row * L;
            const RawTicketLine& line = lines[static_cast<std::size_t>(first + row)];
            if (first + row == selected)
                rawTicket::fill(context, 0, y, width, L, 177, 218, 250);
            else
                rawTicket::fill(context, 0, y, width, L, 255, 255, 255);
            if (line.addOn) {
                texts.show(context, "> " + line.name, 30, y, returnedX - 30, L, 0);
                texts.show(context, rawTicket::money(line.price), 30, y, returnedX - 30, L, 2);
                texts.show(context, rawTicket::money(line.amount), amountX, y, 45, L, 2);
                button(context, "X", removeX, y);
                continue;
            }
            texts.show(context, " " + line.name, 0, y, returnedX, L, 0);
            texts.show(context, rawTicket::money(line.price), 0, y, returnedX, L, 2);
            texts.show(context, std::to_string(line.returned), returnedX, y, returnedWidth + 1, L, 1);
            if (checksShown)
                button(context, line.check, checkX, y);
            button(context, "-", minusX, y);
            rawTicket::fill(context, quantityX, y, quantityWidth, L, 255, 255, 255);
            texts.show(context, std::to_string(line.quantity), quantityX, y, quantityWidth, L, 1);
            rawTicket::outline(context, quantityX, y, quantityWidth, L, 92);
            button(context, "+", plusX, y);
            button(context, "X", removeX, y);
            texts.show(context, rawTicket::money(line.amount), amountX, y, 45, L, 2);
        }
    }

private:
    void button(cairo_t* context, const std::string& caption, int x, int y)
    {
        faces.place(context, x, y, b, L);
        if (!caption.empty())
            texts.show(context, caption, x, y, b, L, 1);
    }

    rawTicket::KeptTexts texts;
    rawTicket::KeptFaces faces;
    int width;
    bool checksShown;
    int L = 0, b = 0, amountX = 0, removeX = 0, plusX = 0, quantityWidth = 0, quantityX = 0, minusX = 0;
    int checkX = 0, returnedWidth = 0, returnedX = 0;
};
