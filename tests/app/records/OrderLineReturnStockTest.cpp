/*
 * Checks what returns against an order line do to stock, customer balance and the order's sum of
 * returns. Saving the order takes out the shipped units with fulfilment on and the whole quantity
 * with it off. addReturnedQuantity then credits each returned unit but restocks no more than was
 * handed over. The fulfilment switch is shared by the whole application; OrderFixture turns it off
 * before and after each test.
 */
#include "OrderFixture.h"

#include "app/records/OrderDetailRecord.h"
#include "app/records/OrderReturnsValue.h"

#include <vector>

namespace {

class OrderLineReturnStockTest : public OrderFixture {};

// A line of 3 units of P1 (10.00, 5 % tax) with some handed over; returns against it are
// credited in full but put back only units the customer took.
TEST_F(OrderLineReturnStockTest, ReturnsPutBackOnlyTheUnitsTheLineHandedOver)
{
    struct Case {
        const char* name;
        bool fulfilment;
        long shipped;
        std::vector<long> returns;
        double stockAfter;
    };
    // With one shipped and three single returns, stock goes from 100 to 99 on the sale, back to
    // 100 on the first return and stays there. With two shipped and one returned it goes to 98,
    // then 99.
    const std::vector<Case> cases = {
        {"fulfilment off: every sold unit left", false, 0, {1, 2}, 100},
        {"nothing shipped: nothing back on the shelf", true, 0, {1, 2}, 100},
        {"one shipped, two returned at once", true, 1, {2}, 100},
        {"one shipped, returned one by one", true, 1, {1, 1, 1}, 100},
        {"two shipped, one returned", true, 2, {1}, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so rows, stock and balance left by the case before would
        // spoil the figures of the next.
        exec("DELETE FROM Returns; DELETE FROM OrderDetail; DELETE FROM OrderHeader; "
             "UPDATE Product SET CurrentInventory = 100; UPDATE Customer SET Balance = 0");
        App_Software::instance()->setFulfilmentEnabled(c.fulfilment ? 1 : 0);
        OrderRecord order = simpleOrder(u"C1", 3);
        tyxString error;
        // The shipped quantity has to be set before the save, which is the step that moves the
        // stock.
        if (c.fulfilment) {
            ASSERT_EQ(order.setShippedQuantity(0, c.shipped, error), 1);
        }
        ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
        // Read before the returns, which move the stock again.
        const double soldStock = stock("P1");
        long returned = 0;
        for (long quantity : c.returns) {
            ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(order.lines[0].tyxuid, u"B1", quantity, error), 1)
                << utf8(error);
            returned += quantity;
        }
        EXPECT_DOUBLE_EQ(soldStock, c.fulfilment ? 100 - c.shipped : 97);
        EXPECT_DOUBLE_EQ(stock("P1"), c.stockAfter);
        // The credit follows the units returned, handed over or not: 10.50 each.
        EXPECT_DOUBLE_EQ(balance("C1"), 31.5 - 10.5 * static_cast<double>(returned));
        double credited = 0;
        ASSERT_TRUE(sumOrderReturnsValue(order.getUid(), credited));
        EXPECT_DOUBLE_EQ(credited, 10.5 * static_cast<double>(returned));
    }
}

// Saving a stored return again takes back what it put back, then puts back what it may now.
TEST_F(OrderLineReturnStockTest, ASavedAgainReturnMovesStockByWhatItPutBack)
{
    App_Software::instance()->setFulfilmentEnabled(1);
    OrderRecord order = simpleOrder(u"C1", 3);
    tyxString error;
    ASSERT_EQ(order.setShippedQuantity(0, 1, error), 1);
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(order.lines[0].tyxuid, u"B1", 2, error), 1) << utf8(error);
    ASSERT_DOUBLE_EQ(stock("P1"), 100);
    ReturnsRecord stored;
    ASSERT_EQ(stored.findByUid(utf8ToWide(single("SELECT tyxuid FROM Returns"))), 1);
    // The first save put back one unit of the two. Saving with 1 takes that unit out and puts one
    // back, so stock stays at 100; without the first half it would reach 101. The credit shrinks
    // from 21.00 to 10.50.
    stored.Quantity = 1;
    ASSERT_EQ(stored.save(error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    EXPECT_DOUBLE_EQ(balance("C1"), 31.5 - 10.5);
}

// Rows of other orders and rows set inactive do not count; an order without returns is 0.
TEST_F(OrderLineReturnStockTest, TheOrderReturnsValueCountsOnlyItsActiveRows)
{
    OrderRecord first = simpleOrder(u"C1", 3);
    OrderRecord second = simpleOrder(u"C2", 3);
    tyxString error;
    ASSERT_EQ(first.save({}, {}, 1, 1, error), 1) << utf8(error);
    ASSERT_EQ(second.save({}, {}, 1, 1, error), 1) << utf8(error);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    double credited = -1;
    ASSERT_TRUE(sumOrderReturnsValue(first.getUid(), credited));
    EXPECT_DOUBLE_EQ(credited, 0);
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(first.lines[0].tyxuid, u"B1", 1, error), 1) << utf8(error);
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(first.lines[0].tyxuid, u"B1", 1, error), 1) << utf8(error);
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(second.lines[0].tyxuid, u"B2", 3, error), 1) << utf8(error);
    // The two calls for B1 stored two rows of one unit each. It does not matter which one MIN
    // picks, as both are worth 10.50.
    exec("UPDATE Returns SET isactive = 'N' WHERE tyxuid = (SELECT MIN(tyxuid) FROM Returns WHERE ReturnsBatchID = 'B1')");
    ASSERT_TRUE(sumOrderReturnsValue(first.getUid(), credited));
    EXPECT_DOUBLE_EQ(credited, 10.5);
    ASSERT_TRUE(sumOrderReturnsValue(second.getUid(), credited));
    EXPECT_DOUBLE_EQ(credited, 31.5);
}

} // namespace
