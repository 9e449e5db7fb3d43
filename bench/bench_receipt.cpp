// The order ticket of the sale screen: filling it with 200 lines the way the sale screen
// does (a line, its taxes and employee, every third with an add-on), with its repaints
// after every change, held off for the fill, or without a window (the receipt copy);
// and one repaint of the full ticket, beside raw Pango/Cairo drawing the same rows.
#include "framework/platform/Platform.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace {

constexpr int lineCount = 200;
constexpr int ticketWidth = 480;
constexpr int ticketHeight = 640;

void fill(tyxRestaurantSalesReceipt& ticket)
{
    for (int i = 0; i < lineCount; ++i) {
        const int index = ticket.addLine(1 + i % 3, u"Item number " + tyxString::fromInt(i), 2.5 + i % 7, 0);
        ticket.setLineTaxes(index, 0, 0, 0, 8.25, 0, 0);
        ticket.setLineEmployee(index, u"7", u"Sam Lee");
        if (i % 3 == 0)
            ticket.addAddOnLine(u"Extra", u"0.75", ticket.getLineId(index), 0, 0);
    }
}

// A headless frame holding the ticket, so every change repaints into its back buffer.
struct ShownTicket {
    ShownTicket()
    {
        native::initialize(native::BackendKind::headless);
        frame = std::make_unique<tyxFrame>();
        ticket = std::make_unique<tyxRestaurantSalesReceipt>();
        ticket->setParent(frame->getContentPanel());
        frame->getContentPanel()->add(ticket.get(), 0, 0);
        ticket->setLocation(0, 0);
        ticket->setSize(ticketWidth, ticketHeight);
    }
    ~ShownTicket()
    {
        ticket.reset();
        frame.reset();
        native::shutdown();
    }
    bool ready() const { return ticket->getWindow() != nullptr; }

    std::unique_ptr<tyxFrame> frame;
    std::unique_ptr<tyxRestaurantSalesReceipt> ticket;
};

void FillWithARepaintPerChange(benchmark::State& state)
{
    ShownTicket shown;
    if (!shown.ready()) {
        state.SkipWithError("no window");
        return;
    }
    shown.ticket->paintNow();
    for (auto _ : state) {
        shown.ticket->clear();
        fill(*shown.ticket);
    }
    state.counters["rows"] = shown.ticket->getLineCount();
}
BENCHMARK(FillWithARepaintPerChange)->Unit(benchmark::kMillisecond);

void FillWithRepaintsHeldOff(benchmark::State& state)
{
    ShownTicket shown;
    shown.ticket->paintNow();
    for (auto _ : state) {
        shown.ticket->setPaintEnabled(0);
        shown.ticket->clear();
        fill(*shown.ticket);
        shown.ticket->setPaintEnabled(1); // one repaint
    }
}
BENCHMARK(FillWithRepaintsHeldOff)->Unit(benchmark::kMillisecond);

void FillWithoutAWindow(benchmark::State& state)
{
    tyxRestaurantSalesReceipt ticket;
    for (auto _ : state) {
        ticket.clear();
        fill(ticket);
    }
}
BENCHMARK(FillWithoutAWindow)->Unit(benchmark::kMillisecond);

void RepaintAFullTicket(benchmark::State& state)
{
    ShownTicket shown;
    fill(*shown.ticket);
    shown.ticket->paintNow();
    state.counters["visibleRows"] = shown.ticket->getVisibleLineCount();
    for (auto _ : state)
        shown.ticket->paintNow();
}
BENCHMARK(RepaintAFullTicket)->Unit(benchmark::kMicrosecond);

// The same visible rows drawn straight with Pango on a Cairo image: six texts and four
// button faces a row, the header band, the caption row and six totals.
void RawPangoCairoRows(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ticketWidth, ticketHeight);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Arial 10");
    pango_layout_set_font_description(layout, font);
    auto text = [&](const std::string& value, double x, double y) {
        pango_layout_set_text(layout, value.c_str(), -1);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout);
    };
    const int rows = 30;
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        text(" ORDER NUMBER: ", 200, 2);
        text(" CUSTOMER: ", 200, 18);
        text(" PRODUCT  PRICE  RETURNED  CHK  QTY", 2, 40);
        for (int row = 0; row < rows; ++row) {
            const double y = 64 + row * 16;
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            for (int b = 0; b < 4; ++b)
                cairo_rectangle(cr, 300 + b * 22, y, 20, 15);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            text(" Item number " + std::to_string(row), 2, y);
            text("12.50", 200, y);
            text("0", 250, y);
            text("1", 300, y);
            text("2", 340, y);
            text("25.00", 430, y);
        }
        for (int total = 0; total < 6; ++total)
            text("SUBTOTAL:   123.45", 300, 540 + total * 16);
        cairo_surface_flush(surface);
    }
    state.counters["rows"] = rows;
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(RawPangoCairoRows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
