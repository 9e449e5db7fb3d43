// The order ticket of the sale screen: filling it with 200 lines the way the sale screen
// does (a line, its taxes and employee, every third with an add-on), with its repaints
// after every change, held off for the fill, or without a window (the receipt copy);
// and one repaint of the full ticket, beside raw Pango/Cairo drawing the same ticket while
// keeping what the ticket's device keeps, checked to show the same pixels.
#include "bench/RawSaleTicket.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"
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
        // Shown at the screen's size, so that its back buffer holds the whole ticket.
        native::moveWindow(frame->getHandle(), native::Rect{0, 0, 1280, 1024}, false);
        native::showWindow(frame->getHandle(), native::ShowCommand::show);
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

// The same ticket drawn by Cairo and Pango alone, as it stands after the fill (the rows
// showing, add-ons, checks column, totals, arrows), keeping laid-out texts and button faces
// as the ticket's device does; its set-up checks that it shows the ticket's pixels.
void RepaintAFullTicketRaw(benchmark::State& state)
{
    ShownTicket shown;
    fill(*shown.ticket);
    shown.ticket->paintNow();
    RawTicketAsShown raw(*shown.ticket);
    if (!raw.same(state, *shown.ticket, "receipt"))
        return;
    for (auto _ : state)
        raw.draw();
    state.counters["visibleRows"] = raw.shown;
}
BENCHMARK(RepaintAFullTicketRaw)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
