#pragma once
#include "tests/framework/database/DatabaseFixture.h"

#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"

#include <string>
#include <vector>

// The database fixture's fresh database (a SQLite file, or a MariaDB server database),
// installed as the application's database, and a fixed field-cipher key. Rows are checked
// with plain SELECTs straight on the engine.
class RecordsFixture : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        if (HasFatalFailure())
            return;
        static const unsigned char key[16] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe,
                                              0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
        setFieldCipherKey(key);
        theApplication().setDatabase(database.get(), false);
    }

    void TearDown() override
    {
        theApplication().setDatabase(nullptr, false);
        useFieldCipherKeyFile();
        DatabaseFixture::TearDown();
    }

    // The first row of a query with its columns joined by "|", or "<none>" (the database
    // fixture's form gives the first column only).
    std::string single(const std::string& sql) const
    {
        const std::vector<std::string> all = rows(sql);
        return all.empty() ? std::string("<none>") : all.front();
    }
    void exec(const std::string& sql) const
    {
        std::string error;
        EXPECT_TRUE(runRaw(sql, error)) << sql << ": " << error;
    }
    // The column names of a table, in order.
    std::vector<std::string> columnNames(const std::string& table) const
    {
        if (onMariaDb())
            return query("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                         "TABLE_NAME = '" + table + "' ORDER BY ORDINAL_POSITION");
        return query("SELECT name FROM pragma_table_info('" + table + "')");
    }
    // The columns of a MariaDB index, in order, joined by ",", or "<none>".
    std::string indexColumns(const std::string& table, const std::string& index) const
    {
        return single("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
                      "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" + table + "' AND INDEX_NAME = '" + index +
                      "' GROUP BY INDEX_NAME");
    }
    // A SQLite statement, the start of its plan's first step, and whether the plan may sort.
    struct IndexPlanCase {
        std::string query;
        std::string plan;
        bool sorts;
    };
    // Each statement starts from its index; one that may not sort reads its rows in the index's order.
    void expectIndexPlans(const std::vector<IndexPlanCase>& cases) const
    {
        for (const IndexPlanCase& c : cases) {
            SCOPED_TRACE(c.query);
            const std::vector<std::string> plan = rows("EXPLAIN QUERY PLAN " + c.query);
            ASSERT_FALSE(plan.empty());
            EXPECT_NE(plan[0].find(c.plan), std::string::npos) << plan[0];
            if (c.sorts)
                continue;
            for (const std::string& step : plan) {
                EXPECT_EQ(step.find("TEMP B-TREE"), std::string::npos) << step;
            }
        }
    }
    static std::string utf8(const tyxString& text) { return text.toUtf8(); }

    // The tables of the records named, in one transaction as the schema build makes them.
    template <class... Records>
    void createTables()
    {
        ASSERT_EQ(database->beginTransaction(), 1);
        (Records::createTable(database.get()), ...);
        ASSERT_EQ(database->commitTransaction(), 1);
    }

    // The first row of the table in the layer's default order, loaded the way screens walk.
    template <class R>
    bool loadFirstRow(R& record)
    {
        int handle = 0;
        if (database->RecordsetCreate(handle) != 1)
            return false;
        const bool found = database->RecordsetOpen(handle, R::getTableName(), u"", 1) == 1 &&
                           database->RecordsetMoveFirst(handle) == 1 && record.load(handle) == 1;
        database->RecordsetClose(handle);
        return found;
    }
};
