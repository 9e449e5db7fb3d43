// The recordset API: windows, moves, flushing, writes, deletes and the checks on what
// callers pass.
#include "DatabaseFixture.h"

#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"

#include <algorithm>
#include <fstream>
#include <sstream>

// The tests build a Product table with makeProductTable() and insertProducts() and watch a
// recordset from two sides: through the handle functions, and through StatementTrace, which
// collects the SQL run on the connection. The helpers below turn a call that delivers nothing into
// a visible marker, "<unread>" or -1, so a test can tell it from stored data. The reads by
// selectRows() and countRows(), which need no handle, are held to the same rules for filters,
// active rows and column names.
class Recordset : public DatabaseFixture {
protected:
    // No filter is added, so the set holds the rows that are not marked inactive. A failed open
    // prints the database's own error text with the failure.
    int open(const char16_t* order = u"Name", int ascending = 1)
    {
        int handle = 0;
        EXPECT_EQ(database->RecordsetCreate(handle), 1);
        EXPECT_EQ(database->RecordsetOpen(handle, u"Product", order, ascending), 1) << lastError();
        return handle;
    }
    // The marker stays when the read delivers nothing, which tells a missing value from an empty
    // one. The call's result is not checked because some tests look for exactly that marker.
    std::string value(int handle, const char16_t* column)
    {
        tyxString text(u"<unread>");
        database->RecordsetGetFieldValue(handle, column, text);
        return text.toUtf8();
    }
    // Three digits with leading zeros make text order equal to number order up to 999, so row n of
    // a set ordered by Name is expected to hold name(n).
    static std::string name(int i)
    {
        char text[16];
        std::snprintf(text, sizeof text, "Item %03d", i);
        return text;
    }
    // The start value -1 cannot be a real count, so a call that leaves the variable alone shows up
    // in the comparison.
    std::int64_t count(int handle)
    {
        std::int64_t rows = -1;
        database->RecordsetGetRecordCount(handle, rows);
        return rows;
    }
};

TEST_F(Recordset, WindowOfFiftyRowsFollowsThePosition)
{
    makeProductTable();
    insertProducts(120);
    StatementTrace trace(raw());
    const int handle = open();
    EXPECT_EQ(count(handle), 120);
    EXPECT_TRUE(trace.ran("SELECT count(*) as TotalMatchingRecordCount"));
    ASSERT_FALSE(trace.statements.empty());
    // The window is read before the count, so it is the first statement traced. NativeID follows
    // Name as a tiebreak, which gives rows with equal names a fixed place from one window to the
    // next.
    EXPECT_TRUE(trace.statements.front().find(" ORDER BY Name ASC, NativeID ASC LIMIT 50 OFFSET 0") != std::string::npos)
        << trace.statements.front();

    struct Step {
        std::int64_t row;
        const char* windowLoad; // nullptr: the row is in the window already
    };
    // The last window is the first of the reversed order; a far jump counts by OFFSET.
    const char* lastWindow = "ORDER BY Name DESC, NativeID DESC LIMIT 50 OFFSET 0";
    // With 120 rows the trace is: 49 is the end of the first window 0 to 49; 100 loads the last
    // fifty rows, 70 to 119, which also hold 70; 10 is far from those and loads 10 to 59, which
    // also holds 59; 119 loads the last window again. The order of the steps matters, since each
    // result depends on the window the step before left loaded.
    const Step steps[] = {{49, nullptr}, {100, lastWindow}, {70, nullptr}, {10, "LIMIT 50 OFFSET 10"},
                          {59, nullptr}, {119, lastWindow}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.row);
        // Clearing the trace ties the statements seen below to this step alone.
        trace.statements.clear();
        ASSERT_EQ(database->RecordsetMoveTo(handle, step.row), 1);
        EXPECT_TRUE(trace.statements.empty()); // a move reads nothing
        EXPECT_EQ(value(handle, u"name"), name(static_cast<int>(step.row)));
        if (step.windowLoad) {
            ASSERT_EQ(trace.statements.size(), 1u);
            EXPECT_NE(trace.statements[0].find(step.windowLoad), std::string::npos) << trace.statements[0];
        } else {
            EXPECT_TRUE(trace.statements.empty());
        }
    }
    EXPECT_EQ(database->RecordsetClose(handle), 1);
}

TEST_F(Recordset, WalksForwardAndBackThroughEveryRow)
{
    makeProductTable();
    insertProducts(75);
    const int handle = open(u"Code", 0); // text order, descending
    // Codes compare as text, so the descending list begins 9, 8, 74, 73. The 75 rows do not fit
    // one window of 50, so the walk has to load another on the way forward and again on the way
    // back.
    std::vector<std::string> forward;
    for (int more = database->RecordsetMoveFirst(handle); more; more = database->RecordsetMoveNext(handle))
        forward.push_back(value(handle, u"Code"));
    ASSERT_EQ(forward.size(), 75u);
    std::int64_t position = 0;
    database->RecordsetGetPosition(handle, position);
    EXPECT_EQ(position, 74);
    EXPECT_EQ(database->RecordsetMoveNext(handle), 0); // past the last row: stays
    database->RecordsetGetPosition(handle, position);
    EXPECT_EQ(position, 74);
    for (std::int64_t row = 74; row >= 0; --row) {
        ASSERT_EQ(database->RecordsetMoveTo(handle, row), 1);
        EXPECT_EQ(value(handle, u"Code"), forward[static_cast<std::size_t>(row)]);
    }
    std::vector<std::string> sorted = forward;
    // Sorting through reverse iterators leaves the vector in descending order, the order asked of
    // the recordset.
    std::sort(sorted.rbegin(), sorted.rend());
    EXPECT_EQ(forward, sorted);
    // Valid positions are 0 to 74; the nearest one on either side is refused.
    EXPECT_EQ(database->RecordsetMoveTo(handle, 75), 0);
    EXPECT_EQ(database->RecordsetMoveTo(handle, -1), 0);
    database->RecordsetClose(handle);
}

TEST_F(Recordset, SmallAndEmptyResults)
{
    makeProductTable();
    int handle = open();
    EXPECT_EQ(count(handle), 0);
    EXPECT_EQ(database->RecordsetMoveFirst(handle), 0);
    // An empty set has no current row: the read leaves the marker in place, and the write after it
    // is refused.
    EXPECT_EQ(value(handle, u"Name"), "<unread>");
    EXPECT_EQ(database->RecordsetSetFieldValue(handle, u"Name", u"x"), 0);
    database->RecordsetClose(handle);

    insertProducts(30);
    handle = open();
    // The trace begins after the open, which has already read all 30 rows into one window. Jumps
    // to the last, first and middle row therefore need no SQL.
    StatementTrace trace(raw());
    for (std::int64_t row : {29, 0, 15}) {
        ASSERT_EQ(database->RecordsetMoveTo(handle, row), 1);
        EXPECT_EQ(value(handle, u"Name"), name(static_cast<int>(row)));
    }
    EXPECT_TRUE(trace.statements.empty());
    database->RecordsetClose(handle);
}

// The first window is read before any count: one that comes back short is the whole set,
// so only a full one costs the count query, and the count is exact either way.
TEST_F(Recordset, OnlyAFullFirstWindowIsCounted)
{
    makeProductTable();
    struct Case {
        int rows;
        bool counted;
    };
    int stored = 0;
    // The edge lies between 49 and 50. A window of 49 rows proves that nothing follows, while a
    // window of exactly 50 looks the same whether or not more rows exist, so it costs a count even
    // though the answer is 50.
    for (const Case c : {Case{0, false}, Case{3, false}, Case{49, false}, Case{50, true}, Case{51, true},
                         Case{130, true}}) {
        SCOPED_TRACE(c.rows);
        // The table is kept between the cases and topped up to c.rows, by 0, 3, 46, 1, 1 and 79
        // rows.
        insertProducts(c.rows - stored);
        stored = c.rows;
        for (const char16_t* order : {u"Name", u""}) {
            StatementTrace trace(raw());
            const int handle = open(order, 1);
            EXPECT_EQ(count(handle), c.rows);
            EXPECT_EQ(trace.ran("SELECT count(*)"), c.counted);
            ASSERT_FALSE(trace.statements.empty());
            // rfind with position 0 can match at the start of the text alone, so this checks what
            // the first statement begins with.
            EXPECT_EQ(trace.statements.front().rfind("SELECT ", 0), 0u);
            EXPECT_EQ(trace.statements.front().find("count(*)"), std::string::npos) << trace.statements.front();
            if (c.rows > 0) {
                ASSERT_EQ(database->RecordsetMoveTo(handle, c.rows - 1), 1);
                EXPECT_NE(value(handle, u"Name"), "<unread>");
                // Positions start at 0, so c.rows is one past the last row.
                EXPECT_EQ(database->RecordsetMoveTo(handle, c.rows), 0);
            }
            database->RecordsetClose(handle);
        }
    }
}

// A value that may occur anywhere is found by a scan: such a set is counted first, and its
// first window walks the order's index only when many rows match (else one scan and a
// sort, "+Name" being served by no index); the later windows seek through the index as
// always, and together they list every match once, in order.
TEST_F(Recordset, AContainsSetIsCountedFirstAndWalksTheIndexOnlyForManyMatches)
{
    makeProductTable();
    ASSERT_EQ(database->createIndex(u"Product", u"Name", 0), 1);
    insertProducts(700);
    struct Case {
        const char16_t* value;
        std::int64_t rows;
        bool scan;
    };
    // The names run from Item 000 to Item 699, so "item 1" matches 100 to 199 and "item 12"
    // matches 120 to 129. Walking the index is expected for 700 matches, a scan with a sort for
    // 100 and for 10.
    for (const Case& c : {Case{u"item", 700, false}, Case{u"item 1", 100, true}, Case{u"item 12", 10, true}}) {
        SCOPED_TRACE(tyxString(c.value).toUtf8());
        StatementTrace trace(raw());
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"Name", u"contains", c.value), 1);
        ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"Name", 1), 1) << lastError();
        ASSERT_GE(trace.statements.size(), 2u);
        EXPECT_EQ(trace.statements[0].rfind("SELECT count(*)", 0), 0u) << trace.statements[0];
        // The count comes first for these sets, so the window is found by its LIMIT and not by its
        // place in the trace.
        const auto window = std::find_if(trace.statements.begin(), trace.statements.end(),
                                         [](const std::string& text) { return text.find("LIMIT 50") != std::string::npos; });
        ASSERT_NE(window, trace.statements.end());
        // A unary plus leaves the value as it is but turns the column into an expression, which
        // SQLite does not match with an index on the column itself.
        EXPECT_EQ(window->find("ORDER BY +Name ASC, +NativeID ASC LIMIT 50") != std::string::npos, c.scan) << *window;
        EXPECT_EQ(count(handle), c.rows);
        std::vector<std::string> listed;
        for (int more = database->RecordsetMoveFirst(handle); more; more = database->RecordsetMoveNext(handle))
            listed.push_back(value(handle, u"Name"));
        std::vector<std::string> expected;
        // The filter ignores case but std::string::find does not, so the first letter of the value
        // is dropped: "tem 12" occurs in "Item 120". Counting i upwards lists the names in the
        // order the recordset should give.
        for (int i = 0; i < 700; ++i)
            if (name(i).find(tyxString(c.value).toUtf8().substr(1)) != std::string::npos)
                expected.push_back(name(i));
        EXPECT_EQ(listed, expected);
        database->RecordsetClose(handle);
    }
}

// What the user types into a pattern matches literally: "%", "_" and the escape character
// are no wildcards, in the recordsets and in the one-statement reads alike.
TEST_F(Recordset, PatternValuesMatchLiterally)
{
    makeProductTable();
    insertProducts(3);
    const char* names[] = {"5% off", "50 off", "a_b", "axb", "wow!", "it's", "[x]"};
    // The key is made from the name, so each row gets its own tyxuid. With Item 000 to Item 002
    // the table now holds ten active rows.
    for (const char* name : names)
        ASSERT_EQ(database->executeSql(u"INSERT INTO Product (tyxuid, Name, isactive) VALUES (?, ?, 'Y')",
                                       {utf8ToWide(std::string("k-") + name), utf8ToWide(name)}),
                  1);
    struct Case {
        const char16_t* op;
        const char16_t* value;
        std::int64_t rows;
    };
    // The counts show which characters act literally. "5%" finds "5% off" alone, whereas a
    // wildcard would let "50 off" in too; "_" finds "a_b" and not all ten rows; "a_" at the start
    // leaves out "axb". The operator "%" behaves as contains. ITEM and OFF show that letters still
    // match in either case.
    const Case cases[] = {
        {u"contains", u"5%", 1}, {u"contains", u"_", 1},      {u"startsWith", u"a_", 1}, {u"endsWith", u"!", 1},
        {u"contains", u"'", 1},  {u"contains", u"[x", 1},     {u"%", u"5%", 1},          {u"contains", u"%", 1},
        {u"contains", u"!", 1},  {u"startsWith", u"ITEM", 3}, {u"contains", u"OFF", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.op).toUtf8() + " " + tyxString(c.value).toUtf8());
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"Name", c.op, c.value), 1);
        ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"Name", 1), 1) << lastError();
        EXPECT_EQ(count(handle), c.rows);
        database->RecordsetClose(handle);
        // Twice: the second read runs on the kept statement with the values in their form.
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::vector<tyxString>> rows;
            // The same filter has to give the same number of rows without a handle. The 0 before
            // the result sets no limit.
            ASSERT_EQ(database->selectRows(u"Product", {{u"Name", c.op, c.value}}, {u"Name"}, u"", 0, 0, rows), 1);
            EXPECT_EQ(static_cast<std::int64_t>(rows.size()), c.rows);
        }
    }
}

TEST_F(Recordset, ShowsActiveRowsUnlessTheCallerFiltersOnIsActive)
{
    makeProductTable();
    insertProducts(4);
    // After these two updates, rows 0 and 1 hold 'N', row 2 holds NULL and row 3 keeps 'Y'.
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET isactive='N' WHERE Code IN ('0','1')"), 1);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET isactive=NULL WHERE Code='2'"), 1);
    struct Case {
        const char16_t* column;
        const char16_t* value;
        std::int64_t rows;
    };
    // The automatic filter keeps NULL as well as 'Y', which gives rows 2 and 3. A filter of the
    // caller's on isactive, in any case of letters, takes its place: "n" gives rows 0 and 1, while
    // "Y" gives row 3 alone because NULL equals nothing.
    const Case cases[] = {{nullptr, nullptr, 2}, {u"ISACTIVE", u"n", 2}, {u"isactive", u"Y", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? tyxString(c.value).toUtf8() : "automatic");
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        if (c.column) {
            ASSERT_EQ(database->RecordsetAddFilterColumn(handle, c.column, u"=", c.value), 1);
        }
        ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 0), 1);
        EXPECT_EQ(count(handle), c.rows);
        database->RecordsetClose(handle);
    }
}

TEST_F(Recordset, FilterValuesAreBoundAndCompareIgnoringCase)
{
    makeProductTable();
    insertProducts(12);
    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        std::int64_t rows;
    };
    // Twelve rows, Item 000 to Item 011, give the counts: "M 01" occurs in 010 and 011, and the
    // codes ending in 1 are 1 and 11. NativeID <= 4 compares numbers; as text 10, 11 and 12 would
    // also come before "4" and make it seven. The blanks round >= are dropped, and the value with
    // quotes in it is compared as a whole, so it matches no name.
    const Case cases[] = {
        {u"Name", u"=", u"item 003", 1},   {u"Name", u"contains", u"M 01", 2}, {u"Name", u"startsWith", u"item 00", 10},
        {u"Code", u"endsWith", u"1", 2},   {u"Code", u"<>", u"5", 11},          {u"NativeID", u"<=", u"4", 4},
        {u"Name", u"=", u"x' OR '1'='1", 0}, {u"Name", u" >= ", u"ITEM 010", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.value).toUtf8());
        StatementTrace trace(raw());
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        ASSERT_EQ(database->RecordsetAddFilterColumn(handle, c.column, c.op, c.value), 1);
        ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 0), 1) << lastError();
        EXPECT_EQ(count(handle), c.rows);
        // The value has to travel as a bound parameter, so its text must not turn up in any
        // statement.
        for (const std::string& statement : trace.statements)
            EXPECT_EQ(statement.find("'1'='1"), std::string::npos) << statement;
        database->RecordsetClose(handle);
    }
}

// A number column compares as a number: 9.5 is below 100 although "9.5" sorts after
// "100" as text.
TEST_F(Recordset, NumberColumnsCompareAsNumbers)
{
    makeProductTable();
    const std::vector<tyxString> keys = insertProducts(3);
    // The stored prices are 9.5, 50 and 150, given to the keys in the order the rows were
    // inserted.
    const char16_t* prices[] = {u"9.5", u"50", u"150"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(database->executeSql(u"UPDATE Product SET Price=? WHERE tyxuid=?", {SqlParameter::number(prices[i]), keys[i]}),
                  1);
    struct Case {
        const char16_t* op;
        const char16_t* value;
        std::int64_t rows;
    };
    // Number and text order disagree on these prices. As text, 9.5 and 50 both sort after "100",
    // so > 100 would find three rows and not one, and < 100 would find none and not two.
    const Case cases[] = {
        {u">", u"100", 1}, {u"<", u"100", 2}, {u">=", u"50", 2}, {u"<=", u"9.5", 1}, {u"=", u"50", 1}, {u"<>", u"50", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.op).toUtf8() + tyxString(c.value).toUtf8());
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"Price", c.op, c.value), 1);
        ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 0), 1) << lastError();
        EXPECT_EQ(count(handle), c.rows);
        database->RecordsetClose(handle);
    }
}

TEST_F(Recordset, RefusesOperatorsAndColumnsThatAreNotTheTables)
{
    makeProductTable();
    insertProducts(3);
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    // An operator is checked as soon as the filter is added, because that needs no table. Column
    // names are checked later, in RecordsetOpen, where the table is known.
    EXPECT_EQ(database->RecordsetAddFilterColumn(handle, u"Name", u"= 'x' OR 1=1 --", u"y"), 0);
    EXPECT_EQ(lastError(), "The filter operator = 'x' OR 1=1 -- is not a known comparison");
    // A caller that overlooks the refusal must not get (and then delete) the whole table.
    EXPECT_EQ(database->RecordsetOpen(handle, u"Product", u"", 1), 0);
    EXPECT_EQ(lastError(), "The filter operator = 'x' OR 1=1 -- is not a known comparison");
    // The set did not open, so the delete is refused as well and the three rows stay.
    EXPECT_EQ(database->RecordsetDeleteAll(handle), 0);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "3");
    // Once the filters are cleared the set opens again.
    ASSERT_EQ(database->RecordsetClearFilters(handle), 1);
    ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"Code", u"=", u"1"), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 1), 1);
    EXPECT_EQ(count(handle), 1);
    // Once a set is open its filters are fixed, so clearing them is refused just as adding one is.
    EXPECT_EQ(database->RecordsetClearFilters(handle), 0);
    database->RecordsetClose(handle);

    struct Case {
        const char16_t* filterColumn;
        const char16_t* filterValue;
        // With 1 the filter value names another column of the table; with 0 it is a plain value to
        // compare with.
        int expression;
        const char16_t* order;
        const char16_t* distinct;
        const char* error;
    };
    // Each entry of a list must match a column name as a whole. That is why an expression, a
    // second statement and the empty entry after a trailing comma are refused in the same way.
    // Where the first field is nullptr the case adds no filter and tests a list instead.
    const Case cases[] = {
        {u"Name) OR (1=1", u"x", 0, u"", u"", "The filter column Name) OR (1=1 is not a column of the table"},
        {u"Name", u"Code OR 1=1", 1, u"", u"",
         "The filter on Name compares with Code OR 1=1, which is not a column of the table"},
        {nullptr, nullptr, 0, u"Name; DROP TABLE Product", u"",
         "The order column list \"Name; DROP TABLE Product\" names a column that the table does not have"},
        {nullptr, nullptr, 0, u"Name,", u"", "The order column list \"Name,\" names a column that the table does not have"},
        {nullptr, nullptr, 0, u"", u"Name, (SELECT 1)",
         "The distinct column list \"Name, (SELECT 1)\" names a column that the table does not have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        if (c.filterColumn) {
            // The filter is accepted at this point, since no table has been named yet; the open
            // below is what refuses it.
            ASSERT_EQ(database->RecordsetAddFilterColumn(handle, c.filterColumn, u"=", c.filterValue, 0, c.expression), 1);
        }
        if (*c.distinct) {
            ASSERT_EQ(database->RecordsetSetDistinctClause(handle, c.distinct), 1);
        }
        EXPECT_EQ(database->RecordsetOpen(handle, u"Product", c.order, 1), 0);
        EXPECT_EQ(lastError(), c.error);
        // A handle whose open failed still exists, so it is closed before the next case makes its
        // own.
        database->RecordsetClose(handle);
    }
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "3");

    // A column compared with another column of the table is fine.
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Code=Name WHERE Name='Item 001'"), 1);
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    // The update above made Name and Code equal in one row, so comparing the two columns finds
    // that row. Comparing Name with the text "code" would find none. The column named as the value
    // is matched without regard to case.
    ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"Name", u"=", u"code", 0, 1), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 0), 1);
    EXPECT_EQ(count(handle), 1);
    // A new order must name columns of the table as well.
    EXPECT_EQ(database->RecordsetSetOrder(handle, u"Nope DESC", 1), 0);
    // A refused order leaves the set open, and a valid one can still be set afterwards.
    EXPECT_EQ(database->RecordsetSetOrder(handle, u"Code", 1), 1);
    database->RecordsetClose(handle);
}

TEST_F(Recordset, ChangesAreWrittenOnMoveAndCloseByTheRowsOwnKey)
{
    makeProductTable();
    insertProducts(3);
    int handle = open();
    // A set value is held with the row and read back from there, while the table keeps the old
    // one. Moving away or closing the set writes it, as the next steps show one after the other.
    ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"name", u"First"), 1);
    EXPECT_EQ(value(handle, u"Name"), "First");
    EXPECT_EQ(single("SELECT count(*) FROM Product WHERE Name='First'"), "0"); // not yet
    ASSERT_EQ(database->RecordsetMoveNext(handle), 1);
    // Finding Code 0 shows that the change went to the row that was current when it was set, not
    // to the row moved to.
    EXPECT_EQ(single("SELECT Code FROM Product WHERE Name='First'"), "0");
    ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"Price", u"7.25"), 1);
    // The close writes the pending Price of the second row first. After that the handle is gone,
    // so closing it again returns 0.
    ASSERT_EQ(database->RecordsetClose(handle), 1);
    EXPECT_EQ(single("SELECT Price FROM Product WHERE Code='1'"), "7.25");
    EXPECT_EQ(database->RecordsetClose(handle), 0);
}

TEST_F(Recordset, AWrittenRowIsCleanAndOnlyItsSetColumnsAreWritten)
{
    makeProductTable();
    insertProducts(2);
    const int handle = open();
    ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"Name", u"Renamed"), 1);
    tyxString key, nativeId;
    // The update writes the pending change without a move and hands back both keys of the row.
    // From here on the row has nothing left to write.
    ASSERT_EQ(database->RecordsetUpdate(handle, key, nativeId), 1);
    EXPECT_EQ(key.toUtf8(), single("SELECT tyxuid FROM Product WHERE Code='0'"));
    EXPECT_EQ(nativeId.toUtf8(), single("SELECT NativeID FROM Product WHERE Code='0'"));

    // Meanwhile someone else moves stock on the same row.
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Price=99, Name='Moved' WHERE tyxuid=?", {key}), 1);
    ASSERT_EQ(database->RecordsetMoveNext(handle), 1); // the flush must not write the row again
    // Had the move written the row a second time, "Renamed" would stand here in place of "Moved".
    EXPECT_EQ(single("SELECT Name || '/' || Price FROM Product WHERE tyxuid='" + key.toUtf8() + "'"), "Moved/99");

    // A set column is written; the stale window value of another column is not.
    ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"Name", u"Second"), 1);
    // The window was loaded before this change and still holds the old Price of the row. The
    // pending change is to Name alone, so the close has to leave the 5 in place.
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Price=5 WHERE Code='1'"), 1);
    ASSERT_EQ(database->RecordsetClose(handle), 1);
    EXPECT_EQ(single("SELECT Name || '/' || Price FROM Product WHERE Code='1'"), "Second/5");
}

TEST_F(Recordset, NewRowsAreInsertedWithOnlyTheirColumns)
{
    makeProductTable();
    insertProducts(2);
    const int handle = open();
    ASSERT_EQ(database->RecordsetAddNew(handle), 1);
    // The two keys come from the insert and cannot be set by the caller, however their names are
    // written. Colour is refused for another reason: the table has no such column.
    EXPECT_EQ(database->RecordsetSetFieldValue(handle, u"tyxuid", u"x"), 0);
    EXPECT_EQ(database->RecordsetSetFieldValue(handle, u"NATIVEID", u"5"), 0);
    EXPECT_EQ(database->RecordsetSetFieldValue(handle, u"Colour", u"red"), 0);
    ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"name", u"O'Neil"), 1);
    ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"Price", u"3"), 1);
    // Setting a column again replaces its pending value, so Price stands once in the INSERT below
    // and is stored as 4.5.
    ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"Price", u"4.5"), 1);
    EXPECT_EQ(value(handle, u"PRICE"), "4.5");
    EXPECT_EQ(value(handle, u"Code"), "<unread>");

    StatementTrace trace(raw());
    tyxString key, nativeId;
    ASSERT_EQ(database->RecordsetUpdate(handle, key, nativeId), 1);
    ASSERT_EQ(trace.statements.size(), 1u);
    // The key, stamps, location, active flag and creation date are filled in by the update. Of the
    // remaining columns the statement names the two that were set, so a column such as Code is
    // left to its default.
    EXPECT_EQ(trace.statements[0], "INSERT INTO Product(tyxuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,"
                                   "isactive,createddate,Name,Price) VALUES(?,?,?,?,'1','Y',?,?,?)");
    EXPECT_EQ(single("SELECT Name || '/' || Price || '/' || NativeID FROM Product WHERE tyxuid='" + key.toUtf8() + "'"),
              "O'Neil/4.5/" + nativeId.toUtf8());
    EXPECT_EQ(count(handle), 2); // counted only by a new open
    // Written once: closing does not insert it again.
    ASSERT_EQ(database->RecordsetClose(handle), 1);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "3");
}

TEST_F(Recordset, DeletesLowerTheRowCount)
{
    makeProductTable();
    insertProducts(5);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET isactive='N' WHERE Code='4'"), 1);
    int handle = open();
    // Code 4 is inactive and outside the set, so the set is Item 000 to Item 003 and row 3 is its
    // last row.
    ASSERT_EQ(count(handle), 4);
    ASSERT_EQ(database->RecordsetMoveTo(handle, 3), 1);
    ASSERT_EQ(database->RecordsetDelete(handle), 1);
    EXPECT_EQ(count(handle), 3);
    EXPECT_EQ(single("SELECT count(*) FROM Product WHERE Code='3'"), "0");
    // Three rows are left, at positions 0 to 2, so position 3 is now refused.
    EXPECT_EQ(database->RecordsetMoveTo(handle, 3), 0);
    EXPECT_EQ(value(handle, u"Name"), name(0)); // the requery stands on the first row

    // Rows written since the count are matching rows too.
    insertProducts(1);
    // The delete goes by the conditions of the set and not by the rows counted earlier, so the row
    // inserted just above goes too.
    ASSERT_EQ(database->RecordsetDeleteAll(handle), 1);
    EXPECT_EQ(count(handle), 0);
    EXPECT_EQ(database->RecordsetMoveFirst(handle), 0);
    EXPECT_EQ(single("SELECT group_concat(Code) FROM Product"), "4"); // the inactive row stays
    database->RecordsetClose(handle);
}

TEST_F(Recordset, DistinctSetsAreReadOnlyAndCountDistinctRows)
{
    makeProductTable();
    insertProducts(6);
    // All six rows end up with the same Name, so Price alone tells them apart: 1 for three rows, 0
    // for two and NULL for one. DISTINCT treats NULL as a value of its own, which makes three
    // different pairs.
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Price=1 WHERE Code IN ('0','1','2')"), 1);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Price=0 WHERE Code IN ('3','4')"), 1);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Name='Same'"), 1);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Price=NULL WHERE Code='5'"), 1);

    StatementTrace trace(raw());
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    // The blanks round the list are dropped. The list also takes over the sorting: the set is
    // opened with Code ascending, yet the statement looked for below orders by Name,Price DESC.
    ASSERT_EQ(database->RecordsetSetDistinctClause(handle, u"  Name,Price "), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"Code", 1), 1) << lastError();
    EXPECT_EQ(count(handle), 3); // (Same, 1), (Same, 0), (Same, NULL)
    EXPECT_TRUE(std::any_of(trace.statements.begin(), trace.statements.end(), [](const std::string& statement) {
        return statement.find(" ORDER BY Name,Price DESC LIMIT 50") != std::string::npos;
    }));
    std::int64_t listed = 0;
    for (int more = database->RecordsetMoveFirst(handle); more; more = database->RecordsetMoveNext(handle))
        ++listed;
    EXPECT_EQ(listed, 3);

    tyxString key, nativeId;
    // One distinct row can stand for several stored rows, as (Same, 1) does for three, so there is
    // no single row to change or delete. Each of the five calls has to be refused, and the table
    // keeps its six rows.
    EXPECT_EQ(database->RecordsetSetFieldValue(handle, u"Name", u"x"), 0);
    EXPECT_EQ(database->RecordsetAddNew(handle), 0);
    EXPECT_EQ(database->RecordsetUpdate(handle, key, nativeId), 0);
    EXPECT_EQ(database->RecordsetDelete(handle), 0);
    EXPECT_EQ(database->RecordsetDeleteAll(handle), 0);
    EXPECT_EQ(lastError(), "Read-only recordsets cannot be modified");
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "6");
    database->RecordsetClose(handle);
}

TEST_F(Recordset, HandlesAndMisuse)
{
    makeProductTable();
    int first = 0, second = 0;
    ASSERT_EQ(database->RecordsetCreate(first), 1);
    ASSERT_EQ(database->RecordsetCreate(second), 1);
    EXPECT_GT(second, first);
    ASSERT_EQ(database->RecordsetOpen(first, u"Product", u"", 0), 1);
    EXPECT_EQ(database->RecordsetOpen(first, u"Product", u"", 0), 0); // open twice

    std::vector<std::string> boxes;
    // The lambda holds a reference to boxes, so the hook has to be taken off again before boxes
    // goes out of scope. Returning AnswerOk answers the message without a user.
    setMessageHook([&](const tyxString& caption, const tyxString& text, MessageBoxKind kind) {
        boxes.push_back(caption.toUtf8() + ": " + text.toUtf8() + (kind == MessageBoxKind::Error ? " (error)" : ""));
        return static_cast<int>(AnswerOk);
    });
    // Both calls would change what an open set selects. The misuse is reported in three ways at
    // once: by the result 0, by lastError() and by a message box.
    EXPECT_EQ(database->RecordsetAddFilterColumn(first, u"Name", u"=", u"x"), 0);
    EXPECT_EQ(lastError(), "RecordsetAddFilterColumn cannot be called after opening the recordset: Name");
    EXPECT_EQ(database->RecordsetSetDistinctClause(first, u"Name"), 0);
    EXPECT_EQ(lastError(), "RecordsetSetDistinctClause cannot be called after opening the recordset");
    setMessageHook(nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "Invalid function: RecordsetAddFilterColumn cannot be called after opening the recordset: Name (error)",
                         "Invalid function: RecordsetSetDistinctClause cannot be called after opening the recordset (error)"}));
    // Product holds no rows in this test, so the search has nothing to find.
    EXPECT_EQ(database->RecordsetFindFirst(first, u"Name", u"x"), 0);

    EXPECT_EQ(database->RecordsetClose(first), 1);
    EXPECT_EQ(database->RecordsetClose(first), 0);
    // This number was not handed out by RecordsetCreate. An unknown handle gives the same 0 as one
    // already closed above or one created but not yet opened below.
    EXPECT_EQ(database->RecordsetClose(987654), 0);
    std::int64_t rows = 0;
    EXPECT_EQ(database->RecordsetGetRecordCount(second, rows), 0); // not open
    EXPECT_EQ(database->RecordsetOpen(second, u"Nope", u"", 0), 0);
    EXPECT_EQ(lastError(), "Table Nope does not contain any columns - Invalid table");
    database->RecordsetClose(second);

    database->setTemporaryFolder(u"");
    int none = 0;
    EXPECT_EQ(database->RecordsetCreate(none), 0);
}

TEST_F(Recordset, LookUpByKeyUsesTheUniqueIndex)
{
    makeProductTable();
    const std::vector<tyxString> keys = insertProducts(20);
    StatementTrace trace(raw());
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    // insertProducts() returns the keys in the order of the codes, so keys[7] belongs to the row
    // with Code 7.
    ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"tyxuid", u"=", keys[7]), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 0), 1);
    EXPECT_EQ(count(handle), 1);
    EXPECT_EQ(value(handle, u"Code"), "7");
    database->RecordsetClose(handle);

    std::vector<std::string> reads; // the first window, which is short: no count
    for (const std::string& statement : trace.statements)
        if (statement.find(" FROM Product WHERE ") != std::string::npos)
            reads.push_back(statement);
    ASSERT_EQ(reads.size(), 1u);
    for (const std::string& read : reads) {
        SCOPED_TRACE(read);
        std::string plan;
        // The traced text is prepared once more as a plan, with its placeholder left unbound.
        // EXPLAIN QUERY PLAN tells how SQLite would run the statement without running it, and
        // column 3 of each result row holds the readable description.
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw(), ("EXPLAIN QUERY PLAN " + read).c_str(), -1, &statement,
                                     nullptr),
                  SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW)
            plan += reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)) + std::string("\n");
        sqlite3_finalize(statement);
        // The plan has to compare the bare column. If tyxuid were wrapped in UPPER, an index on
        // the column could not serve the lookup and the table would be scanned.
        EXPECT_NE(plan.find("INDEX Product_tyxuid (tyxuid=?)"), std::string::npos) << plan;
    }
}

TEST_F(Recordset, SeesColumnsThatAnotherConnectionAdded)
{
    makeProductTable();
    insertProducts(2);
    database->RecordsetClose(open()); // the listing of Product is now kept

    // A second connection to the same file changes the table behind the listing that the first one
    // keeps. It disconnects before the first connection reads again.
    tyxDatabase other;
    ASSERT_EQ(other.openDatabaseFile(path(u"main.db")), 1);
    ASSERT_EQ(other.addColumn(u"Product", u"Colour", u"varchar", 80, 10), 1);
    ASSERT_EQ(other.executeSql(u"UPDATE Product SET Colour='red' WHERE Code='1'"), 1);
    other.disconnect();

    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    // Colour is missing from the kept listing, so the open can accept the filter only after
    // reading the columns afresh. RED also finds the stored red.
    ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"Colour", u"=", u"RED"), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 0), 1) << lastError();
    EXPECT_EQ(count(handle), 1);
    EXPECT_EQ(value(handle, u"colour"), "red");
    database->RecordsetClose(handle);

    // A new column that no filter names is listed too.
    ASSERT_EQ(other.openDatabaseFile(path(u"main.db")), 1);
    ASSERT_EQ(other.addColumn(u"Product", u"Size", u"varchar", 80, 10), 1);
    ASSERT_EQ(other.executeSql(u"UPDATE Product SET Size='XL'"), 1);
    other.disconnect();
    // Nothing in this open names Size, so reading its value shows that the window was built from
    // the new listing.
    handle = open();
    EXPECT_EQ(value(handle, u"Size"), "XL");
    database->RecordsetClose(handle);

    // A set that comes back empty still finds out that the listing went stale.
    ASSERT_EQ(other.openDatabaseFile(path(u"main.db")), 1);
    ASSERT_EQ(other.addColumn(u"Product", u"Shade", u"varchar", 80, 10), 1);
    other.disconnect();
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"Name", u"=", u"nobody"), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 0), 1) << lastError();
    EXPECT_EQ(count(handle), 0);
    database->RecordsetClose(handle);
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpenNew(handle, u"Product"), 1);
    ASSERT_EQ(database->RecordsetAddNew(handle), 1);
    // A new row accepts a value only for a column that the listing knows, so success here shows
    // that Shade has been picked up.
    EXPECT_EQ(database->RecordsetSetFieldValue(handle, u"Shade", u"blue"), 1) << lastError();
    database->RecordsetClose(handle);
}

TEST_F(Recordset, MisuseWithoutAHookGoesToTheLog)
{
    makeProductTable();
    // No message hook is set in this test, so the report has to end up in the application's log.
    // The folders are set before the misuse, so that the log has a place to go.
    theApplication().initFolders(path(u""), path(u"images"), path(u"settings.ini"));
    int handle = open();
    EXPECT_EQ(database->RecordsetAddFilterColumn(handle, u"Code", u"=", u"1"), 0);
    database->RecordsetClose(handle);

    // The path comes from the application object, so the log has to be read before
    // destroyTheApplication() is called.
    std::ifstream log(theApplication().getLogPath().toUtf8());
    std::stringstream content;
    content << log.rdbuf();
    destroyTheApplication();
    EXPECT_NE(content.str().find(
                  ": Invalid function: RecordsetAddFilterColumn cannot be called after opening the recordset: Code\n"),
              std::string::npos)
        << content.str();
}

// On either engine: the rows of a read in no order are those of the ordered read, and the
// shape of one does not hand its statement to the other.
TEST_F(Recordset, AReadInNoOrderGivesTheRowsOfTheOrderedRead)
{
    makeProductTable();
    insertProducts(4);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET isactive = 'N' WHERE Code = '2'"), 1);
    const std::vector<tyxString> columns{u"Code", u"Name"};
    std::vector<std::vector<tyxString>> rows;
    // Ordered and unordered reads of the same filter and columns take turns, so a kept statement
    // handed to the wrong kind of read would show up in a later pass.
    for (int ascending : {IDatabase::unordered, 1, IDatabase::unordered, 0}) {
        SCOPED_TRACE(ascending);
        ASSERT_EQ(database->selectRows(u"Product", {{u"Name", u"contains", u"ITEM"}}, columns, u"Code", ascending, 0,
                                       rows),
                  1)
            << lastError();
        std::vector<std::string> codes;
        for (const std::vector<tyxString>& row : rows)
            codes.push_back(row[0].toUtf8());
        // Rows read in no order may come back in any sequence, so they are sorted before the
        // comparison. The ordered reads are compared as they came, since their sequence is what is
        // being tested.
        if (ascending == IDatabase::unordered)
            std::sort(codes.begin(), codes.end());
        // Code 2 is inactive, which leaves 0, 1 and 3, and the reverse of that for the descending
        // read.
        const std::vector<std::string> expected =
            ascending == 0 ? std::vector<std::string>{"3", "1", "0"} : std::vector<std::string>{"0", "1", "3"};
        EXPECT_EQ(codes, expected);
    }
}

TEST_F(Recordset, OneStatementReadsGiveColumnsInTheirOrderWithoutACount)
{
    makeProductTable();
    insertProducts(3);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Price = 2.5, Name = '  Item 001  ' WHERE Code = '1'"), 1);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET isactive = 'N' WHERE Code = '2'"), 1);
    // The list mixes spellings and asks for Colour, which Product does not have yet. Results
    // follow this list by position, so rows[n][1] is Colour and rows[n][3] is Price.
    const std::vector<tyxString> columns{u"code", u"Colour", u"Name", u"Price"};
    std::vector<std::vector<tyxString>> rows;
    std::vector<std::uint8_t> present;
    {
        // Once the statement is made, each read is that one statement, no count.
        const std::vector<tyxString> known{u"Code", u"Name"};
        ASSERT_EQ(database->selectRows(u"Product", {{u"Name", u"=", u"item 002"}}, known, u"", 0, 1, rows), 1);
        // The read above has already made the statement. The trace starts after it, so it shows
        // what a repeated read of the same shape costs when just the value differs.
        StatementTrace trace(raw());
        ASSERT_EQ(database->selectRows(u"Product", {{u"Name", u"=", u"ITEM 000"}}, known, u"", 0, 1, rows), 1);
        ASSERT_EQ(trace.statements.size(), 1u);
        EXPECT_EQ(trace.statements[0].find("count("), std::string::npos);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][1].toUtf8(), "Item 000");
    }
    ASSERT_EQ(database->selectRows(u"Product", {{u"Name", u"contains", u"ITEM"}}, columns, u"Code", 1, 0, rows, &present),
              1)
        << lastError();
    // Inactive rows are left out; a column the table lacks is not read; values trimmed.
    ASSERT_EQ(rows.size(), 2u);
    // One flag for each requested column: 0 marks Colour as absent from the table. Its place in
    // the row stays, with an empty text, so the columns after it keep their positions.
    EXPECT_EQ(present, (std::vector<std::uint8_t>{1, 0, 1, 1}));
    EXPECT_EQ(rows[0][0].toUtf8() + "|" + rows[0][1].toUtf8() + "|" + rows[0][2].toUtf8(), "0||Item 000");
    EXPECT_EQ(rows[1][2].toUtf8(), "Item 001");
    EXPECT_DOUBLE_EQ(rows[1][3].toDouble(), 2.5);

    // A limit; and the newest first without an order column.
    ASSERT_EQ(database->selectRows(u"Product", {}, columns, u"", 0, 1, rows), 1);
    ASSERT_EQ(rows.size(), 1u);
    // In no order: the same active rows as a set, the order column not looked at, and no
    // sort asked of the engine.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The second run is the kept statement alone.
        std::unique_ptr<StatementTrace> trace =
            onMariaDb() || run == 0 ? nullptr : std::make_unique<StatementTrace>(raw());
        // The order column is still passed, but IDatabase::unordered takes the place of the
        // direction. Code 2 is inactive, so codes 0 and 1 are expected, in whatever order they
        // come.
        ASSERT_EQ(database->selectRows(u"Product", {{u"Name", u"contains", u"item"}}, {u"Code", u"Name"}, u"Code",
                                       IDatabase::unordered, 0, rows),
                  1)
            << lastError();
        std::vector<std::string> codes;
        for (const std::vector<tyxString>& row : rows)
            codes.push_back(row[0].toUtf8());
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, (std::vector<std::string>{"0", "1"}));
        // There is a trace in the second run alone, and not on MariaDB, since the trace hangs on
        // the SQLite connection. The first run may still have to make the statement, so its number
        // of statements is not checked.
        if (trace) {
            std::string all;
            for (const std::string& statement : trace->statements)
                all += statement + "\n";
            ASSERT_EQ(trace->statements.size(), 1u) << all;
            EXPECT_EQ(trace->statements[0].find("ORDER BY"), std::string::npos) << trace->statements[0];
        }
        // The ordered read of the same shape keeps its order.
        ASSERT_EQ(database->selectRows(u"Product", {{u"Name", u"contains", u"item"}}, columns, u"Code", 0, 0, rows), 1);
        ASSERT_EQ(rows.size(), 2u);
        // The two codes are joined into one text, so "10" means row 1 before row 0, the descending
        // order.
        EXPECT_EQ(rows[0][0].toUtf8() + rows[1][0].toUtf8(), "10");
    }
    std::int64_t count = 0;
    // A filter on isactive replaces the automatic one here too, so the count finds the inactive
    // row with Code 2.
    ASSERT_EQ(database->countRows(u"Product", {{u"isActive", u"=", u"n"}}, count), 1);
    EXPECT_EQ(count, 1);

    // Refusals fail before any statement runs.
    EXPECT_EQ(database->selectRows(u"Product", {{u"Name) OR (1=1", u"=", u"x"}}, columns, u"", 0, 0, rows), 0);
    EXPECT_EQ(lastError(), "The filter column Name) OR (1=1 is not a column of the table");
    EXPECT_EQ(database->selectRows(u"Product", {{u"Name", u"= 1 OR", u"x"}}, columns, u"", 0, 0, rows), 0);
    EXPECT_EQ(database->selectRows(u"Product", {}, columns, u"Name; DROP TABLE Product", 0, 0, rows), 0);
    EXPECT_EQ(database->selectRows(u"Nope", {}, columns, u"", 0, 0, rows), 0);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "3");

    // A column another connection adds is read from then on.
    tyxDatabase other;
    ASSERT_EQ(other.openDatabaseFile(path(u"main.db")), 1);
    ASSERT_EQ(other.addColumn(u"Product", u"Colour", u"varchar", 80, 10), 1);
    ASSERT_EQ(other.executeSql(u"UPDATE Product SET Colour = 'red'"), 1);
    other.disconnect();
    // This is the read from further up with the same columns, now that Colour exists. Its flag
    // turns to 1 and its value arrives, which shows that neither the kept listing nor the kept
    // statement is used in its old form.
    ASSERT_EQ(database->selectRows(u"Product", {{u"Name", u"contains", u"ITEM"}}, columns, u"Code", 1, 0, rows,
                                   &present),
              1);
    EXPECT_EQ(present, (std::vector<std::uint8_t>{1, 1, 1, 1}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1].toUtf8(), "red");
}

// An order comparison with a value whose characters all sort before "A" (a date, a key)
// compares the bare column, which its index serves, and finds what the case-ignoring
// comparison finds; any other value keeps UPPER.
TEST_F(Recordset, AnOrderComparisonBeforeTheLettersUsesTheBareColumn)
{
    makeProductTable();
    // The codes lie on both sides of the letters: digits and "/" sort before "A", "_" and "`" fall
    // between "Z" and "a", and "~" comes after "z". Both cases of A, an empty code and two
    // date-like codes of equal length are there as well.
    const char* codes[] = {"10", "9", "5", "0", "/", "a", "A", "_", "`", "Z1", "zz", "~", "", "20260301", "2026031a"};
    for (const char* code : codes)
        ASSERT_EQ(database->executeSql(u"INSERT INTO Product (tyxuid, Code, isactive) VALUES (?, ?, 'Y')",
                                       {utf8ToWide(std::string("k-") + code), utf8ToWide(code)}),
                  1);
    // A stand-alone version of the case folding, used to work out the expected rows without the
    // database. The cast to unsigned char is needed because std::toupper is undefined for negative
    // values.
    const auto upper = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    struct Case {
        const char16_t* op;
        const char16_t* value;
        bool bare;
    };
    // With "5" the folding cannot change the result, since "a" and "A" both sort after it. With
    // "_" it does: "a" sorts after "_" but "A" before it, so the bare column would give other
    // rows. One such character is enough, which is why "1_" needs UPPER although it begins with a
    // digit.
    const Case cases[] = {
        {u">=", u"5", true},  {u"<=", u"9", true},       {u">", u"20260301", true}, {u"<", u"2026031", true},
        {u">", u"1_", false}, {u">=", u"_", false},      {u"<", u"a", false},       {u">", u"Z", false},
    };
    for (const Case& c : cases) {
        const std::string value = tyxString(c.value).toUtf8();
        SCOPED_TRACE(tyxString(c.op).toUtf8() + " " + value);
        std::vector<std::string> expected;
        for (const char* code : codes) {
            // Both sides are folded and compared byte by byte. For < 2026031 this keeps 20260301,
            // whose seventh character 0 is below 1, and leaves out 2026031a, which is the value
            // with one more character.
            const int order = upper(code).compare(upper(value));
            const std::string op = tyxString(c.op).toUtf8();
            if ((op == ">=" && order >= 0) || (op == "<=" && order <= 0) || (op == ">" && order > 0) ||
                (op == "<" && order < 0))
                expected.push_back(code);
        }
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> statements;
        std::vector<std::vector<tyxString>> rows;
        {
            // The trace needs the SQLite connection, so on MariaDB the pointer stays empty and the
            // rows alone are checked. The texts are copied out before the block ends and the trace
            // with it.
            std::unique_ptr<StatementTrace> trace = onMariaDb() ? nullptr : std::make_unique<StatementTrace>(raw());
            ASSERT_EQ(database->selectRows(u"Product", {{u"Code", c.op, c.value}}, {u"Code"}, u"Code", 1, 0, rows), 1)
                << lastError();
            if (trace)
                statements = trace->statements;
        }
        std::vector<std::string> listed;
        for (const std::vector<tyxString>& row : rows)
            listed.push_back(row[0].toUtf8());
        // Both lists are sorted by bytes here, so the test compares which rows were found and does
        // not depend on how the engine orders them.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, expected);
        if (!onMariaDb()) {
            // The blank in front matters: it makes the text match " Code>=?" but not
            // "UPPER(Code)>=?", where a bracket stands before the name.
            const std::string bare = std::string(" Code") + tyxString(c.op).toUtf8() + "?";
            // Making the read may run other statements first, so the one that reads Product is
            // picked by its text.
            const auto read = std::find_if(statements.begin(), statements.end(), [](const std::string& text) {
                return text.find("FROM Product") != std::string::npos;
            });
            ASSERT_NE(read, statements.end());
            EXPECT_EQ(read->find(c.bare ? bare : std::string("UPPER(Code)")) != std::string::npos, true) << *read;
        }
    }
}
