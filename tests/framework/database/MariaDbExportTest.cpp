// A SQLite database exported into a new database on the MariaDB test server.
#include "DatabaseFixture.h"
#include "EveryCharacter.h"

#include <string>

namespace {

// The fixture's own database is the SQLite source and the test server is the destination. The
// tests change the source with runRaw, call exportNow, then read the result with onServer, which
// goes through a connection of its own and names tables as schema.table.
class MariaDbExportTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so it has to be asked for
        // here; otherwise the lines below would work on a half-made database.
        if (HasFatalFailure())
            return;
        target = odbctest::MariaDbServer::fromEnvironment();
        if (!target.available())
            GTEST_SKIP() << target.reason;
        database->setMariaDbDriver(utf8ToWide(odbctest::mariaDbDriver));
        admin.setTextForm(ODBCConnection::TextForm::Utf8);
        ASSERT_TRUE(admin.connectWithString(target.connectionString(""))) << admin.getLastError();
        // The export's database stays until the run throws the test server away: dropping
        // databases while other tests read the server's catalogue upsets this server.
        exported = odbctest::uniqueName("vexa_export_");
        // Two tables: products with a case-ignoring index and a high number, and customers.
        makeProductTable();
        ASSERT_EQ(database->createCaseIgnoringIndex(u"Product", u"Name"), 1);
        insertProducts(3);
        std::string error;
        // Row 5000 leaves a wide gap after the first three numbers and carries a quote, a
        // four-byte character and a NULL price, so one row covers numbering, escaping, encoding
        // and nulls.
        ASSERT_TRUE(runRaw("UPDATE Product SET Price = 12.5 WHERE Code = '1';"
                           "INSERT INTO Product (NativeID, tyxuid, isactive, Name, Code, Price) "
                           "VALUES (5000, 'k5000', 'Y', 'O''Brien \xF0\x9F\x8D\xB0', '5000', NULL)",
                           error))
            << error;
        ASSERT_EQ(database->createTable(u"Customer"), 1);
        // The width of 10 is what the damaged-value test later exceeds.
        ASSERT_EQ(database->addColumn(u"Customer", u"Name", u"varchar", 80, 10), 1);
        ASSERT_TRUE(runRaw("INSERT INTO Customer (tyxuid, isactive, Name) VALUES ('C1', 'Y', 'Ann')", error)) << error;
    }

    // Returns 1 when the export is done and 0 when it is refused, with the reason in lastError().
    // Each call uses the same target name, so a call after a successful one meets an existing
    // database.
    int exportNow()
    {
        return database->exportToMariaDb(u"127.0.0.1", utf8ToWide(target.port), utf8ToWide(exported),
                                         utf8ToWide(target.user), utf8ToWide(target.password));
    }

    // The first column of the first row of a query on the server.
    std::string onServer(const std::string& sql)
    {
        // A failed query, an empty result and a NULL each come back as their own marker text, so a
        // comparison fails with a visible cause and none of them passes for an empty value.
        const ODBCConnection::StatementHandle statement = admin.openQuery(utf8ToWide(sql), {});
        if (!statement)
            return "<failed: " + admin.getLastError().toUtf8() + ">";
        tyxString value;
        bool isNull = false;
        // getText runs only when there is a row, and isNull counts only when found is true.
        const bool found = admin.fetchFirst(statement) && admin.getText(statement, 0, value, &isNull);
        admin.closeStatement(statement);
        return !found ? "<none>" : isNull ? "<null>" : value.toUtf8();
    }

    // The fixture's testServer is filled only when the whole run is on MariaDB, so the export
    // keeps its own.
    odbctest::MariaDbServer target;
    ODBCConnection admin;
    std::string exported;
};

TEST_F(MariaDbExportTest, TablesIndexesRowsAndNumbersArriveWholeAndOrderNumbersGoOnAboveTheHighest)
{
    ASSERT_EQ(exportNow(), 1) << lastError();
    const std::string in = exported + ".";
    // Three rows from insertProducts and row 5000.
    EXPECT_EQ(onServer("SELECT COUNT(*) FROM " + in + "Product"), "4");
    EXPECT_EQ(onServer("SELECT COUNT(*) FROM " + in + "Customer"), "1");
    EXPECT_EQ(onServer("SELECT COUNT(*) FROM " + in + "system_locations_table1234"), single("SELECT COUNT(*) FROM "
                                                                                            "system_locations_table1234"));
    // The server's column holds two decimals, so 12.5 in the source reads 12.50.
    EXPECT_EQ(onServer("SELECT Price FROM " + in + "Product WHERE Code = '1'"), "12.50");
    EXPECT_EQ(onServer("SELECT Price FROM " + in + "Product WHERE NativeID = 5000"), "<null>");
    EXPECT_EQ(onServer("SELECT Name FROM " + in + "Product WHERE NativeID = 5000"), "O'Brien \xF0\x9F\x8D\xB0");
    // Both sides build one comma-joined text of the keys in NativeID order, so a lost, changed or
    // reordered key shows in a single comparison.
    EXPECT_EQ(onServer("SELECT GROUP_CONCAT(tyxuid ORDER BY NativeID) FROM " + in + "Product"),
              [&] {
                  std::string keys;
                  for (const std::string& key : query("SELECT tyxuid FROM Product ORDER BY NativeID"))
                      keys += (keys.empty() ? "" : ",") + key;
                  return keys;
              }());
    // The indexes came along, the case-ignoring one with its collation.
    EXPECT_EQ(onServer("SELECT COUNT(DISTINCT INDEX_NAME) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = '" + exported +
                       "' AND TABLE_NAME = 'Product' AND INDEX_NAME IN ('Product_tyxuid', 'Product_Name_nocase')"),
              "2");
    EXPECT_EQ(onServer("SELECT COLLATION_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '" + exported +
                       "' AND TABLE_NAME = 'Product' AND COLUMN_NAME = 'Name'"),
              "utf8mb4_uca1400_as_ci");

    // A station on the exported database numbers the next order above the highest.
    tyxDatabase station;
    station.setDatabaseType(IDatabase::typeMariaDb);
    ASSERT_EQ(station.connect(utf8ToWide(exported), utf8ToWide(odbctest::mariaDbDriver), u"127.0.0.1",
                              utf8ToWide(target.port), utf8ToWide(target.user), utf8ToWide(target.password), 0),
              1);
    int handle = 0;
    ASSERT_EQ(station.RecordsetCreate(handle), 1);
    ASSERT_EQ(station.RecordsetOpenNew(handle, u"Product"), 1);
    ASSERT_EQ(station.RecordsetAddNew(handle), 1);
    ASSERT_EQ(station.RecordsetSetFieldValue(handle, u"Name", u"next"), 1);
    tyxString key, nativeId;
    ASSERT_EQ(station.RecordsetUpdate(handle, key, nativeId), 1);
    station.RecordsetClose(handle);
    // Four rows were exported but the highest number is 5000: counting on from the number of rows
    // would give 5.
    EXPECT_EQ(nativeId.toUtf8(), "5001");

    // The same database again: it is not empty now.
    EXPECT_EQ(exportNow(), 0);
    EXPECT_NE(lastError().find("exists already"), std::string::npos) << lastError();
    // Four exported rows and the station's one: the refused export neither added nor removed any.
    EXPECT_EQ(onServer("SELECT COUNT(*) FROM " + in + "Product"), "5");
}

// Every character, in texts as long as their column, arrives as its UTF-8 bytes and is
// found by equality on the server.
TEST_F(MariaDbExportTest, EveryCharacterArrivesUnchanged)
{
    makeProductTable(u"Names");
    // makeProductTable declares Name 40 wide, so these texts fill it exactly. The two numbers have
    // to change together.
    const std::vector<tyxString> names = everycharacter::texts(40);
    std::string error;
    // One transaction for all the rows; otherwise SQLite would commit after every insert, which is
    // far slower.
    ASSERT_TRUE(runRaw("BEGIN", error)) << error;
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw(), "INSERT INTO Names (tyxuid, isactive, Name, Code) VALUES (?, 'Y', ?, ?)", -1,
                                 &insert, nullptr),
              SQLITE_OK);
    // No NativeID is given, so the rows are numbered in the order of insertion. That lets the read
    // below match its row i with names[i]. Code holds i for the search by name.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string key = "n" + std::to_string(i);
        const std::string name = names[i].toUtf8();
        const std::string code = std::to_string(i);
        // SQLITE_TRANSIENT makes SQLite copy the text, as the strings live only for this round of
        // the loop.
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, code.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // A statement that has been stepped takes new bindings only after a reset.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    ASSERT_TRUE(runRaw("COMMIT", error)) << error;

    ASSERT_EQ(exportNow(), 1) << lastError();
    const std::string table = exported + ".Names";
    // Fatal on purpose: with a row missing, the reading loop would simply end early, and the rows
    // after the gap would be compared with the wrong names.
    ASSERT_EQ(onServer("SELECT COUNT(*) FROM " + table), std::to_string(names.size()));
    // HEX shows the stored bytes as plain ASCII, so no conversion on the way back can hide or
    // cause a difference. U+0080, for example, reads C280.
    const ODBCConnection::StatementHandle statement =
        admin.openQuery(utf8ToWide("SELECT HEX(Name) FROM " + table + " ORDER BY NativeID"), {});
    ASSERT_NE(statement, nullptr) << admin.getLastError();
    int damaged = 0;
    std::size_t row = 0;
    for (bool more = admin.fetchFirst(statement); more; more = admin.fetchNext(statement), ++row) {
        tyxString hex;
        admin.getText(statement, 0, hex);
        // The counter is raised last in the chain, so it counts damaged rows only. The first five
        // are reported one by one, the rest just counted.
        if (row < names.size() && hex.toUtf8() != everycharacter::hexOfUtf8(names[row]) && ++damaged <= 5)
            ADD_FAILURE() << "row " << row << " is stored as " << hex.toUtf8();
    }
    admin.closeStatement(statement);
    for (std::size_t i = 0; i < names.size(); ++i) {
        tyxString code;
        // A query that fails counts like a wrong row. The limit of ten is on the running total:
        // after five damaged rows above, five more are reported here.
        if ((!admin.queryValue(utf8ToWide("SELECT Code FROM " + table + " WHERE Name = ?"), {names[i]}, code) ||
             code.toUtf8() != std::to_string(i)) &&
            ++damaged <= 10)
            ADD_FAILURE() << "row " << i << " is not found by its name " << names[i].toUtf8();
    }
    EXPECT_EQ(damaged, 0) << "of " << names.size() << " rows";
}

TEST_F(MariaDbExportTest, ADamagedValueStopsTheExportByTableColumnAndRowAndNothingIsKept)
{
    struct Case {
        const char* damage;
        const char* reported;
    };
    // SQLite takes both values without complaint: it keeps 'abc' as text in a decimal column and
    // does not enforce a varchar's length. The long name has 19 characters for a width of 10.
    const Case cases[] = {
        {"UPDATE Product SET Price = 'abc' WHERE NativeID = 2", "in table Product, column Price of the row with NativeID 2"},
        {"UPDATE Customer SET Name = 'far too long a name' WHERE tyxuid = 'C1'",
         "in table Customer, column Name of the row with NativeID 1 is longer than its 10 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::string error;
        ASSERT_TRUE(runRaw(c.damage, error)) << error;
        EXPECT_EQ(exportNow(), 0);
        EXPECT_NE(lastError().find(c.reported), std::string::npos) << lastError();
        // The schema itself must be gone, not just its rows, or the next export under this name
        // would be refused as existing already.
        EXPECT_EQ(onServer("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '" + exported + "'"),
                  "0");
        // Repairs both tables whichever was damaged, so the next case meets only its own damage.
        ASSERT_TRUE(runRaw("UPDATE Product SET Price = 2 WHERE NativeID = 2; UPDATE Customer SET Name = 'Ann'", error));
    }
    // Shows that the failed runs left nothing in the way and that the repaired source exports
    // under the same name.
    EXPECT_EQ(exportNow(), 1) << lastError();
}

// A file made by an older program declares the company telephone 30 wide, though its
// enciphered text is longer; the server's column is wider and takes it.
TEST_F(MariaDbExportTest, ALocationValueNeedsToFitOnlyTheServersColumn)
{
    std::string error;
    ASSERT_TRUE(runRaw("DROP TABLE system_locations_table1234", error)) << error;
    // Made anew with just the standard columns and the one added below, so the export also meets a
    // location table that lacks the other company fields.
    ASSERT_EQ(database->createTable(u"system_locations_table1234"), 1);
    ASSERT_EQ(database->addColumn(u"system_locations_table1234", u"companytelephone", u"varchar", 80, 30), 1);
    // 44 characters in a column declared 30 wide. In Customer such an excess stops the export;
    // here the text has to arrive whole.
    const std::string cipher(44, 'Q');
    ASSERT_TRUE(runRaw("INSERT INTO system_locations_table1234 (tyxuid, companytelephone) VALUES ('L1', '" + cipher +
                           "')",
                       error))
        << error;
    ASSERT_EQ(exportNow(), 1) << lastError();
    EXPECT_EQ(onServer("SELECT companytelephone FROM " + exported + ".system_locations_table1234"), cipher);
}

} // namespace
