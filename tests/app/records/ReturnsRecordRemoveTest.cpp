#include "OrderFixture.h"

#include <cstdio>

namespace {

// Deleting a stored return takes back every move its save made, so the shop stands as if
// the goods had never come back.
class ReturnsRecordRemoveTest : public OrderFixture {
protected:
    // Balance, stock of P1, the line's ReturnedQuantity and the Returns rows, by SELECTs.
    std::string state(const tyxString& line) const
    {
        char owed[32];
        std::snprintf(owed, sizeof owed, "%.2f", balance("C1") + 0.0);
        const double returned = std::stod(
            single("SELECT COALESCE(ReturnedQuantity, 0) FROM OrderDetail WHERE tyxuid = '" + utf8(line) + "'"));
        return std::string(owed) + "|" + std::to_string(static_cast<int>(stock("P1"))) + "|" +
               std::to_string(static_cast<int>(returned)) + "|" + std::to_string(count("Returns"));
    }
    tyxString returnKey(const std::string& where) const
    {
        return utf8ToWide(single("SELECT tyxuid FROM Returns WHERE " + where));
    }
    void refuseLineUpdates() const
    {
        if (onMariaDb())
            exec("CREATE TRIGGER RefuseLine BEFORE UPDATE ON OrderDetail FOR EACH ROW SIGNAL SQLSTATE '45000' "
                 "SET MESSAGE_TEXT = 'line refused'");
        else
            exec("CREATE TRIGGER RefuseLine BEFORE UPDATE ON OrderDetail BEGIN SELECT RAISE(ABORT, 'line refused'); "
                 "END");
    }
};

TEST_F(ReturnsRecordRemoveTest, TakesBackTheCreditTheStockAndTheReturnedQuantity)
{
    // Sold 5 at 10.00 + 5 %: the customer owes 52.50 and 95 are left.
    OrderRecord order = simpleOrder(u"C1", 5);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    const tyxString line = order.lines[0].tyxuid;
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B1", 2, error), 1) << utf8(error);
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B2", 1, error), 1) << utf8(error);
    EXPECT_EQ(state(line), "21.00|98|3|2");

    // The first return goes: its 2 units, its 21.00 and its part of the line's returns.
    ASSERT_EQ(ReturnsRecord::remove(returnKey("ReturnsBatchID = 'B1'"), error), 1) << utf8(error);
    EXPECT_EQ(state(line), "42.00|96|1|1");
    // The line may be returned again up to what is back on the customer's side.
    EXPECT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B3", 5, error), 0);
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B3", 4, error), 1) << utf8(error);
    EXPECT_EQ(state(line), "0.00|100|5|2");
    for (const char* batch : {"B2", "B3"})
        ASSERT_EQ(ReturnsRecord::remove(returnKey(std::string("ReturnsBatchID = '") + batch + "'"), error), 1);
    EXPECT_EQ(state(line), "52.50|95|0|0");
}

// A return of more than the line handed over put back only what was handed over, and its
// delete takes back just that.
TEST_F(ReturnsRecordRemoveTest, TakesBackOnlyTheUnitsItPutBack)
{
    OrderRecord order = simpleOrder(u"C1", 5);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    const tyxString line = order.lines[0].tyxuid;
    exec("UPDATE OrderDetail SET ShippedQuantity = 2 WHERE tyxuid = '" + utf8(line) + "'");
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B1", 3, error), 1) << utf8(error);
    EXPECT_EQ(state(line), "21.00|97|3|1");
    ASSERT_EQ(ReturnsRecord::remove(returnKey("ReturnsBatchID = 'B1'"), error), 1) << utf8(error);
    EXPECT_EQ(state(line), "52.50|95|0|0");
}

TEST_F(ReturnsRecordRemoveTest, AReturnWithoutReceiptAndASerialUnit)
{
    exec("UPDATE ProductPart SET IsInStock = 'N' WHERE SerialNumber = 'S1'");
    ReturnsRecord counted;
    counted.CustomerID = u"C1";
    counted.ProductID = u"P1";
    counted.Quantity = 3;
    counted.UnitPrice = 10;
    ReturnsRecord serial;
    serial.CustomerID = u"C2";
    serial.ProductID = u"P2";
    serial.SerialNumber = u"S1";
    serial.Quantity = 1;
    serial.UnitPrice = 50;
    tyxString error;
    ASSERT_EQ(counted.save(error), 1) << utf8(error);
    ASSERT_EQ(serial.save(error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(balance("C1"), -30);
    EXPECT_DOUBLE_EQ(stock("P1"), 103);
    EXPECT_EQ(unit("S1").substr(0, 1), "Y");

    ASSERT_EQ(ReturnsRecord::remove(serial.getUid(), error), 1) << utf8(error);
    EXPECT_EQ(unit("S1").substr(0, 1), "N");
    EXPECT_DOUBLE_EQ(balance("C2"), 0);
    EXPECT_DOUBLE_EQ(stock("P2"), 0);
    ASSERT_EQ(ReturnsRecord::remove(counted.getUid(), error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    EXPECT_EQ(count("Returns"), 0);

    // Gone already (another station, or a second press): refused, nothing moves twice.
    error = tyxString();
    EXPECT_EQ(ReturnsRecord::remove(counted.getUid(), error), 0);
    EXPECT_EQ(utf8(error), "The return is no longer on file");
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
}

TEST_F(ReturnsRecordRemoveTest, ARefusedMoveKeepsTheReturnWhole)
{
    OrderRecord order = simpleOrder(u"C1", 4);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    const tyxString line = order.lines[0].tyxuid;
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B1", 2, error), 1) << utf8(error);
    const std::string before = state(line);
    refuseLineUpdates();
    error = tyxString();
    EXPECT_EQ(ReturnsRecord::remove(returnKey("1 = 1"), error), 0);
    EXPECT_NE(utf8(error).find("line refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(state(line), before);
}

// Goods paid back in money stay returned while the refund stands: deleting the return
// would leave the customer both the refund and the goods.
TEST_F(ReturnsRecordRemoveTest, AReturnWhoseRefundStandsIsKept)
{
    OrderRecord order = simpleOrder(u"C1", 5);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    const tyxString line = order.lines[0].tyxuid;
    ASSERT_EQ(OrderDetailRecord::addReturnedQuantity(line, u"B1", 2, error), 1) << utf8(error);
    RefundRecord refund;
    refund.CustomerID = u"C1";
    refund.ReturnsBatchID = u"B1";
    refund.PaymentType = u"Cash";
    refund.RefundAmount = 21;
    ASSERT_EQ(refund.save(error), 1) << utf8(error);
    const std::string refunded = state(line);
    const tyxString key = returnKey("ReturnsBatchID = 'B1'");

    error = tyxString();
    EXPECT_EQ(ReturnsRecord::remove(key, error), 0);
    EXPECT_EQ(utf8(error), "The return was paid back by refund " + utf8(refund.getNativeId()) +
                               " of 21.00: delete the refund before the return");
    EXPECT_EQ(state(line), refunded);
    EXPECT_EQ(count("Refund"), 1);

    // With the refund gone, the return goes too.
    ASSERT_EQ(RefundRecord::remove(refund.getUid()), 1);
    ASSERT_EQ(ReturnsRecord::remove(key, error), 1) << utf8(error);
    EXPECT_EQ(state(line), "52.50|95|0|0");
}

} // namespace
