// The sale ticket alone, at the size the sale screen gives it in a frame shown maximised at
// 1280x1024 on the headless backend, with 100 lines of which a screenful shows: one paint of
// the ticket as it stands, and one after the selected line's quantity changed (what Enter in
// the quantity field leads to), beside Cairo and Pango drawing the same rows, header, caption,
// totals and scroll arrows into an image of the same size, keeping laid-out texts and faces
// as the ticket's device does; its set-up checks that it shows the ticket's pixels.
#include "bench/BenchScreens.h"
#include "bench/PixelMatch.h"
#include "bench/RawSaleTicket.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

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

void SaleTicketPaintRaw(benchmark::State& state)
{
    ShownSaleTicket shown;
    shown.ticket->paintNow();
    RawTicketAsShown raw(*shown.ticket);
    if (!raw.same(state, *shown.ticket, "sale_ticket"))
        return;
    for (auto _ : state)
        raw.draw();
    state.counters["width"] = raw.width;
    state.counters["height"] = raw.height;
    state.counters["visibleRows"] = raw.shown;
}
BENCHMARK(SaleTicketPaintRaw)->Unit(benchmark::kMicrosecond);

} // namespace
