/*
 * Checks the two selects that list order lines still to be fulfilled and their add-ons, and the
 * update that marks one more unit as done. Orders and lines are inserted by plain SQL, so a case
 * controls quantity, status, active flag and time stamp exactly. The selects run through a
 * ReadOnlyCursor on the native connection, and the update is checked by its output values as well
 * as by the stored row. The last test ties both selects to a partial index: SQLite uses one only
 * while the conditions of a query imply those of the index, so the two have to change together.
 */
#include "OrderFixture.h"

#include "app/records/OpenOrderLines.h"

namespace {

// Orders and lines written straight into the tables, as any station may have stored them.
class OpenOrderLinesTest : public OrderFixture {
protected:
    // All orders share one time stamp, so the sequence of the results has to come from the stamps
    // of the lines.
    void addOrder(const std::string& key, const std::string& status, const std::string& active = "Y") const
    {
        exec("INSERT INTO OrderHeader (tyxuid, OrderStatus, isactive, "
             "lastupdatetime) VALUES ('"
             + key + "', '" + status + "', '" + active + "', '20261228100000')");
    }
    // fulfilled "NULL" stores none.
    void addLine(const std::string& key, const std::string& order, const std::string& quantity,
                 const std::string& fulfilled, const std::string& stamp, const std::string& active = "Y") const
    {
        // Quantity and fulfilled go in without quotes, so "NULL" becomes a real NULL and "2.5" a
        // number.
        exec("INSERT INTO OrderDetail (tyxuid, OrderID, Name, OrderQuantity, "
             "FullfilledQuantity, isactive, "
             "lastupdatetime) VALUES ('"
             + key + "', '" + order + "', 'Line " + key + "', " + quantity + ", " + fulfilled + ", '" + active + "', '"
             + stamp + "')");
    }
    // EXPLAIN QUERY PLAN is SQLite syntax, so this may be called only where the MariaDB branch has
    // already returned.
    std::vector<std::string> plan(const tyxString& sql) const { return rows("EXPLAIN QUERY PLAN " + utf8(sql)); }
};

TEST_F(OpenOrderLinesTest, OnlyOpenActiveLinesOfOrdersNotVoidedAreSelectedOldestFirst)
{
    addOrder("NEW", "New");
    addOrder("SETTLED", "Settled");
    addOrder("VOIDED", "Voided");
    addOrder("GONE", "New", "N");
    // The first three lines are stamped 03, 01, 02 against their insertion order, so only sorting
    // by stamp gives L-zero, L-part, L-none.
    addLine("L-none", "NEW", "3", "NULL", "20261228100003");
    addLine("L-zero", "NEW", "2", "0", "20261228100001");
    addLine("L-part", "NEW", "2.5", "2", "20261228100002");
    // From here each line has a single reason to be left out, except L-settled: a settled order
    // still shows its open lines.
    addLine("L-done", "NEW", "2", "2", "20261228100004");
    addLine("L-inactive", "NEW", "2", "NULL", "20261228100005", "N");
    addLine("L-settled", "SETTLED", "1", "NULL", "20261228100006");
    addLine("L-voided", "VOIDED", "1", "NULL", "20261228100007");
    addLine("L-order-gone", "GONE", "1", "NULL", "20261228100008");
    // No OrderHeader row has this key, so a line whose order is not stored must drop out too.
    addLine("L-no-order", "MISSING", "1", "NULL", "20261228100009");
    ReadOnlyCursor cursor;
    ASSERT_EQ(
        cursor.execute(database->getNativeConnection(), database->getDatabaseType(), OpenOrderLines::linesSelect()), 1)
        << utf8(cursor.getLastError());
    std::vector<std::string> keys;
    while (cursor.next())
        keys.push_back(utf8(cursor.getFieldValue(u"tyxuid")));
    // 2.5 with 2 done is still below its quantity here; the board counts whole units.
    EXPECT_EQ(keys, (std::vector<std::string>{"L-zero", "L-part", "L-none", "L-settled"}));
}

TEST_F(OpenOrderLinesTest, AddOnsOfOpenLinesComeNewestFirst)
{
    addOrder("O1", "New");
    addLine("L1", "O1", "2", "NULL", "20261228100000");
    // L2 is complete with 1 of 1, which must keep out A4 although it is active and the newest
    // add-on.
    addLine("L2", "O1", "1", "1", "20261228100000");
    exec("INSERT INTO OrderDetailAddOn (tyxuid, OrderID, OrderDetailID, "
         "Description, Price, isactive, lastupdatetime) "
         "VALUES ('A1', 'O1', 'L1', 'Older', 1, 'Y', '20261228100001'), "
         "('A2', 'O1', 'L1', 'Newer', 1, 'Y', '20261228100002'), "
         "('A3', 'O1', 'L1', 'Removed', 1, 'N', '20261228100003'), "
         "('A4', 'O1', 'L2', 'Of a done line', 1, 'Y', '20261228100004')");
    ReadOnlyCursor cursor;
    ASSERT_EQ(
        cursor.execute(database->getNativeConnection(), database->getDatabaseType(), OpenOrderLines::addOnsSelect()), 1)
        << utf8(cursor.getLastError());
    std::vector<std::string> seen;
    // Reads by position, so the select must keep order key, line key and description as its first
    // three columns.
    while (cursor.next())
        seen.push_back(
            utf8(cursor.getFieldValueAt(0) + u"/" + cursor.getFieldValueAt(1) + u"/" + cursor.getFieldValueAt(2)));
    EXPECT_EQ(seen, (std::vector<std::string>{"O1/L1/Newer", "O1/L1/Older"}));
}

TEST_F(OpenOrderLinesTest, AUnitIsAddedToTheStoredValueNeverPastTheQuantity)
{
    struct Case {
        const char* name;
        const char* quantity;
        const char* fulfilled;
        double expected;
    };
    // The step is one unit or what is left, if that is less: 2 of 2.5 becomes 2.5, not 3, while 1
    // of 2.5 becomes 2. A complete line stays as it is and the call still reports 1.
    const std::vector<Case> cases = {
        {"none stored", "3", "NULL", 1},
        {"zero stored", "3", "0", 1},
        {"marked elsewhere meanwhile", "3", "2", 3},
        {"the last unit of a fraction", "2.5", "2", 2.5},
        {"one whole unit left of a fraction", "2.5", "1", 2},
        {"already complete", "2", "2", 2},
    };
    addOrder("O1", "New");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "L" + std::to_string(++n);
        addLine(key, "O1", c.quantity, c.fulfilled, "20261228100000");
        double ordered = 0, done = 0;
        tyxString error;
        // The call is given no earlier value, so a unit marked by another station in the meantime
        // is counted: a stored 2 becomes 3.
        ASSERT_EQ(OpenOrderLines::addFulfilledUnit(utf8ToWide(key), ordered, done, error), 1) << utf8(error);
        EXPECT_DOUBLE_EQ(done, c.expected);
        EXPECT_DOUBLE_EQ(ordered, std::stod(c.quantity));
        EXPECT_DOUBLE_EQ(std::stod(single("SELECT FullfilledQuantity FROM OrderDetail WHERE tyxuid = '" + key + "'")),
                         c.expected);
    }
    double ordered = 0, done = 0;
    tyxString error;
    // Unlike a line that is already complete, an unknown key is a failure with its own message.
    EXPECT_EQ(OpenOrderLines::addFulfilledUnit(u"MISSING", ordered, done, error), 0);
    EXPECT_EQ(utf8(error), "The line is no longer stored");
}

TEST_F(OpenOrderLinesTest, ThePartialIndexServesTheOpenLinesOnSqliteOnly)
{
    const std::string exists = onMariaDb() ? "SELECT COUNT(*) FROM information_schema.statistics WHERE "
                                             "table_schema = DATABASE() AND index_name = 'OrderDetail_open'"
                                           : "SELECT COUNT(*) FROM sqlite_master WHERE name = "
                                             "'OrderDetail_open'";
    if (onMariaDb()) {
        EXPECT_EQ(single(exists), "0") << "a server has no partial index";
        return;
    }
    EXPECT_EQ(single(exists), "1");
    for (const tyxString* sql : {&OpenOrderLines::linesSelect(), &OpenOrderLines::addOnsSelect()}) {
        SCOPED_TRACE(utf8(*sql));
        // One step that names the index is enough, since a plan can have further steps for the
        // other tables. SQLite words a read from the index alone as USING COVERING INDEX, which
        // this search would not match.
        const std::vector<std::string> steps = plan(*sql);
        bool usesIndex = false;
        for (const std::string& step : steps)
            usesIndex = usesIndex || step.find("USING INDEX OrderDetail_open") != std::string::npos;
        EXPECT_TRUE(usesIndex) << ::testing::PrintToString(steps);
    }
    // A database made before the index gains it when its tables are made again.
    exec("DROP INDEX OrderDetail_open");
    // The tables exist at this point, so createTables must succeed on a filled schema and add just
    // what is lacking.
    ASSERT_EQ(OrderRecord::createTables(database.get()), 1);
    EXPECT_EQ(single(exists), "1");
}

} // namespace
