// The read-only cursor over SQLite.
#include "DatabaseFixture.h"

using ReadOnlyCursorTest = DatabaseFixture;

// Two rows cover the reading rules: k1 has a value in each selected column, k2 only its key. The
// columns are described as soon as execute succeeds, while values need a next() that returned 1.
TEST_F(ReadOnlyCursorTest, ReadsTrimmedValuesByIndexAndName)
{
    makeProductTable();
    // The Name is stored with two blanks before, between and after its words. Reading drops the
    // outer ones and keeps the inner pair, hence "two  blanks" below.
    ASSERT_EQ(database->executeSql(u"INSERT INTO Product(tyxuid, Name, Price) VALUES(?, ?, ?)",
                                   {u"k1", u"  two  blanks  ", SqlParameter::number(u"1.5")}),
              1);
    // Name and Price stay out of this insert, so the second row has a NULL to read.
    ASSERT_EQ(database->executeSql(u"INSERT INTO Product(tyxuid) VALUES('k2')"), 1);

    ReadOnlyCursor cursor;
    // "k" sorts before "k1" and "k2", so both rows pass the condition, and the ORDER BY makes k1
    // the first one walked.
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), database->getDatabaseType(),
                             u"SELECT tyxuid, Name, Price FROM Product WHERE tyxuid >= ? ORDER BY tyxuid", {u"k"}),
              1);
    ASSERT_EQ(cursor.getColumnCount(), 3);
    // SQLite's result columns are all described as text, whatever the table declares.
    for (const ColumnInfo& column : cursor.getColumns()) {
        SCOPED_TRACE(column.name.toUtf8());
        EXPECT_EQ(column.typeName.toUtf8(), "varchar");
        EXPECT_EQ(column.size, 0);
        EXPECT_EQ(column.numeric, 0);
    }
    ASSERT_EQ(cursor.next(), 1);
    // Column names match whatever their case: TYXUID finds tyxuid here, and price finds Price
    // below.
    EXPECT_EQ(cursor.getFieldValue(u"TYXUID").toUtf8(), "k1");
    EXPECT_EQ(cursor.getFieldValueAt(1).toUtf8(), "two  blanks");
    EXPECT_EQ(cursor.getFieldValue(u"price").toUtf8(), "1.5");
    // The three columns have the indexes 0 to 2, so 3 is one past the end and reads as empty text
    // instead of failing.
    EXPECT_EQ(cursor.getFieldValueAt(3).toUtf8(), "");
    // The text starts as "old" to show that a read of an unknown column returns 0 and also clears
    // what the caller passed in.
    tyxString out(u"old");
    EXPECT_EQ(cursor.getFieldValue(out, u"Nope"), 0);
    EXPECT_TRUE(out.isEmpty());
    ASSERT_EQ(cursor.next(), 1);
    // A NULL and an unknown column both leave the text empty. Only the return value tells them
    // apart: 1 for the NULL, 0 for the unknown name.
    EXPECT_EQ(cursor.getFieldValue(out, u"Name"), 1);
    EXPECT_TRUE(out.isEmpty()); // NULL
    EXPECT_EQ(cursor.next(), 0);
    EXPECT_EQ(cursor.close(), 1);
    // A closed cursor can still be asked: next() gives 0, and the column count drops from 3 to 0
    // because the description goes with the result.
    EXPECT_EQ(cursor.next(), 0);
    EXPECT_EQ(cursor.getColumnCount(), 0);
}

// The rows of one column are read into the same text one after another: a short value after
// a long one, letters beyond ASCII after ASCII (whose widening stops part way), a 0 inside a
// text and ASCII again afterwards each read whole and alone.
TEST_F(ReadOnlyCursorTest, EachValueOfAColumnReadsWholeWhateverTheRowBeforeHeld)
{
    makeProductTable();
    // The stored part is spliced into the INSERT as SQL, not bound, so a case can use an
    // expression such as CAST or ||.
    struct Case {
        const char* key;
        const char* stored; // an SQL expression
        std::u16string expected;
    };
    // The keys ascend in the order of the array, so the ORDER BY returns the rows in step with the
    // cases. In k3 the final e is joined by ||, since directly after \x9f the compiler would read
    // it as another hex digit. In k5 the bytes 61 00 62 are a, 0 and b, and the expected text is
    // given its length of 3 because a plain literal would end at the 0.
    const Case cases[] = {
        {"k1", "'a rather long plain value'", u"a rather long plain value"},
        {"k2", "'ab'", u"ab"},
        {"k3", "'Gr\xc3\xbc\xc3\x9f' || 'e'", u"Gr\u00fc\u00dfe"},
        {"k4", "'  x '", u"x"},
        {"k5", "CAST(X'610062' AS TEXT)", std::u16string(u"a\0b", 3)},
        {"k6", "''", u""},
        {"k7", "'zz'", u"zz"},
    };
    for (const Case& c : cases)
        ASSERT_EQ(database->executeSql(utf8ToWide(std::string("INSERT INTO Product(tyxuid, Name) VALUES('") + c.key +
                                                  "', " + c.stored + ")")),
                  1)
            << c.key;
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), database->getDatabaseType(),
                             u"SELECT Name FROM Product ORDER BY tyxuid"),
              1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(cursor.next(), 1);
        // The comparison goes through view() and a string with its own length, so a value cut at
        // the 0 of k5 would differ from the expected three characters.
        EXPECT_EQ(std::u16string(cursor.getFieldValueAt(0).view()), c.expected);
    }
    EXPECT_EQ(cursor.next(), 0);
}

// A scan reads one column at a time: each reads as the whole row's text gives it.
TEST_F(ReadOnlyCursorTest, OneColumnReadsAsTheRowsTextGivesIt)
{
    makeProductTable();
    // The number is what the price must read as, with 0 standing for a NULL price.
    struct Case {
        const char16_t* key;
        const char16_t* name;
        const char16_t* price; // null: NULL
        double number;
    };
    // The names vary what trimming and number reading meet: a number between blanks, plain
    // letters, nothing, letters beyond ASCII between blanks, and blanks alone, which trim to an
    // empty text.
    const Case cases[] = {
        {u"k1", u" 12.5 ", u"2.75", 2.75},
        {u"k2", u"abc", u"-3", -3},
        {u"k3", u"", nullptr, 0},
        {u"k4", u" Zo\u00eb \u00dcnal  ", u"1", 1},
        {u"k5", u"   ", u"0", 0},
    };
    // A null price chooses the INSERT without the Price column, as there is no text to make a
    // number parameter from.
    for (const Case& c : cases)
        ASSERT_EQ(c.price ? database->executeSql(u"INSERT INTO Product(tyxuid, Name, Price) VALUES(?, ?, ?)",
                                                 {c.key, c.name, SqlParameter::number(c.price)})
                          : database->executeSql(u"INSERT INTO Product(tyxuid, Name) VALUES(?, ?)", {c.key, c.name}),
                  1);
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), database->getDatabaseType(),
                             u"SELECT Name, Price FROM Product ORDER BY tyxuid"),
              1);
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.key).toUtf8());
        ASSERT_EQ(cursor.next(), 1);
        // The single reads come before the row's first getFieldValueAt, and Price before Name, so
        // they can rely neither on the row's text nor on reading the columns from left to right.
        // Moving a getFieldValueAt call up here would lose that check.
        const tyxString price = cursor.getSingleFieldValueAt(1);
        EXPECT_DOUBLE_EQ(cursor.getNumberAt(1), c.number);
        EXPECT_EQ(cursor.getSingleFieldValueAt(0), tyxString(c.name).trim());
        // The UTF-8 bytes of the same text, without a UTF-16 text between.
        EXPECT_EQ(std::string(cursor.getUtf8At(0)), tyxString(c.name).trim().toUtf8());
        EXPECT_TRUE(cursor.getUtf8At(2).empty());
        EXPECT_DOUBLE_EQ(cursor.getNumberAt(0), tyxString(c.name).toDouble());
        // After the whole row's text, the same again.
        EXPECT_EQ(cursor.getFieldValueAt(1), price);
        EXPECT_EQ(std::string(cursor.getUtf8At(0)), tyxString(c.name).trim().toUtf8());
        EXPECT_DOUBLE_EQ(price.toDouble(), c.number);
        EXPECT_DOUBLE_EQ(cursor.getNumberAt(1), c.number);
        EXPECT_TRUE(cursor.getSingleFieldValueAt(2).isEmpty());
        // An index out of range is no error for the single reads either: 2 gives empty text and -1
        // gives the number 0.
        EXPECT_EQ(cursor.getNumberAt(-1), 0);
    }
    EXPECT_EQ(cursor.next(), 0);
}

// One cursor goes through all the cases without a close between them, so each execute also has to
// cope with what the one before left behind.
TEST_F(ReadOnlyCursorTest, EmptyResultsAndFailures)
{
    makeProductTable();
    ReadOnlyCursor cursor;
    // A result without rows is still a success: execute returns 1 and the first next() returns 0.
    // Callers must not take the one for the other.
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), 1001, u"SELECT Name FROM Product"), 1);
    EXPECT_EQ(cursor.next(), 0);
    // The column exists but there is no current row, so the value is empty.
    EXPECT_TRUE(cursor.getFieldValue(u"Name").isEmpty());

    EXPECT_EQ(cursor.execute(database->getNativeConnection(), 1001, u"SELECT * FROM Nope"), 0);
    EXPECT_EQ(cursor.getLastError().toUtf8(), "no such table: Nope");
    // A text of blanks alone is refused. The message ends in three blanks: the one after
    // "executing" and the two of the statement itself.
    EXPECT_EQ(cursor.execute(database->getNativeConnection(), 1001, u"  "), 0);
    EXPECT_EQ(cursor.getLastError().toUtf8(), "Error executing   ");
    // The database type is checked too: 1002 is refused on the connection that serves 1001.
    EXPECT_EQ(cursor.execute(database->getNativeConnection(), 1002, u"SELECT 1"), 0);
    // A null connection makes execute return 0 like other failures, so the caller needs no check
    // of its own.
    EXPECT_EQ(cursor.execute(nullptr, 1001, u"SELECT 1"), 0);
}

// Two cursors on one connection run the same text at the same time, each with its own bound value
// and its own position. If they shared a statement, the inner execute would rebind or restart the
// outer one.
TEST_F(ReadOnlyCursorTest, CursorsOverTheSameTextRunSideBySide)
{
    makeProductTable();
    insertProducts(3);
    // The codes are 0, 1 and 2. The outer cursor leaves out 2 and gives 0 and 1; for 0 the inner
    // one gives 1 and 2, for 1 it gives 0 and 2. That makes 01, 02, 10 and 12.
    const tyxString sql(u"SELECT Code FROM Product WHERE Code <> ? ORDER BY Code");
    // The second round runs the text again after the cursors of the first are gone, so a statement
    // kept from then must start with no old position or value.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ReadOnlyCursor outer;
        ASSERT_EQ(outer.execute(database->getNativeConnection(), 1001, sql, {u"2"}), 1);
        std::vector<std::string> pairs;
        while (outer.next()) {
            ReadOnlyCursor inner;
            // The outer value is bound here and read again while the inner cursor walks, so the
            // outer row has to outlast the inner cursor's whole life.
            ASSERT_EQ(inner.execute(database->getNativeConnection(), 1001, sql, {outer.getFieldValueAt(0)}), 1);
            while (inner.next())
                pairs.push_back(outer.getFieldValueAt(0).toUtf8() + inner.getFieldValueAt(0).toUtf8());
        }
        EXPECT_EQ(pairs, (std::vector<std::string>{"01", "02", "10", "12"}));
    }
}

// The text of the second SELECT is the same, letter for letter, so anything remembered for that
// text has to notice that the table has changed.
TEST_F(ReadOnlyCursorTest, RunningATextAgainAfterASchemaChangeSeesTheNewColumns)
{
    makeProductTable();
    insertProducts(1);
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), 1001, u"SELECT * FROM Product"), 1);
    EXPECT_EQ(cursor.getColumnCount(), 11);
    // The cursor lets go of its statement before the table is altered, then serves again for the
    // second run.
    cursor.close();

    ASSERT_EQ(database->addColumn(u"Product", u"Colour", u"varchar", 80, 10), 1);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Colour=?", {u"red"}), 1);
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), 1001, u"SELECT * FROM Product"), 1);
    // One more than the 11 before: a column list kept from the first run would still say 11 and
    // could not find Colour.
    EXPECT_EQ(cursor.getColumnCount(), 12);
    ASSERT_EQ(cursor.next(), 1);
    EXPECT_EQ(cursor.getFieldValue(u"colour").toUtf8(), "red");
}

// A forward-only cursor stays at its end: SQLite would start the statement over on another
// step after the last row and hand out the first row again.
TEST_F(ReadOnlyCursorTest, StaysAtTheEndOnceTheRowsAreWalked)
{
    makeProductTable();
    // One row is enough: if the statement started over, one of the later next() calls would return
    // 1.
    ASSERT_EQ(database->executeSql(u"INSERT INTO Product(tyxuid, Name) VALUES('k1', 'one')"), 1);
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), 1001, u"SELECT Name FROM Product"), 1);
    ASSERT_EQ(cursor.next(), 1);
    EXPECT_EQ(cursor.next(), 0);
    EXPECT_EQ(cursor.next(), 0);
    EXPECT_EQ(cursor.next(), 0);
    // A new execute starts over.
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), 1001, u"SELECT Name FROM Product"), 1);
    ASSERT_EQ(cursor.next(), 1);
    EXPECT_EQ(cursor.getFieldValueAt(0).toUtf8(), "one");
}

// The check looks at the text alone and is a static method, so this test needs neither a
// connection nor the fixture.
TEST(ReadOnlyCursorText, OnlyOneSelectPassesTheTextTest)
{
    struct Case {
        const char16_t* sql;
        bool passes;
    };
    // Semicolons and comment marks count only outside quotes, and one closing semicolon may be
    // followed by blanks. Comments are refused even where they do no harm, as are INTO, unbalanced
    // parentheses and an open quote. After WITH, the statement that follows the list must itself
    // be a SELECT. In 'a\' the backslash is an ordinary character, so the text ends at that quote
    // and a DELETE follows; read as an escape, the whole would look like one literal.
    const Case cases[] = {
        {u"SELECT * FROM Product", true},
        {u"  select Name from Product where Name = ? ;  ", true},
        {u"SELECT 'a;b -- /* ' AS x, \"odd\"\"name\" FROM [my table]", true},
        {u"WITH t(a) AS (SELECT 1), u AS MATERIALIZED (SELECT 2) SELECT * FROM t, u", true},
        {u"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3) SELECT x FROM n", true},
        {u"SELECT (SELECT MAX(Price) FROM Product) AS top", true},
        {u"", false},
        {u"DELETE FROM Product", false},
        {u"SELECT 1; DELETE FROM Product", false},
        {u"SELECT 1 -- comment", false},
        {u"SELECT 1 /* comment */", false},
        {u"SELECT 1 # comment", false},
        {u"SELECT * INTO Copy FROM Product", false},
        {u"WITH t AS (SELECT 1) DELETE FROM Product", false},
        {u"WITH t AS (SELECT 1) INSERT INTO Product(tyxuid) SELECT * FROM t", false},
        {u"WITH t AS (SELECT 1", false},
        {u"SELECT 'unterminated", false},
        {u"SELECT 'a\\' ; DELETE FROM Product; --'", false},
        {u"(SELECT 1)", false},
        {u"UPDATE Product SET Name = 'x'", false},
        {u"PRAGMA journal_mode = DELETE", false},
        {u"ATTACH 'other.db' AS other", false},
        {u"BEGIN", false},
        {u"SELECT 1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.sql).toUtf8());
        EXPECT_EQ(ReadOnlyCursor::isSingleSelect(c.sql), c.passes);
    }
}

// Each refused text is tried through both ways of running one, and the table is read afterwards to
// show that none of them took effect.
TEST_F(ReadOnlyCursorTest, TheReadOnlyModeRunsNothingThatWrites)
{
    makeProductTable();
    ASSERT_EQ(database->executeSql(u"INSERT INTO Product(tyxuid, Name) VALUES('k1', 'kept')"), 1);
    // The RETURNING statements matter here: they hand back rows as a SELECT does, so having a
    // result does not prove that a statement only reads.
    const char16_t* refused[] = {
        u"DELETE FROM Product",
        u"SELECT 1; DELETE FROM Product",
        u"WITH t AS (SELECT 1) DELETE FROM Product",
        u"UPDATE Product SET Name = 'gone' RETURNING Name",
        u"INSERT INTO Product(tyxuid) VALUES('k2') RETURNING tyxuid",
        u"CREATE TABLE Copy AS SELECT * FROM Product",
        u"PRAGMA user_version = 7",
        u"ATTACH 'other.db' AS other",
        u"BEGIN",
    };
    for (const char16_t* sql : refused) {
        SCOPED_TRACE(tyxString(sql).toUtf8());
        ReadOnlyCursor cursor;
        // The mode is set before execute, since the text is judged when it is run.
        cursor.setReadOnly(true);
        EXPECT_EQ(cursor.execute(database->getNativeConnection(), database->getDatabaseType(), sql), 0);
        // The message is the same for all the texts and names no database error, unlike the "no
        // such table" of a statement that SQLite itself turned down.
        EXPECT_EQ(cursor.getLastError().toUtf8(), "Only a single SELECT statement can be run here");
        EXPECT_EQ(cursor.next(), 0);
        // executeUtf8 is a second way in and must keep to the same rule.
        EXPECT_EQ(cursor.executeUtf8(database->getNativeConnection(), tyxString(sql).toUtf8()), 0);
    }
    ReadOnlyCursor check;
    ASSERT_EQ(check.execute(database->getNativeConnection(), database->getDatabaseType(),
                            u"SELECT COUNT(*), MAX(Name) FROM Product"),
              1);
    ASSERT_EQ(check.next(), 1);
    // The count of 1 rules out a deleted or added row, and the name "kept" rules out the UPDATE.
    EXPECT_EQ(check.getFieldValueAt(0).toUtf8() + "|" + check.getFieldValueAt(1).toUtf8(), "1|kept");
    check.close();
    // The ATTACH names its file without a folder, so it would be looked for in the working folder
    // of the test program.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "other.db"));

    // A read still runs, its values bound.
    ReadOnlyCursor reader;
    reader.setReadOnly(true);
    ASSERT_EQ(reader.execute(database->getNativeConnection(), database->getDatabaseType(),
                             u"SELECT Name FROM Product WHERE tyxuid = ?", {u"k1"}),
              1);
    ASSERT_EQ(reader.next(), 1);
    EXPECT_EQ(reader.getFieldValue(u"Name").toUtf8(), "kept");
}
