// The shipment save of the fulfilment screen against the real order save, on SQLite and,
// as "MariaDB:...", on the test server: what is refused writes nothing and changes nothing in
// memory, what fails rolls back the rows and the lines together, and stock moves once.
#include "OrderFullfilmentFixture.h"

namespace {

class OrderFullfilmentSave : public OrderFullfilmentFixture {};

// Each case stores an order of its own, loads it into a new panel, types quantities and saves
// once. The cases share one database, and P1's stock is not put back between them: together they
// take 35 of the 100, so a new case that ships much more has to mind what is left.
TEST_F(OrderFullfilmentSave, EdgeCasesOfOneSave)
{
    // A `typed` list may be shorter than `lines`, and the remaining grid rows then stay empty.
    // `shippedAfter` needs one entry per line, because the loops below index it by line.
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<const char16_t*> typed;
        int result;
        std::vector<long> shippedAfter;
        int rowsAfter;
        std::vector<std::string> boxes;
    };
    // Limits are checked on what is already shipped plus what is typed: 8 + 3 = 11 is over 10, so
    // item 2 is refused and the valid 1 typed for item 1 does not ship either. Shipped quantities
    // are whole, so 2.5 typed against 2.5 ordered stores 2.
    const Case cases[] = {
        {"nothing typed writes nothing and says nothing", {{u"P1", u"", 10, 8}}, {}, 1, {8}, 0, {}},
        {"5 and -5 make 0: nothing is written", {{u"P1", u"", 10, 0}, {u"P1", u"", 10, 0}}, {u"5", u"-5"}, 1, {0, 0},
         0, {}},
        {"text that is not a number ships nothing", {{u"P1", u"", 10, 0}}, {u"two"}, 1, {0}, 0, {}},
        {"item 2 over its order refuses the whole shipment",
         {{u"P1", u"", 10, 0}, {u"P1", u"", 10, 8}},
         {u"1", u"3"},
         0,
         {0, 8},
         0,
         {"Invalid shipping quantity: The shipped quantity for item 2 cannot exceed the order quantity."}},
        {"the last 2 of 10 ship as one row", {{u"P1", u"", 10, 8}}, {u"2"}, 1, {10}, 1, {}},
        {"2.5 ordered shows 2, and a typed 2.5 ships 2", {{u"P1", u"", 2.5, 0}}, {u"2.5"}, 1, {2}, 1, {}},
        {"a fully shipped line is listed and a zero beside it ships nothing",
         {{u"P1", u"", 3, 3}, {u"P1", u"", 4, 1}},
         {u"0", u"3"},
         1,
         {3, 4},
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // shipmentRows() reads the whole table, so rows left by an earlier case would be counted
        // in this one.
        exec("DELETE FROM OrderFullfilment");
        shown.clear();
        const tyxString key = storeOrder(u"C1", c.lines);
        App_OrderFullfilment panel;
        ASSERT_EQ(panel.loadOrder(key), 1);
        // Fully shipped lines are listed too, which keeps grid row i equal to order line i.
        // typeQuantities() and the cell checks below depend on that.
        ASSERT_EQ(panel.getGrid().getRowCount(), static_cast<std::int64_t>(c.lines.size()));
        typeQuantities(panel, c.typed);
        // The result is 1 also when there was nothing to ship; among these cases only the refused
        // quantity gives 0.
        EXPECT_EQ(panel.saveShipment(), c.result);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(shipped(key), c.shippedAfter);
        EXPECT_EQ(static_cast<int>(shipmentRows().size()), c.rowsAfter);
        // The order in memory is what is stored, never a raised copy.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(static_cast<long>(panel.getOrder().lines[i].ShippedQuantity), c.shippedAfter[i]);
        // Only a save that wrote rows fills the grid anew. After a refusal, or when nothing was
        // written, the typed text has to stay so that the user can correct it.
        if (c.result == 1 && c.rowsAfter > 0) {
            // Shown again as stored: shipped quantities whole, nothing left to ship, nothing modified.
            for (std::size_t i = 0; i < c.lines.size(); ++i) {
                EXPECT_EQ(cell(panel.getGrid(), static_cast<std::int64_t>(i), u"ShippedQuantity"),
                          std::to_string(c.shippedAfter[i]));
                EXPECT_EQ(cell(panel.getGrid(), static_cast<std::int64_t>(i), u"QuantityToShip"), "");
            }
            EXPECT_FALSE(panel.getGrid().isModified());
        } else if (!c.typed.empty()) {
            // The grid keeps what was typed.
            EXPECT_EQ(cell(panel.getGrid(), 0, u"QuantityToShip"), tyxString(c.typed[0]).toUtf8());
        }
    }
}

// The ProductID column of a shipment row holds the key of the order line, not the product's key.
// Two lines of the same product therefore stay apart in the shipments.
TEST_F(OrderFullfilmentSave, ARowIsTheShipmentOfOneLineByTheLinesKey)
{
    const tyxString key = storeOrder(u"C1", {{u"P1", u"", 10, 8}, {u"P2", u"S1", 1, 0}});
    const std::vector<std::string> lines = lineKeys(key);
    App_OrderFullfilment panel;
    ASSERT_EQ(panel.loadOrder(key), 1);
    typeQuantities(panel, {u"2", u"1"});
    ASSERT_EQ(panel.saveShipment(), 1);
    const std::string order = key.toUtf8();
    // The first row says 2, the quantity of this shipment, not the 10 shipped in total. A counted
    // product leaves the serial number empty, the customer comes from the order, and E1 is the
    // logged-in user.
    EXPECT_EQ(shipmentRows(), (std::vector<std::string>{order + "|" + lines[0] + "|C1||2|E1",
                                                        order + "|" + lines[1] + "|C1|S1|1|E1"}));
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// The first line's 4 is valid and the second line's 8 + 3 = 11 exceeds 10. Had the refused save
// left the first line raised to 4 in memory, the next save would store 4 for a line the user has
// since emptied.
TEST_F(OrderFullfilmentSave, ARefusalLeavesNothingRaisedForTheNextSave)
{
    const tyxString key = storeOrder(u"C1", {{u"P1", u"", 10, 0}, {u"P1", u"", 10, 8}});
    App_OrderFullfilment panel;
    ASSERT_EQ(panel.loadOrder(key), 1);
    typeQuantities(panel, {u"4", u"3"});
    ASSERT_EQ(panel.saveShipment(), 0);
    // The user gives up the first line and mends the second: only the second ships.
    typeQuantities(panel, {u"", u"2"});
    ASSERT_EQ(panel.saveShipment(), 1);
    EXPECT_EQ(shipped(key), (std::vector<long>{0, 10}));
    ASSERT_EQ(shipmentRows().size(), 1u);
    EXPECT_NE(shipmentRows()[0].find("|2|E1"), std::string::npos) << shipmentRows()[0];
    // 8 went with the stored order, 2 now.
    EXPECT_EQ(stock("P1"), 90);
}

// The shipment rows are written before the order is saved, so the two cases fail at different
// depths: the first at the rows themselves, the second when rows already exist and must be undone
// with the lines and the stock.
TEST_F(OrderFullfilmentSave, AFailingStepRollsBackRowsLinesAndStock)
{
    // `table` also names the trigger, refuse_ plus the table, which is how it is dropped again
    // further down.
    struct Case {
        const char* name;
        std::string when;
        std::string table;
        std::string caption;
        std::string reason;
    };
    const Case cases[] = {
        {"a shipment row refused", "INSERT", "OrderFullfilment", "Error Saving the shipped items in the database",
         "shipments are closed"},
        {"the order save refused after the rows were written", "UPDATE", "OrderDetail", "Error Saving the Order",
         "lines are locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // The case before ends with 93 in stock and S1 handed out. Both are put back so that
        // storing the next order leads to the same 98 and "N" each time.
        exec("UPDATE Product SET CurrentInventory = 100 WHERE tyxuid = 'P1'");
        exec("UPDATE ProductPart SET IsInStock = 'Y' WHERE SerialNumber = 'S1'");
        const tyxString key = storeOrder(u"C1", {{u"P1", u"", 10, 2}, {u"P2", u"S1", 1, 0}});
        App_OrderFullfilment panel;
        ASSERT_EQ(panel.loadOrder(key), 1);
        // The trigger comes after the order is stored and loaded, so that only the panel's save
        // can run into it.
        refuse(c.when, c.table, c.reason);
        typeQuantities(panel, {u"5", u"1"});
        EXPECT_EQ(panel.saveShipment(), 0);
        ASSERT_EQ(shown.size(), 1u);
        // A box is recorded as "caption: text". The caption must stand at the very start, while
        // the database words the rest, so only the trigger's reason is searched for in it.
        EXPECT_EQ(shown[0].rfind(c.caption + ": ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find(c.reason), std::string::npos) << shown[0];
        EXPECT_EQ(shipmentRows(), std::vector<std::string>{});
        EXPECT_EQ(shipped(key), (std::vector<long>{2, 0}));
        // The 2 shipped with the stored order are gone from 100, and the 5 that failed are not. S1
        // is "N" because the order set it aside, not because of the failed shipment.
        EXPECT_EQ(stock("P1"), 98);
        EXPECT_EQ(unitInStock("S1"), "N");
        EXPECT_EQ(cell(panel.getGrid(), 0, u"QuantityToShip"), "5");
        EXPECT_EQ(cell(panel.getGrid(), 1, u"QuantityToShip"), "1");
        EXPECT_EQ(static_cast<long>(panel.getOrder().lines[0].ShippedQuantity), 2);
        // Once the database takes writes again, the same typed quantities ship.
        exec("DROP TRIGGER refuse_" + c.table);
        // 2 + 5 = 7 on the first line and 98 - 5 = 93 in stock: the failed attempt is not counted
        // a second time.
        EXPECT_EQ(panel.saveShipment(), 1);
        EXPECT_EQ(shipped(key), (std::vector<long>{7, 1}));
        EXPECT_EQ(stock("P1"), 93);
        exec("DELETE FROM OrderFullfilment");
    }
}

// The panel holds an order that another connection changes before the save. By the panel's own
// copy 0 + 9 fits into 10, although 3 + 9 = 12 no longer fits the stored line, so the refusal has
// to come from the order save noticing the change.
TEST_F(OrderFullfilmentSave, AnotherStationsChangeIsRefusedAndShown)
{
    const tyxString key = storeOrder(u"C1", {{u"P1", u"", 10, 0}, {u"P1", u"", 5, 0}});
    App_OrderFullfilment panel;
    ASSERT_EQ(panel.loadOrder(key), 1);
    // The other station ships 3 of the first line meanwhile.
    std::unique_ptr<tyxDatabase> other = openStation();
    // Records work on the application's current database, so the second connection is made current
    // for the other station's work and the first is put back before the panel saves.
    theApplication().setDatabase(other.get(), false);
    OrderRecord elsewhere;
    tyxString error;
    ASSERT_EQ(elsewhere.load(key), 1);
    ASSERT_EQ(elsewhere.setShippedQuantity(0, 3, error), 1);
    ASSERT_EQ(elsewhere.save({}, {}, 0, 0, error), 1) << error.toUtf8();
    theApplication().setDatabase(database.get(), false);

    typeQuantities(panel, {u"9", u"5"});
    EXPECT_EQ(panel.saveShipment(), 0);
    EXPECT_EQ(shown, std::vector<std::string>{std::string("Error Saving the Order: ") +
                                              tyxString(OrderRecord::changedElsewhereMessage).toUtf8()});
    EXPECT_EQ(shipmentRows(), std::vector<std::string>{});
    EXPECT_EQ(shipped(key), (std::vector<long>{3, 0}));
    EXPECT_EQ(stock("P1"), 97);
    // Shown again as the other station left it, nothing typed.
    EXPECT_EQ(cell(panel.getGrid(), 0, u"ShippedQuantity"), "3");
    // Unlike after a database error, the typed quantities are dropped here, because they were
    // entered against shipped quantities that no longer hold.
    EXPECT_EQ(cell(panel.getGrid(), 0, u"QuantityToShip"), "");
    EXPECT_EQ(cell(panel.getGrid(), 1, u"QuantityToShip"), "");
    // What is left then ships from the fresh order.
    typeQuantities(panel, {u"7", u"5"});
    // 3 + 7 = 10 and 0 + 5 = 5 complete both lines, and the stock goes from 97 to 85.
    EXPECT_EQ(panel.saveShipment(), 1);
    EXPECT_EQ(shipped(key), (std::vector<long>{10, 5}));
    EXPECT_EQ(stock("P1"), 85);
    other.reset();
}

// Follows the stock from order to last shipment: P1 goes 100, 96, 90 and then stays. The
// serialized P2 is tracked by its unit alone, so its inventory count stays at 0 instead of
// dropping to -1.
TEST_F(OrderFullfilmentSave, StockMovesOnceByTheShippedQuantity)
{
    const tyxString key = storeOrder(u"C1", {{u"P1", u"", 10, 0}, {u"P2", u"S1", 1, 0}});
    // Taking the order hands nothing over; the unit is set aside for it.
    EXPECT_EQ(stock("P1"), 100);
    EXPECT_EQ(unitInStock("S1"), "N");
    App_OrderFullfilment panel;
    ASSERT_EQ(panel.loadOrder(key), 1);
    typeQuantities(panel, {u"4", u"1"});
    ASSERT_EQ(panel.saveShipment(), 1);
    EXPECT_EQ(stock("P1"), 96);
    EXPECT_EQ(stock("P2"), 0);
    EXPECT_EQ(unitInStock("S1"), "N");
    // Only the first row is typed, since the save before emptied the second one; S1 is not shipped
    // twice. That makes two rows from the first save and one from this, three in all.
    typeQuantities(panel, {u"6"});
    ASSERT_EQ(panel.saveShipment(), 1);
    EXPECT_EQ(stock("P1"), 90);
    // A save with nothing typed moves nothing more.
    ASSERT_EQ(panel.saveShipment(), 1);
    EXPECT_EQ(stock("P1"), 90);
    EXPECT_EQ(stock("P2"), 0);
    EXPECT_EQ(shipmentRows().size(), 3u);
    EXPECT_EQ(shipped(key), (std::vector<long>{10, 1}));
}

} // namespace
