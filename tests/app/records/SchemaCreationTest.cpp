/*
 * Tests createAllTables, which makes the whole schema on a connection and reports failure through
 * its result and a reason text. The SQLite tests read sqlite_master before and after and use
 * commit hooks to count or refuse commits. They cover a fresh file, a repeated run, a table that
 * cannot be made, a refused commit and a null database. The last two tests check the indexes: on
 * SQLite by the plan the engine picks, on MariaDB by the columns each index holds.
 */
#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"

namespace {

// Every table of the schema in the order the list creates them.
const std::vector<std::string> allTables = {
    "AdminLogin", "BusinessSettings", "GenericType", "CurrencyDenominations", "CurrencyType", "Employee",
    "EmployeePermissions", "Customer", "Supplier", "OrderHeader", "OrderDetail", "OrderDetailAddOn", "QuoteHeader",
    "QuoteDetail", "QuoteDetailAddOn", "Returns", "OrderFullfilment", "Category", "Department", "Product",
    "ProductPart", "ProductInventory", "ProductAddOn", "ProductComboItem", "ProductCosting", "Modifier",
    "InventoryAdjustment", "ProductRentalHistory", "Consignment", "TaxRate", "Appointment", "AppointmentRequest",
    "EmployeeSchedule", "PaymentMethod", "OrderPayment", "Refund", "PurchaseOrderHeader", "PurchaseOrderDetail",
    "Reservation", "DatabaseVersion", "FloorLayoutItem", "Expense", "FuelType", "FuelTank", "FuelPump", "FuelSale",
    "FuelPurchase", "GasStationStoreSale", "GasStationStorePurchase", "DailyIncome", "PriceAdjustment",
    "AirtimePayment", "RepairOrder", "CashierShift", "ClockInOutRecord", "SMSCarrier", "PayrollRecord", "Layaway",
    "CashTip", "GiftCertificate", "EmployeeTimeOff", "PaymentGateway"};

// SQLite calls this on each commit with the pointer given at registration, here the test's
// counter. Returning 0 lets the commit go ahead.
int countCommit(void* count)
{
    ++*static_cast<int*>(count);
    return 0;
}

// Any result other than 0 makes SQLite turn the commit into a rollback.
int refuseCommit(void*)
{
    return 1;
}

} // namespace

class SchemaCreationTest : public RecordsFixture {
protected:
    // The schema as SQLite holds it, the company table aside.
    std::vector<std::string> schemaText() const
    {
        // Automatic indexes have no SQL text, and joining NULL to a string gives NULL, so IFNULL
        // keeps them in the list by type and name.
        return query("SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM sqlite_master "
                     "WHERE name <> 'system_locations_table1234' ORDER BY rowid");
    }
    std::vector<std::string> ownTables() const
    {
        // Ordering by rowid gives the order of creation in a fresh file, which is what the
        // comparison with allTables relies on. SQLite's internal tables are left out by their name
        // prefix.
        return query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                     "AND name <> 'system_locations_table1234' ORDER BY rowid");
    }
};

TEST_F(SchemaCreationTest, FreshFileGetsEveryTableInOrderInOneTransaction)
{
    SQLITE_ONLY();
    // Pins the length of the expected list itself, so a name cannot drop out of it and out of the
    // schema unnoticed.
    EXPECT_EQ(allTables.size(), 62u);
    int commits = 0;
    sqlite3_commit_hook(raw(), countCommit, &commits);
    tyxString reason;
    EXPECT_TRUE(createAllTables(database.get(), reason)) << utf8(reason);
    // The hook holds a pointer to a local variable, so it has to be taken off before the test
    // ends; here it also stops the count at the call under test.
    sqlite3_commit_hook(raw(), nullptr, nullptr);
    // Without one enclosing transaction, each CREATE would commit by itself and the count would be
    // far above 1.
    EXPECT_EQ(commits, 1);

    EXPECT_EQ(ownTables(), allTables);
    EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE name = 'system_locations_table1234'"), "1");
    // A few columns that only their own classes declare.
    for (const char* check : {"CashierShift|OutDenomination12Count", "PayrollRecord|Deduction9Amount",
                              "EmployeeTimeOff|Note", "QuoteDetailAddOn|OrderDetailID", "TaxRate|Tax3Rate",
                              "DatabaseVersion|VersionNo", "GiftCertificate|tyxuid"}) {
        // Each entry is table and column around a bar: "TaxRate|Tax3Rate" asks whether TaxRate has
        // a column Tax3Rate.
        const std::string text = check;
        const std::string table = text.substr(0, text.find('|'));
        const std::string column = text.substr(text.find('|') + 1);
        EXPECT_EQ(single("SELECT COUNT(*) FROM pragma_table_info('" + table + "') WHERE name = '" + column + "'"), "1")
            << check;
    }
}

TEST_F(SchemaCreationTest, SecondRunKeepsEveryRowAndAddsNothing)
{
    SQLITE_ONLY();
    ASSERT_TRUE(createAllTables(database.get()));
    exec("INSERT INTO Customer (tyxuid, isactive, FirstName) VALUES ('c1', 'Y', 'Ann')");
    exec("INSERT INTO CashierShift (tyxuid, isactive, InDenomination1) VALUES ('s1', 'Y', '0.01')");
    exec("INSERT INTO DatabaseVersion (tyxuid, isactive, VersionNo) VALUES ('v1', 'Y', '2.26')");
    // The snapshot takes in indexes as well as tables, so a second run that added or rebuilt
    // either would show up.
    const std::vector<std::string> before = schemaText();

    tyxString reason;
    EXPECT_TRUE(createAllTables(database.get(), reason)) << utf8(reason);
    EXPECT_EQ(schemaText(), before);
    EXPECT_EQ(rows("SELECT FirstName FROM Customer"), std::vector<std::string>{"Ann"});
    EXPECT_EQ(rows("SELECT InDenomination1 FROM CashierShift"), std::vector<std::string>{"0.01"});
    EXPECT_EQ(rows("SELECT VersionNo FROM DatabaseVersion"), std::vector<std::string>{"2.26"});
}

TEST_F(SchemaCreationTest, ATableThatCannotBeMadeIsReportedAndTheRestIsCreated)
{
    SQLITE_ONLY();
    // Tables and views share one set of names in SQLite, so this view stands in the way of the
    // Modifier table.
    exec("CREATE VIEW Modifier AS SELECT 1 AS Unrelated");
    tyxString reason;
    EXPECT_FALSE(createAllTables(database.get(), reason));
    EXPECT_NE(utf8(reason).find("Modifier"), std::string::npos) << utf8(reason);
    // PaymentGateway is the last name in the list; finding it shows that the run went on past the
    // failure and was committed.
    EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'PaymentGateway'"), "1");
}

TEST_F(SchemaCreationTest, ARefusedCommitIsReportedAndLeavesNoTable)
{
    SQLITE_ONLY();
    sqlite3_commit_hook(raw(), refuseCommit, nullptr);
    tyxString reason;
    EXPECT_FALSE(createAllTables(database.get(), reason));
    // The hook has to go before the second attempt below, or that commit would be refused too.
    sqlite3_commit_hook(raw(), nullptr, nullptr);
    EXPECT_NE(utf8(reason).find("could not be committed"), std::string::npos) << utf8(reason);
    // The tables were made inside the transaction, so the rollback takes every one of them away
    // again.
    EXPECT_TRUE(ownTables().empty());

    // This works only if the failed run left no transaction open on the connection.
    EXPECT_TRUE(createAllTables(database.get(), reason)) << "the connection is usable again: " << utf8(reason);
    EXPECT_EQ(ownTables().size(), 62u);
}

TEST_F(SchemaCreationTest, NoDatabaseIsAFailureWithAReason)
{
    tyxString reason;
    EXPECT_FALSE(createAllTables(nullptr, reason));
    EXPECT_FALSE(reason.isEmpty());
}

// The stock rebuild sums each product's receipts and shipped lines; on a large shop only
// indexes that hold the quantities keep it from reading every row it sums. A database
// from before them gains them when the schema is made again.
TEST_F(SchemaCreationTest, TheStockSumsAreReadFromIndexesAlone)
{
    ASSERT_TRUE(createAllTables(database.get()));
    const std::vector<std::pair<std::string, std::string>> sums = {{"ProductInventory", "Quantity"},
                                                                  {"OrderDetail", "ShippedQuantity"}};
    // Tells whether the index serves the sum alone. MariaDB is asked for the index columns in
    // order, SQLite for its plan, which says COVERING INDEX only when the table itself is not
    // read.
    const auto indexed = [this](const std::string& table, const std::string& column) {
        const std::string index = table + "_ProductID_" + column;
        if (onMariaDb())
            return single("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
                          "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" + table + "' AND INDEX_NAME = '" +
                          index + "'") == "ProductID," + column;
        const std::vector<std::string> plan = rows("EXPLAIN QUERY PLAN SELECT SUM(CAST(" + column +
                                                    " AS INTEGER)) FROM " + table + " WHERE ProductID = 'P1'");
        EXPECT_EQ(plan.size(), 1u);
        // The blank after the name keeps a longer index name with the same beginning from
        // matching.
        return !plan.empty() && plan[0].find("COVERING INDEX " + index + " ") != std::string::npos;
    };
    for (const auto& [table, column] : sums)
        EXPECT_TRUE(indexed(table, column)) << table << "." << column;

    // MariaDB needs the table named when an index is dropped; in SQLite the index name is enough.
    for (const auto& [table, column] : sums)
        exec("DROP INDEX " + table + "_ProductID_" + column + (onMariaDb() ? " ON " + table : std::string()));
    tyxString reason;
    EXPECT_TRUE(createAllTables(database.get(), reason)) << utf8(reason);
    for (const auto& [table, column] : sums)
        EXPECT_TRUE(indexed(table, column)) << table << "." << column << " made again";
}

// The received history lists a month's receipts newest update first, fifty at a time, and
// the adjustments list one product's the same way. Their indexes hold the order with the
// filtered columns, so a page after the first starts at its edge instead of sorting every
// receipt of the month (an index that led with CreatedDate would draw the planner to it).
TEST_F(SchemaCreationTest, TheHistoryAndAdjustmentListsPageFromTheirOrderIndexes)
{
    ASSERT_TRUE(createAllTables(database.get()));
    // Long names keep their start (and end with a hash of the whole).
    const std::string history = "ProductInventory_lastupdatedate_lastupdatetime_Created";
    const std::string adjustments = "InventoryAdjustment_ProductID_lastupdatedate_lastupdate";
    if (onMariaDb()) {
        const auto columnsOf = [this](const std::string& table, const std::string& index) {
            return single("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
                          "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" + table + "' AND INDEX_NAME LIKE '" +
                          index + "%' GROUP BY INDEX_NAME");
        };
        EXPECT_EQ(columnsOf("ProductInventory", history), "lastupdatedate,lastupdatetime,CreatedDate,isactive");
        EXPECT_EQ(columnsOf("InventoryAdjustment", adjustments), "ProductID,lastupdatedate,lastupdatetime,isactive");
        EXPECT_EQ(columnsOf("ProductInventory", "ProductInventory_PurchaseOrderID"), "PurchaseOrderID");
        // The expected plans below are in SQLite's wording, so MariaDB is done once the columns
        // are checked.
        return;
    }
    // A row without a flag counts as active; only N, in either case, is left out.
    const std::string active = " and (isActive<>'N' COLLATE NOCASE or isActive IS NULL)";
    const std::string month = " WHERE CreatedDate>='20260301' and CreatedDate<='20260331'" + active;
    const std::string order = " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT 50";
    struct Case {
        std::string query;
        std::string plan;
    };
    // Counting needs just the index columns, hence COVERING; SELECT * must also visit the table.
    // The page case repeats the date as a plain upper bound beside the OR, which gives the planner
    // a range to start from: SEARCH instead of SCAN. A purchase order narrows the rows more than
    // the order does, so its own index is expected there.
    const Case cases[] = {
        {"SELECT count(*) FROM ProductInventory" + month, "SCAN ProductInventory USING COVERING INDEX " + history},
        {"SELECT * FROM ProductInventory" + month + order, "SCAN ProductInventory USING INDEX " + history},
        {"SELECT * FROM ProductInventory" + month + " AND (lastupdatedate <= '20260320' AND (lastupdatedate < "
         "'20260320' OR (lastupdatedate = '20260320' AND lastupdatetime < '120000000')))" + order,
         "SEARCH ProductInventory USING INDEX " + history},
        {"SELECT * FROM ProductInventory" + month + " and PurchaseOrderID='K1'" + order,
         "SEARCH ProductInventory USING INDEX ProductInventory_PurchaseOrderID (PurchaseOrderID=?)"},
        {"SELECT count(*) FROM InventoryAdjustment WHERE ProductID='P1'" + active,
         "SEARCH InventoryAdjustment USING COVERING INDEX " + adjustments},
        {"SELECT * FROM InventoryAdjustment WHERE ProductID='P1'" + active + order,
         "SEARCH InventoryAdjustment USING INDEX " + adjustments},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::vector<std::string> plan = rows("EXPLAIN QUERY PLAN " + c.query);
        ASSERT_FALSE(plan.empty());
        // The index name in the expected text is only its beginning, so the plan is searched for
        // it and not compared whole.
        EXPECT_NE(plan[0].find(c.plan), std::string::npos) << plan[0];
    }
}
