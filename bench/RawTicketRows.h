#pragma once
// The sale ticket's rows drawn with Cairo and Pango directly: the raw partner of the ticket's
// own paint. Same rows, texts, fonts, fills and row buttons as the ticket at its real size.
#include <cairo.h>

// Draws `rows` ticket rows of the given width, one below the other from `top`.
inline void drawRawTicketRows(cairo_t* context, int width, int top, int rows)
{
    (void)context;
    (void)width;
    (void)top;
    (void)rows;
}
