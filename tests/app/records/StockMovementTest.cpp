/*
 * Checks that stock movements reach a product's count or a unit's in-stock flag, whether they come
 * from a direct adjustment, a receipt or an inventory adjustment. SetUp puts one product, p1, and
 * one of its units, SN-1, into fresh tables, and the tests then read the result back with plain
 * SQL, so the records are not judged by their own getters. Within a test the movements build on
 * one another, so an expected count depends on the steps before it. Records are saved, loaded into
 * a second object, edited and removed, and the count must follow by whole units.
 */
#include "app/records/InventoryAdjustmentRecord.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"

#include "RecordsFixture.h"

class StockMovementTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        ProductRecord::createTable(database.get());
        ProductPartRecord::createTable(database.get());
        ProductInventoryRecord::createTable(database.get());
        InventoryAdjustmentRecord::createTable(database.get());
        // CurrentInventory is left out, so p1 starts with a NULL count and not 0. The first steps
        // below rely on that.
        exec("INSERT INTO Product (tyxuid, isactive, Sku) VALUES ('p1', 'Y', 'S1')");
        exec("INSERT INTO ProductPart (tyxuid, isactive, ProductID, SerialNumber, IsInStock) "
             "VALUES ('u1', 'Y', 'p1', 'SN-1', 'Y')");
    }
    // Gives the count as text, with NULL as "<null>", so a count that was never moved can be told
    // from one that came back to 0.
    std::string count() { return single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'p1'"); }
    std::string unitFlag() { return single("SELECT IsInStock FROM ProductPart WHERE tyxuid = 'u1'"); }
};

TEST_F(StockMovementTest, MovementsAddToTheCountOrSetTheUnitFlag)
{
    struct Step {
        const char16_t* product;
        const char16_t* serial;
        int quantity;
        const char* count;
        const char* unitFlag;
    };
    // The steps share one database and run in order. The count goes NULL, NULL, 5, 2, -1 and then
    // stays at -1: a step with a serial number turns the unit's flag and leaves the count alone,
    // and an unknown product changes nothing.
    const Step steps[] = {
        {u"p1", u"", 0, "<null>", "Y"},   {u"", u"", 5, "<null>", "Y"},
        {u"p1", u"", 5, "5", "Y"}, // an empty count counts as 0
        {u"p1", u"", -3, "2", "Y"},       {u"p1", u"", -3, "-1", "Y"}, // no lower bound
        {u"p1", u"SN-1", -1, "-1", "N"}, {u"p1", u"SN-1", 1, "-1", "Y"},
        {u"p2", u"SN-1", -1, "-1", "Y"}, // the serial number of another product's unit
        {u"nope", u"", 4, "-1", "Y"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(tyxString(step.product).toUtf8() + "/" + tyxString(step.serial).toUtf8() + " " +
                     std::to_string(step.quantity));
        adjustProductStock(step.product, step.serial, step.quantity);
        EXPECT_EQ(count(), step.count);
        EXPECT_EQ(unitFlag(), step.unitFlag);
    }
}

TEST_F(StockMovementTest, AdjustInventoryReportsItsOutcome)
{
    tyxString error;
    // A quantity of 0 is reported as a success, not as a refusal.
    EXPECT_EQ(ProductRecord::adjustInventory(u"p1", u"", 0, error), 1);
    EXPECT_EQ(ProductRecord::adjustInventory(u"p1", u"", 2, error), 1);
    EXPECT_EQ(count(), "2");
    // With the table gone the move cannot be written, which must show as 0 with an error text.
    exec("DROP TABLE Product");
    EXPECT_EQ(ProductRecord::adjustInventory(u"p1", u"", 2, error), 0);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(StockMovementTest, ReceivedStockMovesTheCountByWholeUnits)
{
    struct Case {
        double quantity;
        const char* count;
    };
    // The fraction is dropped from each receipt by itself: 2.7 adds 2, 0.4 adds 0 and 10 adds 10.
    // Adding up the fractions first would make 3 of the first two.
    const Case cases[] = {{2.7, "2"}, {0.4, "2"}, {10, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        ProductInventoryRecord receipt;
        receipt.ProductID = u"p1";
        receipt.Quantity = c.quantity;
        receipt.Cost = 1.25;
        tyxString error;
        ASSERT_EQ(receipt.save(error), 1) << error;
        EXPECT_EQ(count(), c.count);
    }
    // The row keeps the quantity as entered although the count moved by 2. The text is the first
    // receipt's, its columns joined by a bar.
    EXPECT_EQ(single("SELECT printf('%.2f', Quantity), printf('%.2f', Cost) FROM ProductInventory ORDER BY NativeID"),
              "2.70|1.25");
    EXPECT_EQ(unitFlag(), "Y") << "receipts never touch a unit";

    ProductInventoryRecord unnamed;
    tyxString error;
    EXPECT_EQ(unnamed.save(error), 0);
    EXPECT_EQ(error, u"Product ID is not set");
}

TEST_F(StockMovementTest, EditingAReceiptTakesTheLoadedQuantityBackOut)
{
    ProductInventoryRecord receipt;
    receipt.ProductID = u"p1";
    receipt.Quantity = 10;
    tyxString error;
    ASSERT_EQ(receipt.save(error), 1) << error;
    ASSERT_EQ(count(), "10");

    ProductInventoryRecord edited;
    ASSERT_EQ(edited.findByUid(receipt.getUid()), 1);
    // The quantity at loading is what a save measures against: 4 - 10 moves the count by -6, from
    // 10 to 4.
    EXPECT_DOUBLE_EQ(edited.LoadedQuantity, 10);
    edited.Quantity = 4;
    ASSERT_EQ(edited.save(error), 1) << error;
    EXPECT_EQ(count(), "4");
    // A second save of the same object moves only what changed since the first.
    edited.Quantity = 6;
    ASSERT_EQ(edited.save(error), 1) << error;
    EXPECT_EQ(count(), "6");
    ASSERT_EQ(edited.save(error), 1) << error;
    EXPECT_EQ(count(), "6");

    // Removal takes back the quantity last saved, 6, not the 10 first received.
    EXPECT_EQ(ProductInventoryRecord::remove(edited.getUid()), 1);
    EXPECT_EQ(count(), "0") << "removing a receipt takes its units back";
    EXPECT_EQ(rows("SELECT tyxuid FROM ProductInventory"), std::vector<std::string>{});
    EXPECT_EQ(ProductInventoryRecord::remove(edited.getUid()), 1) << "a gone row takes nothing back";
    EXPECT_EQ(count(), "0");
    // The object still holds a quantity of 6, but its row is gone: the save must fail and must not
    // move stock for it.
    EXPECT_EQ(edited.save(error), 0);
    EXPECT_EQ(count(), "0");
}

// A receipt booked on the wrong product and corrected: the units leave the product they
// were added to and reach the right one.
TEST_F(StockMovementTest, MovingAReceiptToAnotherProductMovesItsUnitsWithIt)
{
    // p2 starts at a count of 0, so its count shows just what the receipt brings.
    exec("INSERT INTO Product (tyxuid, isactive, Sku, CurrentInventory) VALUES ('p2', 'Y', 'S2', 0)");
    ProductInventoryRecord receipt;
    receipt.ProductID = u"p1";
    receipt.Quantity = 10;
    tyxString error;
    ASSERT_EQ(receipt.save(error), 1) << error;

    ProductInventoryRecord edited;
    ASSERT_EQ(edited.findByUid(receipt.getUid()), 1);
    // Product and quantity change in one save. p1 must give back the 10 it was loaded with, not
    // the new 4, and p2 receives 4.
    edited.ProductID = u"p2";
    edited.Quantity = 4;
    ASSERT_EQ(edited.save(error), 1) << error;
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'p2'"), "4");
    // Saved again unchanged: nothing moves.
    ASSERT_EQ(edited.save(error), 1) << error;
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'p2'"), "4");
}

TEST_F(StockMovementTest, AdjustmentsMoveTheCountByTheirWholeUnits)
{
    struct Case {
        const char16_t* product;
        double quantity;
        int result;
        const char16_t* message;
    };
    // The quantity is cut toward zero before it is tested, so 0.5 and -0.99 both count as 0 and
    // are refused. Rounding down would turn -0.99 into -1 and let it through.
    const Case cases[] = {
        {u"", 5, 0, u"ProductID is not set"},   {u"p1", 0.5, 0, u"Adjustment Quantity is not set"},
        {u"p1", -0.99, 0, u"Adjustment Quantity is not set"}, {u"p1", 0, 0, u"Adjustment Quantity is not set"},
        {u"p1", -1, 1, u""},                    {u"p1", 1, 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        InventoryAdjustmentRecord adjustment;
        adjustment.ProductID = c.product;
        adjustment.AdjustmentQuantity = c.quantity;
        adjustment.AdjustmentReason = u"Count";
        tyxString error;
        EXPECT_EQ(adjustment.save(error), c.result);
        EXPECT_EQ(error, c.message);
    }
    // Two rows for six cases: the refused ones left nothing behind. Their moves of -1 and 1 bring
    // the count to 0.
    EXPECT_EQ(rows("SELECT printf('%.2f', AdjustmentQuantity) FROM InventoryAdjustment ORDER BY NativeID"),
              (std::vector<std::string>{"-1.00", "1.00"}));
    EXPECT_EQ(count(), "0");

    // An edit moves the difference of the whole units; a removal takes them back.
    InventoryAdjustmentRecord adjustment;
    adjustment.ProductID = u"p1";
    adjustment.AdjustmentQuantity = 5.5;
    adjustment.AdjustmentReason = u"Count";
    tyxString error;
    ASSERT_EQ(adjustment.save(error), 1) << error;
    EXPECT_EQ(count(), "5");
    InventoryAdjustmentRecord edited;
    ASSERT_EQ(edited.findByUid(adjustment.getUid()), 1);
    // Both quantities are cut before they are subtracted: -2 - 5 = -7 takes the count from 5 to
    // -2. Cutting the raw difference of -8.2 to -8 would give -3.
    edited.AdjustmentQuantity = -2.7;
    ASSERT_EQ(edited.save(error), 1) << error;
    EXPECT_EQ(count(), "-2");
    ASSERT_EQ(edited.save(error), 1) << error;
    EXPECT_EQ(count(), "-2");
    EXPECT_EQ(InventoryAdjustmentRecord::remove(edited.getUid()), 1);
    EXPECT_EQ(count(), "0");
    // Asked by key, because the two rows accepted in the cases above are still in the table.
    EXPECT_EQ(single("SELECT COUNT(*) FROM InventoryAdjustment WHERE tyxuid = '" + edited.getUid().toUtf8() + "'"), "0");
}

// A refused move keeps the row out.
TEST_F(StockMovementTest, ARefusedMoveKeepsTheAdjustmentOut)
{
    // The trigger below uses RAISE, which is SQLite's own syntax.
    SQLITE_ONLY();
    InventoryAdjustmentRecord refused;
    refused.ProductID = u"p1";
    refused.AdjustmentQuantity = 3;
    // Makes any update of a Product row fail, so the save breaks at the stock move. The trigger's
    // text must reach the caller, and neither the adjustment row nor a changed count may remain.
    exec("CREATE TRIGGER no_moves BEFORE UPDATE ON Product BEGIN SELECT RAISE(ABORT, 'moves refused'); END");
    tyxString error;
    EXPECT_EQ(refused.save(error), 0);
    EXPECT_EQ(error, u"moves refused");
    EXPECT_EQ(single("SELECT COUNT(*) FROM InventoryAdjustment"), "0");
    EXPECT_EQ(count(), "<null>");
}
