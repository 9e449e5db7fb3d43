#pragma once
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A fresh SQLite database file in a private temporary folder (also the data and temporary
// folder of the code under test), installed as the application's database, and a fixed
// field-cipher key. Rows are checked with plain SELECTs straight on SQLite.
class RecordsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = baseFolder() + "/vexa-records-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        setenv("TMPDIR", folder.c_str(), 1);
        setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        static const unsigned char key[16] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe,
                                              0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
        setFieldCipherKey(key);
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        ASSERT_EQ(database->connect(utf8ToWide(folder + "/main.db"), u"", u"", u"", u"", u"", 0), 1);
        theApplication().setDatabase(database.get(), false);
    }

    void TearDown() override
    {
        theApplication().setDatabase(nullptr, false);
        database.reset();
        useFieldCipherKeyFile();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static const std::string& baseFolder()
    {
        static const std::string base = [] {
            const char* tmp = std::getenv("TMPDIR");
            return std::string(tmp && *tmp ? tmp : "/tmp");
        }();
        return base;
    }

    sqlite3* raw() const { return static_cast<sqlite3*>(database->getNativeHandle()); }

    // Every row of a query, its columns joined by "|", NULL as "<null>".
    std::vector<std::string> rows(const std::string& sql) const
    {
        std::vector<std::string> result;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(raw(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(raw());
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            result.push_back(row);
        }
        sqlite3_finalize(statement);
        return result;
    }
    // The first row of a query, or "<none>".
    std::string single(const std::string& sql) const
    {
        const std::vector<std::string> all = rows(sql);
        return all.empty() ? std::string("<none>") : all.front();
    }
    void exec(const std::string& sql) const
    {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }
    // The column names of a table, in order.
    std::vector<std::string> columnNames(const std::string& table) const
    {
        std::vector<std::string> names;
        for (const std::string& row : rows("SELECT name FROM pragma_table_info('" + table + "')"))
            names.push_back(row);
        return names;
    }
    static std::string utf8(const tyxString& text) { return text.toUtf8(); }

    std::string folder;
    std::unique_ptr<tyxDatabase> database;
};
