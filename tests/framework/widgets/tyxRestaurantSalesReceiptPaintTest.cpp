/*
 * Paints receipt tickets onto a test surface, then checks both what the ticket reports and the
 * pixels it drew. A test fills a ticket, paints it so that its rows, arrows and buttons have
 * rectangles, and sends presses, wheel turns or key calls straight to the ticket's handlers. Those
 * rectangles come from a paint, so a change of layout is followed by a new paint before the next
 * click. Deleting a line opens a question whose answer is queued beforehand, and a recorder counts
 * the change events that reach the owner.
 */
#include "ReceiptFixture.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxDataChangeHandler.h"

#include <functional>
#include <memory>

namespace {

native::Color native(const tyxColor& c)
{
    return native::Color{static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green),
                         static_cast<std::uint8_t>(c.blue)};
}

// Plays the ticket's owner. It raises the count and copies the event before running onChange, so a
// test can still read both after the callback has destroyed the ticket.
class ChangeRecorder : public tyxDataChangeHandler {
public:
    void dataChanged(ChangeEvent& event) override
    {
        ++count;
        last = event;
        if (onChange)
            onChange();
    }
    int count = 0;
    ChangeEvent last;
    std::function<void()> onChange;
};

class ReceiptPaint : public ReceiptFixture {
protected:
    static void addLines(tyxRestaurantSalesReceipt& ticket, int count)
    {
        for (int i = 0; i < count; ++i)
            ticket.addLine(1, u"Item " + tyxString::fromInt(i), 2.5, 0);
    }

    // The height at which the ticket shows exactly that many rows.
    int heightFor(tyxRestaurantSalesReceipt& ticket, int rows)
    {
        // Paints at each height from 120 up and stops at the first match, so the result is the
        // smallest such height. The ticket stays painted at it, and callers can read rectangles
        // and visible lines at once.
        for (int height = 120; height <= surfaceHeight; ++height) {
            paint(ticket, 400, height);
            if (ticket.getVisibleLineCount() == rows)
                return height;
        }
        ADD_FAILURE() << "no height shows " << rows << " rows";
        return surfaceHeight;
    }

    static MouseEvent pressAt(const tyxRect& r)
    {
        // Aims at the centre in whole pixels: x 10 and width 5 give 12.
        MouseEvent event;
        event.x = r.x + r.width / 2;
        event.y = r.y + r.height / 2;
        event.clickCount = 1;
        return event;
    }

    void click(tyxRestaurantSalesReceipt& ticket, const tyxRect& r)
    {
        // The press alone counts as the click; no release is sent. The point is worked out first,
        // so r may be one of the ticket's own rectangles.
        MouseEvent event = pressAt(r);
        ticket.mousePressed(event);
    }

    // Pixels in r that differ from the row's fill.
    int inkIn(const tyxRect& r, native::Color fill) const
    {
        // Zero means nothing but fill, so the caller must pass the colour of the row's present
        // state, selected or not. An area of 10 by 16 with 150 fill pixels gives 10.
        return r.width * r.height - count(fill, r);
    }
};

TEST_F(ReceiptPaint, TwentyLinesInRoomForEightScrollWithTheArrowsAndKeys)
{
    tyxRestaurantSalesReceipt ticket;
    addLines(ticket, 20);
    ticket.setSelectedLine(0);
    const int height = heightFor(ticket, 8);
    EXPECT_EQ(ticket.getFirstVisibleLine(), 0);
    EXPECT_EQ(ticket.getLastVisibleLine(), 7);
    const native::Color dark = native(defaultButtonTextColor());
    // Ends the test if the arrow has no area, since the pixel counts that follow would then say
    // nothing about its colour.
    ASSERT_GT(ticket.getDownArrowRect().width, 0);
    EXPECT_GT(count(dark, ticket.getDownArrowRect()), 0) << "lines below: dark";
    EXPECT_EQ(count(dark, ticket.getUpArrowRect()), 0) << "nothing above: grey";
    EXPECT_GT(count(native::Color{128, 128, 128}, ticket.getUpArrowRect()), 0);

    KeyEvent key;
    ticket.keyEnd(key);
    paint(ticket, 400, height);
    EXPECT_EQ(ticket.getFirstVisibleLine(), 12);
    EXPECT_EQ(ticket.getLastVisibleLine(), 19);
    EXPECT_EQ(ticket.getSelectedLine(), 19);
    EXPECT_GT(count(dark, ticket.getUpArrowRect()), 0);
    EXPECT_EQ(count(dark, ticket.getDownArrowRect()), 0);

    // A press on the up arrow moves up one line, as the key does.
    click(ticket, ticket.getUpArrowRect());
    EXPECT_EQ(ticket.getSelectedLine(), 18);

    // The steps share one ticket, each starting where the previous one ended. The view moves only
    // as far as the selection needs: Page Down goes from 0 to 8, so the first line becomes 8 - 7 =
    // 1; Down gives 9 and 2; Page Up goes to 9 - 8 = 1, which is above the view and becomes its
    // first line.
    struct {
        const char* name;
        void (tyxRestaurantSalesReceipt::*key)(KeyEvent&);
        int selected, first;
    } steps[] = {
        {"Home", &tyxRestaurantSalesReceipt::keyHome, 0, 0},
        {"Up at the top", &tyxRestaurantSalesReceipt::keyUp, 0, 0},
        {"Page Down", &tyxRestaurantSalesReceipt::keyPageDown, 8, 1},
        {"Down", &tyxRestaurantSalesReceipt::keyDown, 9, 2},
        {"Page Up", &tyxRestaurantSalesReceipt::keyPageUp, 1, 1},
        {"End", &tyxRestaurantSalesReceipt::keyEnd, 19, 12},
        {"Down at the end", &tyxRestaurantSalesReceipt::keyDown, 19, 12},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        (ticket.*step.key)(key);
        paint(ticket, 400, height);
        EXPECT_EQ(ticket.getSelectedLine(), step.selected);
        EXPECT_EQ(ticket.getFirstVisibleLine(), step.first);
    }
}

TEST_F(ReceiptPaint, WheelStepsByWholeNotches)
{
    tyxRestaurantSalesReceipt ticket;
    addLines(ticket, 20);
    const int height = heightFor(ticket, 8);
    ticket.setSelectedLine(5);
    MouseEvent wheel;
    // A notch is 120 units, so 60 moves nothing yet. The ticket has to keep the remainder: the
    // second 60 completes the notch and moves the selection up from 5 to 4.
    wheel.wheelDelta = 60;
    ticket.mouseWheel(wheel);
    EXPECT_EQ(ticket.getSelectedLine(), 5) << "half a notch";
    ticket.mouseWheel(wheel);
    EXPECT_EQ(ticket.getSelectedLine(), 4);
    wheel.wheelDelta = -240;
    ticket.mouseWheel(wheel);
    EXPECT_EQ(ticket.getSelectedLine(), 6);
    wheel.wheelDelta = -120 * 30;
    ticket.mouseWheel(wheel);
    paint(ticket, 400, height);
    EXPECT_EQ(ticket.getSelectedLine(), 19);
    EXPECT_EQ(ticket.getFirstVisibleLine(), 12);
}

TEST_F(ReceiptPaint, EmptyAndShortTicketsKeepTheirTotalRow)
{
    tyxRestaurantSalesReceipt empty;
    paint(empty, 400, 400);
    EXPECT_EQ(empty.getUpArrowRect().width + empty.getDownArrowRect().width, 0) << "no arrows without lines";
    KeyEvent key;
    // Without lines there is nothing to select, so neither key may move the selection away from
    // -1.
    empty.keyDown(key);
    empty.keyEnd(key);
    EXPECT_EQ(empty.getSelectedLine(), -1);

    // So short that no totals row but TOTAL fits: still one row of lines.
    tyxRestaurantSalesReceipt ticket;
    addLines(ticket, 3);
    ticket.setTip(2, false, u"Tip");
    // Wipes the picture of the empty ticket, so that anything not white below the control after
    // the next paint was drawn by that paint.
    screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
    paint(ticket, 400, 80);
    EXPECT_EQ(ticket.getVisibleLineCount(), 1);
    // TOTAL sits on the bottom row, just above the border; nothing is drawn below the control.
    const native::Color window = native(defaultWindowColor());
    EXPECT_GT(inkIn(tyxRect(200, 80 - 20, 190, 16), window), 0);
    EXPECT_EQ(inkIn(tyxRect(0, 81, 400, 40), native::Color{255, 255, 255}), 0);
}

TEST_F(ReceiptPaint, SeatCyclesFromNineToOne)
{
    tyxRestaurantSalesReceipt ticket;
    addLines(ticket, 5);
    // A click takes 3 to 4, while 9 wraps to 1. Text that is no number and values outside 1 to 9,
    // such as 12 and -2, also restart at 1.
    const char16_t* seats[] = {u"9", u"12", u"abc", u"3", u"-2"};
    const char16_t* after[] = {u"1", u"1", u"1", u"4", u"1"};
    for (int i = 0; i < 5; ++i)
        ticket.setLineSeatNumber(i, seats[i]);
    ticket.clearModified();
    paint(ticket, 400, 400);
    for (int i = 0; i < 5; ++i) {
        click(ticket, ticket.getLine(i)->checkCellRect);
        EXPECT_EQ(ticket.getSelectedLine(), i);
        tyxString seat;
        ticket.getLineSeatNumber(i, seat);
        EXPECT_EQ(seat, after[i]) << i;
    }
    EXPECT_EQ(ticket.isModified(), 0);
    ticket.setCheckColumnVisible(false);
    paint(ticket, 400, 400);
    click(ticket, ticket.getLine(0)->checkCellRect);
    tyxString seat;
    ticket.getLineSeatNumber(0, seat);
    EXPECT_EQ(seat, u"1") << "no cycling without the column";
}

TEST_F(ReceiptPaint, QuantityButtonsFireOneChangeEachAndSerialLinesHaveNone)
{
    tyxRestaurantSalesReceipt ticket;
    ChangeRecorder changes;
    ticket.setDataChangeHandler(&changes);
    addLines(ticket, 2);
    ticket.setLineSerialNumber(1, u"SN-1");
    ticket.setSelectedLine(1);
    paint(ticket, 400, 400);
    const ReceiptLine& counted = *ticket.getLine(0);
    const ReceiptLine& serial = *ticket.getLine(1);
    EXPECT_EQ(serial.minusButtonRect.width, -1);
    EXPECT_EQ(serial.plusButtonRect.x, -1);
    const native::Color window = native(defaultWindowColor());
    // Where the "-" would be: the counted row has a button face, the serialised row its fill.
    const tyxRect minusOfSerial(counted.minusButtonRect.x + 2, serial.rowRect.y + 2, counted.minusButtonRect.width - 4,
                                serial.rowRect.height - 4);
    // Two pixels are cut from each side so that the edges of the button or the row do not count as
    // ink.
    EXPECT_GT(inkIn(tyxRect(counted.minusButtonRect.x + 2, counted.rowRect.y + 2, counted.minusButtonRect.width - 4,
                            counted.rowRect.height - 4),
                    window),
              0);
    EXPECT_EQ(inkIn(minusOfSerial, native(defaultSelectionColor())), 0);

    click(ticket, minusOfSerial);
    int quantity = 0;
    ticket.getLineQuantity(1, quantity);
    EXPECT_EQ(quantity, 1);
    EXPECT_EQ(changes.count, 0) << "no button there";

    // Each press sends one event: plus takes 1 to 2, the first minus goes back to 1, and the
    // second is refused at 1 but still reported, which makes three.
    click(ticket, counted.plusButtonRect);
    ticket.getLineQuantity(0, quantity);
    EXPECT_EQ(quantity, 2);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.last.getId(), ticket.getId());
    EXPECT_EQ(changes.last.getSourceId(), ticket.getId());
    click(ticket, counted.minusButtonRect);
    click(ticket, counted.minusButtonRect);
    ticket.getLineQuantity(0, quantity);
    EXPECT_EQ(quantity, 1);
    EXPECT_EQ(changes.count, 3) << "also a refused decrement tells the owner";
}

TEST_F(ReceiptPaint, DeleteAsksFirst)
{
    tyxRestaurantSalesReceipt ticket;
    ChangeRecorder changes;
    ticket.setDataChangeHandler(&changes);
    addLines(ticket, 2);
    ticket.addAddOnLine(u"Cheese", u"0.75", ticket.getLineId(0), 0, 0);
    paint(ticket, 400, 400);
    // The question is asked inside the press, so its answer must be queued before it. Here 2
    // declines and 1 accepts.
    native::pushModalAnswer({2, ""});
    click(ticket, ticket.getLine(0)->deleteButtonRect);
    EXPECT_EQ(ticket.getLineCount(), 3) << "declined";
    EXPECT_EQ(changes.count, 0);
    native::pushModalAnswer({1, ""});
    click(ticket, ticket.getLine(0)->deleteButtonRect);
    EXPECT_EQ(ticket.getLineCount(), 1) << "the line and its add-on";
    EXPECT_EQ(changes.count, 1);
    tyxString name;
    ticket.getLineName(0, name);
    EXPECT_EQ(name, u"Item 1");
}

TEST_F(ReceiptPaint, AnOwnerMayDestroyTheTicketWhileItAsksOrTells)
{
    auto ticket = std::make_unique<tyxRestaurantSalesReceipt>();
    addLines(*ticket, 2);
    paint(*ticket, 400, 400);
    // The question's own loop runs the owner, which closes the sale.
    native::setUnexpectedBoxHandler([&ticket](const std::string&) { ticket.reset(); });
    // No answer is queued, so the handler above runs inside this press and destroys the ticket
    // while its mousePressed is still active. The ticket must touch none of its own members once
    // the question returns.
    click(*ticket, ticket->getLine(0)->deleteButtonRect);
    EXPECT_EQ(ticket, nullptr);

    ChangeRecorder changes;
    ticket = std::make_unique<tyxRestaurantSalesReceipt>();
    ticket->setDataChangeHandler(&changes);
    addLines(*ticket, 2);
    paint(*ticket, 400, 400);
    // Set after the lines are in and painted, so nothing in the set-up can destroy the ticket.
    // This time it goes away inside the change event, after the question was accepted.
    changes.onChange = [&ticket] { ticket.reset(); };
    native::pushModalAnswer({1, ""});
    MouseEvent press = pressAt(ticket->getLine(1)->deleteButtonRect);
    ticket->mousePressed(press);
    EXPECT_EQ(ticket, nullptr);
    EXPECT_EQ(changes.count, 1);
}

TEST_F(ReceiptPaint, ADisabledTicketSelectsButChangesNothing)
{
    tyxRestaurantSalesReceipt ticket;
    ChangeRecorder changes;
    ticket.setDataChangeHandler(&changes);
    addLines(ticket, 3);
    ticket.setEnabled(0);
    paint(ticket, 400, 400);
    const ReceiptLine& line = *ticket.getLine(1);
    const native::Color window = native(defaultWindowColor());
    EXPECT_EQ(inkIn(tyxRect(line.deleteButtonRect.x + 2, ticket.getLine(2)->rowRect.y + 2,
                            line.deleteButtonRect.width - 4, line.rowRect.height - 4),
                    window),
              0)
        << "no delete button";
    for (const tyxRect* button : {&line.plusButtonRect, &line.minusButtonRect, &line.deleteButtonRect}) {
        const tyxRect target = *button;
        click(ticket, target);
    }
    EXPECT_EQ(ticket.getSelectedLine(), 1);
    int quantity = 0;
    ticket.getLineQuantity(1, quantity);
    EXPECT_EQ(quantity, 1);
    EXPECT_EQ(ticket.getLineCount(), 3);
    EXPECT_EQ(changes.count, 0);
}

} // namespace

// The device keeps laid-out texts and button faces between paints: a ticket repainted after
// a change must show what a fresh surface shows for the same state, never a kept text of the
// state before.
TEST_F(ReceiptPaint, ARepaintAfterAChangeEqualsAFreshSurfacesPaint)
{
    struct Change {
        const char* name;
        std::function<void(tyxRestaurantSalesReceipt&)> apply;
    };
    // Each entry is applied to a new ticket, so changes do not add up. The first one changes
    // nothing and shows that a second paint alone leaves the picture as it was.
    const std::vector<Change> changes = {
        {"nothing", [](tyxRestaurantSalesReceipt&) {}},
        {"a line renamed", [](tyxRestaurantSalesReceipt& t) { t.setLineName(1, u"Item 1, large"); }},
        {"a price", [](tyxRestaurantSalesReceipt& t) { t.setLinePrice(2, 12.75); }},
        {"a quantity",
         [](tyxRestaurantSalesReceipt& t) {
             t.setSelectedLine(3);
             t.incrementSelectedQuantity();
         }},
        {"a serial number", [](tyxRestaurantSalesReceipt& t) { t.setLineSerialNumber(0, u"SN-001"); }},
        {"the order number and customer",
         [](tyxRestaurantSalesReceipt& t) {
             t.setOrderNumber(u"100246");
             t.setCustomer(u"C2", u"Sam Park", u"Sam", u"Park", u"", u"", u"", u"", u"", u"");
         }},
        {"a checks column", [](tyxRestaurantSalesReceipt& t) { t.setCheckColumnVisible(true); }},
        {"disabled: no buttons", [](tyxRestaurantSalesReceipt& t) { t.setEnabled(0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        tyxRestaurantSalesReceipt ticket;
        addLines(ticket, 12);
        ticket.setOrderNumber(u"100245");
        ticket.setSelectedLine(0);
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        paint(ticket, 400, 420);
        // Nothing wipes the surface between the two paints: the second must cover all that the
        // first drew, or old pixels show up as differences.
        change.apply(ticket);
        paint(ticket, 400, 420);

        native::Surface fresh;
        ASSERT_TRUE(fresh.create(surfaceWidth, surfaceHeight));
        fresh.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        tyxGraphics freshDrawable;
        freshDrawable.getNativeGraphic()->attachDC(&fresh);
        ticket.paint(&freshDrawable, tyxRect(0, 0, 400, 420));
        // Compares the whole surface, not only the ticket's 400 by 420, so stray drawing outside
        // it counts too.
        int differing = 0;
        for (int y = 0; y < surfaceHeight; ++y)
            for (int x = 0; x < surfaceWidth; ++x)
                differing += screen.pixel(x, y) == fresh.pixel(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}
