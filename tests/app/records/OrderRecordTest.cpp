/*
 * Drives whole orders through save, load, returns, voiding and removal, and after each step
 * compares the rows, the customer's balance and the product stock with figures worked out by hand.
 * The usual path is to save an order, load it into a second record, rebuild a third from that as
 * the sale screen does, change it and save again. A save works by difference against the stored
 * rows, so balance and stock must come out as if the last state had been saved first. An order has
 * to be loaded again after another record has saved it, since a stale copy is refused. Refused
 * saves must leave every table as it was.
 */
#include "OrderFixture.h"

namespace {

class OrderRecordTest : public OrderFixture {};

TEST_F(OrderRecordTest, NewOrderStoresEveryPartAndMovesBalanceAndStock)
{
    OrderRecord order;
    order.CustomerID = u"C1";
    // Gratuity and surcharge join the total untaxed: 24.15 and 4.50 for the two lines, plus 3 and
    // 1, make the 32.65 expected below.
    order.GratuityAmount = 3;
    order.SurchargeAmount = 1;
    // 2 x (10.00 + 1.50 add-on) at 5%: 23 + 1.15 tax; 1 x 5.00 with 10% off: 5 - 0.50.
    order.addLine(u"P1", u"SKU1", u"", u"CAT", u"Category", u"Counted", 2, 10, u"E7", u"Seller", 0, 0, 0, 5, 0, 0, 0,
                  u"1", u"");
    order.addLineAddOn(0, u"Extra cheese", 1.5);
    // Of the seven numbers after the seller's name, the fourth is the Tax1 percentage and the last
    // the discount percentage. This line has no tax and 10% off.
    order.addLine(u"P1", u"SKU1", u"", u"CAT", u"Category", u"Counted", 1, 5, u"", u"", 0, 0, 0, 0, 0, 0, 10, u"2",
                  u"");
    tyxString error;
    // The two flags tell save to replace the stored payments and refunds with the lists given.
    // With 0 the lists are ignored and the stored rows stay.
    ASSERT_EQ(order.save({cashPayment(20)}, {refund(2)}, 1, 1, error), 1) << utf8(error);

    EXPECT_FALSE(order.getUid().isEmpty());
    EXPECT_EQ(single("SELECT NativeID FROM OrderHeader"), utf8(order.getNativeId()));
    EXPECT_EQ(single("SELECT OrderType || '|' || OrderStatus || '|' || OrderTotal || '|' || PaymentsTotal || '|' || "
                     "RefundsTotal FROM OrderHeader"),
              "DineIn|New|32.65|20|2");
    // The first column is a comparison, so 1 means the line points at this order. The line that
    // names E7 keeps it, and the one without a seller gets the current user, E1. With fulfilment
    // off, the shipped quantity equals the ordered one at once.
    EXPECT_EQ(rows("SELECT OrderID = '" + utf8(order.getUid()) +
                   "', CustomerID, EmployeeID, OrderQuantity, ShippedQuantity, Tax1Amount, ProductCost "
                   "FROM OrderDetail ORDER BY NativeID"),
              (std::vector<std::string>{"1|C1|E7|2|2|1.15|4", "1|C1|E1|1|1|0|4"}));
    EXPECT_EQ(single("SELECT OrderDetailID || '|' || Description || '|' || Price FROM OrderDetailAddOn"),
              utf8(order.lines[0].tyxuid) + "|Extra cheese|1.5");
    EXPECT_EQ(single("SELECT PaymentDate || '|' || EmployeeID || '|' || PaymentMethodName || '|' || CustomerID "
                     "FROM OrderPayment"),
              today() + "|E1|House Cash|C1");
    EXPECT_EQ(single("SELECT RefundDate || '|' || RefundAmount || '|' || Note FROM Refund"), today() + "|2|overcharge");
    // Charged the whole total, paid 20, refunded 2.
    EXPECT_DOUBLE_EQ(balance("C1"), 32.65 - 20 + 2);
    // Both lines sell P1, so their quantities add up: 100 - 2 - 1.
    EXPECT_DOUBLE_EQ(stock("P1"), 97);
}

// Product keys compare exactly as stored: a key holding letters is found, and a key that
// differs from another only in case names another product.
TEST_F(OrderRecordTest, ProductKeysWithLettersAreFoundExactly)
{
    // MUG is inserted first, with other stock and cost than mug (7 and 20 against 100 and 4), so a
    // lookup that ignored case would show in the figures below.
    exec("INSERT INTO Product (tyxuid, Name, Price, CurrentInventory, IsSerialized, IsRentalProduct, "
         "CommissionRate, ProductCost) VALUES ('MUG', 'Serialized mug', 10, 7, 'Y', 'N', 0, 20)");
    exec("INSERT INTO Product (tyxuid, Name, Price, CurrentInventory, IsSerialized, IsRentalProduct, "
         "CommissionRate, ProductCost) VALUES ('mug', 'Counted mug', 10, 100, 'N', 'N', 0, 4), "
         "('Kx-9', 'Kettle', 30, 10, 'N', 'N', 0, 12)");
    OrderRecord order;
    order.CustomerID = u"C1";
    order.addLine(u"mug", u"M", u"", u"", u"", u"Counted mug", 3, 10, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1", u"");
    order.addLine(u"Kx-9", u"K", u"", u"", u"", u"Kettle", 2, 30, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1", u"");
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 0, 0, error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(stock("mug"), 97);
    EXPECT_DOUBLE_EQ(stock("Kx-9"), 8);
    EXPECT_DOUBLE_EQ(stock("MUG"), 7) << "the product whose key differs only in case is not touched";
    // Only the leading digits are compared, so the check holds whether the cost reads as 4 or as
    // 4.0.
    EXPECT_EQ(single("SELECT ProductCost FROM OrderDetail WHERE ProductID = 'mug'").substr(0, 1), "4");
    EXPECT_EQ(single("SELECT ProductCost FROM OrderDetail WHERE ProductID = 'Kx-9'").substr(0, 2), "12");
}

// The line's commission is the product's rate of the discounted sale; a stored rate
// outside 0 to 100 counts as none, as the product record reads it.
TEST_F(OrderRecordTest, CommissionFollowsTheProductsRate)
{
    struct Case {
        const char* rate;
        double discountRate;
        const char* commission;
    };
    // The sale is 2 x 10.00 before tax. A rate of 10 gives 2.00, and with 25% off it is taken from
    // 15.00, giving 1.50. A rate of 0.005 is valid but yields a tenth of a cent, which shows as
    // 0.00.
    const Case cases[] = {
        {"10", 0, "2.00"}, {"10", 25, "1.50"}, {"0.005", 0, "0.00"}, {"150", 0, "0.00"}, {"-5", 0, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " at " + std::to_string(c.discountRate));
        exec(std::string("UPDATE Product SET CommissionRate = '") + c.rate + "' WHERE tyxuid = 'P1'");
        OrderRecord order = simpleOrder(u"C1", 2);
        order.lines[0].DiscountRate = c.discountRate;
        tyxString error;
        ASSERT_EQ(order.save({}, {}, 0, 0, error), 1) << utf8(error);
        // Every round leaves its order in the table, so the line is picked by the order's key.
        EXPECT_EQ(single("SELECT printf('%.2f', CommissionAmount) FROM OrderDetail WHERE OrderID = '" +
                         utf8(order.getUid()) + "'"),
                  c.commission);
    }
}

TEST_F(OrderRecordTest, ResavingUnchangedMovesNothingAndKeepsKeysAndDates)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    order.GratuityAmount = 2;
    order.addLineAddOn(0, u"Side", 1);
    tyxString error;
    // The payment covers the whole total: 2 x (10 + 1) is 22, plus 1.10 tax and 2 gratuity. The
    // refund of 1 is therefore all that is left on the balance.
    ASSERT_EQ(order.save({cashPayment(25.10)}, {refund(1)}, 1, 1, error), 1) << utf8(error);
    // The dates are moved into the past, because a save that wrote today's date again could not be
    // told from one that kept the old date.
    exec("UPDATE OrderPayment SET PaymentDate = '20240105'");
    exec("UPDATE Refund SET RefundDate = '20240106'");
    const double balanceBefore = balance("C1");
    // A save that deleted the lines and inserted them anew would leave the same values under new
    // keys, and only this comparison would notice. Returns and add-ons refer to lines by these
    // keys.
    const std::string lineKeys = single("SELECT group_concat(tyxuid) FROM OrderDetail");

    OrderRecord stored;
    ASSERT_EQ(stored.load(order.getUid()), 1);
    // The second round saves what the first re-save has stored, so a slow drift in balance or
    // stock would show as well.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        OrderRecord screen = rebuiltFromScreen(stored);
        ASSERT_EQ(screen.save(storedPayments(stored.getUid()), storedRefunds(stored.getUid()), 1, 1, error), 1)
            << utf8(error);
        EXPECT_DOUBLE_EQ(balance("C1"), balanceBefore);
        EXPECT_DOUBLE_EQ(stock("P1"), 98);
        EXPECT_EQ(single("SELECT group_concat(tyxuid) FROM OrderDetail"), lineKeys);
        EXPECT_EQ(single("SELECT PaymentDate FROM OrderPayment"), "20240105");
        EXPECT_EQ(single("SELECT RefundDate FROM Refund"), "20240106");
        EXPECT_EQ(count("OrderDetailAddOn", "OrderDetailID = '" + utf8(stored.lines[0].tyxuid) + "'"), 1);
        // Opened again, as the sale screen does after each save: a copy of the earlier
        // opening would be refused as stale.
        ASSERT_EQ(stored.load(order.getUid()), 1);
    }
}

// A new order keeps the stamp its header was stored with, after every other write of its
// save: the same record saved again is not taken for one changed elsewhere, and that save
// stamps the header later.
TEST_F(OrderRecordTest, ANewOrderKeepsTheStampItsHeaderWasStoredWith)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    order.addLineAddOn(0, u"Side", 1);
    tyxString error;
    ASSERT_EQ(order.save({cashPayment(25.10)}, {refund(1)}, 1, 1, error), 1) << utf8(error);
    const std::string first = single("SELECT updatedatetime FROM OrderHeader");
    // Eight digits of date and nine of time. The fixed length is what lets the comparison of two
    // stamps as plain text below tell the later one.
    EXPECT_EQ(first.size(), 17u);
    // The order is not loaded between the two saves, so the second passes the stale check only if
    // the record took over the stamp of the first.
    order.lines[0].OrderQuantity = 3;
    ASSERT_EQ(order.save({cashPayment(25.10)}, {refund(1)}, 1, 1, error), 1) << utf8(error);
    EXPECT_GT(single("SELECT updatedatetime FROM OrderHeader"), first);
    EXPECT_EQ(single("SELECT printf('%.0f', SUM(OrderQuantity)) FROM OrderDetail"), "3");
}

// One unit of simpleOrder costs 10.00 plus 5% tax, so each unit more or less moves the balance by
// 10.50 and the stock by 1.
TEST_F(OrderRecordTest, AChangedOrderMovesByTheDifference)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    ASSERT_DOUBLE_EQ(balance("C1"), 21);

    struct Change {
        const char* name;
        double quantity;
        const char16_t* customer;
        double balanceC1, balanceC2, stockP1;
    };
    // The steps build on each other, and the figures are the state after each one, not the change.
    // In the last step C1 gets its 10.50 back and C2 takes it over, while the stock stays at 99.
    const std::vector<Change> changes = {
        {"quantity raised to 3", 3, u"C1", 31.5, 0, 97},
        {"quantity lowered to 1", 1, u"C1", 10.5, 0, 99},
        {"moved to another customer", 1, u"C2", 0, 10.5, 99},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        OrderRecord stored;
        ASSERT_EQ(stored.load(order.getUid()), 1);
        OrderRecord screen = rebuiltFromScreen(stored);
        screen.CustomerID = change.customer;
        screen.lines[0].OrderQuantity = change.quantity;
        ASSERT_EQ(screen.save({}, {}, 1, 1, error), 1) << utf8(error);
        EXPECT_DOUBLE_EQ(balance("C1"), change.balanceC1);
        EXPECT_DOUBLE_EQ(balance("C2"), change.balanceC2);
        EXPECT_DOUBLE_EQ(stock("P1"), change.stockP1);
        // The line is updated under its key; a second row here would mean it was inserted again.
        EXPECT_EQ(count("OrderDetail"), 1);
    }
}

TEST_F(OrderRecordTest, AnOrderEmptiedOfLinesKeepsNoStaleTotal)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    order.GratuityAmount = 3;
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    ASSERT_DOUBLE_EQ(balance("C1"), 24);
    // With no lines left the total still has to be worked out anew: 24 falls to the gratuity of 3,
    // and the two units go back into stock.
    order.clearLines();
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(single("SELECT OrderTotal FROM OrderHeader"), "3");
    EXPECT_EQ(count("OrderDetail"), 0);
    EXPECT_DOUBLE_EQ(balance("C1"), 3);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
}

TEST_F(OrderRecordTest, LinesKeepTheirReturnsAndComeBackInEntryOrder)
{
    OrderRecord order;
    order.CustomerID = u"C1";
    for (const char16_t* name : {u"First", u"Second", u"Third"})
        order.addLine(u"P1", u"SKU1", u"", u"", u"", name, 3, 10, u"", u"", 1, 0, 0, 0, 0, 0, 0, u"1", u"");
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    // The return of two units is written straight to the line, outside an order save, and credits
    // 2 x 10 to the customer while adding 2 to the stock.
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(order.lines[1].tyxuid, u"B1", 2, error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(balance("C1"), 90 - 20);
    EXPECT_DOUBLE_EQ(stock("P1"), 100 - 9 + 2);

    OrderRecord stored;
    ASSERT_EQ(stored.load(order.getUid()), 1);
    ASSERT_EQ(stored.getLineCount(), 3);
    // The lines differ only in name, so joining the names shows whether load gives them back in
    // the order they were entered.
    EXPECT_EQ(utf8(stored.lines[0].Name) + utf8(stored.lines[1].Name) + utf8(stored.lines[2].Name),
              "FirstSecondThird");
    OrderRecord screen = rebuiltFromScreen(stored);
    ASSERT_EQ(screen.save({}, {}, 1, 1, error), 1) << utf8(error);
    // Opened again after each save, as the sale screen does.
    ASSERT_EQ(stored.load(order.getUid()), 1);
    // The rebuilt record went through a full save, and the count of returned units on the line
    // must survive it.
    EXPECT_EQ(single("SELECT ReturnedQuantity FROM OrderDetail WHERE Name = 'Second'"), "2");
    // The Returns row refers to the line by its key, which is why a save must not give a stored
    // line a new one.
    EXPECT_EQ(single("SELECT InvoiceItemID FROM Returns"), utf8(stored.lines[1].tyxuid));
    EXPECT_DOUBLE_EQ(balance("C1"), 70);

    // A line with returns cannot leave the order, nor drop below what came back.
    screen = rebuiltFromScreen(stored);
    // Index 1 is Second, the line with two units returned. Leaving it out of the order must be
    // refused with a message.
    screen.lines.erase(screen.lines.begin() + 1);
    EXPECT_EQ(screen.save({}, {}, 1, 1, error), 0);
    EXPECT_FALSE(error.isEmpty());
    // The refused save changed no row, so the copy loaded before is still current and can be used
    // again without another load.
    screen = rebuiltFromScreen(stored);
    // One unit is fewer than the two that came back.
    screen.lines[1].OrderQuantity = 1;
    EXPECT_EQ(screen.save({}, {}, 1, 1, error), 0);
    EXPECT_EQ(count("OrderDetail"), 3);
    EXPECT_DOUBLE_EQ(balance("C1"), 70);

    // Removing a line without returns deletes it and puts its goods back.
    screen = rebuiltFromScreen(stored);
    // Third goes with its three units: the stock rises from 93 to 96 and the balance drops by 30
    // to 40.
    screen.lines.erase(screen.lines.begin() + 2);
    ASSERT_EQ(screen.save({}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(count("OrderDetail"), 2);
    EXPECT_DOUBLE_EQ(stock("P1"), 100 - 6 + 2);
    EXPECT_DOUBLE_EQ(balance("C1"), 40);
}

TEST_F(OrderRecordTest, ReturnsAreLimitedToWhatWasSoldAndNotYetReturned)
{
    OrderRecord order = simpleOrder(u"C1", 3);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    const tyxString line = order.lines[0].tyxuid;
    struct Attempt {
        long quantity;
        int result;
        const char* returned;
    };
    // The attempts run one after the other on the same line of three. Nothing and more than was
    // sold are refused. After 2 are back only 1 is left, so another 2 fail and 1 succeeds.
    const std::vector<Attempt> attempts = {{0, 0, "<null>"}, {4, 0, "<null>"}, {2, 1, "2"}, {2, 0, "2"}, {1, 1, "3"}};
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.quantity);
        error = tyxString();
        EXPECT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B1", attempt.quantity, error), attempt.result);
        // The column is NULL until the first return is accepted, and a refused attempt must not
        // turn it into 0.
        EXPECT_EQ(single("SELECT COALESCE(ReturnedQuantity, '<null>') FROM OrderDetail"), attempt.returned);
    }
    EXPECT_EQ(count("Returns"), 2);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    // The credit includes the tax: 3 x 10.50 returned cancels the 31.50 charged.
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_EQ(OrderDetailRecord::addReturnedQuantity(u"nope", u"B1", 1, error), 0);
    EXPECT_EQ(utf8(error), "Error loading order item for id nope");
}

TEST_F(OrderRecordTest, WithFulfilmentStockMovesOncePerShipment)
{
    // The setting belongs to the shared application object, so it applies to every save until it
    // is switched off further down.
    App_Software::instance()->setFulfilmentEnabled(1);
    OrderRecord order = simpleOrder(u"C1", 5);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    EXPECT_EQ(single("SELECT ShippedQuantity FROM OrderDetail"), "0");

    // The fulfilment screen: a shipment row, then the order with the raised quantity.
    OrderRecord stored;
    ASSERT_EQ(stored.load(order.getUid()), 1);
    // The first argument is the index of the line. Six of five ordered is refused, and the refusal
    // leaves the record fit for the call that follows.
    ASSERT_EQ(stored.setShippedQuantity(0, 6, error), 0);
    EXPECT_EQ(utf8(error), "Shipped quantity cannot exceed ordered quantity");
    ASSERT_EQ(stored.setShippedQuantity(0, 2, error), 1);
    OrderFullfilmentRecord shipment;
    shipment.OrderID = stored.getUid();
    // ProductID of a shipment holds the key of the order line, not that of the product.
    shipment.ProductID = stored.lines[0].tyxuid;
    shipment.CustomerID = u"C1";
    shipment.Quantity = 2;
    ASSERT_EQ(shipment.save(error), 1);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    // Stock moves here and not with the shipment row: the save compares the shipped quantity with
    // the stored one, 2 against 0, and takes the difference. If both saves moved it, the goods
    // would leave twice.
    ASSERT_EQ(stored.save({}, {}, 0, 0, error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(stock("P1"), 98);

    // The sale screen rebuilds its lines without shipments; what was shipped stays.
    ASSERT_EQ(stored.load(order.getUid()), 1);
    OrderRecord screen = rebuiltFromScreen(stored);
    ASSERT_EQ(screen.save({}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(single("SELECT ShippedQuantity FROM OrderDetail"), "2");
    EXPECT_DOUBLE_EQ(stock("P1"), 98);

    // Switched off again, the next save hands over the rest.
    App_Software::instance()->setFulfilmentEnabled(0);
    ASSERT_EQ(stored.load(order.getUid()), 1);
    screen = rebuiltFromScreen(stored);
    ASSERT_EQ(screen.save({}, {}, 1, 1, error), 1) << utf8(error);
    // Two of the five were handed over before, so only the other three leave: 98 - 3.
    EXPECT_DOUBLE_EQ(stock("P1"), 95);
    EXPECT_DOUBLE_EQ(balance("C1"), 52.5);
}

TEST_F(OrderRecordTest, SerializedAndRentalUnitsLeaveAndComeBack)
{
    OrderRecord order;
    order.CustomerID = u"C1";
    order.addLine(u"P2", u"SKU2", u"S1", u"", u"", u"Serialized", 1, 50, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1", u"");
    order.addLine(u"P3", u"SKU3", u"R1", u"", u"", u"Rental", 1, 30, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1",
                  u"20261221101500");
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    // A unit reads as its in-stock flag, its customer and its due date. A sold unit is only marked
    // as gone, while a rental also notes who has it and until when.
    EXPECT_EQ(unit("S1"), "N||");
    EXPECT_EQ(unit("R1"), "N|C1|20261221101500");
    EXPECT_EQ(unit("S2"), "Y||");
    EXPECT_DOUBLE_EQ(stock("P2"), 0);
    EXPECT_DOUBLE_EQ(balance("C1"), 80);

    // The unit sold is swapped for another, and the rental line is taken off.
    OrderRecord stored;
    ASSERT_EQ(stored.load(order.getUid()), 1);
    OrderRecord screen = rebuiltFromScreen(stored);
    // Changing the serial number has to move two units in one save: S1 comes back and S2 leaves.
    // Dropping the last line brings R1 back too.
    screen.lines[0].SerialNumber = u"S2";
    screen.lines.pop_back();
    ASSERT_EQ(screen.save({}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(unit("S1").substr(0, 1), "Y");
    EXPECT_EQ(unit("S2").substr(0, 1), "N");
    EXPECT_EQ(unit("R1").substr(0, 1), "Y");
    EXPECT_DOUBLE_EQ(stock("P2"), 0);
    EXPECT_DOUBLE_EQ(stock("P3"), 0);
    EXPECT_DOUBLE_EQ(balance("C1"), 50);

    // A unit brought back since (a return) is not taken out again by a later save.
    exec("UPDATE ProductPart SET IsInStock = 'Y' WHERE SerialNumber = 'S2'");
    ASSERT_EQ(stored.load(order.getUid()), 1);
    // The line still names S2, but that is no reason to mark the unit as gone a second time.
    ASSERT_EQ(rebuiltFromScreen(stored).save({}, {}, 1, 1, error), 1);
    EXPECT_EQ(unit("S2").substr(0, 1), "Y");
}

TEST_F(OrderRecordTest, AFailingPaymentRollsTheWholeSaveBack)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    tyxString error;
    ASSERT_EQ(order.save({cashPayment(10)}, {}, 1, 1, error), 1);
    const std::string header = single("SELECT OrderTotal || '|' || PaymentsTotal FROM OrderHeader");

    // The first payment is valid and the second is not, so this save fails with part of its data
    // in order; nothing of it may stay.
    OrderRecord fresh = simpleOrder(u"C2", 4);
    EXPECT_EQ(fresh.save({cashPayment(5), cashPayment(0)}, {}, 1, 1, error), 0);
    EXPECT_EQ(utf8(error), "Payment amount cannot be zero");
    // The record must not hold the key of a header that was rolled back, or it would pass for a
    // stored order.
    EXPECT_TRUE(fresh.getUid().isEmpty());

    OrderRecord stored;
    ASSERT_EQ(stored.load(order.getUid()), 1);
    OrderRecord screen = rebuiltFromScreen(stored);
    screen.lines[0].OrderQuantity = 7;
    // This time the order exists already. The raised quantity, the payment and the refund all have
    // to be undone together.
    EXPECT_EQ(screen.save({cashPayment(0.01)}, {refund(3)}, 1, 1, error), 0);
    EXPECT_EQ(utf8(error), "Payment amount cannot be zero");

    EXPECT_EQ(count("OrderHeader"), 1);
    EXPECT_EQ(single("SELECT OrderTotal || '|' || PaymentsTotal FROM OrderHeader"), header);
    EXPECT_EQ(single("SELECT group_concat(OrderQuantity) FROM OrderDetail"), "2");
    EXPECT_EQ(count("OrderPayment"), 1);
    EXPECT_EQ(count("Refund"), 0);
    // 21 charged less the 10 of the first save; neither failed save has touched it.
    EXPECT_DOUBLE_EQ(balance("C1"), 11);
    EXPECT_DOUBLE_EQ(balance("C2"), 0);
    EXPECT_DOUBLE_EQ(stock("P1"), 98);
}

TEST_F(OrderRecordTest, SaveRefusesAnOrderWithoutDateOrCustomer)
{
    struct Case {
        const char16_t* date;
        const char16_t* customer;
        const char* error;
    };
    // The first date is one digit short, and the second row has a valid date but no customer.
    for (const Case& c : std::vector<Case>{{u"2026121", u"C1", "Invalid Order Date"},
                                           {u"20261221", u"", "CustomerID not set"}}) {
        SCOPED_TRACE(c.error);
        OrderRecord order = simpleOrder(c.customer, 1);
        order.OrderDate = c.date;
        tyxString error;
        EXPECT_EQ(order.save({}, {}, 1, 1, error), 0);
        EXPECT_EQ(utf8(error), c.error);
    }
    EXPECT_EQ(count("OrderHeader"), 0);
}

TEST_F(OrderRecordTest, ReplacingPaymentsWithNoneClearsThemAndTheirEffect)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    tyxString error;
    ASSERT_EQ(order.save({cashPayment(21)}, {refund(4)}, 1, 1, error), 1);
    // 21 charged, 21 paid and 4 refunded leave 4.
    EXPECT_DOUBLE_EQ(balance("C1"), 4);

    // Saved without the flags (the fulfilment screen), payments and refunds stay.
    ASSERT_EQ(order.save({}, {}, 0, 0, error), 1);
    EXPECT_EQ(single("SELECT PaymentsTotal || '|' || RefundsTotal FROM OrderHeader"), "21|4");
    EXPECT_DOUBLE_EQ(balance("C1"), 4);

    // With the flags set, an empty list means no payments at all, not no change. Both rows are
    // deleted and the balance returns to the charge of 21.
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    EXPECT_EQ(count("OrderPayment") + count("Refund"), 0);
    EXPECT_EQ(single("SELECT PaymentsTotal || '|' || RefundsTotal FROM OrderHeader"), "0|0");
    EXPECT_DOUBLE_EQ(balance("C1"), 21);
}

TEST_F(OrderRecordTest, LoadAndStatusOperations)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    order.addLineAddOn(0, u"Side", 1);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    // This add-on belongs to the order but to no line of it. Load has to skip it, or the line
    // would show two add-ons.
    exec("INSERT INTO OrderDetailAddOn (tyxuid, OrderID, OrderDetailID, Description) VALUES ('X', '" +
         utf8(order.getUid()) + "', 'no-such-line', 'Orphan')");

    OrderRecord loaded;
    ASSERT_EQ(loaded.loadByNativeId(order.getNativeId()), 1);
    EXPECT_EQ(loaded.getUid(), order.getUid());
    ASSERT_EQ(loaded.getLineCount(), 1);
    ASSERT_EQ(loaded.lines[0].addOns.size(), 1u);
    EXPECT_EQ(utf8(loaded.lines[0].addOns[0].Description), "Side");
    EXPECT_DOUBLE_EQ(loaded.lines[0].AddOnsPricePerUnit, 1);
    // A failed load empties the record, so the order held before cannot be saved by mistake under
    // its key.
    EXPECT_EQ(loaded.load(u"missing"), 0);
    EXPECT_TRUE(loaded.getUid().isEmpty());
    EXPECT_EQ(loaded.loadByNativeId(u"999"), 0);

    // Voiding gives the charge back (the order's account leaves it out); stock stays.
    EXPECT_EQ(OrderRecord::voidOrder(order.getUid()), 1);
    EXPECT_EQ(single("SELECT OrderStatus FROM OrderHeader"), "Voided");
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(stock("P1"), 98);

    EXPECT_EQ(OrderRecord::setLinesEmployee(order.getUid(), u"E9", error), 1);
    EXPECT_EQ(single("SELECT EmployeeID FROM OrderDetail"), "E9");
    // An order that is not found yields 0 without a message, so a caller has to go by the result
    // and not by the error text.
    error = u"untouched";
    EXPECT_EQ(OrderRecord::setLinesEmployee(u"missing", u"E9", error), 0);
    EXPECT_EQ(utf8(error), "untouched");
}

TEST_F(OrderRecordTest, AnOrderWhoseAddOnsCannotBeReadDoesNotLoad)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    order.addLineAddOn(0, u"Side", 1);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    // Renaming the table makes the read of the add-ons fail while the header and the lines are
    // still readable.
    exec("ALTER TABLE OrderDetailAddOn RENAME TO OrderDetailAddOnAway");

    // Loaded without them, its next save would delete the stored add-ons.
    OrderRecord loaded;
    EXPECT_EQ(loaded.load(order.getUid()), 0);
    EXPECT_TRUE(loaded.getUid().isEmpty());
    EXPECT_EQ(loaded.getLineCount(), 0);
    exec("ALTER TABLE OrderDetailAddOnAway RENAME TO OrderDetailAddOn");
    // The same record loads in full once the table is back, so the failed attempt leaves nothing
    // behind in it.
    EXPECT_EQ(loaded.load(order.getUid()), 1);
    ASSERT_EQ(loaded.lines.size(), 1u);
    EXPECT_EQ(loaded.lines[0].addOns.size(), 1u);
}

TEST_F(OrderRecordTest, RemovingAPaymentOrARefundGivesItsEffectBack)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    tyxString error;
    ASSERT_EQ(order.save({cashPayment(15)}, {refund(3)}, 1, 1, error), 1);
    ASSERT_DOUBLE_EQ(balance("C1"), 21 - 15 + 3);

    // Removing the payment charges its 15 again, from 9 to 24, and takes it out of the header's
    // total as well.
    EXPECT_EQ(OrderPaymentRecord::remove(utf8ToWide(single("SELECT tyxuid FROM OrderPayment"))), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 24);
    EXPECT_EQ(single("SELECT PaymentsTotal FROM OrderHeader"), "0");
    EXPECT_EQ(RefundRecord::remove(utf8ToWide(single("SELECT tyxuid FROM Refund"))), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 21);
    EXPECT_EQ(single("SELECT RefundsTotal FROM OrderHeader"), "0");
    EXPECT_EQ(count("OrderPayment") + count("Refund"), 0);
    // Removing a payment that does not exist counts as done, so the result does not tell whether a
    // row was deleted.
    EXPECT_EQ(OrderPaymentRecord::remove(u"missing"), 1);
}

} // namespace
