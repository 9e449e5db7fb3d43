// Connection, database types and the accessors of tyxDatabase.
#include "DatabaseFixture.h"

#include <sys/stat.h>

TEST(tyxDatabaseType, NewObjectAndTypeChanges)
{
    tyxDatabase database;
    EXPECT_EQ(database.getDatabaseType(), 1001);
    EXPECT_EQ(database.getDialect(), 4);
    EXPECT_EQ(database.isConnected(), 0);

    struct Case {
        int type;
        int dialect;
        const char* lengthFunction;
        const char* firstRow;
        const char* joined;
    };
    // 1005 is no known type: it is stored and the dialect stays as it was.
    const Case cases[] = {
        {1003, 1, "LEN", "SELECT TOP 1 a FROM T WHERE b < ? ORDER BY b DESC", "x + ' ' + y"},
        {1005, 1, "LEN", "SELECT TOP 1 a FROM T WHERE b < ? ORDER BY b DESC", "x + ' ' + y"},
        {1002, 3, "CHAR_LENGTH", "SELECT a FROM T WHERE b < ? ORDER BY b DESC LIMIT 1", "x || ' ' || y"},
        {1001, 4, "LENGTH", "SELECT a FROM T WHERE b < ? ORDER BY b DESC LIMIT 1", "x || ' ' || y"}};
    // One object goes through the rows in order, so the row for 1005 shows the dialect 1 left by
    // 1003. Placed after 1002 it would have to expect dialect 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        database.setDatabaseType(c.type);
        EXPECT_EQ(database.getDatabaseType(), c.type);
        EXPECT_EQ(database.getDialect(), c.dialect);
        EXPECT_EQ(database.getLengthFunctionName().toUtf8(), c.lengthFunction);
        // Dialect 1 puts TOP 1 right after SELECT, the others add LIMIT 1 behind the ORDER BY.
        // Passing the columns apart from the rest makes both places reachable.
        EXPECT_EQ(database.getFirstRowOnlySelect(u"a", u"FROM T WHERE b < ? ORDER BY b DESC").toUtf8(), c.firstRow);
        EXPECT_EQ(database.getConcatenation({u"x", u"' '", u"y"}).toUtf8(), c.joined);
    }
}

TEST(tyxDatabaseType, MariaDbKindGoesThroughOdbcAndRefusesWorkUntilConnected)
{
    tyxDatabase database;
    database.setDatabaseType(1002);
    EXPECT_EQ(database.openDatabaseFile(u""), 0);
    // No login password: no server database is made.
    EXPECT_EQ(database.createDatabase(u"shop", u"", u"127.0.0.1", u"3306", u"", u"", 0), 0);
    EXPECT_EQ(database.getNativeHandle(), database.getNativeConnection()->odbc());
    // Without a connection each of these calls ends with its plain failure value, 0 or an empty
    // list.
    EXPECT_EQ(database.createTable(u"T"), 0);
    EXPECT_EQ(database.executeSql(u"DELETE FROM T"), 0);
    EXPECT_EQ(database.beginTransaction(), 0);
    EXPECT_TRUE(database.getTableNames().empty());
    EXPECT_EQ(database.exportTableAsText(u"dump.txt"), 0);
    // Never connected: nothing to close.
    EXPECT_EQ(database.disconnect(), 1);
}

TEST(tyxDatabaseConnection, ConnectionStringKeepsEachValueInItsAttribute)
{
    struct Case {
        const char16_t* user;
        const char16_t* password;
        int windows;
        const char* expected;
    };
    // With windows set to 1 the user and password are left out altogether. Otherwise a value goes
    // into braces only when it needs them: secret stays bare, a leading blank or a semicolon
    // brings braces, and a closing brace inside is doubled, so a}b becomes {a}}b}. The driver name
    // arrives in braces and goes in as it is.
    const Case cases[] = {
        {u"sa", u"secret", 1, "Driver={SQL Server};Server=db1;Database=Shop;Trusted_Connection=1;"},
        {u"sa", u"secret", 0, "Driver={SQL Server};Server=db1;Database=Shop;Uid=sa;Pwd=secret;"},
        // A ";" in a value must not start another attribute.
        {u"sa", u"x;Trusted_Connection=1", 0,
         "Driver={SQL Server};Server=db1;Database=Shop;Uid=sa;Pwd={x;Trusted_Connection=1};"},
        {u"a}b", u" pad", 0, "Driver={SQL Server};Server=db1;Database=Shop;Uid={a}}b};Pwd={ pad};"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(tyxDatabase::buildConnectionString(u"{SQL Server}", u"db1", u"Shop", c.user, c.password, c.windows)
                      .toUtf8(),
                  c.expected);
    }
}

TEST(tyxDatabaseConnection, FailedServerConnectKeepsNameAndGivesReason)
{
    tyxDatabase database;
    database.setDatabaseType(1003);
    EXPECT_EQ(database.connect(u"Shop", u"{SQL Server}", u"127.0.0.1", u"", u"sa", u"pw", 0), 0);
    // The object had no name before, and a failed connect must not leave Shop behind.
    EXPECT_TRUE(database.getDatabaseName().isEmpty());
    tyxString error;
    database.getLastError(error);
    // The reason depends on the machine, such as a driver that is not installed or a port nobody
    // listens on, so only its presence is checked.
    EXPECT_FALSE(error.isEmpty());
}

TEST(tyxDatabaseConnection, ExportsAreNotProvided)
{
    tyxDatabase database;
    EXPECT_EQ(database.exportToSqlServer(u"a", u"b"), 0);
    EXPECT_EQ(database.exportToDb2(u"a", u"b"), 0);
    EXPECT_EQ(database.exportToMariaDb(u"h", u"3306", u"d", u"u", u"p"), 0);
    EXPECT_EQ(database.exportToSqliteFile(u"x.db"), 0);
}

using tyxDatabaseFile = DatabaseFixture;

TEST_F(tyxDatabaseFile, ConnectCreatesPrivateFileWithLocationTable)
{
    struct stat info {};
    ASSERT_EQ(stat((folder + "/main.db").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(database->isConnected(), 1);
    EXPECT_EQ(database->getDatabaseName(), path(u"main.db"));
    // tbl_name also matches the indexes of a table, so the list holds the table and the same two
    // kinds of index that createTable makes for Customer.
    EXPECT_EQ(query("SELECT name FROM sqlite_master WHERE tbl_name='system_locations_table1234' ORDER BY name"),
              (std::vector<std::string>{"system_locations_table1234", "system_locations_table1234_lastupdatedate",
                                        "system_locations_table1234_tyxuid"}));
    EXPECT_EQ(single("SELECT count(*) FROM pragma_table_info('system_locations_table1234')"), "19");
    // Paths and SQL are passed as UTF-16 literals, yet the file must store UTF-8. SQLite fixes the
    // encoding once the database has content, so it has to be right from the first connect.
    EXPECT_EQ(single("PRAGMA encoding"), "UTF-8");
}

TEST_F(tyxDatabaseFile, FailedOpenLeavesSqliteMessage)
{
    tyxDatabase other;
    // SQLite creates a missing file but not a missing folder, so this open fails. The message must
    // be readable though no connection came about.
    EXPECT_EQ(other.connect(path(u"no-such-folder/x.db"), u"", u"", u"", u"", u"", 0), 0);
    EXPECT_EQ(other.isConnected(), 0);
    tyxString error;
    other.getLastError(error);
    EXPECT_EQ(error.toUtf8(), "unable to open database file");
}

TEST_F(tyxDatabaseFile, DisconnectAndReconnectKeepRows)
{
    makeProductTable();
    insertProducts(3);
    EXPECT_EQ(database->disconnect(), 1);
    EXPECT_EQ(database->isConnected(), 0);
    EXPECT_EQ(database->getNativeHandle(), nullptr);
    // With the handle gone a statement is refused with 0, and the three rows counted at the end
    // show that it had no effect. Closing a second time still counts as success.
    EXPECT_EQ(database->executeSql(u"DELETE FROM Product"), 0);
    EXPECT_EQ(database->disconnect(), 1);

    ASSERT_EQ(database->openDatabaseFile(path(u"main.db")), 1);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "3");
}

TEST_F(tyxDatabaseFile, DestroyingWritesWhatAnOpenRecordsetHolds)
{
    makeProductTable();
    const std::vector<tyxString> keys = insertProducts(1);
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"", 0), 1);
    // No update or close call follows, so it is left to the destructor to write the new value to
    // the table.
    ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"Name", u"Renamed"), 1);
    database.reset(); // the handle is never closed

    // A second object reads the file again, so the value must have reached the file and not just
    // the memory of the first one.
    tyxDatabase reopened;
    ASSERT_EQ(reopened.openDatabaseFile(path(u"main.db")), 1);
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(reopened.getNativeConnection(), 1001, u"SELECT Name FROM Product"), 1);
    ASSERT_EQ(cursor.next(), 1);
    EXPECT_EQ(cursor.getFieldValue(u"Name").toUtf8(), "Renamed");
}
