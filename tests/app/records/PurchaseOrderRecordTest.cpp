/*
 * These tests drive purchase orders through the record classes and then read the tables with plain
 * SQL, so memory and storage are checked against one another. Most start from the same unsaved
 * three-line order, save it, and go on with the key and line keys that the save put into the
 * record. Receiving works on the stored rows alone, so a held order can lag behind the tables, and
 * a re-save has to cope with that. The receiving tests skip the save and insert detail rows
 * directly, with keys short enough to read in the expected strings.
 */
#include "DocumentsFixture.h"

namespace {

class PurchaseOrderRecordTest : public DocumentsFixture {
protected:
    // Returns an unsaved order: no key, no line keys, and the date left as the constructor sets
    // it. The fractional costs 12.5 and 7.25 are exact in binary, so they come back from the
    // database without rounding noise.
    static PurchaseOrderRecord threeLineOrder()
    {
        PurchaseOrderRecord order;
        order.SupplierID = u"S1";
        order.OrderNote = u"before the season";
        order.addLine(u"P1", u"SKU1", u"SUP-1", u"Chair", 10, 12.5);
        order.addLine(u"P2", u"SKU2", u"SUP-2", u"Table", 5, 40);
        order.addLine(u"P3", u"SKU3", u"SUP-3", u"Lamp", 2, 7.25);
        return order;
    }
    // Lines A (ordered 10, received 8) and B (ordered 5, received 0) of product P1 on order
    // O1, A updated last, and a line of another product.
    void insertReceivingLines()
    {
        // B goes in before A and A carries the later time, so filling A first cannot come from
        // insertion order. X is the most recently updated line of all and must still stay at 0,
        // because it belongs to P9.
        exec("INSERT INTO PurchaseOrderDetail (tyxuid, lastupdatetime, OrderID, ProductID, OrderQuantity, "
             "ReceivedQuantity) VALUES ('B', '100000000', 'O1', 'P1', 5, 0), "
             "('A', '110000000', 'O1', 'P1', 10, 8), ('X', '120000000', 'O1', 'P9', 10, 0)");
    }
    std::string received() const
    {
        // The inner query sorts by key before the values are joined, which gives one comparable
        // string such as A=8,B=0,X=0.
        return single("SELECT group_concat(tyxuid || '=' || ReceivedQuantity) FROM "
                      "(SELECT tyxuid, ReceivedQuantity FROM PurchaseOrderDetail ORDER BY tyxuid)");
    }
};

TEST_F(PurchaseOrderRecordTest, SavesLoadsAndRemoves)
{
    PurchaseOrderRecord order = threeLineOrder();
    tyxString error;
    ASSERT_EQ(order.save(error), 1) << utf8(error);
    ASSERT_FALSE(order.getUid().isEmpty());
    const std::string key = "'" + utf8(order.getUid()) + "'";
    EXPECT_EQ(single("SELECT NativeID FROM PurchaseOrderHeader"), utf8(order.getNativeId()));
    EXPECT_EQ(rows("SELECT SupplierID, PaymentTerm, OrderNote, OrderDate FROM PurchaseOrderHeader"),
              (std::vector<std::string>{"S1|None|before the season|" + utf8(order.OrderDate)}));
    // The generated key cannot be written into an expected string, so the query compares it and
    // yields 1 on a match. Sorting by NativeID returns the lines in the order they were added.
    EXPECT_EQ(rows("SELECT OrderID = " + key + ", ProductID, Sku, SupplierSku, Name, OrderQuantity, "
                   "ReceivedQuantity, UnitCost FROM PurchaseOrderDetail ORDER BY NativeID"),
              (std::vector<std::string>{"1|P1|SKU1|SUP-1|Chair|10|0|12.5", "1|P2|SKU2|SUP-2|Table|5|0|40",
                                        "1|P3|SKU3|SUP-3|Lamp|2|0|7.25"}));
    EXPECT_EQ(utf8(order.lines[0].OrderID), utf8(order.getUid()));

    PurchaseOrderRecord loaded;
    ASSERT_EQ(loaded.load(order.getUid()), 1);
    EXPECT_EQ(utf8(loaded.OrderNote), "before the season");
    ASSERT_EQ(loaded.getLineCount(), 3);
    EXPECT_EQ(utf8(loaded.lines[0].Name), "Chair");
    EXPECT_EQ(utf8(loaded.lines[2].Name), "Lamp");
    EXPECT_DOUBLE_EQ(loaded.lines[2].UnitCost, 7.25);
    PurchaseOrderDetailRecord line;
    EXPECT_EQ(loaded.getLine(1, line), 1);
    EXPECT_EQ(utf8(line.SupplierSku), "SUP-2");
    // Line indexes run from 0 to 2 here, so 3 is one past the end and is answered with 0.
    EXPECT_EQ(loaded.getLine(3, line), 0);

    tyxString found;
    EXPECT_EQ(PurchaseOrderRecord::findUidByNativeId(order.getNativeId(), found), 1);
    EXPECT_EQ(utf8(found), utf8(order.getUid()));
    ASSERT_EQ(loaded.loadByNativeId(order.getNativeId()), 1);
    EXPECT_EQ(loaded.getLineCount(), 3);
    EXPECT_EQ(loaded.loadByNativeId(u"999"), 0);
    // A failed load by number empties the record and puts defaults such as the payment term None
    // back, so the order loaded before is gone.
    EXPECT_TRUE(loaded.getUid().isEmpty());
    EXPECT_EQ(utf8(loaded.PaymentTerm), "None");
    // Unlike the load, the static lookup leaves its output argument alone when it finds nothing.
    tyxString untouched = u"kept";
    EXPECT_EQ(PurchaseOrderRecord::findUidByNativeId(u"999", untouched), 0);
    EXPECT_EQ(utf8(untouched), "kept");

    // An order without lines saves and loads.
    PurchaseOrderRecord empty;
    empty.SupplierID = u"S1";
    ASSERT_EQ(empty.save(error), 1) << utf8(error);
    ASSERT_EQ(loaded.load(empty.getUid()), 1);
    EXPECT_EQ(loaded.getLineCount(), 0);

    EXPECT_EQ(PurchaseOrderRecord::remove(order.getUid()), 1);
    EXPECT_EQ(count("PurchaseOrderHeader", "tyxuid = " + key), 0);
    // The remaining order has no lines, so an empty detail table shows that the removed order took
    // its three lines along.
    EXPECT_EQ(count("PurchaseOrderDetail"), 0);
    EXPECT_EQ(count("PurchaseOrderHeader"), 1);
    EXPECT_EQ(loaded.load(order.getUid()), 0);
}

TEST_F(PurchaseOrderRecordTest, SaveRefusesAnOrderWithoutDateOrSupplier)
{
    struct Case {
        const char16_t* date;
        const char16_t* supplier;
        const char* error;
    };
    // Each case spoils one field and keeps the other valid, so the message can come from that
    // field alone. The bad date has seven digits instead of eight.
    for (const Case& c : std::vector<Case>{{u"2026121", u"S1", "Invalid Order Date"},
                                           {u"20261221", u"", "SupplierID not set"}}) {
        SCOPED_TRACE(c.error);
        PurchaseOrderRecord order = threeLineOrder();
        order.OrderDate = c.date;
        order.SupplierID = c.supplier;
        tyxString error;
        EXPECT_EQ(order.save(error), 0);
        EXPECT_EQ(utf8(error), c.error);
    }
    EXPECT_EQ(count("PurchaseOrderHeader"), 0);
}

TEST_F(PurchaseOrderRecordTest, ResaveAfterReceivingKeepsReceivedQuantitiesAndLineKeys)
{
    PurchaseOrderRecord order = threeLineOrder();
    tyxString error;
    ASSERT_EQ(order.save(error), 1) << utf8(error);
    // The keys are copied now because the erase below shifts the lines: the lamp moves from index
    // 2 to index 1.
    const tyxString chairKey = order.lines[0].tyxuid;
    const tyxString lampKey = order.lines[2].tyxuid;
    // Receiving, while the screen still holds the order as it was loaded.
    ASSERT_EQ(PurchaseOrderDetailRecord::addToReceivedQuantity(chairKey, 6), 1);
    // The lamp is received by product and the chair by line key, so both ways of receiving are
    // covered. The order in memory still holds 0 for both.
    ASSERT_EQ(PurchaseOrderRecord::receiveProduct(order.getUid(), u"P3", 2), 1);

    // The table line is removed, a shelf added, the chair's cost changed.
    order.lines.erase(order.lines.begin() + 1);
    order.lines[0].UnitCost = 11;
    order.addLine(u"P4", u"SKU4", u"SUP-4", u"Shelf", 3, 20);
    ASSERT_EQ(order.save(error), 1) << utf8(error);

    // The stored 6 and 2 must survive although the saved record held 0. The table line disappears,
    // the kept lines retain their keys, and the new shelf starts at 0.
    EXPECT_EQ(rows("SELECT tyxuid, Name, ReceivedQuantity, UnitCost FROM PurchaseOrderDetail ORDER BY NativeID"),
              (std::vector<std::string>{utf8(chairKey) + "|Chair|6|11", utf8(lampKey) + "|Lamp|2|7.25",
                                        utf8(order.lines[2].tyxuid) + "|Shelf|0|20"}));
    EXPECT_EQ(utf8(order.lines[0].tyxuid), utf8(chairKey));
    // The save also brings the received quantity back into memory, so the record no longer lags
    // behind the table.
    EXPECT_DOUBLE_EQ(order.lines[0].ReceivedQuantity, 6);
    EXPECT_FALSE(order.lines[2].tyxuid.isEmpty());
    PurchaseOrderRecord loaded;
    ASSERT_EQ(loaded.load(order.getUid()), 1);
    EXPECT_EQ(loaded.getLineCount(), 3);
    EXPECT_EQ(utf8(loaded.lines[1].tyxuid), utf8(lampKey));
}

TEST_F(PurchaseOrderRecordTest, FailedSaveLeavesTablesAndRecordAsTheyWere)
{
    PurchaseOrderRecord order = threeLineOrder();
    tyxString error;
    ASSERT_EQ(order.save(error), 1) << utf8(error);
    const std::vector<std::string> tables{"PurchaseOrderHeader", "PurchaseOrderDetail"};
    const std::string before = snapshot(tables);
    refuseInsert("PurchaseOrderDetail", "ProductID", "BAD");

    order.OrderNote = u"changed";
    order.lines.erase(order.lines.begin());
    // The refused line comes last, after a removed line and a valid new one, so work done before
    // the failure would show in the snapshot if it were not undone.
    order.addLine(u"P4", u"SKU4", u"", u"Shelf", 1, 1);
    order.addLine(u"BAD", u"SKU9", u"", u"Refused", 1, 1);
    const PurchaseOrderRecord held = order;
    EXPECT_EQ(order.save(error), 0);
    EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(snapshot(tables), before);
    EXPECT_EQ(utf8(order.getNativeId()), utf8(held.getNativeId()));
    ASSERT_EQ(order.getLineCount(), 4);
    // The shelf line had no key before the attempt and must have none after it; a leftover key
    // would make it look like a stored line.
    EXPECT_TRUE(order.lines[2].tyxuid.isEmpty());
}

TEST_F(PurchaseOrderRecordTest, ReceiveProductSpreadsOverTheLinesOfTheProduct)
{
    SQLITE_ONLY();
    struct Case {
        double quantity;
        const char* after;
    };
    // A has room for 2 and B for 5. A quantity of 4 puts 2 on A and 2 on B, 20 fills both with 7,
    // and -9 takes the 8 from A and finds nothing on B.
    const Case cases[] = {
        {4, "A=10|B=2|X=0"},   // A fills first, B takes the rest
        {20, "A=10|B=5|X=0"},  // 13 more than fits are dropped
        {-9, "A=0|B=0|X=0"},   // A empties, -1 left over is dropped
        {0.7, "A=8|B=0|X=0"},  // under one unit: nothing
        {-0.7, "A=8|B=0|X=0"}, // likewise
        {2.9, "A=10|B=0|X=0"}, // the whole part counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        exec("DELETE FROM PurchaseOrderDetail");
        insertReceivingLines();
        // The product is passed in lower case while the rows hold P1, so the match must ignore
        // case. Even a quantity under one unit counts as success.
        EXPECT_EQ(PurchaseOrderRecord::receiveProduct(u"O1", u"p1", c.quantity), 1);
        std::string after = received();
        for (char& ch : after)
            if (ch == ',')
                ch = '|';
        EXPECT_EQ(after, c.after);
        // Receiving must leave the ordered quantities alone; they read B, A, X here, as inserted.
        EXPECT_EQ(single("SELECT group_concat(OrderQuantity) FROM PurchaseOrderDetail ORDER BY tyxuid"), "5,10,10");
    }
    // No line of that product, or of that order: a success that changes nothing.
    exec("DELETE FROM PurchaseOrderDetail");
    insertReceivingLines();
    EXPECT_EQ(PurchaseOrderRecord::receiveProduct(u"O1", u"P5", 3), 1);
    EXPECT_EQ(PurchaseOrderRecord::receiveProduct(u"O2", u"P1", 3), 1);
    EXPECT_EQ(received(), "A=8,B=0,X=0");
}

TEST_F(PurchaseOrderRecordTest, ReceiveProductReportsLinesItCannotReadOrWrite)
{
    SQLITE_ONLY();
    insertReceivingLines();
    // Without a database nothing can be read.
    theApplication().setDatabase(nullptr, false);
    EXPECT_EQ(PurchaseOrderRecord::receiveProduct(u"O1", u"P1", 3), 0);
    theApplication().setDatabase(database.get(), false);

    // A transaction the record did not begin stands in the way of its own.
    exec("BEGIN");
    // SQLite does not nest transactions, so the call cannot begin its own and gives up before
    // changing a row.
    EXPECT_EQ(PurchaseOrderRecord::receiveProduct(u"O1", u"P1", 3), 0);
    EXPECT_NE(lastError().find("transaction"), std::string::npos) << lastError();
    exec("ROLLBACK");
    EXPECT_EQ(received(), "A=8,B=0,X=0");

    exec("DROP TABLE PurchaseOrderDetail");
    // A failed read gives 0, which sets it apart from the success reported when an order simply
    // has no line of the product.
    EXPECT_EQ(PurchaseOrderRecord::receiveProduct(u"O1", u"P1", 3), 0);
    EXPECT_NE(lastError().find("PurchaseOrderDetail"), std::string::npos) << lastError();
}

TEST_F(PurchaseOrderRecordTest, AddToReceivedQuantityAddsToTheWholePart)
{
    exec("INSERT INTO PurchaseOrderDetail (tyxuid, OrderID, ProductID, OrderQuantity, ReceivedQuantity) VALUES "
         "('L1', 'O1', 'P1', 10, '2.50'), ('L2', 'O1', 'P2', 10, '3.75'), ('L3', 'O1', 'P3', 10, NULL), "
         "('L4', 'O1', 'P4', 10, 1)");
    exec("UPDATE PurchaseOrderDetail SET isactive = 'N' WHERE tyxuid = 'L4'");
    struct Case {
        const char16_t* key;
        double quantity;
        int result;
        const char* stored;
    };
    // The fraction is cut before adding: 2.50 becomes 2 and then 3, 3.75 becomes 3 and then 4, and
    // NULL counts as 0. The inactive L4 and the unknown key give 0 and change nothing.
    const Case cases[] = {
        {u"L1", 1, 1, "3.00"}, {u"L2", 1, 1, "4.00"}, {u"L3", 2, 1, "2.00"},
        {u"L4", 1, 0, "1.00"}, {u"none", 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.key));
        EXPECT_EQ(PurchaseOrderDetailRecord::addToReceivedQuantity(c.key, c.quantity), c.result);
        // An empty expected text marks the key that has no row, so there is nothing to read back.
        if (*c.stored) {
            EXPECT_EQ(single("SELECT printf('%.2f', ReceivedQuantity) FROM PurchaseOrderDetail WHERE tyxuid = '" +
                             utf8(c.key) + "'"),
                      c.stored);
        }
    }
    EXPECT_EQ(count("PurchaseOrderDetail"), 4);
}

} // namespace
