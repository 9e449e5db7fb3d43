// A return taken at the counter: its items with their stock and credit, and its refunds,
// all stored or none.
#include "app/records/ReturnsBatch.h"

#include "OrderFixture.h"

#include <string>
#include <vector>

namespace {

class ReturnsBatchTest : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The unit went out with a sale.
        exec("UPDATE ProductPart SET IsInStock = 'N' WHERE tyxuid = 'U1'");
    }

    // Two counted units at 10.00 and the serial unit S1 at 50.00; refunds 30.00 and 40.00.
    void fill(std::vector<ReturnsRecord>& items, std::vector<RefundRecord>& refunds) const
    {
        items.assign(2, ReturnsRecord());
        items[0].ProductID = u"P1";
        items[0].Quantity = 2;
        items[0].UnitPrice = 10;
        items[1].ProductID = u"P2";
        items[1].SerialNumber = u"S1";
        items[1].Quantity = 1;
        items[1].UnitPrice = 50;
        refunds.assign(2, RefundRecord());
        refunds[0].RefundAmount = 30;
        refunds[1].RefundAmount = 40;
        for (ReturnsRecord& item : items) {
            item.CustomerID = u"C1";
            item.ReturnsBatchID = u"20260314101500123";
        }
        for (RefundRecord& refund : refunds) {
            refund.CustomerID = u"C1";
            refund.PaymentType = u"Cash";
            refund.ReturnsBatchID = u"20260314101500123";
        }
    }

    // Every row and figure the batch moves, by plain SELECTs.
    std::string everything() const
    {
        std::string all = "Returns:";
        for (const std::string& row : rows("SELECT ProductID, SerialNumber, Quantity, UnitPrice, ReturnsBatchID, "
                                           "EmployeeID FROM Returns ORDER BY ProductID"))
            all += row + ";";
        all += "Refunds:";
        for (const std::string& row :
             rows("SELECT RefundAmount, ReturnsBatchID, EmployeeID FROM Refund ORDER BY RefundAmount"))
            all += row + ";";
        return all + "Stock:" + single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'P1'") + " " +
               single("SELECT IsInStock FROM ProductPart WHERE tyxuid = 'U1'") + " Balance:" +
               std::to_string(balance("C1"));
    }

    void refuse(const std::string& table, const std::string& column, const std::string& value) const
    {
        if (onMariaDb())
            exec("CREATE TRIGGER Refused BEFORE INSERT ON " + table + " FOR EACH ROW BEGIN IF NEW." + column +
                 " = " + value + " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; END IF; END");
        else
            exec("CREATE TRIGGER Refused BEFORE INSERT ON " + table + " WHEN NEW." + column + " = " + value +
                 " BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }
};

const char* const nothing = "Returns:Refunds:Stock:100 N Balance:0.000000";

TEST_F(ReturnsBatchTest, EveryRowWithItsMovesInOneGo)
{
    std::vector<ReturnsRecord> items;
    std::vector<RefundRecord> refunds;
    fill(items, refunds);
    tyxString error;
    ASSERT_EQ(saveReturnsBatch(items, refunds, error), 1) << utf8(error);
    for (const ReturnsRecord& item : items)
        EXPECT_FALSE(item.getUid().isEmpty());
    for (const RefundRecord& refund : refunds)
        EXPECT_FALSE(refund.getUid().isEmpty());
    // Credited 70.00, paid back 70.00; the refunds' cashier is the logged-in user.
    EXPECT_EQ(everything(), "Returns:P1||2|10|20260314101500123|E1;P2|S1|1|50|20260314101500123|E1;"
                            "Refunds:30|20260314101500123|E1;40|20260314101500123|E1;Stock:102 Y Balance:0.000000");
}

// The second item or the second refund refused: the first one's row, stock and balance go
// too, the records keep no key of a row that is gone, and the same batch saves once the
// database takes it.
TEST_F(ReturnsBatchTest, ASecondRowRefusedLeavesNothing)
{
    struct Case {
        const char* name;
        std::string table, column, value;
        std::string prefix; // of the error, before the database's text
    };
    const Case cases[] = {
        {"second item", "Returns", "ProductID", "'P2'", ""},
        {"second refund", "Refund", "RefundAmount", "40", "Error saving refunds: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Returns");
        exec("DELETE FROM Refund");
        exec("UPDATE Customer SET Balance = 0");
        exec("UPDATE Product SET CurrentInventory = 100 WHERE tyxuid = 'P1'");
        exec("UPDATE ProductPart SET IsInStock = 'N' WHERE tyxuid = 'U1'");
        refuse(c.table, c.column, c.value);
        std::vector<ReturnsRecord> items;
        std::vector<RefundRecord> refunds;
        fill(items, refunds);
        tyxString error;
        EXPECT_EQ(saveReturnsBatch(items, refunds, error), 0);
        EXPECT_EQ(utf8(error).rfind(c.prefix, 0), 0u) << utf8(error);
        EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
        EXPECT_EQ(everything(), nothing);
        for (const ReturnsRecord& item : items)
            EXPECT_TRUE(item.getUid().isEmpty());
        for (const RefundRecord& refund : refunds)
            EXPECT_TRUE(refund.getUid().isEmpty());
        exec("DROP TRIGGER Refused");
        ASSERT_EQ(saveReturnsBatch(items, refunds, error), 1) << utf8(error);
        EXPECT_EQ(single("SELECT COUNT(*) FROM Returns"), "2");
        EXPECT_EQ(single("SELECT COUNT(*) FROM Refund"), "2");
        EXPECT_EQ(everything().substr(everything().find("Stock:")), "Stock:102 Y Balance:0.000000");
    }
}

} // namespace
