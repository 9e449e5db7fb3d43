// The sale ticket alone, at the size the sale screen gives it in a frame shown maximised at
// 1280x1024 on the headless backend, with 100 lines of which a screenful shows: one paint of
// the ticket as it stands, and one after the selected line's quantity changed (what Enter in
// the quantity field leads to), beside Cairo and Pango drawing the same rows, header, caption,
// totals and scroll arrows into an image of the same size, keeping laid-out texts and faces
// as the ticket's device does; its set-up checks that it shows the ticket's pixels.
#include "bench/BenchScreens.h"
#include "bench/PixelMatch.h"
#include "bench/RawTicketRows.h"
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

// The band, caption, totals and scroll arrows of the ticket around its rows, as a program
// without the framework draws them, keeping its texts laid out and its faces made, as the
// ticket's device keeps them.
class RawTicket {
public:
    RawTicket(int ticketWidth, int ticketHeight, std::vector<RawTicketLine> shownLines)
        : width(ticketWidth), height(ticketHeight), lines(std::move(shownLines)),
          surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), context(cairo_create(surface)),
          rows(context, width)
    {
        for (const RawTicketLine& line : lines)
            subtotal += line.amount;
    }
    ~RawTicket()
    {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
    RawTicket(const RawTicket&) = delete;
    RawTicket& operator=(const RawTicket&) = delete;

    // The whole ticket with its first lines showing, the first selected; answers the rows shown.
    int paint()
    {
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        rawTicket::KeptTexts& text = rows.keptTexts();
        const int L = rows.lineHeight();
        rawTicket::fill(context, 0, 0, width, height, 255, 255, 255);
        // The band: order number and customer, labels right-aligned before their values.
        rawTicket::fill(context, 0, 0, width, 2 * L, 253, 253, 253);
        const int valueWidth = std::max(text("Pat Lee").width + 10, text("100245").width + 10);
        const int labelWidth = std::max(text(" ORDER NUMBER: ").width, width - valueWidth);
        const int valueRoom = width - 1 - labelWidth;
        text.show(context, " ORDER NUMBER: ", 0, 0, labelWidth, L, 2);
        text.show(context, "100245 ", labelWidth, 0, valueRoom, L, 0);
        text.show(context, " CUSTOMER: ", 0, L, labelWidth, L, 2);
        text.show(context, "Pat Lee ", labelWidth, L, valueRoom, L, 0);
        line(0, 2 * L - 1, width - 1, 2 * L - 1, 128);
        // The caption row: a key-style face with the column names.
        const int captionTop = 2 * L;
        const int captionHeight = L + L / 2;
        rawTicket::fill(context, 0, captionTop, width - 1, captionHeight, 190, 190, 190);
        rawTicket::fill(context, 1, captionTop, width - 3, captionHeight - 5, 240, 240, 240);
        rawTicket::outline(context, 0, captionTop, width - 1, captionHeight, 158);
        const Columns c = columns();
        text.show(context, " PRODUCT", 0, captionTop, width - 1, captionHeight, 0);
        text.show(context, "PRICE", 0, captionTop, c.returned, captionHeight, 2);
        text.show(context, "RETURNED", c.returned, captionTop, c.returnedWidth + 1, captionHeight, 1);
        text.show(context, "QTY", c.minus, captionTop, c.plus + c.button - c.minus, captionHeight, 1);
        const int captionBottom = captionTop + captionHeight - 1;
        line(0, captionBottom, width - 2, captionBottom, 128);
        const int top = captionBottom + 4;
        // The totals from the bottom of the list upwards, a rule above them.
        int edge = height - 4;
        const int amountWidth = text("0000000000000.00").width;
        // No taxes or discounts on these lines: the total is the subtotal.
        const double amounts[] = {subtotal, 0, 0, subtotal};
        const char* const names[] = {"TOTAL:", "TAX:", "DISCOUNT:", "SUBTOTAL:"};
        for (int i = 0; i < 4; ++i) {
            const int y = edge - L + 1;
            const double amount = amounts[i];
            text.show(context, names[i], 0, y, width - amountWidth, L, 2);
            text.show(context, rawTicket::money(amount), width - amountWidth, y, amountWidth - 6, L, 2);
            edge = y;
        }
        const int ruleTop = edge - L + 1;
        line(0, ruleTop + L / 2, width - 1, ruleTop + L / 2, 128);
        edge = ruleTop;
        const int gap = std::min((edge - top) / 2, 20);
        const int end = edge - gap;
        const int shown = std::max((end - top) / L, 1);
        rows.draw(context, top, lines, 0, shown, 0);
        if (shown < static_cast<int>(lines.size())) {
            const int side = std::min(width / 2, 24);
            arrowButton(width - 2 * side, end, side, gap, -1, false);
            arrowButton(width - side, end, side, gap, 1, true);
        }
        rawTicket::outline(context, 0, 0, width - 1, height - 1, 128);
        cairo_surface_flush(surface);
        return shown;
    }

    cairo_surface_t* picture() const { return surface; }

private:
    struct Columns {
        int button, minus, plus, returned, returnedWidth;
    };
    Columns columns()
    {
        rawTicket::KeptTexts& text = rows.keptTexts();
        const int b = std::min(width / 6, 20);
        const int amount = width - 50;
        const int remove = amount - b + 1;
        const int plus = remove - b + 1;
        const int quantity = plus - text("8888").width + 1;
        const int minus = quantity - b + 1;
        const int returnedWidth = text(" RETURNED ").width;
        return Columns{b, minus, plus, minus - b + 1 - returnedWidth + 1, returnedWidth};
    }
    // A pen line as the framework draws it: its end point left out.
    void line(int x1, int y1, int x2, int y2, int red, int green = -1, int blue = -1)
    {
        if (x1 == x2 && y1 == y2)
            return;
        const int left = x1 == x2 ? x1 : (x1 < x2 ? x1 : x2 + 1);
        const int lineTop = y1 == y2 ? y1 : (y1 < y2 ? y1 : y2 + 1);
        cairo_rectangle(context, left, lineTop, x1 == x2 ? 1 : std::abs(x2 - x1), y1 == y2 ? 1 : std::abs(y2 - y1));
        cairo_set_source_rgb(context, red / 255.0, (green < 0 ? red : green) / 255.0, (blue < 0 ? red : blue) / 255.0);
        cairo_fill(context);
    }
    // A scroll arrow: the shaded face with its focus outline, a 7-wide triangle, black when
    // it can scroll, and the sunken frame.
    void arrowButton(int x, int y, int w, int h, int direction, bool active)
    {
        rows.keptFaces().place(context, x, y, w, h);
        rawTicket::outline(context, x, y, w, h, 158);
        const int grey = active ? 0 : 128;
        const int left = x + (w - 7) / 2;
        int row = y + (h - 4) / 2 + (direction < 0 ? 4 : 0);
        for (int from = left, to = left + 6; to >= from; ++from, --to, row += direction)
            line(from, row, to, row, grey);
        const int r = x + w - 1, b = y + h - 1;
        line(x, b, x, y, 172, 168, 153);
        line(x, y, r, y, 172, 168, 153);
        line(r, y + 1, r, b, 255);
        line(r, b, x + 1, b, 255);
        line(x + 1, b - 1, x + 1, y + 1, 113, 111, 100);
        line(x + 1, y + 1, r - 1, y + 1, 113, 111, 100);
        line(r - 1, y + 2, r - 1, b - 1, 241, 239, 226);
        line(r - 1, b - 1, x + 2, b - 1, 241, 239, 226);
    }

    int width, height;
    std::vector<RawTicketLine> lines;
    double subtotal = 0;
    cairo_surface_t* surface;
    cairo_t* context;
    RawTicketRows rows;
};

std::vector<RawTicketLine> ticketTexts()
{
    std::vector<RawTicketLine> lines;
    for (int i = 0; i < ticketLines; ++i)
        lines.push_back(rawTicketLine(i));
    return lines;
}

void SaleTicketPaintRaw(benchmark::State& state)
{
    ShownSaleTicket shown;
    shown.ticket->paintNow();
    const int width = shown.ticket->getWidth();
    const int height = shown.ticket->getHeight();
    RawTicket raw(width, height, ticketTexts());
    raw.paint();
    // The ticket's own pixels, its last column and row left to what lies under it.
    const native::Surface& program = *shown.frame->getDrawable(shown.ticket.get())->getNativeGraphic()->getDC();
    if (!samePicture(state, program, raw.picture(), "sale_ticket",
                     PixelArea{shown.ticket->getX(), shown.ticket->getY(), width - 1, height - 1}))
        return;
    int rows = 0;
    for (auto _ : state)
        rows = raw.paint();
    state.counters["width"] = width;
    state.counters["height"] = height;
    state.counters["visibleRows"] = rows;
}
BENCHMARK(SaleTicketPaintRaw)->Unit(benchmark::kMicrosecond);

} // namespace
