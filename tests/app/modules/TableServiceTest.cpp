// The floor plan of the restaurant home: the tiles read from the stored tables, and what a
// click on a tile offers and writes in each state of the table, read back by plain SELECTs.
#include "TablesFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The recorded text of a whole menu, compared as one string. The brackets also give the place
// passed to chooseEntry: 1 is Seat Guest(s) and 2 is Reserve Table. In noOrder, 1 is Edit Order
// and 2 marks the table available.
const std::string seatOrReserve = "popup menu: [Seat Guest(s)] [Reserve Table]";
const std::string noOrder = "popup menu: [Edit Order] [Mark Table as Available For Other Guests]";
const std::string withOrder = "popup menu: [Edit Order]";

// Adds to the fixture the states an order can be in when a table's OrderID points at it, so both
// table-driven tests can name a state and get a matching key.
class TableService : public TablesFixture {
protected:
    // "none" is an empty OrderID, "gone" a key without a row, and "deleted" a row that is still
    // stored but has isactive 'N'.
    enum class Order { none, open, voided, settled, gone, deleted };

    // The order a table points at, in the given state; its key.
    std::string orderFor(Order state)
    {
        if (state == Order::none)
            return "";
        if (state == Order::gone)
            return "NO-SUCH-ORDER";
        // The order is stored as New first and then changed by a direct UPDATE, so "open" is the
        // case where no UPDATE applies. Except for none and gone, a call adds a row to
        // OrderHeader.
        const std::string key = utf8(addOrder());
        if (state == Order::voided)
            exec("UPDATE OrderHeader SET OrderStatus = 'Voided' WHERE tyxuid = '" + key + "'");
        if (state == Order::settled)
            exec("UPDATE OrderHeader SET OrderStatus = 'Settled' WHERE tyxuid = '" + key + "'");
        if (state == Order::deleted)
            exec("UPDATE OrderHeader SET isactive = 'N' WHERE tyxuid = '" + key + "'");
        return key;
    }
};

TEST_F(TableService, EachStateOfATableOffersItsMenu)
{
    struct Case {
        const char* name;
        const char* status;
        Order order;
        std::string menu;
    };
    // An order counts for the menu when its row exists, is active and is neither voided nor
    // settled; otherwise a reserved or occupied table gets the menu of a table without an order.
    const std::vector<Case> cases = {
        {"available", "Available", Order::none, seatOrReserve},
        {"an empty status counts as available", "", Order::none, seatOrReserve},
        {"the status compares ignoring case", "AVAILABLE", Order::none, seatOrReserve},
        {"reserved", "Reserved", Order::none, noOrder},
        {"occupied without an order", "Occupied", Order::none, noOrder},
        {"occupied with an open order", "Occupied", Order::open, withOrder},
        {"reserved with an open order", "reserved", Order::open, withOrder},
        {"a voided order is none", "Occupied", Order::voided, noOrder},
        {"a settled order is none", "Occupied", Order::settled, noOrder},
        {"an order that is gone is none", "Occupied", Order::gone, noOrder},
        {"a deleted order is none", "Occupied", Order::deleted, noOrder},
    };
    // Rows from earlier cases stay in the table, so each case needs its own key. The first case's
    // T1 is used again after the loop.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "T" + std::to_string(++n);
        const std::string orderId = orderFor(c.order);
        // Even the available rows carry guest Ann and count 2, so a click that wrongly cleared the
        // guest would show up in the before and after comparison.
        addTable(key, "Table " + std::to_string(n), c.status, "Ann", 2, orderId);
        const std::string before = table(key);
        shown.clear();
        // The tiles are not loaded by this test; the click carries just the key, so the menu has
        // to follow from the stored row.
        clickTile(key); // the menu is dismissed
        EXPECT_EQ(shown, std::vector<std::string>{c.menu});
        EXPECT_EQ(table(key), before) << "a dismissed menu changes nothing";
    }

    // Two ways for a row to be missing: a key that never existed, and T1, which offered a menu in
    // the first case and is now inactive. Neither click may show anything.
    SCOPED_TRACE("a tile whose row is gone");
    shown.clear();
    clickTile("NO-SUCH-TABLE");
    exec("UPDATE FloorLayoutItem SET isactive = 'N' WHERE tyxuid = 'T1'");
    clickTile("T1");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Each case runs one click through its menu answer and dialogs, then compares the stored row, the
// tile, the boxes shown and the number of new orders.
TEST_F(TableService, EachChoiceWritesTheTableAndItsTile)
{
    struct Case {
        const char* name;
        const char* tableName;
        const char* status;
        const char* guest;
        Order order;
        std::vector<int> entries; // the menu entries chosen, in order
        std::vector<Step> script;
        std::string stored;  // Status|GuestName|GuestCount|OrderID; "new" and "old" stand for the orders' keys
        std::string tile;
        std::vector<std::string> boxes;
        int ordersStored = -1; // -1: one when the table stores a new order, else none
    };
    std::vector<Case> cases;
    cases.push_back({"reserve an available table", "Table 1", "Available", "", Order::none, {2},
                     {guests(u"Ann", u"4")}, "Reserved|Ann|4|", "Reserved/Ann/4", {}});
    // The third argument of guests() is the text the name field must already hold when the prompt
    // opens; the count field must be empty regardless of the stored count.
    cases.push_back({"the stored guest name is offered", "Table 1", "Available", "Old Name", Order::none, {2},
                     {guests(u"Ann", u"4", u"Old Name")}, "Reserved|Ann|4|", "Reserved/Ann/4", {}});
    cases.push_back({"a cancelled guest prompt changes nothing", "Table 1", "Available", "", Order::none, {1},
                     {cancelGuests()}, "Available||0|", "Available", {}});
    // "many" is stored as 0, and with a count of 0 the tile drops the guest lines, although the
    // row keeps the name Cy.
    cases.push_back({"a count that is not a number is 0, and no guest is shown", "Table 1", "Available", "",
                     Order::none, {2}, {guests(u"Cy", u"many")}, "Reserved|Cy|0|", "Reserved", {}});
    {
        std::vector<Step> script = {guests(u"Bob", u"2"), newDineInOrder(), clickClose()};
        cases.push_back({"seated, then the order entry closed unsaved: occupied without an order", "Table 1",
                         "Available", "", Order::none, {1}, std::move(script), "Occupied|Bob|2|", "Occupied/Bob/2",
                         {}});
    }
    {
        // The guest prompt opens before the order entry, so its step must come first; the five
        // steps of saveThenClose follow in their own order.
        std::vector<Step> script = {guests(u"Bob", u"2")};
        for (Step& step : saveThenClose(u"SOUP-1"))
            script.push_back(std::move(step));
        cases.push_back({"seated, the order saved with Save then Close is the table's", "Table 1", "Available", "",
                         Order::none, {1}, std::move(script), "Occupied|Bob|2|new", "Occupied/Bob/2", {}});
    }
    // Settling clears the status, guest, count and link, so the stored text does not end in "new"
    // although an order was added. The trailing 1 states that count explicitly.
    cases.push_back({"seated, the order settled at once: the table is free again", "Table 1", "Available", "",
                     Order::none, {1}, {guests(u"Jo", u"2"), newDineInOrder(), ringUp(u"SOUP-1"), anySeat(),
                                        payAndSettle()},
                     "Available||0|", "Available", {}, 1});
    // One answer is queued, so the second menu is dismissed and becomes the single recorded box;
    // the row keeps what the guest prompt wrote.
    cases.push_back({"an empty status, seated: the second menu follows instead of the order entry", "Table 1", "",
                     "", Order::none, {1}, {guests(u"Di", u"3")}, "Occupied|Di|3|", "Occupied/Di/3", {noOrder}});
    cases.push_back({"a table without a name cannot be seated", "", "Available", "", Order::none, {1},
                     {guests(u"Eve", u"2")}, "Available||0|", "Available",
                     {": Error updating table: Name is not set"}});
    cases.push_back({"reserved: Edit Order starts the table's order and it stays reserved", "Table 1", "Reserved",
                     "Fay", Order::none, {1}, saveThenClose(u"SOUP-1"), "Reserved|Fay|2|new", "Reserved/Fay/2", {}});
    cases.push_back({"occupied, closed unsaved: still without an order", "Table 1", "Occupied", "Fay", Order::none,
                     {1}, {newDineInOrder(), clickClose()}, "Occupied|Fay|2|", "Occupied/Fay/2", {}});
    cases.push_back({"occupied: marked available for other guests", "Table 1", "Occupied", "Gus", Order::none, {2},
                     {}, "Available||0|", "Available", {}});
    // The link to the voided order is replaced by the new order's key. The voided order was stored
    // before the count was taken, so one order is reported as added.
    cases.push_back({"a voided order: Edit Order starts a new one", "Table 1", "Occupied", "Hal", Order::voided, {1},
                     saveThenClose(u"SOUP-1"), "Occupied|Hal|2|new", "Occupied/Hal/2", {}});
    cases.push_back({"a settled order: marked available", "Table 1", "Occupied", "Hal", Order::settled, {2}, {},
                     "Available||0|", "Available", {}});
    // No order is added here: the dialog opens on the linked order, as its title shows in place of
    // "New Order", and the link keeps the old key.
    cases.push_back({"an open order: Edit Order opens it", "Table 1", "Occupied", "Ida", Order::open, {1},
                     {inOrder([](App_SaleDialog& d) {
                          EXPECT_EQ(d.getTitle().left(14), u"Order Number: ");
                          EXPECT_EQ(d.getSale().getOrderType(), u"DineIn");
                      }),
                      clickClose()},
                     "Occupied|Ida|2|old", "Occupied/Ida/2", {}});

    int n = 0;
    // Not const, because the script is moved out of the case when the tile is clicked.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "T" + std::to_string(++n);
        const std::string old = orderFor(c.order);
        // A case with a guest starts with a count of 2 and one without starts with 0, which is
        // where the 2 in "Reserved|Fay|2|new" comes from.
        addTable(key, c.tableName, c.status, c.guest, *c.guest ? 2 : 0, old);
        // Gives the new row its tile before the click. The test does not reload afterwards, so the
        // tile checked below is what the click itself left on the dashboard.
        dashboard->loadFloorTiles();
        // Taken after orderFor, so the case's old order is not mistaken for one the click created.
        const std::vector<std::string> ordersBefore = orderKeys();
        // The answers must be queued before the click, since the menu takes its answer while the
        // click is being handled.
        for (int entry : c.entries)
            chooseEntry(entry);
        shown.clear();
        clickTile(key, std::move(c.script));
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "a menu was not shown";
        // A leftover answer would otherwise be taken by the next case's menu and make that case
        // fail too.
        native::clearModalAnswers();

        std::vector<std::string> added;
        for (const std::string& order : orderKeys())
            if (std::find(ordersBefore.begin(), ordersBefore.end(), order) == ordersBefore.end())
                added.push_back(order);
        std::string expected = c.stored;
        // The size test comes first because size() - 3 would wrap around on a shorter string.
        // "Occupied|Bob|2|new" links a new order; "Occupied|Bob|2|" does not.
        const bool linksNew = expected.size() >= 3 && expected.compare(expected.size() - 3, 3, "new") == 0;
        EXPECT_EQ(added.size(), static_cast<std::size_t>(c.ordersStored >= 0 ? c.ordersStored : linksNew ? 1 : 0));
        // Without exactly one added order the word "new" stays in the expected text, so the row
        // comparison fails as well and front() is not called on an empty list.
        if (linksNew && added.size() == 1) {
            expected.replace(expected.size() - 3, 3, added.front());
        } else {
            if (expected.size() >= 3 && expected.compare(expected.size() - 3, 3, "old") == 0)
                expected.replace(expected.size() - 3, 3, old);
        }
        EXPECT_EQ(table(key), expected);
        EXPECT_EQ(tileLines(key), c.tile);
        EXPECT_EQ(boxes(), c.boxes);
        // Hides this case's table, so the next load shows the next case's table alone.
        exec("UPDATE FloorLayoutItem SET isactive = 'N'");
    }
}

// A database that refuses the order's link: the order stays stored, the table keeps no
// link, and the refusal is shown.
TEST_F(TableService, ARefusedLinkIsReported)
{
    // The two databases need different trigger syntax for the same refusal. It fires on updates
    // that set a non-empty OrderID, so adding the row and updates without a link still pass.
    if (onMariaDb())
        exec("CREATE TRIGGER refuse_link BEFORE UPDATE ON FloorLayoutItem FOR EACH ROW IF NEW.OrderID <> '' THEN "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'links refused'; END IF");
    else
        exec("CREATE TRIGGER refuse_link BEFORE UPDATE ON FloorLayoutItem WHEN NEW.OrderID <> '' BEGIN "
             "SELECT RAISE(ABORT, 'links refused'); END");
    addTable("T1", "Table 1", "Occupied", "Ann", 2);
    chooseEntry(1);
    clickTile("T1", saveThenClose(u"SOUP-1"));
    EXPECT_EQ(table("T1"), "Occupied|Ann|2|");
    EXPECT_EQ(orderKeys().size(), 1u);
    const std::vector<std::string> seen = boxes();
    // A fatal check, because the lines below read seen[0].
    ASSERT_EQ(seen.size(), 1u);
    // rfind with position 0 tests for a prefix. The database adds its own wording around the
    // trigger's message, so that part is searched for rather than compared whole.
    EXPECT_EQ(seen[0].rfind(": Error updating table: ", 0), 0u) << seen[0];
    EXPECT_NE(seen[0].find("links refused"), std::string::npos) << seen[0];
}

TEST_F(TableService, TilesShowTheActiveTablesNewestChangeFirst)
{
    // The arguments after the order key are column, row and time stamp. All rows share one date,
    // so the times decide the order: T2, T3, T4, T1. T5 has the newest stamp but is inactive and
    // must not appear.
    addTable("T1", "Window", "Available", "", 0, "", 1, 2, "100000");
    addTable("T2", "Patio", "Occupied", "Ann Lee", 3, "", 4, 0, "140000");
    addTable("T3", "Corner", "Reserved", "Bob", 0, "", 0, 5, "130000");
    addTable("T4", "Bar", "Occupied", "", 2, "", 7, 7, "120000");
    addTable("T5", "Gone", "Available", "", 0, "", 3, 3, "150000", "N");
    dashboard->loadFloorTiles();
    std::vector<std::string> tiles;
    for (const IconGridIcon& icon : dashboard->getTableTiles().getIcons())
        tiles.push_back(utf8(icon.id) + " " + utf8(icon.caption) + " " + utf8(icon.command) + " " +
                        (utf8(icon.imagePath) == picture() ? "pictured" : "unpictured") + " at " + std::to_string(icon.column) + "," + std::to_string(icon.row) +
                        " span " + std::to_string(icon.columnSpan) + "x" + std::to_string(icon.rowSpan) + " " +
                        utf8(icon.backColor.toString()) + " on " + utf8(icon.textColor.toString()) + ": " +
                        tileLines(utf8(icon.id)));
    // T3 has a guest but a count of 0, and T4 a count but no guest; both tiles show the status
    // alone. Guest lines need both values, as on T2.
    EXPECT_EQ(tiles, (std::vector<std::string>{
                         "T2 Patio Table pictured at 4,0 span 2x1 10,20,30 on 200,210,220: Occupied/Ann Lee/3",
                         "T3 Corner Table pictured at 0,5 span 2x1 10,20,30 on 200,210,220: Reserved",
                         "T4 Bar Table pictured at 7,7 span 2x1 10,20,30 on 200,210,220: Occupied",
                         "T1 Window Table pictured at 1,2 span 2x1 10,20,30 on 200,210,220: Available",
                     }));
    EXPECT_EQ(dashboard->getHintLabel().getText(), u"Click or right-click a table to view the options");

    // The tiles are a view of the rows: a reload shows every change.
    exec("UPDATE FloorLayoutItem SET Status = 'Reserved', GuestName = 'Cy', GuestCount = 5 WHERE tyxuid = 'T1'");
    exec("UPDATE FloorLayoutItem SET isactive = 'N' WHERE tyxuid = 'T2'");
    dashboard->loadFloorTiles();
    // T1, T3 and T4 remain; T5 was inactive from the start.
    EXPECT_EQ(dashboard->getTableTiles().getIcons().size(), 3u);
    EXPECT_EQ(tileLines("T1"), "Reserved/Cy/5");
    EXPECT_EQ(tileLines("T2"), "<no tile>");
}

TEST_F(TableService, TheHintTellsWhetherTheFloorIsSetUp)
{
    const tyxString setUp = u"Click or right-click a table to view the options";
    const tyxString notSetUp = u"You have not completed the floor layout setup";
    struct Case {
        const char* name;
        std::vector<std::string> statements;
        tyxString hint;
        std::size_t tiles;
    };
    // The cases share one database and build on each other: the row inserted by the second is the
    // one the third deactivates. Dropping the table has to come last.
    const std::vector<Case> cases = {
        {"no table", {}, notSetUp, 0},
        {"one table", {"INSERT INTO FloorLayoutItem (tyxuid, isActive, Name, ActionName, Status) VALUES ('T1', 'Y', "
                       "'Table 1', 'Table', 'Available')"},
         setUp, 1},
        {"only deleted tables", {"UPDATE FloorLayoutItem SET isactive = 'N'"}, notSetUp, 0},
        {"the tables cannot be read", {"DROP TABLE FloorLayoutItem"}, notSetUp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& statement : c.statements)
            exec(statement);
        // Also runs after the table is dropped, where the load must end with no tiles and the
        // setup hint.
        dashboard->loadFloorTiles();
        EXPECT_EQ(dashboard->getHintLabel().getText(), c.hint);
        EXPECT_EQ(dashboard->getTableTiles().getIcons().size(), c.tiles);
    }
}

} // namespace
