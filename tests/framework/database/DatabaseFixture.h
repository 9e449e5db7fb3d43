#pragma once
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A fresh SQLite database file in a private temporary folder, which also serves as the
// data and temporary folder of the code under test.
class DatabaseFixture : public ::testing::Test {
protected:
    ScopedEnvironmentVariable temporaryFolderVariable{"TMPDIR"};
    ScopedEnvironmentVariable dataFolderVariable{"VEXAPOS_DATA_DIR"};

    void SetUp() override
    {
        std::string pattern = baseFolder() + "/vexa-db-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        temporaryFolderVariable.set(folder);
        dataFolderVariable.set(folder);
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        ASSERT_EQ(database->connect(path(u"main.db"), u"", u"", u"", u"", u"", 0), 1);
    }

    void TearDown() override
    {
        database.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        temporaryFolderVariable.restore();
        dataFolderVariable.restore();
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

private:
    std::vector<std::string> collect(const std::string& sql, bool allColumns) const
    {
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
