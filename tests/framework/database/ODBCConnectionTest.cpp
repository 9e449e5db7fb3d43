// ODBCConnection through the real unixODBC driver manager, against the SQLite ODBC driver
// and the MariaDB ODBC driver (the server scripts/test starts).
#include "framework/database/ODBCConnection.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"

#include "EveryCharacter.h"
#include "OdbcTestDrivers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using odbctest::Driver;
using odbctest::driverName;

// One connected ODBCConnection on a fresh database of the driver under test.
class ODBCConnectionTest : public ::testing::TestWithParam<Driver> {
protected:
    // A fatal assertion in here keeps the test body from running, so a test that runs always
    // starts with a connected odbc. Tests such as the table listing compare the whole content of
    // the database, so each needs one of its own.
    void SetUp() override
    {
        ASSERT_FALSE(odbctest::privateFolder().empty());
        if (GetParam() == Driver::Sqlite) {
            connectionString = odbctest::sqliteConnectionString(odbctest::uniqueName("odbc") + ".db");
        } else {
            server = odbctest::MariaDbServer::fromEnvironment();
            ASSERT_TRUE(server.available()) << server.reason;
            databaseName = odbctest::uniqueName("vexa_odbc_");
            // A second connection creates the database, because the one under test names it in its
            // connection string and it must exist by then. admin closes with the end of this
            // block.
            ODBCConnection admin;
            ASSERT_TRUE(admin.connectWithString(server.connectionString(""))) << admin.getLastError();
            // SQL takes no bound parameter in the place of a database name, so the name is joined
            // into the text.
            ASSERT_TRUE(admin.execute(utf8ToWide("CREATE DATABASE " + databaseName), {})) << admin.getLastError();
            connectionString = server.connectionString(databaseName);
            // As the database object sets it for this kind.
            odbc.setTextForm(ODBCConnection::TextForm::Utf8);
        }
        ASSERT_TRUE(odbc.connectWithString(connectionString)) << odbc.getLastError();
    }

    // Runs even when SetUp stopped at a failed assertion, so disconnect must also cope with an
    // object that never connected; UnconnectedObjectFailsAtOnce covers that call.
    void TearDown() override
    {
        odbc.disconnect();
        // The database stays until the run throws the test server away: dropping databases while
        // other tests read the server's catalogue upsets this server.
    }

    // A table with an integer key, a short text and a long text column.
    void makeNotesTable()
    {
        // On the server utf8mb4 is needed for characters of four UTF-8 bytes, such as the emoji in
        // LongValuesAreReadWhole.
        const char16_t* sql = GetParam() == Driver::Sqlite
                                  ? u"CREATE TABLE Notes(Id INTEGER, Title VARCHAR(40), Body TEXT)"
                                  : u"CREATE TABLE Notes(Id INTEGER, Title VARCHAR(40), Body LONGTEXT) CHARACTER SET utf8mb4";
        // A fatal assertion ends only this helper, not the test that called it. The test then goes
        // on, and its own first statement on Notes fails as well.
        ASSERT_TRUE(odbc.execute(sql, {})) << odbc.getLastError();
    }

    // The values of one column over every row of a query, read whole.
    std::vector<tyxString> column(ODBCConnection& connection, const tyxString& sql,
                                  const std::vector<tyxString>& parameters = {}, int index = 0)
    {
        std::vector<tyxString> values;
        ODBCConnection::StatementHandle statement = connection.openQuery(sql, parameters);
        // ASSERT_NE would not compile in a function that returns a value, so the failure is
        // recorded here and an empty list is returned below. A caller that expects no rows
        // therefore still fails when the query itself could not be opened.
        EXPECT_NE(statement, nullptr) << connection.getLastError();
        if (!statement)
            return values;
        // fetchFirst already stands on the first row, so the value is read before fetchNext is
        // called. With no rows the loop is skipped and the statement is still closed.
        bool more = connection.fetchFirst(statement);
        while (more) {
            tyxString value;
            EXPECT_TRUE(connection.getText(statement, index, value));
            values.push_back(value);
            more = connection.fetchNext(statement);
        }
        connection.closeStatement(statement);
        return values;
    }

    odbctest::MariaDbServer server;
    std::string databaseName;
    // Kept after SetUp so that a test can open a second connection to the same database, or
    // connect again after a disconnect.
    tyxString connectionString;
    ODBCConnection odbc;
};

// Each TEST_P below runs once per driver, and driverName supplies the ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Drivers, ODBCConnectionTest, ::testing::Values(Driver::Sqlite, Driver::MariaDb),
                         driverName);

TEST_P(ODBCConnectionTest, BoundValuesArriveUnchangedAndCannotChangeTheStatement)
{
    makeNotesTable();
    // Quotes, a statement separator and text beyond ASCII stay values.
    const std::vector<tyxString> titles = {u"O'Brien", u"x'); DROP TABLE Notes; --", u"Crème brûlée €", u""};
    // The index serves as the Id, so that ORDER BY Id returns the titles in the order of the list
    // and the two vectors can be compared directly.
    for (std::size_t i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i].toUtf8());
        ASSERT_TRUE(odbc.execute(u"INSERT INTO Notes(Id, Title) VALUES(?, ?)",
                                 {tyxString::fromInt(static_cast<int>(i)), titles[i]}))
            << odbc.getLastError();
    }
    // The count belongs to the last statement alone: 1 after four inserts, not 4.
    EXPECT_EQ(odbc.getLastRowCount(), 1);
    // Had the title with DROP TABLE been run as SQL, this query would fail for want of the table.
    EXPECT_EQ(column(odbc, u"SELECT Title FROM Notes ORDER BY Id"), titles);
    for (const tyxString& title : titles) {
        SCOPED_TRACE(title.toUtf8());
        // The titles differ from one another, so exactly one row must match. A title stored as
        // NULL would be missed here, since NULL = ? is never true.
        EXPECT_EQ(column(odbc, u"SELECT Id FROM Notes WHERE Title = ?", {title}).size(), 1u);
    }
}

// Every character, written as a bound value, stored as its UTF-8 bytes (on the server),
// read back whole and found by equality; names and messages beyond ASCII likewise.
TEST_P(ODBCConnectionTest, EveryCharacterIsStoredReadAndFoundUnchanged)
{
    const bool onServer = GetParam() == Driver::MariaDb;
    // The binary collation makes UNIQUE and the later search by equality tell all characters
    // apart. Under a collation that ignores case, "a" and "A" would count as duplicates and an
    // insert would be refused. SQLite compares text byte by byte by default. The quoting of the
    // column name differs too: backticks on the server, double quotes in SQLite.
    ASSERT_TRUE(odbc.execute(onServer ? u"CREATE TABLE Names(Id INTEGER, Title VARCHAR(32) UNIQUE, `Größe` INTEGER) "
                                      u"CHARACTER SET utf8mb4 COLLATE utf8mb4_bin"
                                    : u"CREATE TABLE Names(Id INTEGER, Title VARCHAR(32) UNIQUE, \"Größe\" INTEGER)",
                             {}))
        << odbc.getLastError();
    // The argument equals the width of the Title column; raise one and the other must follow.
    const std::vector<tyxString> texts = everycharacter::texts(32);
    // Without the transaction every insert would be committed on its own, as autocommit is on
    // outside of one.
    ASSERT_TRUE(odbc.beginTransaction());
    for (std::size_t i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(odbc.execute(u"INSERT INTO Names(Id, Title) VALUES(?, ?)",
                                 {tyxString::fromInt(static_cast<int>(i)), texts[i]}))
            << i << ": " << odbc.getLastError();
    ASSERT_TRUE(odbc.commit());

    const std::vector<tyxString> read = column(odbc, u"SELECT Title FROM Names ORDER BY Id");
    ASSERT_EQ(read.size(), texts.size());
    // Shared by the three checks below, with a rising limit on the messages: 5, 10, then 15. The
    // increment stands after the comparison, so only a mismatch counts, and counting goes on when
    // printing has stopped. With 7 texts read back wrongly, 5 are printed, and the check of the
    // stored bytes can print the 8th, 9th and 10th mismatch.
    int damaged = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!(read[i] == texts[i]) && ++damaged <= 5)
            ADD_FAILURE() << "text " << i << " reads back as " << read[i].toUtf8() << " instead of " << texts[i].toUtf8();
    if (onServer) {
        // Reading back alone would miss a wrong conversion on the way in that is undone on the way
        // out; HEX shows the bytes the server really holds.
        const std::vector<tyxString> hex = column(odbc, u"SELECT HEX(Title) FROM Names ORDER BY Id");
        ASSERT_EQ(hex.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (hex[i].toUtf8() != everycharacter::hexOfUtf8(texts[i]) && ++damaged <= 10)
                ADD_FAILURE() << "text " << i << " is stored as " << hex[i].toUtf8();
    }
    // The whole result is compared with a list of one Id, so no match, a wrong row and more than
    // one row all count as damage.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (column(odbc, u"SELECT Id FROM Names WHERE Title = ?", {texts[i]}) !=
                std::vector<tyxString>{tyxString::fromInt(static_cast<int>(i))} &&
            ++damaged <= 15)
            ADD_FAILURE() << "text " << i << " is not found by equality";
    EXPECT_EQ(damaged, 0) << "of " << texts.size() << " texts";

    // A name and a message that hold such characters (the SQLite driver's own catalog
    // loses them).
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Names(Id, Title) VALUES(?, ?)", {u"-1", u"Øyvind Ødegård"}));
    // Repeats the title just stored, so the UNIQUE rule refuses it. The server's message quotes
    // the value, which is what the last check of this test looks for.
    EXPECT_FALSE(odbc.execute(u"INSERT INTO Names(Id, Title) VALUES(?, ?)", {u"-2", u"Øyvind Ødegård"}));
    if (onServer) {
        std::vector<std::string> names;
        for (const ODBCColumnInfo& described : odbc.getColumns(u"Names"))
            names.push_back(described.name.toUtf8());
        EXPECT_EQ(names, (std::vector<std::string>{"Id", "Title", "Größe"}));
        ODBCConnection::StatementHandle statement = odbc.openQuery(u"SELECT `Größe` FROM Names", {});
        ASSERT_NE(statement, nullptr) << odbc.getLastError();
        // at(0) throws when no column is described, where [0] would be undefined. No row is
        // fetched, as the description is available once the query is open.
        EXPECT_EQ(odbc.describeColumns(statement).at(0).name.toUtf8(), "Größe");
        odbc.closeStatement(statement);
        // Still the message of the refused insert: the catalogue call and the query since then
        // succeeded and must not have cleared it.
        EXPECT_NE(odbc.getLastError().toUtf8().find("'Øyvind Ødegård'"), std::string::npos)
            << odbc.getLastError().toUtf8();
    }
}

TEST_P(ODBCConnectionTest, UpdateOrDeleteOfNoRowSucceeds)
{
    makeNotesTable();
    // ODBC lets a driver answer an UPDATE or DELETE that touches no row with SQL_NO_DATA instead
    // of plain success. execute has to take that as success too; the row count is where a caller
    // sees that nothing changed.
    EXPECT_TRUE(odbc.execute(u"UPDATE Notes SET Title = ? WHERE Id = ?", {u"none", u"42"})) << odbc.getLastError();
    EXPECT_TRUE(odbc.execute(u"DELETE FROM Notes WHERE Id = ?", {u"42"})) << odbc.getLastError();
    EXPECT_EQ(odbc.getLastRowCount(), 0);
}

TEST_P(ODBCConnectionTest, DescribesAndReadsColumnsWithNullAsEmpty)
{
    makeNotesTable();
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Notes(Id, Title, Body) VALUES(7, 'Seven', NULL)", {}));
    ODBCConnection::StatementHandle statement = odbc.openQuery(u"SELECT Id, Title, Body FROM Notes", {});
    ASSERT_NE(statement, nullptr) << odbc.getLastError();
    ASSERT_EQ(odbc.getColumnCount(statement), 3);

    const std::vector<ODBCColumnInfo> columns = odbc.describeColumns(statement);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].name.toUtf8(), "Id");
    EXPECT_EQ(columns[0].typeName.toUtf8(), "integer");
    EXPECT_EQ(columns[1].name.toUtf8(), "Title");
    EXPECT_EQ(columns[1].size, 40);

    // Past the last column the outputs stay as they were.
    tyxString name = u"kept";
    // Marker values that the call must not overwrite. Column indexes start at 0, so with three
    // columns 3 is the first one out of range.
    std::int16_t type = 99;
    std::int32_t size = 99;
    EXPECT_FALSE(odbc.describeColumn(statement, 3, name, type, size));
    EXPECT_EQ(name.toUtf8(), "kept");
    EXPECT_EQ(type, 99);
    EXPECT_EQ(size, 99);

    ASSERT_TRUE(odbc.fetchFirst(statement));
    std::array<char16_t, 64> buffer{};
    std::int32_t length = -1;
    // Sizes and lengths are in bytes, not characters: the buffer is passed as 128 bytes for 64
    // units, and "Seven" comes back with length 10, which the next line halves to 5.
    ASSERT_TRUE(odbc.getData(statement, 1, buffer.data(), sizeof(buffer), length, ODBCConnection::wideCharTarget));
    EXPECT_EQ(tyxString(std::u16string_view(buffer.data(), static_cast<std::size_t>(length) / 2)).toUtf8(), "Seven");
    // Set to -1 again so that the 0 below must come from the call. ODBC itself marks NULL with a
    // length of -1 (SQL_NULL_DATA); getData has to turn that into success with length 0.
    length = -1;
    EXPECT_TRUE(odbc.getData(statement, 2, buffer.data(), sizeof(buffer), length, ODBCConnection::wideCharTarget));
    EXPECT_EQ(length, 0);
    // Filled beforehand to show that a NULL empties the caller's string and does not leave the
    // earlier value in it.
    tyxString body = u"stale";
    EXPECT_TRUE(odbc.getText(statement, 2, body));
    EXPECT_TRUE(body.isEmpty());
    EXPECT_FALSE(odbc.getData(statement, 3, buffer.data(), sizeof(buffer), length, ODBCConnection::wideCharTarget));
    odbc.closeStatement(statement);
}

TEST_P(ODBCConnectionTest, LongValuesAreReadWhole)
{
    makeNotesTable();
    // Longer than any one read of the driver, with two-byte and surrogate-pair characters
    // (so UTF-8 pieces end inside a character).
    tyxString note;
    // The order of the tests decides: 4,000 positions are multiples of 10 and get "é", 2,117
    // further multiples of 17 get the emoji, and the other 33,883 get "a". With the END mark that
    // makes 42,120 UTF-16 units, or 50,354 bytes of UTF-8.
    for (int i = 0; i < 40000; ++i)
        note += i % 10 == 0 ? tyxString(u"é") : i % 17 == 0 ? tyxString(u"😀") : tyxString(u"a");
    note += u"END";
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Notes(Id, Body) VALUES(1, ?)", {note})) << odbc.getLastError();
    const std::vector<tyxString> read = column(odbc, u"SELECT Body FROM Notes", {});
    ASSERT_EQ(read.size(), 1u);
    // Compared first, so that a cut value shows up as two numbers. The comparison of the text
    // stands in EXPECT_TRUE, which does not print both long strings on failure.
    EXPECT_EQ(read[0].length(), note.length());
    EXPECT_TRUE(read[0] == note);
}

TEST_P(ODBCConnectionTest, FetchEndsAtTheLastRowWithoutTouchingTheLastError)
{
    makeNotesTable();
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Notes(Id) VALUES(1)", {}));
    // Fails on purpose, to leave an error that the fetches below must not replace.
    EXPECT_FALSE(odbc.execute(u"SELECT * FROM NoSuchTable", {}));
    const tyxString error = odbc.getLastError();
    ASSERT_FALSE(error.isEmpty());

    ODBCConnection::StatementHandle statement = odbc.openQuery(u"SELECT Id FROM Notes", {});
    ASSERT_NE(statement, nullptr);
    EXPECT_TRUE(odbc.fetchFirst(statement));
    // Running out of rows returns false just as a failure would, so a caller that looks at the
    // last error must not find a new message there.
    EXPECT_FALSE(odbc.fetchNext(statement));
    EXPECT_TRUE(odbc.getLastError() == error);
    odbc.closeStatement(statement);

    // A query without rows is open and ends at once.
    statement = odbc.openQuery(u"SELECT Id FROM Notes WHERE Id = ?", {u"2"});
    ASSERT_NE(statement, nullptr);
    EXPECT_FALSE(odbc.fetchFirst(statement));
    odbc.closeStatement(statement);
}

TEST_P(ODBCConnectionTest, RejectedStatementsLeaveTheDriversMessage)
{
    // query selects the path to try, since openQuery and execute must each store the driver's
    // message.
    struct Case {
        const char16_t* sql;
        bool query;
    };
    const Case cases[] = {{u"SELECT * FROM NoSuchTable", true}, {u"INSERT INTO NoSuchTable VALUES(1)", false},
                          {u"THIS IS NOT SQL", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.sql).toUtf8());
        if (c.query)
            EXPECT_EQ(odbc.openQuery(c.sql, {}), nullptr);
        else
            EXPECT_FALSE(odbc.execute(c.sql, {}));
        const std::string message = odbc.getLastError().toUtf8();
        if (tyxString(c.sql).contains(u"NoSuchTable", 0)) {
            // The wording is the driver's own and differs between the two, so each is searched for
            // its own phrase.
            EXPECT_NE(message.find(GetParam() == Driver::Sqlite ? "no such table" : "doesn't exist"),
                      std::string::npos)
                << message;
        } else {
            EXPECT_FALSE(message.empty());
        }
    }
}

TEST_P(ODBCConnectionTest, ListsTablesAndColumns)
{
    makeNotesTable();
    ASSERT_TRUE(odbc.execute(u"CREATE TABLE Prices(Code VARCHAR(20), Amount DECIMAL(30,2), Stamp DATETIME)", {}));
    std::vector<std::string> tables;
    for (const tyxString& name : odbc.getTableNames())
        tables.push_back(name.toUtf8());
    // An exact comparison: it also fixes the order and fails if a system table gets into the list.
    EXPECT_EQ(tables, (std::vector<std::string>{"Notes", "Prices"}));

    struct Expected {
        const char* name;
        const char* type;
        // -1 means that the size is not checked. For DECIMAL(30,2) on the server the size is the
        // precision, 30.
        int size;
    };
    // The types are the driver's own reading of the declarations.
    const std::vector<Expected> expected =
        GetParam() == Driver::Sqlite
            ? std::vector<Expected>{{"Code", "varchar", 20}, {"Amount", "varchar", -1}, {"Stamp", "timestamp", -1}}
            : std::vector<Expected>{{"Code", "varchar", 20}, {"Amount", "decimal", 30}, {"Stamp", "datetime", -1}};
    const std::vector<ODBCColumnInfo> columns = odbc.getColumns(u"Prices");
    // Must stop the test on a mismatch, as the loop indexes both lists with one counter.
    ASSERT_EQ(columns.size(), expected.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(columns[i].name.toUtf8(), expected[i].name);
        EXPECT_EQ(columns[i].typeName.toUtf8(), expected[i].type);
        if (expected[i].size >= 0) {
            EXPECT_EQ(columns[i].size, expected[i].size);
        }
    }
    EXPECT_TRUE(odbc.getColumns(u"NoSuchTable").empty());
}

// The catalog takes a table name as a search pattern: "_" and "%" in a name must match
// only themselves, or a listing would mix in the columns of look-alike tables.
TEST_P(ODBCConnectionTest, ColumnListingTakesTheTableNameLiterally)
{
    ASSERT_TRUE(odbc.execute(u"CREATE TABLE order_line(Code VARCHAR(20))", {})) << odbc.getLastError();
    // In a search pattern "_" stands for any one character, so order_line also matches orderxline.
    // Passed on without escaping, the name would give Code and Other instead of Code alone.
    ASSERT_TRUE(odbc.execute(u"CREATE TABLE orderxline(Other VARCHAR(20))", {})) << odbc.getLastError();
    std::vector<std::string> names;
    for (const ODBCColumnInfo& column : odbc.getColumns(u"order_line"))
        names.push_back(column.name.toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"Code"}));
    // As a pattern this would match both tables; taken literally it names none.
    EXPECT_TRUE(odbc.getColumns(u"order%").empty());
    EXPECT_TRUE(odbc.getColumns(u"%").empty());
}

TEST_P(ODBCConnectionTest, CommitKeepsAndRollbackDropsAndAutocommitReturns)
{
    makeNotesTable();
    ASSERT_TRUE(odbc.beginTransaction());
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Notes(Id) VALUES(1)", {}));
    ASSERT_TRUE(odbc.rollback()) << odbc.getLastError();
    // The rollback ended the first transaction, so the second insert needs a new one.
    ASSERT_TRUE(odbc.beginTransaction());
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Notes(Id) VALUES(2)", {}));
    ASSERT_TRUE(odbc.commit()) << odbc.getLastError();
    // Autocommit is on again: this row is there for another connection at once.
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Notes(Id) VALUES(3)", {}));

    // The connection that wrote a row sees it even before the commit, so only a second connection
    // can show what was really committed. Row 1 was rolled back, 2 committed and 3 written under
    // autocommit, which leaves 2 and 3.
    ODBCConnection other;
    ASSERT_TRUE(other.connectWithString(connectionString)) << other.getLastError();
    std::vector<std::string> ids;
    for (const tyxString& id : column(other, u"SELECT Id FROM Notes ORDER BY Id"))
        ids.push_back(id.toUtf8());
    EXPECT_EQ(ids, (std::vector<std::string>{"2", "3"}));
}

TEST_P(ODBCConnectionTest, DisconnectInsideATransactionCommitsNothing)
{
    makeNotesTable();
    ASSERT_TRUE(odbc.beginTransaction());
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Notes(Id) VALUES(1)", {}));
    odbc.disconnect();
    EXPECT_FALSE(odbc.isConnected());
    // The new link sees only what was committed, so an empty table shows that the disconnect
    // discarded the open transaction.
    ASSERT_TRUE(odbc.connectWithString(connectionString)) << odbc.getLastError();
    EXPECT_TRUE(column(odbc, u"SELECT Id FROM Notes").empty());
}

TEST_P(ODBCConnectionTest, ReconnectDropsTheEarlierLink)
{
    // A temporary table lives exactly as long as the link that made it.
    const char16_t* create = GetParam() == Driver::Sqlite ? u"CREATE TEMP TABLE Scratch(Id INTEGER)"
                                                          : u"CREATE TEMPORARY TABLE Scratch(Id INTEGER)";
    ASSERT_TRUE(odbc.execute(create, {})) << odbc.getLastError();
    ASSERT_TRUE(odbc.execute(u"INSERT INTO Scratch(Id) VALUES(1)", {}));
    // Called while still connected, without a disconnect in between. If the old link were still in
    // use, the query on Scratch below would succeed.
    ASSERT_TRUE(odbc.connectWithString(connectionString)) << odbc.getLastError();
    EXPECT_EQ(odbc.openQuery(u"SELECT Id FROM Scratch", {}), nullptr);

    // A failed connect leaves the object unconnected.
    EXPECT_FALSE(odbc.connectWithString(u"Driver={NoSuchVexaDriver};"));
    EXPECT_FALSE(odbc.isConnected());
    EXPECT_FALSE(odbc.getLastError().isEmpty());
}

TEST(ODBCConnection, FailedConnectsGiveTheDriversReason)
{
    ASSERT_FALSE(odbctest::privateFolder().empty());
    const odbctest::MariaDbServer server = odbctest::MariaDbServer::fromEnvironment();
    ASSERT_TRUE(server.available()) << server.reason;
    // A copy that differs in the password alone, so that the refusal comes from the login and not
    // from an address that does not answer.
    odbctest::MariaDbServer wrongPassword = server;
    wrongPassword.password = "not-the-password";

    struct Case {
        tyxString connectionString;
        const char* expected;
    };
    const Case cases[] = {
        {u"Driver={NoSuchVexaDriver};Database=x;", "not found"},
        {wrongPassword.connectionString(""), "Access denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new object for each case, so that no message can be left over from the one before.
        ODBCConnection odbc;
        EXPECT_FALSE(odbc.connectWithString(c.connectionString));
        EXPECT_FALSE(odbc.isConnected());
        EXPECT_NE(odbc.getLastError().toUtf8().find(c.expected), std::string::npos) << odbc.getLastError();
    }
}

// A server that cannot be reached is named with what to do, on every path that tells the
// error; the driver's own text goes to the log. A braced password is no key of its own.
TEST(ODBCConnection, AnUnreachableServerIsNamedWithWhatToDoAndTheDriversTextIsLogged)
{
    ASSERT_FALSE(odbctest::privateFolder().empty());
    char pattern[] = "/tmp/vexa-unreachable-XXXXXX";
    // mkdtemp writes the final name over the X characters, so pattern has to be a writable array
    // and not a pointer to a literal.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    // Set before the first connect, because the log that is read at the end has to land in this
    // folder.
    theApplication().initFolders(utf8ToWide(folder), u"", u"");
    // A port nobody listens on: bound once, then let go.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in address is still 0, which asks the system for a free one; getsockname then tells
    // which. The socket never listens, and it is closed before the port is used, so a connect
    // there is refused.
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(probe);
    const std::string port = std::to_string(ntohs(address.sin_port));
    const std::string driver = std::string("Driver={") + odbctest::mariaDbDriver + "};";
    const std::string told =
        "The database server 127.0.0.1:" + port + " cannot be reached. Nothing was saved; try again when it is back.";
    const std::string cases[] = {
        driver + "Server=127.0.0.1;Port=" + port + ";Uid=u;Pwd=p;",
        driver + "SERVER=127.0.0.1;Uid=u;Pwd={a;Server=secret;}};Port=9};PORT=" + port + ";",
    };
    for (const std::string& connectionString : cases) {
        SCOPED_TRACE(connectionString);
        ODBCConnection odbc;
        EXPECT_FALSE(odbc.connectWithString(utf8ToWide(connectionString)));
        EXPECT_TRUE(odbc.lastErrorIsUnreachableServer());
        EXPECT_EQ(odbc.getLastError().toUtf8(), told);
    }
    // The database object every screen saves through tells the same.
    tyxDatabase database;
    database.setDatabaseType(IDatabase::typeMariaDb);
    // connect answers 0 for failure, and the text is fetched separately through getLastError.
    EXPECT_EQ(database.connect(u"shop", utf8ToWide(odbctest::mariaDbDriver), u"127.0.0.1", utf8ToWide(port), u"u",
                               u"p", 0),
              0);
    tyxString error;
    database.getLastError(error);
    EXPECT_EQ(error.toUtf8(), told);
    std::ifstream in(theApplication().getLogPath().toUtf8());
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("The database server 127.0.0.1:" + port + " cannot be reached: "), std::string::npos) << log;
    EXPECT_NE(log.find("connect"), std::string::npos) << "the driver's words: " << log;
    // The word occurs only inside the password of the second string, so finding it would mean that
    // the password had reached the log.
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    // The application object outlives this test, so it is pointed elsewhere before the folder is
    // removed.
    theApplication().initFolders(u"", u"", u"");
    std::filesystem::remove_all(folder);
}

TEST(ODBCConnection, TheServerOfAConnectionStringIsReadPastBracedValues)
{
    // Keys match in any case, and a braced value runs to its single closing brace. In the third
    // string the password swallows "Server=evil" and "Port=9"; the server is then "db;1" and
    // "{33}}06}" reads as "33}06", giving "db;1:33}06". Without a port no colon is added, and an
    // unclosed brace takes everything up to the end of the string.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Driver={X};Server=10.0.0.1;Port=3306;Uid=u;Pwd=p;", u"10.0.0.1:3306"},
        {u"server=db.shop;", u"db.shop"},
        {u"Pwd={a;Server=evil;}}Port=9};SERVER={db;1};PORT={33}}06}", u"db;1:33}06"},
        {u"Driver={D};Server=host;Pwd={x}", u"host"},
        {u"Database=x;Uid=u;", u""},
        {u"Server={unclosed;Port=1", u"unclosed;Port=1"},
        {u"", u""},
    };
    for (const auto& [text, address] : cases)
        EXPECT_EQ(ODBCConnection::serverAddressOf(text), address) << tyxString(text).toUtf8();
}

TEST(ODBCConnection, UnconnectedObjectFailsAtOnce)
{
    ODBCConnection odbc;
    EXPECT_FALSE(odbc.isConnected());
    EXPECT_FALSE(odbc.execute(u"SELECT 1", {}));
    EXPECT_EQ(odbc.openQuery(u"SELECT 1", {}), nullptr);
    EXPECT_FALSE(odbc.beginTransaction());
    EXPECT_FALSE(odbc.commit());
    EXPECT_FALSE(odbc.rollback());
    // Closing a null statement counts as success, so a caller may close without checking whether
    // the query opened.
    EXPECT_TRUE(odbc.closeStatement(nullptr));
    EXPECT_FALSE(odbc.fetchFirst(nullptr));
    EXPECT_EQ(odbc.getColumnCount(nullptr), 0);
    EXPECT_TRUE(odbc.getTableNames().empty());
    EXPECT_TRUE(odbc.getColumns(u"T").empty());
    // The refusals above leave no message, so on an object that never connected a caller has to go
    // by the return values or isConnected.
    EXPECT_TRUE(odbc.getLastError().isEmpty());
    odbc.disconnect();
}

TEST(ODBCConnection, SqlTypeNames)
{
    struct Case {
        std::int16_t code;
        const char* name;
    };
    // Four codes share the name varchar, so a name cannot be turned back into a single code. Codes
    // 9 and 93 keep separate names, datetime and timestamp.
    const Case cases[] = {{12, "varchar"}, {-1, "varchar"}, {-8, "varchar"}, {-9, "varchar"}, {9, "datetime"},
                          {91, "date"},    {92, "time"},    {93, "timestamp"}, {-7, "bit"},   {-6, "tinyint"},
                          {-5, "bigint"},  {-4, "longvarbinary"}, {-3, "varbinary"}, {-2, "binary"},
                          {1, "char"},     {2, "numeric"},  {3, "decimal"},  {4, "integer"}, {5, "smallint"},
                          {6, "float"},    {7, "real"},     {8, "double"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ODBCConnection::sqlTypeName(c.code).toUtf8(), c.name);
    }
}

} // namespace
