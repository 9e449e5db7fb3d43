// The MariaDB kind (1002, dialect 3) on the MariaDB server that scripts/test starts: its
// own statement forms, the session it sets up, database creation with its login, texts,
// the case-ignoring comparisons and a save that meets a lock.
#include "framework/database/ODBCConnection.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"

#include "OdbcTestDrivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A database object of kind 1002 connected through connect() to a fresh server database
// that the test's own admin connection made, with every statement text recorded.
class MariaDbKindTest : public ::testing::Test {
protected:
    // Runs the database object against a live MariaDB server and checks both its results and the
    // statement texts it sends. The set-up makes a new database through a separate admin
    // connection, then connects the object under test to it. An observer, in place before
    // connecting, records the statements in one list that the tests search. The helpers make a
    // Product table, insert through a recordset opened for new rows, and read single values on the
    // object's own connection, which therefore sees its uncommitted work. Without a server the
    // tests are skipped.
    void SetUp() override
    {
        ASSERT_FALSE(odbctest::privateFolder().empty());
        server = odbctest::MariaDbServer::fromEnvironment();
        if (!server.available())
            GTEST_SKIP() << server.reason;
        databaseName = odbctest::uniqueName("vexa_kind_");
        ASSERT_TRUE(admin.connectWithString(server.connectionString(""))) << admin.getLastError();
        database = makeDatabase();
        ASSERT_TRUE(admin.execute(utf8ToWide("CREATE DATABASE " + databaseName
                                             + " CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin"),
                                  {}));
        ASSERT_EQ(connect(*database), 1) << lastError();
    }

    void TearDown() override
    {
        // After a skipped set-up the pointer is still empty and this does nothing. Otherwise the
        // object goes while the statements list its observer writes to still exists.
        database.reset();
        // The database stays until the run throws the test server away: dropping databases while
        // other tests read the server's catalogue upsets this server.
    }

    std::unique_ptr<tyxDatabase> makeDatabase()
    {
        // Gives back an object that is not yet connected, so a test can choose between connect()
        // and createDatabase().
        auto made = std::make_unique<tyxDatabase>();
        made->setDatabaseType(IDatabase::typeMariaDb);
        // One second keeps the wait for a locked row short; the test that meets a lock runs into
        // this limit.
        made->setBusyTimeoutSeconds(1);
        // The observer holds a pointer to the fixture, so the object must be gone before the
        // fixture's members are. Every object made here writes to the same list.
        made->getNativeConnection()->odbc()->setStatementObserver(
            [this](const tyxString& sql) { statements.push_back(sql.toUtf8()); });
        return made;
    }

    int connect(tyxDatabase& target) const
    {
        // Host and driver are fixed, while port, user and password come from the server found in
        // the environment. The result is 1 or 0, and the reason for a 0 is read from the target
        // itself.
        return target.connect(utf8ToWide(databaseName), utf8ToWide(odbctest::mariaDbDriver), u"127.0.0.1",
                              utf8ToWide(server.port), utf8ToWide(server.user), utf8ToWide(server.password), 0);
    }

    std::string lastError() const
    {
        // Reads the error of the fixture's own object; a second object or a plain ODBCConnection
        // has to be asked for its own.
        tyxString text;
        database->getLastError(text);
        return text.toUtf8();
    }

    bool ran(const std::string& prefix) const
    {
        // Matches statements by their beginning, since rfind from position 0 can find the prefix
        // nowhere else. Tests can leave out the rest of a long statement.
        return std::any_of(statements.begin(), statements.end(),
                           [&](const std::string& statement) { return statement.rfind(prefix, 0) == 0; });
    }

    // The first column of the first row of a query on the database object's connection.
    std::string single(const tyxString& sql, const SqlParameters& parameters = {})
    {
        ReadOnlyCursor cursor;
        if (!cursor.execute(database->getNativeConnection(), IDatabase::typeMariaDb, sql, parameters))
            return "<failed: " + cursor.getLastError().toUtf8() + ">";
        return cursor.next() ? cursor.getFieldValueAt(0).toUtf8() : std::string("<none>");
    }

    void makeProductTable()
    {
        ASSERT_EQ(database->createTable(u"Product"), 1) << lastError();
        ASSERT_EQ(database->addColumn(u"Product", u"Name", u"varchar", 80, 40), 1) << lastError();
        // Code holds one character, which lets a test send a value that is too long for it.
        ASSERT_EQ(database->addColumn(u"Product", u"Code", u"varchar", 80, 1), 1) << lastError();
        ASSERT_EQ(database->addColumn(u"Product", u"Price", u"decimal", 80, 0), 1) << lastError();
    }

    // Inserts one row through a set opened for new rows; the key, or empty on failure.
    tyxString insert(const std::vector<std::pair<const char16_t*, tyxString>>& values)
    {
        // Goes through the same steps as a caller of the class: create, open for new rows, add,
        // set, update. EXPECT is used because the function returns a value.
        int handle = 0;
        EXPECT_EQ(database->RecordsetCreate(handle), 1);
        EXPECT_EQ(database->RecordsetOpenNew(handle, u"Product"), 1) << lastError();
        EXPECT_EQ(database->RecordsetAddNew(handle), 1);
        for (const auto& [column, value] : values)
            EXPECT_EQ(database->RecordsetSetFieldValue(handle, column, value), 1);
        tyxString key, nativeId;
        // The result is kept while the handle is closed, so the handle is released on failure too.
        // Tests still read the reason from lastError() after the close.
        const int written = database->RecordsetUpdate(handle, key, nativeId);
        database->RecordsetClose(handle);
        return written ? key : tyxString();
    }

    odbctest::MariaDbServer server;
    std::string databaseName;
    // A connection apart from the object under test, so its CREATE DATABASE does not appear among
    // the recorded statements.
    ODBCConnection admin;
    std::unique_ptr<tyxDatabase> database;
    // Filled from the first connect onwards, so a search also covers the set-up unless a test
    // clears the list.
    std::vector<std::string> statements;
};

// Goes from the statement texts to definitions that are repeated, then to paging and deleting on
// 120 rows.
TEST_F(MariaDbKindTest, OwnStatementFormsAndDuplicatesByNumber)
{
    EXPECT_EQ(database->getDialect(), 3);
    EXPECT_EQ(database->getLengthFunctionName().toUtf8(), "CHAR_LENGTH");
    EXPECT_EQ(database->getNativeHandle(), database->getNativeConnection()->odbc());
    // Nothing in this test has run yet: connecting to the empty database made this table.
    EXPECT_TRUE(ran("CREATE TABLE system_locations_table1234(NativeID INTEGER NOT NULL AUTO_INCREMENT PRIMARY "
                    "KEY,tyxuid VARCHAR(40), lastupdatedate VARCHAR(20)"));
    makeProductTable();
    EXPECT_TRUE(ran("ALTER TABLE Product add Name varchar(40)"));
    // Searches the whole list, connecting included, for the national character types, which must
    // not appear for this kind of server.
    EXPECT_FALSE(std::any_of(statements.begin(), statements.end(), [](const std::string& statement) {
        return statement.find("NCHAR") != std::string::npos || statement.find("NVARCHAR") != std::string::npos;
    }));
    // A definition run again: the server's refusals by number count as done.
    EXPECT_EQ(database->createTable(u"Product"), 1) << lastError();
    EXPECT_EQ(database->addColumn(u"Product", u"Name", u"varchar", 80, 40), 1) << lastError();
    EXPECT_EQ(database->createIndex(u"Product", u"Name", 0), 1) << lastError();
    EXPECT_EQ(database->createIndex(u"Product", u"Name", 0), 1) << lastError();
    // Any other refusal is reported.
    EXPECT_EQ(database->addColumn(u"NoSuchTable", u"Name", u"varchar", 80, 40), 0);
    EXPECT_NE(lastError().find("doesn't exist"), std::string::npos) << lastError();

    // 120 rows page as the recordset expects (LIMIT ... OFFSET).
    ASSERT_EQ(database->beginTransaction(), 1);
    // The names count from 0 in the order of insertion. Sorted by NativeID, the name therefore
    // equals the position, and position 100 must read "100".
    for (int i = 0; i < 120; ++i)
        ASSERT_FALSE(insert({{u"Name", tyxString::fromInt(i)}, {u"Price", u"1.5"}}).isEmpty()) << lastError();
    ASSERT_EQ(database->commitTransaction(), 1) << lastError();
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"NativeID", 1), 1) << lastError();
    std::int64_t count = 0;
    ASSERT_EQ(database->RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(count, 120);
    tyxString value;
    ASSERT_EQ(database->RecordsetMoveTo(handle, 100), 1);
    ASSERT_EQ(database->RecordsetGetFieldValue(handle, u"Name", value), 1) << lastError();
    EXPECT_EQ(value.toUtf8(), "100");
    // One and the same statement has to carry the LIMIT and lack the FETCH NEXT form. Position 100
    // lies beyond the first 50 rows, so reading it takes more than one page.
    EXPECT_TRUE(std::any_of(statements.begin(), statements.end(), [](const std::string& s) {
        return s.find(" LIMIT 50") != std::string::npos && s.find("FETCH NEXT") == std::string::npos;
    }));
    // Deleting a page works on the server too (the derived table of the DELETE).
    ASSERT_EQ(database->deleteRecords(handle, 0, 20), 1) << lastError();
    database->RecordsetClose(handle);
    // 120 rows less the 20 deleted, counted by the server and not by the recordset.
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM Product"), "100");
    // One accented letter is 1 character and 2 bytes in UTF-8. The query also needs "||" to join
    // texts, which the session mode provides; by default the server takes it as a logical OR.
    EXPECT_EQ(single(u"SELECT CHAR_LENGTH(?) || '|' || LENGTH(?)", {u"é", u"é"}), "1|2");
}

TEST_F(MariaDbKindTest, SessionKeepsStrictModeSoBadValuesAreRefusedWhole)
{
    const std::string mode = single(u"SELECT @@SESSION.sql_mode");
    // Strict mode refuses values that do not fit, PIPES_AS_CONCAT makes "||" join texts, and
    // ANSI_QUOTES lets double quotes enclose names.
    for (const char* flag : {"STRICT_TRANS_TABLES", "PIPES_AS_CONCAT", "ANSI_QUOTES"})
        EXPECT_NE(mode.find(flag), std::string::npos) << mode;
    EXPECT_EQ(mode.find("MSSQL"), std::string::npos) << mode;
    EXPECT_EQ(single(u"SELECT @@SESSION.character_set_client"), "utf8mb4");

    makeProductTable();
    // What MSSQL mode would store cut or as 0 and report saved is refused.
    EXPECT_TRUE(insert({{u"Name", u"ok"}, {u"Code", u"yes"}}).isEmpty());
    EXPECT_NE(lastError().find("Data too long"), std::string::npos) << lastError();
    // The same check for plain SQL: a word bound to the decimal column fails the whole insert.
    EXPECT_EQ(database->executeSql(u"INSERT INTO Product(tyxuid, Price) VALUES(?, ?)", {u"k1", u"abc"}), 0);
    EXPECT_FALSE(lastError().empty());
    // Both refusals have to leave nothing behind, not a row with the bad column cut or empty.
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM Product"), "0");
}

TEST_F(MariaDbKindTest, TextsRoundTripAndCaseIgnoringFindersUseTheirCollation)
{
    makeProductTable();
    // Made before any row is written, so the names below go into a column that already ignores
    // case.
    ASSERT_EQ(database->createCaseIgnoringIndex(u"Product", u"Name"), 1) << lastError();
    // Six characters, of which the last takes four bytes in UTF-8. A connection or column limited
    // to three bytes a character would lose it.
    const tyxString emoji = utf8ToWide("Caf\xC3\xA9 \xF0\x9F\x8D\xB0");
    // Gathers the characters that mean something in SQL text, among them both quotes, the
    // backslash, the parameter mark and the semicolon. As a bound value they must come back
    // unchanged.
    const tyxString quoted = u"O'Brien \"the\" `tick` \\ ? ;";
    const tyxString emojiKey = insert({{u"Name", emoji}, {u"Code", u"Y"}});
    ASSERT_FALSE(emojiKey.isEmpty()) << lastError();
    ASSERT_FALSE(insert({{u"Name", quoted}}).isEmpty()) << lastError();
    ASSERT_FALSE(insert({{u"Name", u"Smith"}}).isEmpty()) << lastError();

    // The first half of the pair names the column, and the read fills the second half.
    std::vector<tyxStringPair> fields{{u"Name", u""}};
    ASSERT_EQ(database->selectByUid(u"Product", emojiKey, fields), 1) << lastError();
    EXPECT_TRUE(fields[0].value == emoji) << fields[0].value.toUtf8();
    EXPECT_EQ(single(u"SELECT CHAR_LENGTH(Name) FROM Product WHERE tyxuid = ?", {emojiKey}), "6");
    // Compares the length of the key, since the insert of this row above kept no key to compare
    // with.
    EXPECT_EQ(single(u"SELECT tyxuid FROM Product WHERE Name = ?", {quoted}).size(), emojiKey.toUtf8().size());

    // Equality ignores case through the column's collation (the index serves it), and
    // only there: the binary collation of the rest keeps "=" exact, as on SQLite.
    auto found = [&](const char16_t* column, const char16_t* op, const char16_t* value) {
        // Filters are added before the open because the open applies them. The count starts at -1,
        // so a count that could not be read is not taken for "no rows".
        int handle = 0;
        EXPECT_EQ(database->RecordsetCreate(handle), 1);
        EXPECT_EQ(database->RecordsetAddFilterColumn(handle, column, op, value, 0, 0), 1);
        EXPECT_EQ(database->RecordsetOpen(handle, u"Product", u"", 1), 1) << lastError();
        std::int64_t count = -1;
        database->RecordsetGetRecordCount(handle, count);
        database->RecordsetClose(handle);
        return count;
    };
    EXPECT_EQ(found(u"Name", u"=", u"SMITH"), 1);
    EXPECT_EQ(found(u"Name", u"contains", u"MIT"), 1);
    EXPECT_EQ(found(u"Name", u"startsWith", u"o'b"), 1);
    // The filter finds the stored Y by y although Code has no such index, while the plain SQL on
    // the next line, under the column's binary collation, does not.
    EXPECT_EQ(found(u"Code", u"=", u"y"), 1);
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM Product WHERE Code = 'y'"), "0");
    // The same kind of plain comparison does match on Name, because createCaseIgnoringIndex was
    // called for that column.
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM Product WHERE Name = 'smith'"), "1");
    // With "!" as the escape character the pattern means any text, a real percent sign, any text.
    // No stored name holds one, so the count is 0; taken as a wildcard it would match all three
    // rows.
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM Product WHERE Name LIKE ? COLLATE utf8mb4_uca1400_as_ci ESCAPE '!'",
                     {u"%!%%"}),
              "0");
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM Product WHERE Name = 'cafe \xF0\x9F\x8D\xB0'"), "0")
        << "accents count";
}

// Two connections compete for one row, and the save that loses must leave no half of itself
// behind.
TEST_F(MariaDbKindTest, ASaveThatMeetsALockFailsWholeWithTheServersText)
{
    makeProductTable();
    const tyxString key = insert({{u"Name", u"Locked"}});
    ASSERT_FALSE(key.isEmpty()) << lastError();
    // Another station holds the row.
    ODBCConnection other;
    ASSERT_TRUE(other.connectWithString(server.connectionString(databaseName))) << other.getLastError();
    // The update stays uncommitted, so the server keeps the row locked until the rollback further
    // down.
    ASSERT_TRUE(other.beginTransaction());
    ASSERT_TRUE(other.execute(u"UPDATE Product SET Name = 'held' WHERE tyxuid = ?", {key})) << other.getLastError();

    ASSERT_EQ(database->beginTransaction(), 1);
    // The first half of the save succeeds, as it adds a row of its own and does not touch the
    // locked one.
    ASSERT_FALSE(insert({{u"Name", u"first half"}}).isEmpty()) << lastError();
    EXPECT_EQ(database->executeSql(u"UPDATE Product SET Price = 2 WHERE tyxuid = ?", {key}), 0);
    EXPECT_NE(lastError().find("Lock wait timeout"), std::string::npos) << lastError();
    // 1205 is the server's number for a lock wait that ran out of time.
    EXPECT_EQ(database->getNativeConnection()->odbc()->getLastNativeError(), 1205);
    // By default such a timeout undoes just the statement that waited. The rollback is what
    // removes the row inserted before it.
    EXPECT_EQ(database->rollbackTransaction(), 1) << lastError();
    ASSERT_TRUE(other.rollback());
    // One row, and under its first name: the insert went with the one rollback and the name "held"
    // with the other.
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM Product"), "1");
    EXPECT_EQ(single(u"SELECT Name FROM Product"), "Locked");
}

TEST_F(MariaDbKindTest, InsertsHandBackTheirNumberAndKeptStatementsSurviveFailuresSchemaChangesAndNesting)
{
    makeProductTable();
    // The new row's NativeID comes back from the insert itself, not from a look-up.
    std::vector<std::pair<tyxString, tyxString>> written;
    // Written out instead of using insert(), which does not hand back the NativeID.
    for (const char16_t* name : {u"first", u"second"}) {
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        ASSERT_EQ(database->RecordsetOpenNew(handle, u"Product"), 1) << lastError();
        ASSERT_EQ(database->RecordsetAddNew(handle), 1);
        ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"Name", name), 1);
        tyxString key, nativeId;
        ASSERT_EQ(database->RecordsetUpdate(handle, key, nativeId), 1) << lastError();
        database->RecordsetClose(handle);
        written.emplace_back(key, nativeId);
    }
    // The table is new, so its automatic numbers start at 1.
    EXPECT_EQ(written[0].second.toUtf8(), "1");
    EXPECT_EQ(written[1].second.toUtf8(), "2");
    // Has to come before the next query, whose text starts in exactly this way and runs on the
    // same connection.
    EXPECT_FALSE(ran("SELECT NativeID FROM Product WHERE tyxuid"));
    EXPECT_EQ(single(u"SELECT NativeID FROM Product WHERE tyxuid = ?", {written[1].first}), "2");
    const tyxString key = written[0].first;

    // A refused run leaves the same text usable with good values.
    EXPECT_EQ(database->executeSql(u"UPDATE Product SET Price = ? WHERE tyxuid = ?", {u"not a number", key}), 0);
    // The very same text as the refused run, so a statement kept for reuse must have been left
    // without the old error or the old values.
    EXPECT_EQ(database->executeSql(u"UPDATE Product SET Price = ? WHERE tyxuid = ?", {u"2", key}), 1) << lastError();
    // The cast drops the decimals, so the comparison does not depend on how many of them the
    // column keeps.
    EXPECT_EQ(single(u"SELECT CAST(Price AS INTEGER) FROM Product WHERE tyxuid = ?", {key}), "2");

    // A kept SELECT * sees a column added after it first ran.
    auto columnsOfSelectAll = [&] {
        // The cursor lives just for this call, so the second call runs the same text after the
        // first has finished with it.
        ReadOnlyCursor cursor;
        EXPECT_TRUE(cursor.execute(database->getNativeConnection(), IDatabase::typeMariaDb,
                                   u"SELECT * FROM Product WHERE tyxuid = ?", {key}))
            << cursor.getLastError().toUtf8();
        EXPECT_TRUE(cursor.next());
        return cursor.getColumnCount();
    };
    const int before = columnsOfSelectAll();
    ASSERT_EQ(database->addColumn(u"Product", u"Colour", u"varchar", 80, 20), 1) << lastError();
    // A kept statement that still described the old table would give the same number as before.
    EXPECT_EQ(columnsOfSelectAll(), before + 1);

    // The same text read inside its own loop: each cursor keeps its own rows.
    const tyxString everyName(u"SELECT Name FROM Product WHERE tyxuid <> ? ORDER BY NativeID");
    // No key equals "-", so the query returns both rows while still binding a parameter.
    ReadOnlyCursor outer;
    ASSERT_TRUE(outer.execute(database->getNativeConnection(), IDatabase::typeMariaDb, everyName, {u"-"}));
    std::vector<std::string> pairs;
    while (outer.next()) {
        // A new cursor for each outer row, with the same text while the outer one is still being
        // read. If both shared one result, the inner loop would use up the outer rows; with rows
        // of their own, 2 by 2 gives four pairs.
        ReadOnlyCursor inner;
        ASSERT_TRUE(inner.execute(database->getNativeConnection(), IDatabase::typeMariaDb, everyName, {u"-"}));
        while (inner.next())
            pairs.push_back(outer.getFieldValueAt(0).toUtf8() + "/" + inner.getFieldValueAt(0).toUtf8());
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"first/first", "first/second", "second/first", "second/second"}));
}

TEST_F(MariaDbKindTest, CreateDatabaseMakesAUtf8mb4BinaryDatabaseAndItsLoginWithoutShowingThePassword)
{
    // A name apart from the fixture's database, which stays connected during this test.
    const std::string created = odbctest::uniqueName("vexa_made_");
    const tyxString password = u"pa'ss\\wo\"rd?;";
    auto made = makeDatabase();
    // Set before createDatabase, which makes the login with it.
    made->setServerLoginPassword(password);
    // Both objects record into one list; emptying it leaves the statements of this creation for
    // the checks below.
    statements.clear();
    ASSERT_EQ(made->createDatabase(utf8ToWide(created), utf8ToWide(odbctest::mariaDbDriver), u"127.0.0.1",
                                   utf8ToWide(server.port), utf8ToWide(server.user), utf8ToWide(server.password), 0),
              1)
        << [&] {
               // lastError() reads the fixture's object, so the message is fetched from this one.
               tyxString text;
               made->getLastError(text);
               return text.toUtf8();
           }();
    EXPECT_EQ(made->getDatabaseName().toUtf8(), created);
    EXPECT_TRUE(ran("CREATE DATABASE IF NOT EXISTS `" + created + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin"));
    EXPECT_TRUE(ran("CREATE USER IF NOT EXISTS 'tyxuser'@'%' IDENTIFIED BY '***'"));
    for (const std::string& statement : statements)
        EXPECT_EQ(statement.find("wo\"rd"), std::string::npos) << statement;
    // The new database starts with a single table.
    EXPECT_EQ(made->getTableNames().size(), 1u);
    made.reset();

    // The login works with the password as typed, unless another test made it first.
    ODBCConnection login;
    // The braces keep the semicolon inside the password from ending the value in the connection
    // string.
    const std::string loginString = "Driver={" + std::string(odbctest::mariaDbDriver)
                                    + "};Server=127.0.0.1;Port=" + server.port + ";Uid=tyxuser;Pwd={"
                                    + password.toUtf8() + "};Database=" + created + ";";
    ODBCConnection check;
    ASSERT_TRUE(check.connectWithString(server.connectionString("")));
    // CREATE USER IF NOT EXISTS leaves a login that is already there as it is, with its old
    // password. The stored hash is therefore compared with that of this password before the login
    // is tried.
    const ODBCConnection::StatementHandle statement = check.openQuery(
        u"SELECT COUNT(*) FROM mysql.user WHERE User = 'tyxuser' AND authentication_string = PASSWORD(?)", {password});
    ASSERT_NE(statement, nullptr) << check.getLastError();
    tyxString matches;
    // The text is read only after a row was fetched, as "&&" stops at the first failure.
    ASSERT_TRUE(check.fetchFirst(statement) && check.getText(statement, 0, matches));
    check.closeStatement(statement);
    if (matches == u"1") {
        EXPECT_TRUE(login.connectWithString(utf8ToWide(loginString))) << login.getLastError();
    }
    // The database stays until the run throws the test server away: dropping databases while
    // other tests read the server's catalogue upsets this server.
}

// The first part builds texts and picks names without a connection; the last part tries a connect
// that has to fail.
TEST_F(MariaDbKindTest, ConnectionStringCarriesPortDriverAndEnclosedValues)
{
    // The password is put in braces because it contains a semicolon, while the values without one
    // stand as they are.
    EXPECT_EQ(tyxDatabase::buildMariaDbConnectionString(u"MariaDB Unicode", u"10.0.0.5", u"3307", u"shop", u"clerk",
                                                        u"a;b")
                  .toUtf8(),
              "Driver=MariaDB Unicode;Server=10.0.0.5;Port=3307;Database=shop;Uid=clerk;Pwd={a;b};CHARSET=utf8mb4;"
              "OPTION=2;");
    tyxDatabase plain;
    plain.setDatabaseType(IDatabase::typeMariaDb);
    plain.setMariaDbDriver(u"Site MariaDB");
    // A driver name for another kind of server, or none, gives way to the configured driver; a
    // name that is a MariaDB driver is kept.
    EXPECT_EQ(plain.mariaDbDriverFor(u"{SQL Server}").toUtf8(), "Site MariaDB");
    EXPECT_EQ(plain.mariaDbDriverFor(u"").toUtf8(), "Site MariaDB");
    EXPECT_EQ(plain.mariaDbDriverFor(u"MariaDB ODBC 3.1 Driver").toUtf8(), "MariaDB ODBC 3.1 Driver");
    // A server that does not answer: the driver's message, not connected.
    EXPECT_EQ(plain.connect(u"shop", utf8ToWide(odbctest::mariaDbDriver), u"127.0.0.1", u"1", u"x", u"y", 0), 0);
    tyxString error;
    plain.getLastError(error);
    // The caller needs a reason as well as the 0, and the object must not count as connected after
    // the attempt.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(plain.isConnected(), 0);
}

} // namespace
