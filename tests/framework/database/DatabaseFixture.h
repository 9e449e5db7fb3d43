#pragma once
#include "framework/database/ODBCConnection.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"
#include "tests/framework/database/OdbcTestDrivers.h"
#include "tests/framework/database/ServerDatabasePool.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#define SQLITE_ONLY()                                                                                          \
    do {                                                                                                       \
        if (onMariaDb())                                                                                       \
            GTEST_SKIP() << "a case of SQLite's own";                                                          \
    } while (0)

// A fresh database in a private temporary folder, which also serves as the data and
// temporary folder of the code under test: a SQLite file, or with VEXA_TEST_ENGINE=mariadb
// (scripts/test runs the record suite so as well) an empty database of the MariaDB kind
// from the test server's pool (ServerDatabasePool.h). The helpers below read and write it
// straight on the engine, in its own SQL.
class DatabaseFixture : public ::testing::Test {
protected:
    ScopedEnvironmentVariable temporaryFolderVariable{"TMPDIR"};
    ScopedEnvironmentVariable dataFolderVariable{"VEXAPOS_DATA_DIR"};

    // The engine of this run. A case that is SQLite's own (its files, locks, plans and
    // pragmas) starts with SQLITE_ONLY().
    static bool onMariaDb()
    {
        const char* engine = std::getenv("VEXA_TEST_ENGINE");
        return engine && std::string(engine) == "mariadb";
    }

    void SetUp() override
    {
        // The drivers' registry must be in place before the first ODBC handle.
        ASSERT_FALSE(odbctest::privateFolder().empty());
        std::string pattern = baseFolder() + "/vexa-db-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        temporaryFolderVariable.set(folder);
        dataFolderVariable.set(folder);
        database = std::make_unique<tyxDatabase>();
        if (onMariaDb()) {
            testServer = odbctest::MariaDbServer::fromEnvironment();
            if (!testServer.available())
                GTEST_SKIP() << testServer.reason;
            std::string error;
            ASSERT_TRUE(pool.claim(testServer,
                                   startsFromAllTables ? odbctest::ServerDatabasePool::Kind::AllTables
                                                       : odbctest::ServerDatabasePool::Kind::Bare,
                                   error))
                << error;
            serverDatabase = pool.database();
            database->setDatabaseType(IDatabase::typeMariaDb);
            ASSERT_EQ(connectServer(*database), 1) << lastError();
            return;
        }
        database->setDatabaseType(IDatabase::typeSqlite);
        ASSERT_EQ(database->connect(path(u"main.db"), u"", u"", u"", u"", u"", 0), 1);
    }

    void TearDown() override
    {
        database.reset();
        pool.release();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        temporaryFolderVariable.restore();
        dataFolderVariable.restore();
    }

    // Every table of the program in this test's database, made by the given schema build.
    // A fixture whose tests all start so sets startsFromAllTables before SetUp: on the
    // MariaDB kind its pooled database then keeps the tables a build made for an earlier
    // test, emptied of rows, and the build does not run again.
    bool buildAllTables(bool (*build)(IDatabase*, tyxString&), tyxString& reason)
    {
        if (onMariaDb() && pool.holdsAllTables())
            return true;
        if (!build(database.get(), reason))
            return false;
        if (onMariaDb() && startsFromAllTables)
            pool.rememberBuiltSchema();
        return true;
    }
    bool buildAllTables(bool (*build)(IDatabase*, tyxString&))
    {
        tyxString reason;
        const bool made = buildAllTables(build, reason);
        EXPECT_TRUE(made) << reason.toUtf8();
        return made;
    }

    // Connects another database object (a second station) to this test's database.
    int connectServer(tyxDatabase& station) const
    {
        return station.connect(utf8ToWide(serverDatabase), utf8ToWide(odbctest::mariaDbDriver), u"127.0.0.1",
                               utf8ToWide(testServer.port), utf8ToWide(testServer.user), utf8ToWide(testServer.password), 0);
    }
    // A second database object on this test's database (file or server), connected.
    std::unique_ptr<tyxDatabase> openStation() const
    {
        auto station = std::make_unique<tyxDatabase>();
        station->setDatabaseType(database->getDatabaseType());
        const int connected = onMariaDb() ? connectServer(*station)
                                          : station->connect(path(u"main.db"), u"", u"", u"", u"", u"", 0);
        EXPECT_EQ(connected, 1);
        return station;
    }

    // The temporary folder the test run started with: each test points TMPDIR elsewhere.
    static const std::string& baseFolder()
    {
        static const std::string base = [] {
            const char* tmp = std::getenv("TMPDIR");
            return std::string(tmp && *tmp ? tmp : "/tmp");
        }();
        return base;
    }

    tyxString path(const char16_t* name) const { return utf8ToWide(folder + "/") + name; }
    sqlite3* raw() const { return static_cast<sqlite3*>(database->getNativeHandle()); }

    // The first column of every row of a query run straight on SQLite, NULL as "<null>".
    std::vector<std::string> query(const std::string& sql) const { return collect(sql, false); }
    // Every row of a query, its columns joined by "|", NULL as "<null>".
    std::vector<std::string> rows(const std::string& sql) const { return collect(sql, true); }
    std::string single(const std::string& sql) const
    {
        const std::vector<std::string> rows = query(sql);
        return rows.empty() ? std::string("<none>") : rows.front();
    }

    // A table made the system's way with text columns Name and Code and a decimal Price.
    void makeProductTable(const char16_t* table = u"Product")
    {
        ASSERT_EQ(database->createTable(table), 1);
        ASSERT_EQ(database->addColumn(table, u"Name", u"varchar", 80, 40), 1);
        ASSERT_EQ(database->addColumn(table, u"Code", u"varchar", 80, 20), 1);
        ASSERT_EQ(database->addColumn(table, u"Price", u"decimal", 80, 0), 1);
    }

    // Inserts rows through a set opened for new rows; returns their keys in order.
    std::vector<tyxString> insertProducts(int count, const char16_t* table = u"Product")
    {
        std::vector<tyxString> keys;
        int handle = 0;
        EXPECT_EQ(database->RecordsetCreate(handle), 1);
        EXPECT_EQ(database->RecordsetOpenNew(handle, table), 1);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(database->RecordsetAddNew(handle), 1);
            tyxString name;
            name.format(u"Item %03d", i);
            EXPECT_EQ(database->RecordsetSetFieldValue(handle, u"Name", name), 1);
            EXPECT_EQ(database->RecordsetSetFieldValue(handle, u"Code", tyxString::fromInt(i)), 1);
            tyxString key, nativeId;
            EXPECT_EQ(database->RecordsetUpdate(handle, key, nativeId), 1);
            keys.push_back(key);
        }
        EXPECT_EQ(database->RecordsetClose(handle), 1);
        return keys;
    }

    std::string lastError() const
    {
        tyxString text;
        database->getLastError(text);
        return text.toUtf8();
    }

    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    odbctest::MariaDbServer testServer;
    odbctest::ServerDatabasePool pool;
    // The server database of a MariaDB run, empty on SQLite.
    std::string serverDatabase;
    // See buildAllTables.
    bool startsFromAllTables = false;

    // Runs a statement straight on the engine (on the server through the database
    // object's own connection); several separated by ";" run in turn.
    bool runRaw(const std::string& sql, std::string& error) const
    {
        if (!onMariaDb()) {
            char* message = nullptr;
            const bool done = sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
            error = message ? message : "";
            sqlite3_free(message);
            return done;
        }
        ODBCConnection* odbc = database->getNativeConnection()->odbc();
        // A trigger body holds its own ";" and goes whole.
        std::vector<std::string> statements;
        if (sql.find("CREATE TRIGGER") != std::string::npos) {
            statements.push_back(sql);
        } else {
            std::size_t start = 0;
            while (start <= sql.size()) {
                const std::size_t end = sql.find(';', start);
                statements.push_back(sql.substr(start, end == std::string::npos ? std::string::npos : end - start));
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
        }
        for (const std::string& statement : statements) {
            if (statement.find_first_not_of(" \t\r\n") == std::string::npos)
                continue;
            if (!odbc->execute(utf8ToWide(statement), {})) {
                error = odbc->getLastError().toUtf8();
                return false;
            }
        }
        return true;
    }

private:
    // A server's decimal as SQLite shows the same number: no trailing zeros, no point
    // for a whole number ("10.50" reads "10.5", "10.00" reads "10").
    static std::string sqliteNumberText(std::string text)
    {
        if (text.find('.') == std::string::npos)
            return text;
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return text == "-0" ? "0" : text;
    }

    // SQLite's printf('%.Nf', x), the tests' way to show an amount with N decimals, in
    // MariaDB's words.
    static std::string serverForm(std::string sql)
    {
        for (std::size_t at = sql.find("printf('%."); at != std::string::npos; at = sql.find("printf('%.", at)) {
            const std::size_t digits = at + 10;
            const std::size_t comma = sql.find("f',", digits);
            if (comma == std::string::npos)
                break;
            const std::string places = sql.substr(digits, comma - digits);
            std::size_t end = comma + 3;
            for (int depth = 1; end < sql.size(); ++end) {
                if (sql[end] == '(')
                    ++depth;
                else if (sql[end] == ')' && --depth == 0)
                    break;
            }
            const std::string argument = sql.substr(comma + 3, end - comma - 3);
            const std::string replacement =
                "CAST(CAST(" + argument + " AS DECIMAL(36," + places + ")) AS CHAR)";
            sql.replace(at, end + 1 - at, replacement);
            at += replacement.size();
        }
        return sql;
    }

    // The same for every number inside a text the query joined ("2.00|x" reads "2|x"):
    // SQLite joins the number's own text, MariaDB its decimal with all its places.
    static std::string sqliteNumberTexts(const std::string& text)
    {
        std::string out;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find_first_of("|,;=:", start);
            const std::string token = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const bool number = !token.empty() && token.find_first_not_of("-0123456789.") == std::string::npos &&
                                token.find('.') != std::string::npos && token.find('.') == token.rfind('.');
            out += number ? sqliteNumberText(token) : token;
            if (end == std::string::npos)
                break;
            out += text[end];
            start = end + 1;
        }
        return out;
    }

    std::vector<std::string> collectFromServer(const std::string& sql, bool allColumns) const
    {
        std::vector<std::string> result;
        ODBCConnection* odbc = database->getNativeConnection()->odbc();
        const ODBCConnection::StatementHandle statement = odbc->openQuery(utf8ToWide(serverForm(sql)), {});
        EXPECT_NE(statement, nullptr) << sql << ": " << odbc->getLastError().toUtf8();
        if (!statement)
            return result;
        const int count = odbc->getColumnCount(statement);
        std::vector<bool> decimal;
        std::vector<bool> joined;
        for (int i = 0; i < count; ++i) {
            tyxString name;
            std::int16_t type = 0;
            std::int32_t size = 0;
            odbc->describeColumn(statement, i, name, type, size);
            decimal.push_back(type == 2 || type == 3);
            // A joined text is named by its expression.
            std::string expression = name.toUtf8();
            for (char& c : expression)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            joined.push_back((expression.find("||") != std::string::npos ||
                              expression.find("concat") != std::string::npos ||
                              expression.find("coalesce(") != std::string::npos) &&
                             expression.find(" as char)") == std::string::npos);
        }
        bool more = odbc->fetchFirst(statement);
        while (more) {
            std::string row;
            const int columns = allColumns ? count : 1;
            for (int i = 0; i < columns; ++i) {
                tyxString value;
                bool isNull = false;
                odbc->getText(statement, i, value, &isNull);
                if (i)
                    row += '|';
                const std::string text = value.toUtf8();
                const auto column = static_cast<std::size_t>(i);
                row += isNull                ? std::string("<null>")
                       : decimal[column]     ? sqliteNumberText(text)
                       : joined[column]      ? sqliteNumberTexts(text)
                                             : text;
            }
            result.push_back(row);
            more = odbc->fetchNext(statement);
        }
        odbc->closeStatement(statement);
        return result;
    }

    std::vector<std::string> collect(const std::string& sql, bool allColumns) const
    {
        if (onMariaDb())
            return collectFromServer(sql, allColumns);
        std::vector<std::string> result;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(raw(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(raw());
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            const int columns = allColumns ? sqlite3_column_count(statement) : 1;
            for (int i = 0; i < columns; ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                // Appended piece by piece: GCC 12 warns (-Wrestrict, a false positive) about
                // "literal" + std::string&& in a Release build.
                if (i)
                    row += '|';
                row += text ? reinterpret_cast<const char*>(text) : "<null>";
            }
            result.push_back(row);
        }
        sqlite3_finalize(statement);
        return result;
    }
};

// Records the SQL text of every statement SQLite starts (markers unexpanded).
class StatementTrace {
public:
    explicit StatementTrace(sqlite3* handle) : m_handle(handle)
    {
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &StatementTrace::callback, this);
    }
    ~StatementTrace() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }

    std::vector<std::string> statements;

    bool ran(const std::string& prefix) const
    {
        for (const std::string& statement : statements)
            if (statement.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

private:
    static int callback(unsigned, void* context, void* statement, void*)
    {
        const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        static_cast<StatementTrace*>(context)->statements.push_back(text ? text : "");
        return 0;
    }
    sqlite3* m_handle;
};
