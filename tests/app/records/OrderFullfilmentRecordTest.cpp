/*
 * Checks that a shipment needs a product, is stored under the logged-in user and leaves stock and
 * serial units alone.
 */
#include "OrderFixture.h"

namespace {

class OrderFullfilmentRecordTest : public OrderFixture {};

// A shipment row is history only: the order save moves the stock (see OrderRecordTest).
TEST_F(OrderFullfilmentRecordTest, StoresTheShipmentAndMovesNoStock)
{
    OrderFullfilmentRecord shipment;
    tyxString error;
    EXPECT_EQ(shipment.save(error), 0);
    EXPECT_EQ(utf8(error), "Product ID is not set");

    shipment.OrderID = u"O1";
    shipment.ProductID = u"P1";
    shipment.SerialNumber = u"S1";
    shipment.CustomerID = u"C1";
    shipment.EmployeeID = u"someone else";
    shipment.Quantity = 2.5;
    ASSERT_EQ(shipment.save(error), 1);
    shipment.Quantity = 1;
    ASSERT_EQ(shipment.save(error), 1);
    // One row with quantity 1 shows that the second save updated the first row. E1 has replaced
    // the employee the caller set.
    EXPECT_EQ(rows("SELECT OrderID, ProductID, SerialNumber, EmployeeID, Quantity FROM OrderFullfilment"),
              std::vector<std::string>{"O1|P1|S1|E1|1"});
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    EXPECT_EQ(unit("S1").substr(0, 1), "Y");
}

} // namespace
