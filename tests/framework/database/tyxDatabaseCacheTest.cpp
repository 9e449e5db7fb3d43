// The scratch database: its tables, spooled recordsets, the 30-row window, deletes and
// clean-up, on real SQLite files in a private temporary folder.
#include "framework/database/SpoolRecord.h"
#include "framework/database/tyxDatabaseCache.h"

#include "framework/core/DataFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the scratch database on real SQLite files, with a new cache object and a new folder for
// every fixture test. Rows travel through numbered recordset handles: create, add filters, open,
// then add or move, set values, update and close. The helpers wrap that path, so a test states the
// rows it writes and the names it expects back in order. Positions count from 0, and calls answer
// 1 for done and 0 for refused. TMPDIR belongs to the whole process, so it is redirected before
// the cache is built and put back after the cache is gone. The record test at the end needs no
// database.
class ScratchDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied into savedTmp at once, because the pointer from getenv may no longer
        // hold after the setenv below.
        const char* tmp = std::getenv("TMPDIR");
        savedTmp = tmp ? tmp : "";
        // mkdtemp replaces the six X characters in place, which is why the pattern is a writable
        // string and is read back as the folder's name afterwards.
        std::string pattern = (savedTmp.empty() ? std::string("/tmp") : savedTmp) + "/vexa-scratch-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        ::setenv("TMPDIR", folder.c_str(), 1);
        // Built after TMPDIR points at the new folder, so that the database and spool files land
        // where filesInPrivateFolder looks. A failed assertion here ends the set-up and skips the
        // test body, but TearDown still runs.
        cache = std::make_unique<tyxDatabaseCache>();
        ASSERT_EQ(cache->isOpen(), 1);
    }

    void TearDown() override
    {
        // The cache goes first, while its folder still exists; a test may have reset the pointer
        // already, and a second reset does nothing.
        cache.reset();
        // Called while TMPDIR still names this test's folder and before that folder is deleted.
        removePrivateTemporaryFolder();
        // An empty savedTmp stands for both an unset and an empty TMPDIR; either way the variable
        // is unset again.
        if (savedTmp.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", savedTmp.c_str(), 1);
        // With an error code the removal reports failure quietly instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // A grid's table: the standard columns and a text column Name.
    void makeTable(tyxDatabaseCache& db, const tyxString& table = u"Grid")
    {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the
        // failure recorded.
        ASSERT_EQ(db.createTable(table), 1);
        ASSERT_EQ(db.addColumn(table, u"Name", u"varchar", 80, 100), 1);
    }

    // Adds rows named prefix + index through a recordset and writes each one.
    void addRows(tyxDatabaseCache& db, int count, const tyxString& table = u"Grid", const char16_t* prefix = u"Row")
    {
        // This handle is separate from those of the test, so a recordset the test opens later
        // counts the new rows from the table.
        int handle = 0;
        ASSERT_EQ(db.RecordsetCreate(handle), 1);
        ASSERT_EQ(db.RecordsetOpen(handle, table, u"", 1), 1);
        for (int i = 0; i < count; ++i) {
            // The number is padded to four digits, so sorting by text equals sorting by number: 2
            // gives Row0002, which stands before Row0010. This holds up to 9999.
            tyxString name = tyxString(prefix);
            name += tyxString().setInt(i, 4);
            ASSERT_EQ(db.RecordsetAddNew(handle), 1);
            ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Name", name), 1);
            tyxString key;
            ASSERT_EQ(db.RecordsetUpdate(handle, key), 1);
            ASSERT_FALSE(key.isEmpty());
        }
        // Closed on the normal path; after a failed assertion above, the handle is left to the
        // cache's own clean-up.
        ASSERT_EQ(db.RecordsetClose(handle), 1);
    }

    // Opens a recordset over the table with one optional filter; 0 when it fails.
    int open(tyxDatabaseCache& db, const tyxString& table = u"Grid", const tyxString& order = u"Name",
             const tyxString& filterOperator = u"", const tyxString& filterValue = u"")
    {
        // 0 serves as the failure value, so tests compare the result with 0 before using it.
        int handle = 0;
        if (!db.RecordsetCreate(handle))
            return 0;
        // The filter has to go in between create and open, since an open recordset refuses new
        // ones. An empty operator means no filter; an empty value is still a valid filter value.
        if (!filterOperator.isEmpty() && !db.RecordsetAddFilterColumn(handle, u"Name", filterOperator, filterValue, 0, 0))
            return 0;
        if (!db.RecordsetOpen(handle, table, order, 1)) {
            db.RecordsetClose(handle);
            return 0;
        }
        return handle;
    }

    // The Name of every row, by position.
    std::vector<std::string> names(tyxDatabaseCache& db, int handle)
    {
        // Walks the positions from 0 to count - 1 and so leaves the recordset on its last row; a
        // test that needs another position must move again. EXPECT is used because ASSERT cannot
        // stand in a function that returns a value.
        std::vector<std::string> out;
        std::int64_t count = 0;
        EXPECT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
        for (std::int64_t row = 0; row < count; ++row) {
            EXPECT_EQ(db.RecordsetMoveTo(handle, row), 1);
            // A new string for each row, because a failed read leaves its output unchanged and
            // would otherwise repeat the previous row's name.
            tyxString value;
            EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"Name", value), 1) << row;
            out.push_back(value.toUtf8());
        }
        return out;
    }

    // The files under the test's temporary folder whose names end in suffix.
    std::vector<std::string> filesInPrivateFolder(const std::string& suffix = "") const
    {
        std::vector<std::string> files;
        // If the folder cannot be opened, the iterator starts at its end and the list comes back
        // empty.
        std::error_code ignored;
        for (const auto& item : fs::recursive_directory_iterator(folder, ignored)) {
            const std::string name = item.path().filename().string();
            // The length is compared first, since the subtraction is unsigned: a name of 4
            // characters less a suffix of 6 would wrap to a huge offset. An empty suffix matches
            // every regular file; folders are left out.
            if (item.is_regular_file() && name.size() >= suffix.size()
                && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                files.push_back(name);
        }
        return files;
    }

    // TMPDIR as it was before the test, or empty when there was none.
    std::string savedTmp;
    std::string folder;
    // Held by pointer so that a test can destroy the cache early and look at what remains on disk.
    std::unique_ptr<tyxDatabaseCache> cache;
};

// An open recordset stands on its last row, so 10 rows give position 9. With no rows the position
// is 0 although there is nothing to read.
TEST_F(ScratchDatabaseTest, OpenCountsRowsAndStandsOnTheLastOne)
{
    makeTable(*cache);
    int handle = open(*cache);
    ASSERT_NE(handle, 0);
    std::int64_t count = -1, position = -1;
    EXPECT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(cache->RecordsetGetPosition(handle, position), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(position, 0);
    // The preset text shows that a failed read does not touch its output.
    tyxString value = u"kept";
    EXPECT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 0);
    EXPECT_EQ(value.toUtf8(), "kept");
    cache->RecordsetClose(handle);

    addRows(*cache, 10);
    handle = open(*cache);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(cache->RecordsetGetPosition(handle, position), 1);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(position, 9);
    // The column was made as Name and is asked for as name: the look-up ignores case.
    EXPECT_EQ(cache->RecordsetGetFieldValue(handle, u"name", value), 1);
    EXPECT_EQ(value.toUtf8(), "Row0009");
    // The positions of 10 rows run from 0 to 9, so 10 and -1 are the nearest ones outside. A
    // refused move leaves the position at 9.
    EXPECT_EQ(cache->RecordsetMoveTo(handle, 10), 0);
    EXPECT_EQ(cache->RecordsetMoveTo(handle, -1), 0);
    EXPECT_EQ(cache->RecordsetGetPosition(handle, position), 1);
    EXPECT_EQ(position, 9);
    EXPECT_EQ(cache->RecordsetSetOrder(handle, u"Name", 0), 1);
    EXPECT_EQ(cache->RecordsetFindFirst(handle, u"Name", u"Row0001"), 0);
}

// Every operator is run against the same seven rows, which include a quote, the wildcard
// characters and one row without a name.
TEST_F(ScratchDatabaseTest, FiltersSelectRowsWithBoundValues)
{
    makeTable(*cache);
    int handle = 0;
    ASSERT_EQ(cache->RecordsetCreate(handle), 1);
    ASSERT_EQ(cache->RecordsetOpen(handle, u"Grid", u"", 1), 1);
    for (const char16_t* name : {u"apple", u"banana", u"cherry", u"it's", u"", u"5% off", u"a_b!"}) {
        ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
        ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"isactive", u"Y"), 1);
        ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", name), 1);
        tyxString key;
        ASSERT_EQ(cache->RecordsetUpdate(handle, key), 1);
    }
    cache->RecordsetClose(handle);
    // The blank name becomes NULL in the table itself, after the recordset is closed, so that the
    // "<>" case has a NULL to meet.
    ASSERT_EQ(cache->executeSql(u"UPDATE Grid SET Name = NULL WHERE Name = ''"), 1);

    struct Case {
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> expected;
    };
    // The expected names follow the order by Name, which goes by character code: "5% off" comes
    // before the letters, and "a_b!" before "apple" because "_" sorts below "p". The NULL row
    // sorts first and reads as an empty text. For "<" with "b", "banana" is left out because a
    // longer text sorts after its own beginning, and the NULL row because a comparison with NULL
    // is not true.
    const std::vector<Case> cases = {
        {u"contains", u"an", {"banana"}},
        {u"startsWith", u"ch", {"cherry"}},
        {u"%", u"a", {"a_b!", "apple"}},
        {u"endsWith", u"y", {"cherry"}},
        {u"=", u"it's", {"it's"}},
        {u"<", u"b", {"5% off", "a_b!", "apple"}},
        // "<>" also lets the row whose Name is NULL through.
        {u"<>", u"apple", {"", "5% off", "a_b!", "banana", "cherry", "it's"}},
        // A typed "%", "_" or "!" is no wildcard.
        {u"contains", u"%", {"5% off"}},
        {u"startsWith", u"a_", {"a_b!"}},
        {u"endsWith", u"!", {"a_b!"}},
        {u"contains", u"_b", {"a_b!"}},
        {u"=", u"x' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        // Adds the operator and value to the message of any failure in this round of the loop.
        SCOPED_TRACE(tyxString(c.op).toUtf8() + " " + tyxString(c.value).toUtf8());
        const int filtered = open(*cache, u"Grid", u"Name", c.op, c.value);
        ASSERT_NE(filtered, 0);
        EXPECT_EQ(names(*cache, filtered), c.expected);
        cache->RecordsetClose(filtered);
    }
}

// Operators, columns, orders and table names come from the caller as text. Operators are checked
// when added, columns and orders at the open.
TEST_F(ScratchDatabaseTest, CallerNamesCannotCarrySql)
{
    makeTable(*cache);
    addRows(*cache, 2);
    int handle = 0;
    ASSERT_EQ(cache->RecordsetCreate(handle), 1);
    // An operator outside the fixed list is refused when it is added.
    EXPECT_EQ(cache->RecordsetAddFilterColumn(handle, u"Name", u"= 1 OR 1 =", u"x"), 0);
    // and the set never opens unfiltered after it, until the filters are cleared.
    EXPECT_EQ(cache->RecordsetOpen(handle, u"Grid", u"", 1), 0);
    // Clearing lifts the refusal left by the bad operator, so the next failure comes from the
    // column name alone.
    ASSERT_EQ(cache->RecordsetClearFilters(handle), 1);
    // A filter column the table does not have fails the open.
    EXPECT_EQ(cache->RecordsetAddFilterColumn(handle, u"Name) OR (1", u"=", u"x"), 1);
    EXPECT_EQ(cache->RecordsetOpen(handle, u"Grid", u"", 1), 0);
    // The message tells the missing column apart from any other reason for a failed open.
    tyxString error;
    cache->getLastError(error);
    EXPECT_NE(error.toUtf8().find("not found"), std::string::npos) << error;
    cache->RecordsetClose(handle);
    // So does an order that is no column of the table.
    EXPECT_EQ(open(*cache, u"Grid", u"Name; DROP TABLE Grid"), 0);
    // An order is matched to the table's columns without regard to case, so NAME still means Name.
    EXPECT_NE(open(*cache, u"Grid", u"NAME"), 0);

    // Names with blanks and quotes are identifiers, not SQL.
    ASSERT_EQ(cache->createTable(u"My \"Grid\""), 1);
    ASSERT_EQ(cache->addColumn(u"My \"Grid\"", u"Item Name", u"varchar", 20), 1);
    EXPECT_EQ(open(*cache, u"My \"Grid\"", u"Item Name") != 0, true);
}

// Filters shape the rows at the open, so an open handle takes neither another filter nor a second
// open. A handle number that was not given out is refused as well.
TEST_F(ScratchDatabaseTest, FiltersAreRefusedOnceOpen)
{
    makeTable(*cache);
    const int handle = open(*cache);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(cache->RecordsetAddFilterColumn(handle, u"Name", u"=", u"x"), 0);
    EXPECT_EQ(cache->RecordsetOpen(handle, u"Grid", u"", 1), 0);
    EXPECT_EQ(cache->RecordsetAddFilterColumn(12345678, u"Name", u"=", u"x"), 0);
}

// Follows one row through its life: added empty, added with values, read back, changed and read
// again.
TEST_F(ScratchDatabaseTest, NewRowsReachTheTableOnlyWhenTheyHoldValues)
{
    makeTable(*cache);
    int handle = open(*cache);
    ASSERT_NE(handle, 0);
    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    // The old text proves that the update empties the key when nothing was written; the count of 1
    // further down confirms that no row came from it.
    tyxString key = u"stale";
    EXPECT_EQ(cache->RecordsetUpdate(handle, key), 1);
    EXPECT_TRUE(key.isEmpty());

    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    // The key column belongs to the cache and cannot be set by a caller; an unknown column is
    // refused in the same way.
    EXPECT_EQ(cache->RecordsetSetFieldValue(handle, u"tyxuid", u"mine"), 0);
    EXPECT_EQ(cache->RecordsetSetFieldValue(handle, u"NoSuchColumn", u"x"), 0);
    // Two values for one column before the update make one row with the later value.
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"first"), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"second"), 1);
    ASSERT_EQ(cache->RecordsetUpdate(handle, key), 1);
    // Date, time with milliseconds and the key counter (the first key of this object).
    ASSERT_EQ(key.length(), 18);
    // The 18 characters are 8 of date, 9 of time and 1 of counter. The counter is still 1, so the
    // empty row before used up no number.
    EXPECT_TRUE(key.endsWith(u"1", 0));
    tyxString again = u"stale";
    // With no row waiting, an update still answers 1 but gives back an empty key.
    EXPECT_EQ(cache->RecordsetUpdate(handle, again), 1);
    EXPECT_TRUE(again.isEmpty());
    cache->RecordsetClose(handle);

    handle = open(*cache);
    std::int64_t count = 0;
    cache->RecordsetGetRecordCount(handle, count);
    ASSERT_EQ(count, 1);
    struct Expected {
        const char16_t* column;
        std::string value;
    };
    // Apart from Name, these columns were filled without being set. The dates repeat the start of
    // the key: its first 8 characters are the creation date and its first 17 the update time.
    const Expected expected[] = {{u"tyxuid", key.toUtf8()},       {u"Name", "second"}, {u"locationid", "1"},
                                 {u"isactive", "Y"},              {u"CreatedDate", key.left(8).toUtf8()},
                                 {u"updatedatetime", key.left(17).toUtf8()}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(tyxString(e.column).toUtf8());
        tyxString value;
        EXPECT_EQ(cache->RecordsetGetFieldValue(handle, e.column, value), 1);
        EXPECT_EQ(value.toUtf8(), e.value);
    }
    // A change of the row is written back by its key.
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"third"), 1);
    tyxString updatedKey;
    ASSERT_EQ(cache->RecordsetUpdate(handle, updatedKey), 1);
    // The same key comes back because the row was changed, not added; the reopened recordset then
    // shows one row, not two.
    EXPECT_TRUE(updatedKey == key);
    cache->RecordsetClose(handle);
    handle = open(*cache);
    EXPECT_EQ(names(*cache, handle), (std::vector<std::string>{"third"}));
}

// Reads 600 rows in turn and looks at which row numbers are held after each read.
TEST_F(ScratchDatabaseTest, AtMostThirtyRowsAreLoaded)
{
    makeTable(*cache);
    addRows(*cache, 600);
    const int handle = open(*cache);
    ASSERT_NE(handle, 0);
    tyxString value;
    for (std::int64_t row = 0; row < 600; ++row) {
        ASSERT_EQ(cache->RecordsetMoveTo(handle, row), 1);
        ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 1);
        const std::vector<std::int64_t> loaded = cache->loadedRowNumbers(handle);
        ASSERT_LE(loaded.size(), tyxDatabaseCache::loadedRowLimit);
        // The row just read is the highest one held, and the numbers up to it have no gap: after
        // row 599 they run from 570 to 599, and 599 - 570 + 1 is 30.
        ASSERT_EQ(loaded.back(), row);
        ASSERT_EQ(loaded.back() - loaded.front() + 1, static_cast<std::int64_t>(loaded.size()));
    }
    EXPECT_EQ(cache->loadedRowNumbers(handle).size(), tyxDatabaseCache::loadedRowLimit);
    // Backwards keeps the nearest rows too; a jump starts again with the one row.
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 569), 1);
    ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 1);
    EXPECT_EQ(cache->loadedRowNumbers(handle).front(), 569);
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 500), 1);
    ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 1);
    // Row 10 is far from row 500, so nothing held before stays; the name read shows that the new
    // row came from the right position.
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 10), 1);
    ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 1);
    EXPECT_EQ(cache->loadedRowNumbers(handle), (std::vector<std::int64_t>{10}));
    EXPECT_EQ(value.toUtf8(), "Row0010");
}

// RecordsetUpdate is not called here: a value set but not written must survive its row being
// dropped from memory and loaded again.
TEST_F(ScratchDatabaseTest, ValuesSetAreKeptWhenTheirRowLeavesTheWindow)
{
    makeTable(*cache);
    addRows(*cache, 100);
    const int handle = open(*cache);
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 5), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"changed"), 1);
    tyxString value;
    // Reading row 90 is a jump from row 5, so row 5 is no longer among the loaded rows when the
    // test returns to it.
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 90), 1);
    ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 1);
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 5), 1);
    ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 1);
    EXPECT_EQ(value.toUtf8(), "changed");
}

TEST_F(ScratchDatabaseTest, ACursorReadsEveryRowInTheRecordsetsOrderWithValuesNotYetWritten)
{
    makeTable(*cache);
    addRows(*cache, 40);
    // The column comes after the rows, so their Note holds nothing and reads as an empty text.
    ASSERT_EQ(cache->addColumn(u"Grid", u"Note", u"varchar", 80, 100), 1);
    // The filter drops one of 40 rows. The positions run from 0 to 38, and position 38 is Row0039.
    const int handle = open(*cache, u"Grid", u"Name", u"<>", u"Row0003");
    // Set and left unwritten: one in the loaded rows, one that left them (written back then).
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 0), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Note", u" first "), 1);
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 38), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Note", u"last"), 1);
    tyxDatabaseCache::RowCursor cursor;
    // The values arrive in the order of this list, Note before Name, whatever the table's own
    // order is.
    ASSERT_EQ(cache->RecordsetOpenCursor(handle, {u"Note", u"Name"}, cursor), 1);
    std::vector<std::string> rows;
    std::vector<tyxString> values;
    while (cursor.next(values))
        rows.push_back(values[0].toUtf8() + "|" + values[1].toUtf8());
    // The loop ends in the same way at the last row and on a failure; the empty error shows that
    // it was the last row.
    EXPECT_TRUE(cursor.getError().isEmpty());
    EXPECT_FALSE(cursor.next(values)) << "stays at its end";
    ASSERT_EQ(rows.size(), 39u);
    // The blanks around the value set above are trimmed off when it is read.
    EXPECT_EQ(rows.front(), "first|Row0000");
    EXPECT_EQ(rows[3], "|Row0004") << "the filter holds";
    EXPECT_EQ(rows.back(), "last|Row0039");

    tyxString error;
    // The cursor used here has already been read to its end. After the refused open it gives no
    // rows either.
    EXPECT_EQ(cache->RecordsetOpenCursor(handle, {u"Name", u"Name) FROM Grid; --"}, cursor), 0);
    cache->getLastError(error);
    EXPECT_EQ(error.toUtf8(), "Table column not found: Name) FROM Grid; --");
    EXPECT_FALSE(cursor.next(values));
    EXPECT_EQ(cache->RecordsetOpenCursor(9999, {u"Name"}, cursor), 0);
}

// After a delete the position stays and the next row moves up into it, so a loaded row must not be
// shown from before the delete.
TEST_F(ScratchDatabaseTest, DeleteShowsEachPositionsNewRow)
{
    makeTable(*cache);
    addRows(*cache, 5);
    const int handle = open(*cache);
    ASSERT_NE(handle, 0);
    // Load every row first, so stale loaded rows would show.
    EXPECT_EQ(names(*cache, handle), (std::vector<std::string>{"Row0000", "Row0001", "Row0002", "Row0003", "Row0004"}));

    struct Step {
        std::int64_t position;
        std::vector<std::string> remaining;
    };
    // The steps build on each other. Position 1 of five removes Row0001, position 0 then removes
    // Row0000, and position 2 of the three left removes Row0004.
    const Step steps[] = {{1, {"Row0000", "Row0002", "Row0003", "Row0004"}},
                          {0, {"Row0002", "Row0003", "Row0004"}},
                          {2, {"Row0002", "Row0003"}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.position);
        ASSERT_EQ(cache->RecordsetMoveTo(handle, step.position), 1);
        ASSERT_EQ(cache->RecordsetDelete(handle), 1);
        std::int64_t position = -1;
        cache->RecordsetGetPosition(handle, position);
        EXPECT_EQ(position, step.position);
        tyxString value;
        // After the last step two rows remain and the position is 2, one past the end, so the read
        // is refused. The position itself is still reported as 2.
        const bool hasFollower = step.position < static_cast<std::int64_t>(step.remaining.size());
        EXPECT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), hasFollower ? 1 : 0);
        if (hasFollower) {
            EXPECT_EQ(value.toUtf8(), step.remaining[static_cast<std::size_t>(step.position)]);
        }
        // This walk moves the position, which is why each step starts with its own move.
        EXPECT_EQ(names(*cache, handle), step.remaining);
    }
    cache->RecordsetClose(handle);
    // A new recordset reads the table again and shows that the rows are gone there too, not just
    // in the first recordset.
    const int reopened = open(*cache);
    EXPECT_EQ(names(*cache, reopened), (std::vector<std::string>{"Row0002", "Row0003"}));
}

TEST_F(ScratchDatabaseTest, DeleteAllEmptiesTheTable)
{
    makeTable(*cache);
    addRows(*cache, 40);
    int handle = open(*cache);
    // A new row not yet written is waiting when everything is deleted; it must not be counted or
    // written afterwards.
    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    ASSERT_EQ(cache->RecordsetDeleteAll(handle), 1);
    std::int64_t count = -1, position = 0;
    cache->RecordsetGetRecordCount(handle, count);
    cache->RecordsetGetPosition(handle, position);
    EXPECT_EQ(count, 0);
    // After deleting all rows the position is -1, unlike the 0 of a recordset opened on an empty
    // table.
    EXPECT_EQ(position, -1);
    tyxString value;
    EXPECT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 0);
    cache->RecordsetClose(handle);
    handle = open(*cache);
    cache->RecordsetGetRecordCount(handle, count);
    EXPECT_EQ(count, 0);
}

TEST_F(ScratchDatabaseTest, ColumnTypesAndHandles)
{
    makeTable(*cache);
    struct Case {
        const char16_t* type;
        int length;
        int result;
    };
    // Type names are taken in any case. A varchar needs a length above 0, a decimal does not, and
    // text is no known type.
    const Case cases[] = {{u"DECIMAL", 0, 1}, {u"Varchar", 10, 1}, {u"varchar", 0, 0}, {u"text", 10, 0}};
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.type).toUtf8());
        // Each case gets a column name of its own, so a refusal comes from the type or length and
        // not from a name already in use.
        EXPECT_EQ(cache->addColumn(u"Grid", tyxString(u"C") + tyxString::fromInt(column++), c.type, c.length), c.result);
    }
    // A table that exists is not made twice; handles count across instances.
    EXPECT_EQ(cache->createTable(u"Grid"), 0);
    int first = 0, second = 0;
    tyxDatabaseCache other;
    ASSERT_EQ(cache->RecordsetCreate(first), 1);
    ASSERT_EQ(other.RecordsetCreate(second), 1);
    // Handle numbers are shared between objects, so a handle of one object does not turn up as a
    // valid number in another.
    EXPECT_GT(second, first);
    EXPECT_EQ(cache->RecordsetClose(first), 1);
    // Closing is reported once; the handle is unknown afterwards.
    EXPECT_EQ(cache->RecordsetClose(first), 0);
}

// Each object has a file of its own, so neither waits for the other's open transaction and neither
// finds the other's table.
TEST_F(ScratchDatabaseTest, InstancesWriteAtOnceAndSeeOnlyTheirOwnTables)
{
    tyxDatabaseCache other;
    ASSERT_EQ(other.isOpen(), 1);
    EXPECT_NE(other.getFilePath().toUtf8(), cache->getFilePath().toUtf8());
    // Both hold their transaction open while the other writes.
    makeTable(*cache, u"First");
    addRows(*cache, 3, u"First");
    makeTable(other, u"Second");
    addRows(other, 2, u"Second");
    addRows(*cache, 1, u"First");
    EXPECT_EQ(open(other, u"First"), 0);
    EXPECT_EQ(open(*cache, u"Second"), 0);
    const int own = open(other, u"Second");
    ASSERT_NE(own, 0);
    EXPECT_EQ(names(other, own).size(), 2u);
}

TEST_F(ScratchDatabaseTest, NothingOutlivesTheObject)
{
    const std::string path = cache->getFilePath().toUtf8();
    ASSERT_FALSE(path.empty());
    // Finding the folder's path at position 0 means that the file's path starts with it.
    EXPECT_EQ(path.rfind(privateTemporaryFolderPath(), 0), 0u);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: the owner may read and write,
    // others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    makeTable(*cache);
    addRows(*cache, 3);
    const int first = open(*cache);
    const int second = open(*cache);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    // Every open recordset has one spool file, which goes when that recordset is closed.
    EXPECT_EQ(filesInPrivateFolder(".spool").size(), 2u);
    ASSERT_EQ(cache->RecordsetClose(first), 1);
    EXPECT_EQ(filesInPrivateFolder(".spool").size(), 1u);
    // The second recordset is still open: the destructor closes it too.
    cache.reset();
    // With no suffix every regular file counts, so this covers the database file as well as the
    // remaining spool file.
    EXPECT_TRUE(filesInPrivateFolder().empty());
}

TEST(SpoolRecord, LayoutOfOneRecord)
{
    SpoolRecord record = SpoolRecord::forKey(u"AB");
    // The flag is set by hand and shows up as the 1 at offset 0; the record decoded further down
    // was not marked and comes back false.
    record.modified = true;
    const SpoolRecord::Bytes bytes = record.encode();
    struct Byte {
        std::size_t offset;
        unsigned value;
    };
    // The key starts at offset 24 with two bytes a character, the low byte first. Its 49
    // characters and the closing zero take 100 bytes, so it ends before offset 124.
    const Byte expected[] = {{0, 1},  {1, 0},    {2, 0},    {3, 0},  {4, 0},  {8, 0xFF}, {15, 0xFF}, {16, 0xFF},
                             {23, 0xFF}, {24, 'A'}, {25, 0}, {26, 'B'}, {27, 0}, {28, 0}, {124, 0},  {127, 0}};
    for (const Byte& b : expected) {
        SCOPED_TRACE(b.offset);
        EXPECT_EQ(bytes[b.offset], b.value);
    }
    // A key of blanks counts as no key and marks the record as a new row.
    EXPECT_TRUE(SpoolRecord::forKey(u"  ").isNew);
    EXPECT_FALSE(SpoolRecord::forKey(u"K1").isNew);

    // A key longer than 49 characters is cut there and still ends in a zero.
    tyxString longKey;
    longKey.fill(u'k', 60);
    const SpoolRecord decoded = SpoolRecord::decode(SpoolRecord::forKey(longKey).encode());
    EXPECT_EQ(decoded.key.length(), 49);
    EXPECT_FALSE(decoded.modified);
    EXPECT_FALSE(decoded.isNew);
}

} // namespace
