#pragma once
// The whole sale ticket drawn with Cairo and Pango directly: the band, the caption row, the
// rows (RawTicketRows.h), the totals and the scroll arrows, placed as the ticket places them.
#include "bench/PixelMatch.h"
#include "bench/RawTicketRows.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// What the ticket shows around its lines.
struct RawTicketOrder {
    std::string number;
    std::string status;
    std::string customer;
    double subtotal = 0;
    double discount = 0;
    double tax = 0;
    double total = 0;
};

// The band, caption, totals and scroll arrows of the ticket around its rows, as a program
// without the framework draws them, keeping its texts laid out and its faces made, as the
// ticket's device keeps them.
class RawTicket {
public:
    RawTicket(int ticketWidth, int ticketHeight, std::vector<RawTicketLine> shownLines, RawTicketOrder shownOrder,
              bool checks = false)
        : width(ticketWidth), height(ticketHeight), lines(std::move(shownLines)), order(std::move(shownOrder)),
          surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), context(cairo_create(surface)),
          rows(context, width, checks)
    {
    }
    ~RawTicket()
    {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
    RawTicket(const RawTicket&) = delete;
    RawTicket& operator=(const RawTicket&) = delete;

    // The whole ticket with lines from `first` on showing, `selected` highlighted; answers the
    // rows shown.
    int paint(int first = 0, int selected = 0)
    {
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        rawTicket::KeptTexts& text = rows.keptTexts();
        const int L = rows.lineHeight();
        rawTicket::fill(context, 0, 0, width, height, 255, 255, 255);
        // The band: order number and customer, labels right-aligned before their values.
        rawTicket::fill(context, 0, 0, width, 2 * L, 253, 253, 253);
        const int valueWidth = std::max(widthOf(order.customer) + 10, widthOf(order.number) + 10);
        const int labelWidth = std::max(text(" ORDER NUMBER: ").width, width - valueWidth);
        const int valueRoom = width - 1 - labelWidth;
        if (!order.status.empty())
            text.show(context, " ORDER STATUS:  " + order.status, 0, 0, labelWidth, L, 0);
        text.show(context, " ORDER NUMBER: ", 0, 0, labelWidth, L, 2);
        text.show(context, order.number + " ", labelWidth, 0, valueRoom, L, 0);
        text.show(context, " CUSTOMER: ", 0, L, labelWidth, L, 2);
        text.show(context, order.customer + " ", labelWidth, L, valueRoom, L, 0);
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
        if (rows.checks())
            text.show(context, "CHK", 0, captionTop, rows.checkColumnRight(), captionHeight, 2);
        text.show(context, "QTY", c.minus, captionTop, c.plus + c.button - c.minus, captionHeight, 1);
        const int captionBottom = captionTop + captionHeight - 1;
        line(0, captionBottom, width - 2, captionBottom, 128);
        const int top = captionBottom + 4;
        // The totals from the bottom of the list upwards, a rule above them.
        int edge = height - 4;
        const int amountWidth = text("0000000000000.00").width;
        const double amounts[] = {order.total, order.tax, order.discount, order.subtotal};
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
        const int count = static_cast<int>(lines.size());
        const int last = std::min(first + shown - 1, count - 1);
        rows.draw(context, top, lines, first, last - first + 1, selected);
        if (first > 0 || last < count - 1) {
            const int side = std::min(width / 2, 24);
            arrowButton(width - 2 * side, end, side, gap, -1, first > 0);
            arrowButton(width - side, end, side, gap, 1, last < count - 1);
        }
        rawTicket::outline(context, 0, 0, width - 1, height - 1, 128);
        cairo_surface_flush(surface);
        return shown;
    }

    cairo_surface_t* picture() const { return surface; }

private:
    int widthOf(const std::string& value) { return value.empty() ? 0 : rows.keptTexts()(value).width; }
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
    RawTicketOrder order;
    cairo_surface_t* surface;
    cairo_t* context;
    RawTicketRows rows;
};


// The ticket's lines and order as plain values, read once, as a program keeps its own.
inline std::vector<RawTicketLine> rawLinesOf(const tyxRestaurantSalesReceipt& ticket)
{
    std::vector<RawTicketLine> lines;
    for (int i = 0; i < ticket.getLineCount(); ++i) {
        const ReceiptLine& line = *ticket.getLine(i);
        const ReceiptLine* main = &line;
        if (line.isAddOn != 0)
            for (int j = 0; j < ticket.getLineCount(); ++j)
                if (ticket.getLine(j)->lineId == line.parentLineId)
                    main = ticket.getLine(j);
        const double gross = line.unitPrice * (main->quantity - main->returnedQuantity);
        lines.push_back(RawTicketLine{line.name.toUtf8(), line.unitPrice, line.quantity,
                                      gross - gross * main->discountRate / 100, line.isAddOn != 0,
                                      line.seatOrCheckNo.toUtf8(), line.returnedQuantity});
    }
    return lines;
}

inline RawTicketOrder rawOrderOf(tyxRestaurantSalesReceipt& ticket)
{
    RawTicketOrder order;
    order.number = ticket.getOrderNumber().toUtf8();
    order.status = ticket.getOrderStatus().toUtf8();
    order.customer = ticket.getCustomerName().toUtf8();
    double tip = 0, surcharge = 0;
    ticket.getTotals(order.subtotal, order.tax, order.discount, tip, surcharge, order.total);
    return order;
}

// The ticket as it stands, drawn whole by Cairo and Pango into an image of its size: its
// lines and totals read once from it as plain values, the same lines showing and the same
// one highlighted.
class RawTicketAsShown {
public:
    explicit RawTicketAsShown(tyxRestaurantSalesReceipt& ticket)
        : width(ticket.getWidth()), height(ticket.getHeight()), first(ticket.getFirstVisibleLine()),
          selected(ticket.getSelectedLine()),
          raw(width, height, rawLinesOf(ticket), rawOrderOf(ticket), ticket.isCheckColumnVisible()),
          front(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), frontContext(cairo_create(front))
    {
    }
    ~RawTicketAsShown()
    {
        cairo_destroy(frontContext);
        cairo_surface_destroy(front);
    }
    RawTicketAsShown(const RawTicketAsShown&) = delete;
    RawTicketAsShown& operator=(const RawTicketAsShown&) = delete;

    // Painted, then copied to the window's surface, as the ticket's paint flushes its area.
    void draw()
    {
        shown = raw.paint(first, selected);
        cairo_set_source_surface(frontContext, raw.picture(), 0, 0);
        cairo_set_operator(frontContext, CAIRO_OPERATOR_SOURCE);
        cairo_paint(frontContext);
        cairo_surface_flush(front);
    }
    // It must show the ticket's pixels (its last column and row are what lies under it).
    bool same(benchmark::State& state, tyxRestaurantSalesReceipt& ticket, const char* name)
    {
        draw();
        const native::Surface& program = *ticket.getParent()->getDrawable(&ticket)->getNativeGraphic()->getDC();
        return samePicture(state, program, raw.picture(), name,
                           PixelArea{ticket.getX(), ticket.getY(), width - 1, height - 1});
    }
    // The picture as copied to the window's surface.
    cairo_surface_t* windowPicture() const { return front; }
    int width, height;
    int shown = 0;

private:
    int first, selected;
    RawTicket raw;
    cairo_surface_t* front;
    cairo_t* frontContext;
};
