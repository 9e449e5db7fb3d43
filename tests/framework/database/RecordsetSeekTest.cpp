// Windows read by seeking from the edge row give the rows OFFSET gives.
#include "DatabaseFixture.h"

#include <string>
#include <vector>

namespace {

// Each test fills Item, lists the wanted NativeIDs with one plain SELECT through query(), and then
// reads the same rows one by one through a recordset whose windows hold 50 rows. The orders
// compared end in NativeID, so rows with equal Rank still have one fixed place and the two lists
// can be compared element by element. idAt() drives the loading: asking for a row outside the
// loaded window brings in another.
class RecordsetSeek : public DatabaseFixture {
protected:
    // 230 rows: Rank ties in groups of 7 and is NULL for every 9th row, Kind "skip" on
    // every 5th (filtered out), every 11th inactive; the update stamps run over two days.
    void makeRows()
    {
        ASSERT_EQ(database->createTable(u"Item"), 1);
        ASSERT_EQ(database->addColumn(u"Item", u"Rank", u"varchar", 80, 10), 1);
        ASSERT_EQ(database->addColumn(u"Item", u"Kind", u"varchar", 80, 10), 1);
        ASSERT_EQ(database->beginTransaction(), 1);
        for (int i = 0; i < 230; ++i) {
            const std::string rank = i % 9 == 0 ? "NULL" : "'" + std::to_string(i % 7) + "'";
            const std::string kind = i % 5 == 0 ? "'skip'" : "'keep'";
            const std::string active = i % 11 == 0 ? "'N'" : "'Y'";
            const std::string date = i % 2 == 0 ? "'20261224'" : "'20261225'";
            // The largest product is 229 * 7919 = 1813451, so the remainder changes nothing here
            // and the stamps rise with i from 100000000 to 101813451. They all have nine digits
            // and so sort alike as text and as numbers.
            const std::string time = "'" + std::to_string(100000000 + (i * 7919) % 99999999) + "'";
            ASSERT_EQ(sqlite3_exec(raw(),
                                   ("INSERT INTO Item(tyxuid, Rank, Kind, isactive, lastupdatedate, lastupdatetime) "
                                    "VALUES('k" + std::to_string(i) + "'," + rank + "," + kind + "," + active + "," +
                                    date + "," + time + ")")
                                       .c_str(),
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        ASSERT_EQ(database->commitTransaction(), 1);
    }

    // The filter goes in before RecordsetOpen, because an open recordset refuses new ones. EXPECT
    // is needed here: a fatal ASSERT returns without a value, which does not compile in a function
    // that returns one.
    int open(const char16_t* order, int ascending)
    {
        int handle = 0;
        EXPECT_EQ(database->RecordsetCreate(handle), 1);
        EXPECT_EQ(database->RecordsetAddFilterColumn(handle, u"Kind", u"<>", u"skip"), 1);
        EXPECT_EQ(database->RecordsetOpen(handle, u"Item", order, ascending), 1);
        return handle;
    }

    // The move sets the position alone; it is the field read after it that loads a window when the
    // row lies outside the loaded one.
    std::string idAt(int handle, std::int64_t row)
    {
        tyxString value;
        EXPECT_EQ(database->RecordsetMoveTo(handle, row), 1);
        EXPECT_EQ(database->RecordsetGetFieldValue(handle, u"NativeID", value), 1);
        return value.toUtf8();
    }
};

TEST_F(RecordsetSeek, ForwardBackAndLastWindowsGiveTheRowsOffsetGives)
{
    makeRows();
    struct Case {
        const char16_t* order;
        int ascending;
        const char* sqlOrder;
    };
    // The flag gives the direction of the last named column and of the NativeID tiebreak, while
    // columns before the last stay ascending. Kind is 'keep' in each row the filter leaves, so in
    // the last case the leading column is one long tie and Rank and NativeID decide.
    const Case cases[] = {
        {u"Rank", 1, "Rank ASC, NativeID ASC"},
        {u"Rank", 0, "Rank DESC, NativeID DESC"},
        {u"", 1, "lastupdatedate DESC, lastupdatetime DESC, NativeID DESC"},
        {u"Kind, Rank", 0, "Kind ASC, Rank DESC, NativeID DESC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sqlOrder));
        // The recordset's automatic active filter is spelled out here. Of 230 rows, 46 are 'skip'
        // and 21 are inactive, 5 of them both, which leaves 168.
        const std::vector<std::string> expected =
            query(std::string("SELECT NativeID FROM Item WHERE Kind <> 'skip' AND (isactive <> 'N' OR isactive IS "
                              "NULL) ORDER BY ") + c.sqlOrder);
        ASSERT_GT(expected.size(), 150u);
        const int handle = open(c.order, c.ascending);
        std::int64_t count = 0;
        ASSERT_EQ(database->RecordsetGetRecordCount(handle, count), 1);
        ASSERT_EQ(count, static_cast<std::int64_t>(expected.size()));
        // The backward walk inserts at the front, so its list ends up in row order as well and
        // compares directly with expected.
        std::vector<std::string> forward, back;
        for (std::int64_t row = 0; row < count; ++row)
            forward.push_back(idAt(handle, row));
        EXPECT_EQ(forward, expected);
        // Back from the end, each window read before the loaded one.
        for (std::int64_t row = count - 1; row >= 0; --row)
            back.insert(back.begin(), idAt(handle, row));
        EXPECT_EQ(back, expected);
        database->RecordsetClose(handle);

        // A fresh set straight to its last row, then back.
        const int fresh = open(c.order, c.ascending);
        std::vector<std::string> fromEnd;
        for (std::int64_t row = count - 1; row >= 0; --row)
            fromEnd.insert(fromEnd.begin(), idAt(fresh, row));
        EXPECT_EQ(fromEnd, expected);
        database->RecordsetClose(fresh);
    }
}

TEST_F(RecordsetSeek, WindowsNextToTheLoadedOneSeekInsteadOfCountingPastEarlierRows)
{
    makeRows();
    const int handle = open(u"Rank", 1);
    StatementTrace trace(raw());
    // Row 60 belongs to the window right after the loaded rows 0 to 49, so it can be reached from
    // edge row 49. The 18 rows without a Rank sort first in SQLite, so the edge row has a value
    // that Rank >= can compare with.
    ASSERT_EQ(database->RecordsetSeekWindow(handle, 60), 1);
    bool offset = false, sought = false;
    for (const std::string& statement : trace.statements) {
        offset = offset || statement.find("OFFSET 50") != std::string::npos;
        sought = sought || statement.find("Rank >= (SELECT Rank FROM Item WHERE NativeID=?)") != std::string::npos;
    }
    EXPECT_FALSE(offset);
    EXPECT_TRUE(sought);
    EXPECT_EQ(database->RecordsetSeekWindow(handle, 100000), 0);
    database->RecordsetClose(handle);
}

TEST_F(RecordsetSeek, AnOrderChangeKeepsTheCount)
{
    makeRows();
    const int handle = open(u"Rank", 1);
    std::int64_t before = 0, after = 0;
    ASSERT_EQ(database->RecordsetGetRecordCount(handle, before), 1);
    // This row passes both the Kind filter and the active filter, so a new count would give 169.
    // The new order has to keep the 168 counted before.
    ASSERT_EQ(sqlite3_exec(raw(), "INSERT INTO Item(tyxuid, Kind, isactive) VALUES('late', 'keep', 'Y')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(database->RecordsetSetOrder(handle, u"Rank", 0), 1);
    ASSERT_EQ(database->RecordsetGetRecordCount(handle, after), 1);
    EXPECT_EQ(after, before);
    database->RecordsetClose(handle);
}

// Order values that read alike but are stored apart (NULL, empty, blank, trailing blanks)
// and letters beyond ASCII: every window boundary falls among them.
TEST_F(RecordsetSeek, WindowsAcrossTiesOfEmptyBlankNullAndNonAsciiValues)
{
    ASSERT_EQ(database->createTable(u"Item"), 1);
    ASSERT_EQ(database->addColumn(u"Item", u"Rank", u"varchar", 80, 10), 1);
    ASSERT_EQ(database->addColumn(u"Item", u"Kind", u"varchar", 80, 10), 1);
    // The entries are SQL literals, quotes included, so NULL can stand among them. Since 5 and 9
    // share no factor, (i * 5) % 9 takes each entry once in nine rows. The 19 NULLs take rows 0 to
    // 18 in ascending order and the empty and blank values rows 19 to 56, so the step from row 49
    // to 50 falls among the latter.
    const char* const ranks[] = {"NULL", "''", "'  '", "'a '", "'a'", "'\u00e9t\u00e9'", "'\u00c4'", "'z'",
                                 "'\u65e5'"};
    ASSERT_EQ(database->beginTransaction(), 1);
    for (int i = 0; i < 170; ++i)
        ASSERT_EQ(sqlite3_exec(raw(),
                               ("INSERT INTO Item(tyxuid, Rank, Kind, isactive) VALUES('k" + std::to_string(i) + "',"
                                + ranks[(i * 5) % 9] + ",'keep','Y')")
                                   .c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    ASSERT_EQ(database->commitTransaction(), 1);
    for (const int ascending : {1, 0}) {
        SCOPED_TRACE(ascending);
        const std::string order = ascending ? "Rank ASC, NativeID ASC" : "Rank DESC, NativeID DESC";
        const std::vector<std::string> expected =
            query("SELECT NativeID FROM Item WHERE Kind <> 'skip' ORDER BY " + order);
        const int handle = open(u"Rank", ascending);
        std::vector<std::string> forward, back;
        for (std::int64_t row = 0; row < 170; ++row)
            forward.push_back(idAt(handle, row));
        EXPECT_EQ(forward, expected);
        for (std::int64_t row = 169; row >= 0; --row)
            back.insert(back.begin(), idAt(handle, row));
        EXPECT_EQ(back, expected);
        // The same set sorted the other way pages by the new order.
        ASSERT_EQ(database->RecordsetSetOrder(handle, u"Rank", 1 - ascending), 1);
        std::vector<std::string> resorted;
        for (std::int64_t row = 0; row < 170; ++row)
            resorted.push_back(idAt(handle, row));
        // Rank and NativeID both change direction and NativeID is unique, so the new order is the
        // exact mirror of the old one.
        EXPECT_EQ(resorted, std::vector<std::string>(expected.rbegin(), expected.rend()));
        database->RecordsetClose(handle);
    }

    // The same open set after its rows changed: the next window holds the rows that now
    // follow the edge row, by the values now stored.
    const int handle = open(u"Rank", 1);
    idAt(handle, 0);
    idAt(handle, 60); // the second window, rows 50 to 99
    const std::string edge = idAt(handle, 99);
    // The edge row leaves the 'z' group first, so it cannot be one of the three rows set to NULL.
    // Those three now sort ahead of it, and the new row ties with it on 'b'.
    ASSERT_EQ(sqlite3_exec(raw(),
                           ("UPDATE Item SET Rank = 'b' WHERE NativeID = " + edge
                            + "; UPDATE Item SET Rank = NULL WHERE NativeID IN (SELECT NativeID FROM Item WHERE Rank "
                              "= 'z' LIMIT 3); INSERT INTO Item(tyxuid, Rank, Kind, isactive) VALUES('late', 'b', "
                              "'keep', 'Y')")
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::vector<std::string> after =
        query("SELECT NativeID FROM Item WHERE (Rank > 'b' OR (Rank = 'b' AND NativeID > " + edge
              + ")) ORDER BY Rank ASC, NativeID ASC LIMIT 50");
    std::vector<std::string> read;
    // In byte order 94 rows preceded the 'z' group and three more have joined them, so the edge
    // row now stands at 97 and 'late' at 98. Reading with OFFSET 100 would miss 'late' and one 'z'
    // row; seeking from the edge gives them as rows 100 and 101.
    for (std::int64_t row = 100; row < 100 + static_cast<std::int64_t>(after.size()); ++row)
        read.push_back(idAt(handle, row));
    EXPECT_EQ(read, after);
    database->RecordsetClose(handle);
}

} // namespace
