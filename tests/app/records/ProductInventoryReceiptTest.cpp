// One received item: the product made on the spot, the receipt with its stock move and the
// order line's received units, all stored or none.
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"

#include <string>

namespace {

class ProductInventoryReceiptTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        startsFromAllTables = true;
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(buildAllTables(createAllTables));
        // A product with 5 on hand, ordered 10 on one line; a second line names a product
        // the catalogue lacks.
        exec("INSERT INTO Product (tyxuid, Sku, Name, CategoryID, InitialInventory, CurrentInventory, IsSerialized) "
             "VALUES ('P1', 'HOSE', 'Garden hose', 'C1', 5, 5, 'N')");
        PurchaseOrderRecord order;
        order.SupplierID = u"S1";
        order.addLine(u"P1", u"HOSE", u"SUP-1", u"Garden hose", 10, 4);
        order.addLine(tyxString(), u"LAMP", u"SUP-2", u"Desk lamp", 6, 9);
        tyxString error;
        ASSERT_EQ(order.save(error), 1) << utf8(error);
        orderKey = order.getUid();
        hoseLine = order.lines[0].getUid();
        lampLine = order.lines[1].getUid();
    }

    ProductInventoryRecord receipt(const tyxString& product, double quantity) const
    {
        ProductInventoryRecord item;
        item.ProductID = product;
        item.PurchaseOrderID = orderKey;
        item.SupplierID = u"S1";
        item.SupplierInvoiceNo = u"INV-7";
        item.ShipmentDate = u"2026-03-17";
        item.Cost = 4;
        item.Quantity = quantity;
        return item;
    }
    static ProductRecord lamp()
    {
        ProductRecord product;
        product.Sku = u"LAMP";
        product.Name = u"Desk lamp";
        product.CategoryID = u"C1";
        return product;
    }
    // Every row the item may write, by plain SELECTs.
    std::string everything() const
    {
        std::string all = "Product:";
        for (const std::string& row : rows("SELECT Sku, Name, CurrentInventory FROM Product ORDER BY Sku"))
            all += row + ";";
        all += "Receipts:";
        for (const std::string& row :
             rows("SELECT p.Sku, r.PurchaseOrderID, r.SupplierInvoiceNo, r.Quantity FROM ProductInventory r "
                  "LEFT OUTER JOIN Product p ON p.tyxuid = r.ProductID ORDER BY p.Sku"))
            all += row + ";";
        all += "Lines:";
        for (const std::string& row : rows("SELECT Sku, ReceivedQuantity FROM PurchaseOrderDetail ORDER BY Sku"))
            all += row + ";";
        return all;
    }
    // Statements of kind (INSERT or UPDATE) on table are refused by the engine.
    void refuse(const std::string& kind, const std::string& table) const
    {
        if (onMariaDb())
            exec("CREATE TRIGGER Refused BEFORE " + kind + " ON " + table +
                 " FOR EACH ROW BEGIN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; END");
        else
            exec("CREATE TRIGGER Refused BEFORE " + kind + " ON " + table +
                 " BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }

    tyxString orderKey;
    tyxString hoseLine;
    tyxString lampLine;
};

// An order item moves the count and its line by the whole units and keeps the fraction in
// the receipt; a product made on the spot starts at nothing and takes the receipt's key.
TEST_F(ProductInventoryReceiptTest, TheWritesOfOneItem)
{
    tyxString error;
    ProductInventoryRecord hose = receipt(u"P1", 2.5);
    ASSERT_EQ(ProductInventoryRecord::receiveItem(hose, nullptr, hoseLine, error), 1) << utf8(error);
    EXPECT_FALSE(hose.getUid().isEmpty());
    EXPECT_EQ(everything(), "Product:HOSE|Garden hose|7;Receipts:HOSE|" + utf8(orderKey) +
                                "|INV-7|2.5;Lines:HOSE|2;LAMP|0;");

    ProductRecord made = lamp();
    ProductInventoryRecord desk = receipt(tyxString(), 3);
    ASSERT_EQ(ProductInventoryRecord::receiveItem(desk, &made, lampLine, error), 1) << utf8(error);
    EXPECT_FALSE(made.getUid().isEmpty());
    EXPECT_EQ(utf8(desk.ProductID), utf8(made.getUid()));
    EXPECT_EQ(single("SELECT ProductID FROM ProductInventory WHERE tyxuid = '" + utf8(desk.getUid()) + "'"),
              utf8(made.getUid()));
    EXPECT_EQ(everything(), "Product:HOSE|Garden hose|7;LAMP|Desk lamp|3;Receipts:HOSE|" + utf8(orderKey) +
                                "|INV-7|2.5;LAMP|" + utf8(orderKey) + "|INV-7|3;Lines:HOSE|2;LAMP|3;");

    // Without an order line no line changes; the line counts from its whole part.
    exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 2.75 WHERE tyxuid = '" + utf8(hoseLine) + "'");
    ProductInventoryRecord loose = receipt(u"P1", 1);
    loose.PurchaseOrderID = tyxString();
    ASSERT_EQ(ProductInventoryRecord::receiveItem(loose, nullptr, tyxString(), error), 1) << utf8(error);
    ProductInventoryRecord more = receipt(u"P1", 4.9);
    ASSERT_EQ(ProductInventoryRecord::receiveItem(more, nullptr, hoseLine, error), 1) << utf8(error);
    EXPECT_EQ(single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'P1'"), "12");
    EXPECT_EQ(single("SELECT ReceivedQuantity FROM PurchaseOrderDetail WHERE tyxuid = '" + utf8(hoseLine) + "'"),
              "6");
}

// A refusal at any write of the item keeps nothing of it: no product, no receipt, the
// count and the line as they were; the reason comes back, and both records are again
// unsaved, so the same item goes in whole once the refusal is gone.
// A line matched by its Sku or name names the product it received from then on, so a
// correction or a delete of the receipt moves that line too.
TEST_F(ProductInventoryReceiptTest, ALineMatchedWithoutItsProductFollowsTheReceipt)
{
    exec("INSERT INTO Product (tyxuid, Sku, Name, CategoryID, InitialInventory, CurrentInventory, IsSerialized) "
         "VALUES ('P2', 'LAMP', 'Desk lamp', 'C1', 0, 0, 'N')");
    tyxString error;
    ProductInventoryRecord item = receipt(u"P2", 3);
    ASSERT_EQ(ProductInventoryRecord::receiveItem(item, nullptr, lampLine, error), 1) << utf8(error);
    const std::string line = "SELECT ProductID, ReceivedQuantity FROM PurchaseOrderDetail WHERE tyxuid = '" +
                             utf8(lampLine) + "'";
    EXPECT_EQ(single(line), "P2|3");
    ASSERT_EQ(ProductInventoryRecord::correctQuantity(item.getUid(), 2, error), 1) << utf8(error);
    EXPECT_EQ(single(line), "P2|2");
    ASSERT_EQ(ProductInventoryRecord::removeReceived(item.getUid(), error), 1) << utf8(error);
    EXPECT_EQ(single(line), "P2|0");
    EXPECT_EQ(single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'P2'"), "0");
}

TEST_F(ProductInventoryReceiptTest, ARefusedWriteKeepsNothingOfTheItem)
{
    struct Case {
        const char* name;
        const char* kind;
        const char* table;
        const char* reason;
    } cases[] = {
        {"the product made on the spot", "INSERT", "Product", "row refused"},
        {"the receipt", "INSERT", "ProductInventory", "row refused"},
        {"the stock move", "UPDATE", "Product", "row refused"},
        {"the order line", "UPDATE", "PurchaseOrderDetail", "row refused"},
    };
    const std::string before = everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refuse(c.kind, c.table);
        ProductRecord made = lamp();
        ProductInventoryRecord desk = receipt(tyxString(), 3);
        tyxString error;
        EXPECT_EQ(ProductInventoryRecord::receiveItem(desk, &made, lampLine, error), 0);
        EXPECT_NE(utf8(error).find(c.reason), std::string::npos) << utf8(error);
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(single("SELECT COUNT(*) FROM Product"), "1");
        EXPECT_EQ(single("SELECT COUNT(*) FROM ProductInventory"), "0");
        EXPECT_TRUE(made.getUid().isEmpty());
        EXPECT_TRUE(desk.getUid().isEmpty());
        EXPECT_TRUE(desk.ProductID.isEmpty());
        exec("DROP TRIGGER Refused");

        // The existing product's order item, refused at its own writes.
        if (std::string(c.table) != "Product" || std::string(c.kind) == "UPDATE") {
            refuse(c.kind, c.table);
            ProductInventoryRecord hose = receipt(u"P1", 2);
            EXPECT_EQ(ProductInventoryRecord::receiveItem(hose, nullptr, hoseLine, error), 0);
            EXPECT_EQ(everything(), before);
            EXPECT_TRUE(hose.getUid().isEmpty());
            exec("DROP TRIGGER Refused");
        }
    }
    ProductRecord made = lamp();
    ProductInventoryRecord desk = receipt(tyxString(), 3);
    tyxString error;
    ASSERT_EQ(ProductInventoryRecord::receiveItem(desk, &made, lampLine, error), 1) << utf8(error);
    EXPECT_EQ(everything(), "Product:HOSE|Garden hose|5;LAMP|Desk lamp|3;Receipts:LAMP|" + utf8(orderKey) +
                                "|INV-7|3;Lines:HOSE|0;LAMP|3;");
}

// Refusals of the records themselves end the item the same way: a product without a
// category, a receipt without a product, a line that is gone.
TEST_F(ProductInventoryReceiptTest, RecordRefusalsKeepNothing)
{
    const std::string before = everything();
    tyxString error;
    ProductRecord uncategorised = lamp();
    uncategorised.CategoryID = tyxString();
    ProductInventoryRecord desk = receipt(tyxString(), 3);
    EXPECT_EQ(ProductInventoryRecord::receiveItem(desk, &uncategorised, lampLine, error), 0);
    EXPECT_EQ(utf8(error), "Category is not set");
    EXPECT_EQ(everything(), before);

    ProductInventoryRecord nobody = receipt(tyxString(), 3);
    EXPECT_EQ(ProductInventoryRecord::receiveItem(nobody, nullptr, tyxString(), error), 0);
    EXPECT_EQ(utf8(error), "Product ID is not set");
    EXPECT_EQ(everything(), before);

    exec("DELETE FROM PurchaseOrderDetail WHERE tyxuid = '" + utf8(lampLine) + "'");
    const std::string withoutLine = everything();
    ProductRecord made = lamp();
    ProductInventoryRecord late = receipt(tyxString(), 3);
    EXPECT_EQ(ProductInventoryRecord::receiveItem(late, &made, lampLine, error), 0);
    EXPECT_EQ(utf8(error), "The purchase order line of this item no longer exists");
    EXPECT_EQ(everything(), withoutLine);
    EXPECT_TRUE(made.getUid().isEmpty());
}

} // namespace
