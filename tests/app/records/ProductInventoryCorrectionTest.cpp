#include "ShopFixture.h"

#include "app/records/PurchaseOrderRecord.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// P1 opens with 100 in stock; order O1 has a line of P1 ordered 6 and one of another
// product. Receipts are saved through the record, so the count holds their units.
class ProductInventoryCorrectionTest : public ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        if (HasFatalFailure())
            return;
        IDatabase* db = database.get();
        ASSERT_EQ(db->beginTransaction(), 1);
        PurchaseOrderRecord::createTables(db);
        ASSERT_EQ(db->commitTransaction(), 1);
        exec("INSERT INTO PurchaseOrderHeader (tyxuid, isactive, SupplierID) VALUES ('O1', 'Y', 'S1')");
        exec("INSERT INTO PurchaseOrderDetail (tyxuid, isactive, lastupdatetime, OrderID, ProductID, OrderQuantity, "
             "ReceivedQuantity) VALUES ('L1', 'Y', '100000000', 'O1', 'P1', 6, 0), "
             "('L9', 'Y', '110000000', 'O1', 'P9', 10, 3)");
    }

    // A receipt of P1, against order (may be empty), with its units received on the line.
    tyxString receive(double quantity, const tyxString& order = u"O1")
    {
        ProductInventoryRecord receipt;
        receipt.ProductID = u"P1";
        receipt.PurchaseOrderID = order;
        receipt.SupplierID = u"S1";
        receipt.Quantity = quantity;
        receipt.Cost = 2;
        tyxString error;
        EXPECT_EQ(receipt.save(error), 1) << utf8(error);
        if (!order.isEmpty()) {
            EXPECT_EQ(PurchaseOrderRecord::receiveProduct(order, u"P1", quantity), 1);
        }
        return receipt.getUid();
    }
    std::string line(const std::string& key) const
    {
        return single("SELECT ReceivedQuantity FROM PurchaseOrderDetail WHERE tyxuid = '" + key + "'");
    }
    // The stored quantities of P1's receipts, to two decimals, in key order.
    std::vector<std::string> receipts() const
    {
        return rows("SELECT Quantity FROM ProductInventory WHERE ProductID = 'P1' ORDER BY tyxuid");
    }
    // The count the rows give: the opening plus each receipt's whole units.
    double countFromRows() const
    {
        double total = 100;
        for (const std::string& quantity : rows("SELECT Quantity FROM ProductInventory WHERE ProductID = 'P1'"))
            total += std::trunc(std::stod(quantity));
        return total;
    }
    void expectCount(double expected) const
    {
        EXPECT_DOUBLE_EQ(stock("P1"), expected);
        EXPECT_DOUBLE_EQ(countFromRows(), expected) << "the stored count is not the rows' sum";
    }
    void refuseUpdatesOf(const std::string& table) const
    {
        if (onMariaDb())
            exec("CREATE TRIGGER Refuse" + table + " BEFORE UPDATE ON " + table +
                 " FOR EACH ROW BEGIN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; END");
        else
            exec("CREATE TRIGGER Refuse" + table + " BEFORE UPDATE ON " + table +
                 " BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }
    void refuseDeletesOf(const std::string& table) const
    {
        if (onMariaDb())
            exec("CREATE TRIGGER Refuse" + table + " BEFORE DELETE ON " + table +
                 " FOR EACH ROW BEGIN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; END");
        else
            exec("CREATE TRIGGER Refuse" + table + " BEFORE DELETE ON " + table +
                 " BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }
    static double asNumber(const std::string& text) { return std::stod(text); }
};

// A correction stores the new quantity, moves the count by the difference of whole units
// and gives the order's line the same difference, filled no further than ordered and
// emptied no further than 0.
TEST_F(ProductInventoryCorrectionTest, CorrectionsMoveTheCountAndTheLine)
{
    struct Case {
        const char* name;
        double received;
        double corrected;
        double storedQuantity;
        int lineReceived;
        double count;
    };
    const std::vector<Case> cases = {
        {"5 to 8", 5, 8, 8, 6, 108},
        {"5 to 3", 5, 3, 3, 3, 103},
        {"5 to 9, the line filled to its 6", 5, 9, 9, 6, 109},
        {"5 to 5.75, no whole unit moves", 5, 5.75, 5.75, 5, 105},
        {"2.5 to 1", 2.5, 1, 1, 1, 101},
        {"4 to 6.004, stored as its cents", 4, 6.004, 6, 6, 106},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM ProductInventory; UPDATE Product SET CurrentInventory = 100 WHERE tyxuid = 'P1'; "
             "UPDATE PurchaseOrderDetail SET ReceivedQuantity = 0 WHERE tyxuid = 'L1'");
        const tyxString key = receive(c.received);
        tyxString error;
        ASSERT_EQ(ProductInventoryRecord::correctQuantity(key, c.corrected, error), 1) << utf8(error);
        ASSERT_EQ(receipts().size(), 1U);
        EXPECT_DOUBLE_EQ(asNumber(receipts()[0]), c.storedQuantity);
        EXPECT_EQ(line("L1"), std::to_string(c.lineReceived));
        EXPECT_EQ(line("L9"), "3") << "another product's line moved";
        expectCount(c.count);
    }
}

// A second correction moves from what the first stored, not from the first receipt.
TEST_F(ProductInventoryCorrectionTest, CorrectionsFollowEachOther)
{
    const tyxString key = receive(5);
    tyxString error;
    ASSERT_EQ(ProductInventoryRecord::correctQuantity(key, 3, error), 1) << utf8(error);
    ASSERT_EQ(ProductInventoryRecord::correctQuantity(key, 4, error), 1) << utf8(error);
    EXPECT_EQ(line("L1"), "4");
    expectCount(104);
}

// A delete takes the receipt's whole units out of stock and off the line.
TEST_F(ProductInventoryCorrectionTest, RemovalTakesBackFromTheCountAndTheLine)
{
    const tyxString four = receive(4);
    const tyxString other = receive(1.5);
    EXPECT_EQ(line("L1"), "5");
    expectCount(105);
    tyxString error;
    ASSERT_EQ(ProductInventoryRecord::removeReceived(four, error), 1) << utf8(error);
    EXPECT_EQ(line("L1"), "1");
    EXPECT_EQ(receipts().size(), 1U);
    expectCount(101);
    ASSERT_EQ(ProductInventoryRecord::removeReceived(other, error), 1) << utf8(error);
    EXPECT_EQ(line("L1"), "0");
    EXPECT_TRUE(receipts().empty());
    expectCount(100);
    EXPECT_EQ(line("L9"), "3");
}

// A receipt without an order moves the count alone; the order's lines stay.
TEST_F(ProductInventoryCorrectionTest, ReceiptsWithoutAnOrderTouchNoLine)
{
    exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 2 WHERE tyxuid = 'L1'");
    const tyxString key = receive(5, tyxString());
    tyxString error;
    ASSERT_EQ(ProductInventoryRecord::correctQuantity(key, 7, error), 1) << utf8(error);
    expectCount(107);
    ASSERT_EQ(ProductInventoryRecord::removeReceived(key, error), 1) << utf8(error);
    expectCount(100);
    EXPECT_EQ(line("L1"), "2");
}

TEST_F(ProductInventoryCorrectionTest, AKeyNotOnFileChangesNothing)
{
    receive(5);
    for (const char16_t* key : {u"", u"nothing"}) {
        tyxString error;
        EXPECT_EQ(ProductInventoryRecord::correctQuantity(key, 3, error), 0);
        EXPECT_EQ(utf8(error), "Error retrieving the selected item information from the database");
        error = tyxString();
        EXPECT_EQ(ProductInventoryRecord::removeReceived(key, error), 0);
        EXPECT_EQ(utf8(error), "Error retrieving the selected item information from the database");
    }
    EXPECT_EQ(line("L1"), "5");
    expectCount(105);
}

// A refusal of any write of a correction or a delete (the line, the count, the receipt)
// gives its text and leaves the receipt, the count and the line as they were.
TEST_F(ProductInventoryCorrectionTest, ARefusedWriteKeepsEverything)
{
    struct Case {
        const char* name;
        const char* table;
        bool deletes;
        bool removal;
    };
    const std::vector<Case> cases = {
        {"line refused on a correction", "PurchaseOrderDetail", false, false},
        {"count refused on a correction", "Product", false, false},
        {"receipt refused on a correction", "ProductInventory", false, false},
        {"line refused on a delete", "PurchaseOrderDetail", false, true},
        {"count refused on a delete", "Product", false, true},
        {"receipt refused on a delete", "ProductInventory", true, true},
    };
    const tyxString key = receive(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.deletes)
            refuseDeletesOf(c.table);
        else
            refuseUpdatesOf(c.table);
        tyxString error;
        const int done = c.removal ? ProductInventoryRecord::removeReceived(key, error)
                                   : ProductInventoryRecord::correctQuantity(key, 3, error);
        exec(std::string("DROP TRIGGER Refuse") + c.table);
        EXPECT_EQ(done, 0);
        EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
        ASSERT_EQ(receipts().size(), 1U);
        EXPECT_DOUBLE_EQ(asNumber(receipts()[0]), 5);
        EXPECT_EQ(line("L1"), "5");
        expectCount(105);
    }
    // Nothing half-done stays in the way of the next correction.
    tyxString error;
    ASSERT_EQ(ProductInventoryRecord::correctQuantity(key, 3, error), 1) << utf8(error);
    EXPECT_EQ(line("L1"), "3");
    expectCount(103);
}

} // namespace
