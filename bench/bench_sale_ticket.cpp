// The sale ticket alone, at the size the sale screen gives it in a frame shown maximised at
// 1280x1024 on the headless backend, with 100 lines of which a screenful shows: one paint of
// the ticket as it stands, and one after the selected line's quantity changed (what Enter in
// the quantity field leads to), beside Cairo and Pango drawing the same rows, header, caption
// and totals into an image of the same size.
#include "bench/BenchScreens.h"
#include "bench/RawTicketRows.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace {

constexpr int ticketLines = 100;

// The ticket in the sale screen's own grid (rows and columns of its retail layout), so the
// table panel gives it the size it has there.
struct ShownSaleTicket {
    ShownSaleTicket()
    {
        native::initialize(native::BackendKind::headless);
        frame = std::make_unique<tyxFrame>();
        home = std::make_unique<tyxTablePanel>();
        const int fill = tyxTablePanel::fillMarker;
        for (int height : {140, 10, 140, 10, fill, 10, 200})
            home->addRow(height);
        for (int width : {230, 5, fill, fill, 250, 10, 200})
            home->addColumn(width);
        ticket = std::make_unique<tyxRestaurantSalesReceipt>();
        // The retail sale screen's columns.
        ticket->setCheckColumnVisible(false);
        ticket->setReturnedColumnVisible(true);
        home->add(ticket.get(), 2, 0, 3, 5);
        showOverMaximisedFrame(*frame, *home, 1280, 1024);
        ticket->setOrderNumber(u"100245");
        ticket->setCustomer(u"C1", u"Pat Lee", u"Pat", u"Lee", u"555-0100", u"12 High Street", u"", u"", u"", u"");
        for (int i = 0; i < ticketLines; ++i) {
            const RawTicketLine line = rawTicketLine(i);
            ticket->addLine(line.quantity, utf8ToWide(line.name), line.price, 0);
        }
        ticket->setSelectedLine(0);
        frame->paintNow();
    }
    ~ShownSaleTicket()
    {
        ticket.reset();
        home.reset();
        frame.reset();
        native::shutdown();
    }
    ShownSaleTicket(const ShownSaleTicket&) = delete;
    ShownSaleTicket& operator=(const ShownSaleTicket&) = delete;

    std::unique_ptr<tyxFrame> frame;
    std::unique_ptr<tyxTablePanel> home;
    std::unique_ptr<tyxRestaurantSalesReceipt> ticket;
};

void sizeCounters(benchmark::State& state, const tyxRestaurantSalesReceipt& ticket)
{
    state.counters["width"] = ticket.getWidth();
    state.counters["height"] = ticket.getHeight();
    state.counters["visibleRows"] = ticket.getVisibleLineCount();
}

void SaleTicketPaint(benchmark::State& state)
{
    ShownSaleTicket shown;
    for (auto _ : state)
        shown.ticket->paintNow();
    sizeCounters(state, *shown.ticket);
    snapshot(shown.frame->getHandle(), "sale_ticket");
}
BENCHMARK(SaleTicketPaint)->Unit(benchmark::kMicrosecond);

void SaleTicketPaintAfterQuantityChange(benchmark::State& state)
{
    ShownSaleTicket shown;
    bool up = true;
    for (auto _ : state) {
        if (up)
            shown.ticket->incrementSelectedQuantity();
        else
            shown.ticket->decrementSelectedQuantity();
        up = !up;
        shown.ticket->paintNow();
    }
    sizeCounters(state, *shown.ticket);
}
BENCHMARK(SaleTicketPaintAfterQuantityChange)->Unit(benchmark::kMicrosecond);

// The band, caption and totals of the ticket around its rows, as a program without the
// framework draws them.
// Answers the line height, which places the rows.
int drawRawTicketFrame(cairo_t* context, int width, int height)
{
    PangoLayout* layout = pango_cairo_create_layout(context);
    pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Arial");
    pango_font_description_set_absolute_size(font, 13 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, "AAA", 3);
    int ignored = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &ignored, &textHeight);
    const int L = textHeight + 3;
    rawTicket::fill(context, 0, 0, width, height, 255, 255, 255);
    rawTicket::fill(context, 0, 0, width, 2 * L, 253, 253, 253);
    const int label = width - 120;
    rawTicket::text(context, layout, " ORDER NUMBER: ", 0, 0, label, L, 2);
    rawTicket::text(context, layout, "100245 ", label, 0, 120, L, 0);
    rawTicket::text(context, layout, " CUSTOMER: ", 0, L, label, L, 2);
    rawTicket::text(context, layout, "Pat Lee ", label, L, 120, L, 0);
    rawTicket::fill(context, 0, 2 * L - 1, width, 2, 128, 128, 128);
    const int caption = 2 * L;
    rawTicket::fill(context, 0, caption, width - 1, L + L / 2, 190, 190, 190);
    rawTicket::fill(context, 1, caption, width - 3, L + L / 2 - 5, 240, 240, 240);
    rawTicket::outline(context, 0, caption, width - 1, L + L / 2, 158);
    rawTicket::text(context, layout, " PRODUCT", 0, caption, width, L + L / 2, 0);
    rawTicket::text(context, layout, "PRICE", 0, caption, width - 220, L + L / 2, 2);
    rawTicket::text(context, layout, "RETURNED", width - 220, caption, 80, L + L / 2, 1);
    rawTicket::text(context, layout, "QTY", width - 140, caption, 80, L + L / 2, 1);
    const char* const totals[] = {"TOTAL:", "TAX:", "DISCOUNT:", "SUBTOTAL:"};
    for (int i = 0; i < 4; ++i) {
        const int y = height - 3 - (i + 1) * L;
        rawTicket::text(context, layout, totals[i], 0, y, width - 120, L, 2);
        rawTicket::text(context, layout, rawTicket::money(1234.5 + i), width - 120, y, 115, L, 2);
    }
    // The scroll arrows under the rows: shaded faces with a triangle each.
    const int arrowTop = height - 3 - 5 * L - 20;
    for (int i = 0; i < 2; ++i) {
        const int x = width - 48 + 24 * i;
        rawTicket::button(context, layout, "", x, arrowTop, 24, 20);
        cairo_move_to(context, x + 8, arrowTop + (i == 0 ? 12 : 8));
        cairo_line_to(context, x + 16, arrowTop + (i == 0 ? 12 : 8));
        cairo_line_to(context, x + 12, arrowTop + (i == 0 ? 8 : 12));
        cairo_close_path(context);
        cairo_set_source_rgb(context, 0, 0, 0);
        cairo_fill(context);
        rawTicket::outline(context, x, arrowTop, 24, 20, 128);
    }
    rawTicket::outline(context, 0, 0, width, height, 128);
    g_object_unref(layout);
    return L;
}

void SaleTicketPaintRaw(benchmark::State& state)
{
    int width = 0, height = 0, rows = 0;
    {
        ShownSaleTicket shown;
        width = shown.ticket->getWidth();
        height = shown.ticket->getHeight();
        rows = shown.ticket->getVisibleLineCount();
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* context = cairo_create(surface);
    for (auto _ : state) {
        const int L = drawRawTicketFrame(context, width, height);
        drawRawTicketRows(context, width, 2 * L + L + L / 2 + 3, rows);
        cairo_surface_flush(surface);
    }
    state.counters["width"] = width;
    state.counters["height"] = height;
    state.counters["visibleRows"] = rows;
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}
BENCHMARK(SaleTicketPaintRaw)->Unit(benchmark::kMicrosecond);

} // namespace
