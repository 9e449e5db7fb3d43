// The database object of the server kind (1003, dialect 1) over the real ODBC drivers:
// statements, cursors, transactions and the server creation path. No SQL Server runs
// here, so the dialect's own statements (table creation, paging, counts) are checked as
// the text that reaches the driver; the SQLite driver accepts the table creation as well.
#include "framework/database/ODBCConnection.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"

#include "OdbcTestDrivers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using odbctest::Driver;
using odbctest::driverName;

// A connected database object of type 1003 on a fresh database of the driver, with every
// statement text that reaches the driver recorded.
class ServerDatabaseTest : public ::testing::TestWithParam<Driver> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(odbctest::privateFolder().empty());
        tyxString connectionString;
        if (GetParam() == Driver::Sqlite) {
            connectionString = odbctest::sqliteConnectionString(odbctest::uniqueName("server") + ".db");
        } else {
            server = odbctest::MariaDbServer::fromEnvironment();
            ASSERT_TRUE(server.available()) << server.reason;
            databaseName = odbctest::uniqueName("vexa_server_");
            ODBCConnection admin;
            ASSERT_TRUE(admin.connectWithString(server.connectionString(""))) << admin.getLastError();
            ASSERT_TRUE(admin.execute(utf8ToWide("CREATE DATABASE " + databaseName + " CHARACTER SET utf8mb4"), {}));
            connectionString = server.connectionString(databaseName);
        }
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeOdbc);
        odbc()->setStatementObserver([this](const tyxString& sql) { statements.push_back(sql.toUtf8()); });
        ASSERT_EQ(database->openDatabaseFile(connectionString), 1) << lastError();
        EXPECT_EQ(database->getNativeHandle(), odbc());
    }

    void TearDown() override
    {
        database.reset();
        // The database stays until the run throws the test server away: dropping databases while
        // other tests read the server's catalogue upsets this server.
    }

    ODBCConnection* odbc() { return database->getNativeConnection()->odbc(); }

    std::string lastError() const
    {
        tyxString text;
        database->getLastError(text);
        return text.toUtf8();
    }

    bool ran(const std::string& text) const
    {
        for (const std::string& statement : statements)
            if (statement == text)
                return true;
        return false;
    }

    // A plain table both drivers accept.
    void makeNotes()
    {
        const char16_t* sql = GetParam() == Driver::Sqlite ? u"CREATE TABLE Notes(Id INTEGER, Title VARCHAR(40), Body TEXT)"
                                                           : u"CREATE TABLE Notes(Id INTEGER, Title VARCHAR(40), Body LONGTEXT)";
        ASSERT_EQ(database->executeSql(sql), 1) << lastError();
    }

    odbctest::MariaDbServer server;
    std::string databaseName;
    std::unique_ptr<tyxDatabase> database;
    std::vector<std::string> statements;
};

INSTANTIATE_TEST_SUITE_P(Drivers, ServerDatabaseTest, ::testing::Values(Driver::Sqlite, Driver::MariaDb), driverName);

TEST_P(ServerDatabaseTest, CursorReadsValuesTrimmedWithNullAsEmptyAndLongNotesWhole)
{
    makeNotes();
    tyxString note;
    for (int i = 0; i < 6000; ++i)
        note += i % 7 == 0 ? tyxString(u"ü") : tyxString(u"n");
    ASSERT_EQ(database->executeSql(u"INSERT INTO Notes(Id, Title, Body) VALUES(?, ?, ?)", {u"1", u"  padded  ", note}),
              1)
        << lastError();
    ASSERT_EQ(database->executeSql(u"INSERT INTO Notes(Id, Title, Body) VALUES(?, NULL, NULL)", {u"2"}), 1);

    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), IDatabase::typeOdbc,
                             u"SELECT Id, Title, Body FROM Notes WHERE Id >= ? ORDER BY Id", {u"1"}),
              1)
        << cursor.getLastError();
    ASSERT_EQ(cursor.getColumnCount(), 3);
    EXPECT_EQ(cursor.getColumns()[0].numeric, 1);
    EXPECT_EQ(cursor.getColumns()[1].numeric, 0);
    ASSERT_EQ(cursor.next(), 1);
    EXPECT_EQ(cursor.getFieldValue(u"TITLE").toUtf8(), "padded");
    EXPECT_EQ(cursor.getFieldValue(u"Body").length(), note.length());
    EXPECT_TRUE(cursor.getFieldValue(u"Body") == note);
    ASSERT_EQ(cursor.next(), 1);
    EXPECT_EQ(cursor.getFieldValueAt(0).toUtf8(), "2");
    EXPECT_TRUE(cursor.getFieldValue(u"Title").isEmpty());
    EXPECT_TRUE(cursor.getFieldValue(u"Body").isEmpty());
    EXPECT_EQ(cursor.next(), 0);
    cursor.close();

    // A SELECT the driver rejects leaves its message with the cursor.
    ReadOnlyCursor failing;
    EXPECT_EQ(failing.execute(database->getNativeConnection(), IDatabase::typeOdbc, u"SELECT * FROM NoSuchTable"), 0);
    EXPECT_FALSE(failing.getLastError().isEmpty());
}

TEST_P(ServerDatabaseTest, StatementsTransactionsAndTheDriversMessage)
{
    makeNotes();
    ASSERT_EQ(database->beginTransaction(), 1) << lastError();
    ASSERT_EQ(database->executeSql(u"INSERT INTO Notes(Id) VALUES(?)", {u"1"}), 1);
    ASSERT_EQ(database->rollbackTransaction(), 1) << lastError();
    ASSERT_EQ(database->beginTransaction(), 1);
    ASSERT_EQ(database->executeSql(u"INSERT INTO Notes(Id) VALUES(?)", {u"2"}), 1);
    ASSERT_EQ(database->commitTransaction(), 1) << lastError();
    // A searched change of no row is a success.
    EXPECT_EQ(database->executeSql(u"DELETE FROM Notes WHERE Id = ?", {u"99"}), 1);

    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), IDatabase::typeOdbc, u"SELECT Id FROM Notes"), 1);
    std::vector<std::string> ids;
    while (cursor.next())
        ids.push_back(cursor.getFieldValueAt(0).toUtf8());
    EXPECT_EQ(ids, (std::vector<std::string>{"2"}));

    EXPECT_EQ(database->executeSql(u"INSERT INTO NoSuchTable VALUES(1)"), 0);
    EXPECT_NE(lastError().find(GetParam() == Driver::Sqlite ? "no such table" : "doesn't exist"), std::string::npos)
        << lastError();

    std::vector<std::string> tables;
    for (const tyxString& name : database->getTableNames())
        tables.push_back(name.toUtf8());
    EXPECT_NE(std::find(tables.begin(), tables.end(), "Notes"), tables.end());
    const std::vector<ColumnInfo> columns = database->getColumnNames(u"Notes");
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].name.toUtf8(), "Id");
    EXPECT_EQ(columns[0].numeric, 1);
    EXPECT_EQ(columns[1].size, 40);
    EXPECT_EQ(database->disconnect(), 1);
    EXPECT_EQ(database->isConnected(), 0);
    EXPECT_EQ(database->executeSql(u"DELETE FROM Notes"), 0);
}

TEST_P(ServerDatabaseTest, DialectOneStatements)
{
    // The location table was made on open, in the server's own words.
    EXPECT_TRUE(ran("CREATE TABLE system_locations_table1234(NativeID INT IDENTITY(1,1) NOT NULL,tyxuid NCHAR(40), "
                    "lastupdatedate NCHAR(20), lastupdatetime NCHAR(20),updatedatetime NCHAR(17), locationid "
                    "NCHAR(20), isactive NCHAR(1), CreatedDate NCHAR(10))"));
    EXPECT_TRUE(ran("ALTER TABLE system_locations_table1234 add companyname NVARCHAR(200)"));
    EXPECT_EQ(database->getLengthFunctionName().toUtf8(), "LEN");

    statements.clear();
    const int created = database->createTable(u"Customer");
    EXPECT_TRUE(ran("CREATE TABLE Customer(NativeID INT IDENTITY(1,1) NOT NULL,tyxuid NCHAR(40), lastupdatedate "
                    "NCHAR(20), lastupdatetime NCHAR(20),updatedatetime NCHAR(17), locationid NCHAR(20), isactive "
                    "NCHAR(1), CreatedDate NCHAR(10))"));
    if (GetParam() == Driver::MariaDb)
        return; // the server refuses the IDENTITY column; the rest needs the table
    ASSERT_EQ(created, 1) << lastError();
    EXPECT_TRUE(ran("CREATE UNIQUE INDEX Customer_tyxuid ON Customer(tyxuid)"));
    EXPECT_TRUE(ran("CREATE INDEX Customer_lastupdatedate ON Customer(lastupdatedate)"));
    ASSERT_EQ(database->addColumn(u"Customer", u"Name", u"varchar", 80, 40), 1) << lastError();
    ASSERT_EQ(database->addColumn(u"Customer", u"Balance", u"DECIMAL", 80, 0), 1) << lastError();
    EXPECT_TRUE(ran("ALTER TABLE Customer add Name NVARCHAR(40)"));
    EXPECT_TRUE(ran("ALTER TABLE Customer add Balance decimal(30,2)"));

    // Rows written through a set opened for new rows reach the driver as bound values
    // (on a table whose key the driver under test fills itself).
    ASSERT_EQ(database->executeSql(u"CREATE TABLE Buyer(NativeID INTEGER PRIMARY KEY AUTOINCREMENT, tyxuid "
                                   u"VARCHAR(40), lastupdatedate VARCHAR(20), lastupdatetime VARCHAR(20), "
                                   u"updatedatetime VARCHAR(17), locationid VARCHAR(20), isactive VARCHAR(1), "
                                   u"CreatedDate VARCHAR(10), Name VARCHAR(40), Balance DECIMAL(30,2))"),
              1)
        << lastError();
    int writer = 0;
    ASSERT_EQ(database->RecordsetCreate(writer), 1);
    ASSERT_EQ(database->RecordsetOpenNew(writer, u"Buyer"), 1) << lastError();
    ASSERT_EQ(database->RecordsetAddNew(writer), 1);
    ASSERT_EQ(database->RecordsetSetFieldValue(writer, u"Name", u"Joan; DROP TABLE Customer"), 1);
    ASSERT_EQ(database->RecordsetSetFieldValue(writer, u"Balance", u"12.5"), 1);
    tyxString key, nativeId;
    ASSERT_EQ(database->RecordsetUpdate(writer, key, nativeId), 1) << lastError();
    database->RecordsetClose(writer);
    std::vector<tyxStringPair> fields = {{u"Name", u""}, {u"Balance", u""}, {u"isactive", u""}};
    ASSERT_EQ(database->selectByUid(u"Buyer", key, fields), 1) << lastError();
    EXPECT_EQ(nativeId.toUtf8(), "1");
    EXPECT_EQ(fields[0].value.toUtf8(), "Joan; DROP TABLE Customer");
    EXPECT_EQ(fields[1].value.toDouble(), 12.5);
    EXPECT_EQ(fields[2].value.toUtf8(), "Y");

    // Counting and paging: the driver under test cannot page this way, the server can.
    statements.clear();
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetAddFilterColumn(handle, u"Name", u"contains", u"an"), 1);
    database->RecordsetOpen(handle, u"Customer", u"Name", 1);
    database->RecordsetClose(handle);
    // The first window comes first; it is short here, so nothing is counted.
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_NE(statements[0].find("UPPER(Name) LIKE ? ESCAPE '!'"), std::string::npos) << statements[0];
    const std::string& page = statements[0];
    const std::string paging = " OFFSET 0 ROWS FETCH NEXT 50 ROWS ONLY";
    ASSERT_GE(page.size(), paging.size());
    EXPECT_EQ(page.substr(page.size() - paging.size()), paging) << page;
    // The server pages only an ordered result.
    EXPECT_NE(page.find(" ORDER BY Name ASC"), std::string::npos) << page;

    // A finder's one-statement read: servers keep UPPER, and the one row is the first of
    // an ordered result.
    statements.clear();
    std::vector<std::vector<tyxString>> rows;
    database->selectRows(u"Customer", {{u"Name", u"=", u"joan"}}, {u"tyxuid", u"Name"}, u"", 0, 1, rows);
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0], "SELECT tyxuid,Name FROM Customer WHERE UPPER(Name)=? and (UPPER(isActive)<>? or isActive "
                             "IS NULL  ) ORDER BY lastupdatetime DESC, NativeID DESC OFFSET 0 ROWS FETCH NEXT 1 ROWS "
                             "ONLY");
    // and no case-ignoring index is made there.
    statements.clear();
    EXPECT_EQ(database->createCaseIgnoringIndex(u"Customer", u"Name"), 1);
    EXPECT_TRUE(statements.empty());
}

// The server creation path over the SQLite driver: "USE master;" is no SQLite statement,
// which stands for any creation step the server refuses.
class ServerCreationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(odbctest::privateFolder().empty());
        // The driver makes its file "master" in the working folder.
        savedFolder = std::filesystem::current_path();
        std::filesystem::current_path(odbctest::privateFolder());
        database.setDatabaseType(IDatabase::typeOdbc);
    }
    void TearDown() override { std::filesystem::current_path(savedFolder); }

    int create(const tyxString& name)
    {
        return database.createDatabase(name, utf8ToWide(std::string("{") + odbctest::sqliteDriver + "}"), u"127.0.0.1",
                                       u"", u"admin", u"secret", 0);
    }
    std::string lastError() const
    {
        tyxString text;
        database.getLastError(text);
        return text.toUtf8();
    }

    std::filesystem::path savedFolder;
    tyxDatabase database;
};

TEST_F(ServerCreationTest, RefusesWithoutTheLoginPasswordSetting)
{
    EXPECT_EQ(create(u"Shop"), 0);
    EXPECT_EQ(database.isConnected(), 0);
    EXPECT_NE(lastError().find("DatabaseLoginPassword"), std::string::npos) << lastError();
}

TEST_F(ServerCreationTest, AFailedCreationStepFailsWithTheDriversMessage)
{
    database.setServerLoginPassword(u"login-secret");
    std::vector<std::string> statements;
    database.getNativeConnection()->odbc()->setStatementObserver(
        [&statements](const tyxString& sql) { statements.push_back(sql.toUtf8()); });
    EXPECT_EQ(create(u"Shop"), 0);
    EXPECT_EQ(database.isConnected(), 0);
    EXPECT_NE(lastError().find("syntax error"), std::string::npos) << lastError();
    // Nothing ran after the failed step, the location table least of all.
    EXPECT_EQ(statements, (std::vector<std::string>{"USE master;"}));
    EXPECT_FALSE(database.getNativeConnection()->odbc()->isConnected());
}

} // namespace
