/*
 * Runs a small record type against a real table and checks what reaches the database and what
 * comes back. The fixture creates the table before a test body runs; tests then save through the
 * record and read the raw row with SQL, or insert raw text and load it through the record, so
 * writing and reading are checked apart. The record methods mostly report 1 or 0, with an error
 * text passed alongside for saving. The later tests need no database: they compare amounts as text
 * and as numbers, then work out which columns an update would have to write.
 */
#include "app/records/RecordTable.h"

#include "RecordsFixture.h"

#include <algorithm>
#include <cstring>

// A record with one column of every kind, declared the way the record classes declare
// theirs.
class SampleRecord : public RecordTable<SampleRecord> {
public:
    // Member initialisers have already run when this body executes, so a new record starts from
    // the same white Tint that clear() gives, not from the default tyxColor.
    SampleRecord() { clear(); }
    static const Schema& schema()
    {
        // Built once, on the first call, and shared by all records of this type. The order of the
        // columns matters: updateColumnNames() follows it, and changedColumnValues() expects
        // stored values in that same order. The last list names the indexed column.
        static const Schema table{u"Sample",
                                  {
                                      text(u"Code", 20, &SampleRecord::Code),
                                      flag(u"IsOpen", 1, &SampleRecord::IsOpen),
                                      flagNumber(u"IsShown", 1, &SampleRecord::IsShown),
                                      amount(u"Price", &SampleRecord::Price),
                                      whole(u"Position", &SampleRecord::Position),
                                      color(u"Tint", 15, &SampleRecord::Tint),
                                      enciphered(u"Secret", 100, &SampleRecord::Secret),
                                      amount(u"Running", &SampleRecord::Running, ColumnWrite::OnInsert),
                                      whole(u"Rank", &SampleRecord::Rank, ColumnWrite::Never),
                                      declared(u"Legacy", 5),
                                  },
                                  {u"Code"}};
        return table;
    }
    // White has to be set after clearColumns(), otherwise the general clearing could overwrite it.
    // This is the state the tests expect after a failed find, and the colour they expect when a
    // stored colour is NULL or unreadable.
    int clear()
    {
        clearColumns();
        Tint = tyxColor(255, 255, 255);
        return 1;
    }
    int save(tyxString& error) { return saveRow(error); }
    using RecordTable::deactivate;
    using RecordTable::findByUid;
    using RecordTable::loadActive;
    using RecordTable::remove;
    // The code travels as a value paired with its column name, so quotes inside it are compared as
    // ordinary characters.
    int findByCode(const tyxString& code) { return findWhere({{u"Code", code}}); }

    tyxString Code;
    bool IsOpen = false;
    int IsShown = 0;
    double Price = 0;
    int Position = 0;
    tyxColor Tint;
    tyxString Secret;
    // Written by the first save only; later saves leave the stored figure alone, even if this
    // member has changed.
    double Running = 0;
    // Neither an insert nor an update writes this, so a value assigned here stays in memory.
    int Rank = 0;
};

class RecordTableTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the table is created in the fixture's database.
        RecordsFixture::SetUp();
        SampleRecord::createTable(database.get());
    }

    // Uses EXPECT_EQ because the ASSERT macros return without a value and cannot be used in a
    // function that returns one. After a failed save the test therefore carries on with the
    // unsaved record.
    SampleRecord saved(const char16_t* code)
    {
        SampleRecord record;
        record.Code = code;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << error;
        return record;
    }
};

TEST_F(RecordTableTest, CreatesColumnsWithTheirDeclaredTypesAndIndexes)
{
    SQLITE_ONLY();
    const std::vector<std::string> columns = columnNames("Sample");
    // The last three names are not in the schema list; creating the table adds them by itself.
    // Legacy is in the list but has no member behind it.
    for (const char* name : {"Code", "IsOpen", "IsShown", "Price", "Position", "Tint", "Secret", "Running", "Rank",
                             "Legacy", "tyxuid", "NativeID", "isactive"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(columns.begin(), columns.end(), name), columns.end());
    }
    EXPECT_EQ(single("SELECT type FROM pragma_table_info('Sample') WHERE name = 'Price'"), "decimal(30,2)");
    EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'Sample_Code'"), "1");
}

TEST_F(RecordTableTest, SavingTwiceInsertsThenUpdatesTheSameRow)
{
    SampleRecord record;
    record.Code = u"A1";
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << error;
    const tyxString key = record.getUid();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_FALSE(record.getNativeId().isEmpty());

    // The record now carries the key from the first save, which makes the second save an update. A
    // second insert would show up below as two entries, since rows() gives one joined string per
    // row.
    record.Code = u"A2";
    ASSERT_EQ(record.save(error), 1) << error;
    EXPECT_EQ(record.getUid(), key);
    EXPECT_EQ(rows("SELECT tyxuid, NativeID, Code FROM Sample"),
              std::vector<std::string>{utf8(key) + "|" + utf8(record.getNativeId()) + "|A2"});
}

TEST_F(RecordTableTest, EveryColumnKindIsWrittenAsTextAndReadBack)
{
    SampleRecord record;
    // The outer spaces do not survive the round trip: the loaded Code is expected without them.
    record.Code = u"  padded  ";
    record.IsOpen = true;
    // Any non-zero number is stored as Y, so 7 comes back as 1 and the original number is lost.
    record.IsShown = 7;
    record.Price = 2.5;
    record.Position = 30;
    record.Tint = tyxColor(1, 2, 3);
    record.Secret = u"4111111111111111";
    record.Running = 12.345;
    record.Rank = 9;
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << error;

    // Price goes through printf because the engine may return 2.5 or 2.50 for the same amount.
    // Running shows the rounding to two decimals, 12.345 to 12.35. Rank is NULL although the
    // record held 9, and Legacy is NULL because no member supplies it.
    EXPECT_EQ(single("SELECT IsOpen, IsShown, printf('%.2f', Price), Position, Tint, Running, Rank, Legacy FROM Sample"),
              "Y|Y|2.50|30|1,2,3|12.35|<null>|<null>");
    // Read with plain SQL, since loading the record would return the deciphered text.
    const std::string secret = single("SELECT Secret FROM Sample");
    EXPECT_EQ(secret.find("4111"), std::string::npos) << "stored in the clear: " << secret;

    SampleRecord loaded;
    ASSERT_EQ(loaded.findByUid(record.getUid()), 1);
    EXPECT_EQ(loaded.Code, u"padded");
    EXPECT_TRUE(loaded.IsOpen);
    EXPECT_EQ(loaded.IsShown, 1);
    EXPECT_DOUBLE_EQ(loaded.Price, 2.5);
    EXPECT_EQ(loaded.Position, 30);
    EXPECT_EQ(loaded.Tint.toString(), u"1,2,3");
    EXPECT_EQ(loaded.Secret, u"4111111111111111");
    EXPECT_EQ(loaded.Rank, 0);
}

TEST_F(RecordTableTest, StoredTextsLoadByTheirKind)
{
    // The rows below put texts such as an empty string into numeric columns, which SQLite accepts
    // and stricter engines refuse.
    SQLITE_ONLY();
    struct Case {
        // Values for IsOpen, IsShown, Price, Position, Tint and Secret, in the order of the INSERT
        // below.
        const char* sql;
        bool isOpen;
        int isShown;
        double price;
        int position;
        const char16_t* tint;
        const char16_t* secret;
    };
    // A flag is set by a single y or Y, so 'yes' counts as unset. Whole numbers drop their
    // fraction towards zero: '3.00' gives 3 and '-4.99' gives -4. One component out of range, as
    // in '256,0,0', discards the whole colour and leaves white, while spaces around components are
    // accepted. A Secret that was stored unenciphered loads as it stands.
    const Case cases[] = {
        {"'y', 'Y', '2.5', '3.00', '10,20,30', 'plain'", true, 1, 2.5, 3, u"10,20,30", u"plain"},
        {"'N', 'yes', '', '', '256,0,0', ''", false, 0, 0, 0, u"255,255,255", u""},
        {"NULL, NULL, NULL, NULL, 'red', NULL", false, 0, 0, 0, u"255,255,255", u""},
        {"'', 'n', '-7.9', '-4.99', ' 1 , 2 , 3 ', '1234'", false, 0, -7.9, -4, u"1,2,3", u"1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // All cases insert the same key k1, so the previous row must go first.
        exec("DELETE FROM Sample");
        exec(std::string("INSERT INTO Sample (tyxuid, isactive, lastupdatetime, IsOpen, IsShown, Price, Position, Tint, "
                         "Secret) VALUES ('k1', 'Y', '1', ") +
             c.sql + ")");
        SampleRecord record;
        // The INSERT leaves Code out, so it is NULL; loading must replace this leftover with an
        // empty text and not skip the column.
        record.Code = u"stale";
        ASSERT_EQ(record.findByUid(u"k1"), 1);
        EXPECT_TRUE(record.Code.isEmpty());
        EXPECT_EQ(record.IsOpen, c.isOpen);
        EXPECT_EQ(record.IsShown, c.isShown);
        EXPECT_DOUBLE_EQ(record.Price, c.price);
        EXPECT_EQ(record.Position, c.position);
        EXPECT_EQ(record.Tint.toString(), c.tint);
        EXPECT_EQ(record.Secret, c.secret);
    }
}

TEST_F(RecordTableTest, FindersIgnoreCaseSeeActiveRowsAndClearOnMiss)
{
    SampleRecord stock = saved(u"STOCK");
    SampleRecord found;
    EXPECT_EQ(found.findByCode(u"stock"), 1);
    EXPECT_EQ(found.getUid(), stock.getUid());

    // Both values differ from the cleared state, so the failed find that follows has something
    // visible to reset.
    found.Price = 5;
    found.Tint = tyxColor(0, 0, 0);
    EXPECT_EQ(found.findByUid(u"no such key"), 0);
    EXPECT_TRUE(found.getUid().isEmpty());
    EXPECT_TRUE(found.getNativeId().isEmpty());
    EXPECT_EQ(found.Price, 0);
    EXPECT_EQ(found.Tint.toString(), u"255,255,255");

    EXPECT_EQ(found.loadActive(), 1);
    EXPECT_EQ(found.getUid(), stock.getUid());
}

TEST_F(RecordTableTest, DeactivatedRowsAreInvisibleAndCannotBeSaved)
{
    SampleRecord record = saved(u"A");
    const std::string stampBefore = single("SELECT lastupdatetime FROM Sample");
    EXPECT_EQ(SampleRecord::deactivate(record.getUid()), 1);
    // Deactivating flips isactive only; the update stamp stays as the last save left it.
    EXPECT_EQ(single("SELECT isactive, lastupdatetime FROM Sample"), "N|" + stampBefore);

    SampleRecord other;
    EXPECT_EQ(other.findByUid(record.getUid()), 0);
    EXPECT_EQ(other.loadActive(), 0);

    // A marker text: when the active row is gone, save returns 0 without touching the error, so
    // callers cannot count on a message after every 0.
    tyxString error = u"untouched";
    record.Code = u"B";
    EXPECT_EQ(record.save(error), 0);
    EXPECT_EQ(error, u"untouched");
    EXPECT_EQ(single("SELECT Code FROM Sample"), "A");

    // The result says that the statement ran, not that a row matched, so an unknown key still
    // gives 1.
    EXPECT_EQ(SampleRecord::deactivate(u"no such key"), 1);
    EXPECT_EQ(SampleRecord::remove(record.getUid()), 1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Sample"), "0");
    // The record still holds its key, so saving tries an update and fails; it does not insert the
    // removed row again.
    EXPECT_EQ(record.save(error), 0);
    EXPECT_EQ(error, u"untouched");
}

TEST_F(RecordTableTest, KeyArgumentsAreValuesNeverSql)
{
    saved(u"A");
    // Pasted into the statement, this text would make the condition true for every row. Bound as a
    // value it matches none, and the call still returns 1; the final count shows the row neither
    // removed nor deactivated.
    EXPECT_EQ(SampleRecord::remove(u"x' OR '1'='1"), 1);
    EXPECT_EQ(SampleRecord::deactivate(u"x' OR '1'='1"), 1);
    SampleRecord record;
    EXPECT_EQ(record.findByCode(u"A' OR '1'='1"), 0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Sample WHERE isactive = 'Y'"), "1");
}

TEST_F(RecordTableTest, OnInsertAndNeverColumnsAreNotWrittenByAnUpdate)
{
    SampleRecord record;
    record.Code = u"A";
    record.Running = 10;
    record.Rank = 4;
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << error;
    // Gives the row figures that differ from the inserted ones and from the 99 set below, so 25
    // and 3 can survive only if the update leaves both columns out.
    exec("UPDATE Sample SET Running = 25, Rank = 3");

    record.Running = 99;
    record.Rank = 99;
    record.Code = u"B";
    ASSERT_EQ(record.save(error), 1) << error;
    EXPECT_EQ(single("SELECT Code, Running, Rank FROM Sample"), "B|25|3");
}

TEST_F(RecordTableTest, CreateTableTwiceKeepsRowsAndAppendsNewColumns)
{
    SampleRecord record = saved(u"A");
    EXPECT_EQ(SampleRecord::createTable(database.get()), 1);
    EXPECT_EQ(rows("SELECT Code FROM Sample"), std::vector<std::string>{"A"});

    // A table made by an older column list: the missing columns are appended, old rows
    // hold nothing there and load as the clear values.
    exec("DROP TABLE Sample");
    ASSERT_EQ(database->createTable(u"Sample"), 1);
    ASSERT_EQ(database->addColumn(u"Sample", u"Code", u"varchar", 80, 20), 1);
    exec("INSERT INTO Sample (tyxuid, isactive, lastupdatetime, Code) VALUES ('old', 'Y', '1', 'X')");

    SampleRecord old;
    ASSERT_EQ(old.findByUid(u"old"), 1);
    EXPECT_EQ(old.Tint.toString(), u"255,255,255") << "a column the table lacks keeps its clear value";

    const std::size_t columnsBefore = columnNames("Sample").size();
    EXPECT_EQ(SampleRecord::createTable(database.get()), 1);
    // The schema declares ten columns and the old table already has Code, which leaves nine to
    // append.
    EXPECT_EQ(columnNames("Sample").size(), columnsBefore + 9);
    EXPECT_EQ(single("SELECT Code, Price, Tint FROM Sample"), "X|<null>|<null>");
    ASSERT_EQ(old.findByUid(u"old"), 1);
    EXPECT_EQ(old.Price, 0);
    EXPECT_FALSE(old.IsOpen);
    EXPECT_EQ(old.Tint.toString(), u"255,255,255");
}

TEST_F(RecordTableTest, WithoutADatabaseEveryOperationFails)
{
    // save and the finders take no database argument; they depend on the one the application
    // holds, so clearing it makes them return 0.
    theApplication().setDatabase(nullptr, false);
    SampleRecord record;
    record.Code = u"A";
    tyxString error;
    EXPECT_EQ(record.save(error), 0);
    EXPECT_EQ(record.findByUid(u"k"), 0);
    EXPECT_EQ(SampleRecord::remove(u"k"), 0);
    // Creation differs from the calls above: it reports 1 for a null database, so 1 alone does not
    // prove that a table exists.
    EXPECT_EQ(SampleRecord::createTable(nullptr), 1);
}

TEST_F(RecordTableTest, LoadReadsTheCurrentRowOfAScreensOwnWalk)
{
    saved(u"A");
    saved(u"B");
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, SampleRecord::getTableName(), u"Code", 1), 1);
    std::vector<tyxString> codes;
    // Both moves return zero when there is no row to stand on, so an empty table would skip the
    // body. load() reads the current row and does not advance the walk.
    for (int more = database->RecordsetMoveFirst(handle); more; more = database->RecordsetMoveNext(handle)) {
        SampleRecord record;
        ASSERT_EQ(record.load(handle), 1);
        // a finder inside the walk uses its own handle and leaves the walk's alone
        SampleRecord inner;
        EXPECT_EQ(inner.findByCode(record.Code), 1);
        codes.push_back(record.Code);
    }
    EXPECT_EQ(database->RecordsetClose(handle), 1);
    EXPECT_EQ(codes, (std::vector<tyxString>{u"A", u"B"}));
}

// The quick reading of stored amounts gives the very number the text reader gives.
TEST(TableRecordAmounts, ReadTheSameNumberAsTheTextReader)
{
    // Covers spellings where a shortcut could drift from the full reader: 15 and 16 digits, near
    // the limit of what a double holds exactly, a 20-digit number beyond the signed 64-bit range,
    // exponents, a leading space, a bare sign and texts that are no number.
    const char16_t* texts[] = {u"0",        u"9.99",  u"-12.50", u"0.1",    u"1234567890.12345", u"123456789012345",
                               u"1234567890123456", u"-0", u"5.",     u".5",     u"1e5",              u" 7",
                               u"",         u"-",     u"abc",    u"2.675",  u"0.000001",         u"99999999999999.9",
                               u"12140001923456789017"};
    for (const char16_t* text : texts) {
        const tyxString value(text);
        const double expected = value.toDouble();
        const double quick = TableRecord::amountFromText(value);
        // Compares the bytes, because == would treat -0 and 0 as equal and hide a lost sign.
        EXPECT_EQ(std::memcmp(&expected, &quick, sizeof quick), 0) << value.toUtf8() << ": " << quick << " vs " << expected;
    }
}

// An engine may give an amount back as another spelling of the same number; anything else
// read from an amount column is not that amount.
TEST(TableRecordAmounts, AStoredNumberIsTheWrittenAmountInAnySpelling)
{
    struct Case {
        const char16_t* stored;
        const char16_t* written;
        bool same;
    };
    // The whole stored text must be a decimal number: outer spaces, an unfinished exponent, a lone
    // sign or point and hexadecimal all fail, and an empty text is not zero. Exponents are worked
    // out, so -1.25e+3 equals -1250.00. The 17-digit pair must match although a double cannot hold
    // that number exactly.
    const Case cases[] = {
        {u"2", u"2.00", true},       {u"2.5", u"2.50", true},      {u"2.50", u"2.50", true},
        {u"-1.25e+3", u"-1250.00", true}, {u".5", u"0.50", true},  {u"0", u"0.00", true},
        {u"2.01", u"2.00", false},   {u"", u"0.00", false},        {u"abc", u"0.00", false},
        {u" 2", u"2.00", false},     {u"2 ", u"2.00", false},      {u"1e", u"1.00", false},
        {u"-", u"0.00", false},      {u".", u"0.00", false},       {u"0x10", u"16.00", false},
        {u"0.3", u"0.30", true},     {u"-0", u"0.00", true},       {u"12345678901234567", u"12345678901234567.00", true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TableRecord::sameStoredNumber(test.stored, test.written), test.same)
            << tyxString(test.stored).toUtf8() << " vs " << tyxString(test.written).toUtf8();
}

// The comparison without the written text gives what comparing with the text gives.
TEST(TableRecordAmounts, AnAmountComparedWithoutItsTextIsComparedAsWritten)
{
    // Chosen around rounding and size: 2.675 is held slightly below its written value, 0.125 is an
    // exact tie at two decimals, 1e-7 vanishes at six decimals but not at eight, and 1e300 is far
    // too large to scale into an integer.
    const double values[] = {0,       -0.0,   0.1,     0.3,       2.675,   1.005,  -12.5,  1e-7,   99999999999.99,
                             1234.565, 0.125, 1e13 - 0.01, 1e13,  4.5e15, -7.77,  1e300, 0.015, 12345678.901,
                             122459245.001919012};
    const char16_t* stored[] = {u"0", u"0.1", u"0.3", u"2.68", u"2.675", u"1.01", u"1", u"-12.5", u"0.000000",
                                u"99999999999.99", u"1234.57", u"0.13", u"0.12", u"9999999999999.99",
                                u"10000000000000", u"4500000000000000", u"-7.77", u"0.02", u"12345678.9",
                                u"122459245.001919012"};
    for (const double value : values) {
        for (const int decimals : {0, 2, 6, 8}) {
            const tyxString written = tyxString::fromDouble(value, decimals);
            std::vector<tyxString> texts(std::begin(stored), std::end(stored));
            // Adds the value's own written form, so each combination has at least one text that
            // must match.
            texts.push_back(written);
            for (const tyxString& text : texts)
                EXPECT_EQ(TableRecord::sameStoredAmount(text, value, decimals),
                          TableRecord::sameStoredNumber(text, written))
                    << value << " with " << decimals << " decimals against " << text.toUtf8();
            EXPECT_TRUE(TableRecord::sameStoredAmount(written, value, decimals)) << written.toUtf8();
        }
    }
}

// What an update of a stored row would change, told apart column by column: the columns an
// update never writes are not looked at, texts compare exactly, amounts as numbers.
TEST(RecordTableChanges, OnlyTheColumnsWhoseValueDiffersAreWritten)
{
    // Running, Rank and Legacy are absent: the first is written on insert only, the second never,
    // and the third has no member.
    const std::vector<tyxString>& names = SampleRecord::updateColumnNames();
    const std::vector<tyxString> expectedNames = {u"Code", u"IsOpen", u"IsShown", u"Price", u"Position", u"Tint",
                                                  u"Secret"};
    ASSERT_EQ(names, expectedNames);

    SampleRecord record;
    record.Code = u"Ab";
    record.IsOpen = true;
    record.IsShown = 0;
    record.Price = 2.5;
    record.Position = 3;
    record.Tint = tyxColor(1, 2, 3);
    record.Running = 7;
    record.Rank = 9;
    const tyxString tint = record.Tint.toString();
    struct Case {
        const char* name;
        // Matched to the update columns by position, so the order must be that of
        // updateColumnNames().
        std::vector<tyxString> stored;
        std::vector<tyxString> changed;
    };
    // In the short row the missing entries count as changed even where the record's value is
    // empty: Secret is listed there, yet a stored empty text in the other cases leaves it out.
    const std::vector<Case> cases = {
        {"the same values", {u"Ab", u"Y", u"N", u"2.5", u"3", tint, u""}, {}},
        {"an amount in another spelling", {u"Ab", u"Y", u"N", u"2.50", u"3", tint, u""}, {}},
        {"a text in another case", {u"ab", u"Y", u"N", u"2.5", u"3", tint, u""}, {u"Code"}},
        {"a flag and an amount", {u"Ab", u"N", u"N", u"2.4", u"3", tint, u""}, {u"IsOpen", u"Price"}},
        {"an amount stored empty", {u"Ab", u"Y", u"N", u"", u"3", tint, u""}, {u"Price"}},
        {"a whole number and a colour", {u"Ab", u"Y", u"N", u"2.5", u"4", u"", u""}, {u"Position", u"Tint"}},
        {"a row read short", {u"Ab", u"Y"}, {u"IsShown", u"Price", u"Position", u"Tint", u"Secret"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<tyxStringPair> changed;
        tyxString error;
        // True means the comparison worked, not that something differs; an unchanged row is
        // recognised by the empty list.
        ASSERT_TRUE(record.changedColumnValues(test.stored, changed, error)) << error;
        std::vector<tyxString> changedNames;
        for (const tyxStringPair& field : changed)
            changedNames.push_back(field.name);
        EXPECT_EQ(changedNames, test.changed);
        for (const tyxStringPair& field : changed) {
            // The value handed on is the two-decimal text to be written, so 2.5 becomes 2.50
            // whatever the row held before.
            if (field.name == u"Price") {
                EXPECT_EQ(field.value, u"2.50");
            }
        }
    }
}
