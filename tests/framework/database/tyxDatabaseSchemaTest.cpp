// Tables, columns, indexes, listings and the text dump.
#include "DatabaseFixture.h"

#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

using tyxDatabaseSchema = DatabaseFixture;

// SQLite keeps the CREATE text as it was given, so this comparison pins each space and comma of
// the statement as well as the columns.
TEST_F(tyxDatabaseSchema, CreateTableRunsTheStandardStatementAndTwoIndexes)
{
    ASSERT_EQ(database->createTable(u"Customer"), 1);
    EXPECT_EQ(single("SELECT sql FROM sqlite_master WHERE name='Customer'"),
              "CREATE TABLE Customer(NativeID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,tyxuid VARCHAR(40), "
              "lastupdatedate VARCHAR(20), lastupdatetime VARCHAR(20),updatedatetime VARCHAR(17), locationid "
              "VARCHAR(20), isactive VARCHAR(1), CreatedDate VARCHAR(10))");
    EXPECT_EQ(query("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name='Customer' ORDER BY name"),
              (std::vector<std::string>{"CREATE INDEX Customer_lastupdatedate ON Customer(lastupdatedate)",
                                        "CREATE UNIQUE INDEX Customer_tyxuid ON Customer(tyxuid)"}));

    // Again on an existing table: refused, and no further index.
    EXPECT_EQ(database->createTable(u"Customer"), 0);
    EXPECT_EQ(lastError(), "table Customer already exists");
    EXPECT_EQ(single("SELECT count(*) FROM sqlite_master WHERE type='index' AND tbl_name='Customer'"), "2");
}

// An index over several columns is named after the table and its columns; a name longer
// than a server takes (64) keeps its start and ends with a hash of the whole, so two
// column lists give two indexes, and making one again adds none.
TEST_F(tyxDatabaseSchema, AnIndexOverManyColumnsHasANameAServerTakes)
{
    SQLITE_ONLY();
    ASSERT_EQ(database->createTable(u"ProductInventory"), 1);
    for (const char16_t* column : {u"PurchaseOrderID", u"SupplierID", u"Quantity"})
        ASSERT_EQ(database->addColumn(u"ProductInventory", column, u"varchar", 80, 40), 1);
    // The first two lists differ only in the last column. Joined with the table name they would be
    // 67 and 69 characters long, over the limit of 64, while the third needs just 36 and keeps its
    // plain name.
    const std::vector<std::vector<tyxString>> lists = {
        {u"lastupdatedate", u"lastupdatetime", u"CreatedDate", u"isactive"},
        {u"lastupdatedate", u"lastupdatetime", u"CreatedDate", u"SupplierID"},
        {u"SupplierID", u"Quantity"},
    };
    // The second round asks for indexes that exist by then: the call must still return 1, and the
    // count of three below shows that nothing was added.
    for (int round = 0; round < 2; ++round)
        for (const std::vector<tyxString>& columns : lists)
            ASSERT_EQ(database->createIndexOnColumns(u"ProductInventory", columns), 1) << lastError();
    // createTable makes the two excluded indexes itself. Sorting is by byte, so the capital S of
    // SupplierID comes before the small l of lastupdatedate and the short name is entry 0; the two
    // long ones follow in the order of their hashes.
    const std::vector<std::string> names =
        query("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='ProductInventory' AND name NOT IN "
              "('ProductInventory_lastupdatedate', 'ProductInventory_tyxuid') ORDER BY name");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "ProductInventory_SupplierID_Quantity");
    for (std::size_t i = 1; i < names.size(); ++i) {
        EXPECT_EQ(names[i].size(), 64u) << names[i];
        // 55 characters of the full name are kept, which cuts CreatedDate to CreatedD. With the
        // underscore that makes 56 and leaves 8 of the 64 for the hash.
        EXPECT_EQ(names[i].rfind("ProductInventory_lastupdatedate_lastupdatetime_CreatedD_", 0), 0u) << names[i];
    }
}

TEST_F(tyxDatabaseSchema, AddColumnKnowsTwoTypes)
{
    ASSERT_EQ(database->createTable(u"Customer"), 1);
    struct Case {
        const char16_t* column;
        const char16_t* type;
        int length;
        int result;
        const char* declared; // nullptr: no column added
    };
    // The rows build on each other, as all go to the same table: the second Name is refused
    // because the first was added, and the column must still be there. Upper and lower case in the
    // type do not matter, decimal gets (30,2) even with length 0, and varchar needs a length.
    const Case cases[] = {
        {u"Price", u"DECIMAL", 0, 1, "decimal(30,2)"},
        {u"Name", u"VarChar", 40, 1, "varchar(40)"},
        {u"Empty", u"varchar", 0, 0, nullptr},
        {u"Memo", u"text", 10, 0, nullptr},
        {u"Name", u"varchar", 40, 0, "varchar(40)"}, // exists already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.column).toUtf8());
        EXPECT_EQ(database->addColumn(u"Customer", c.column, c.type, 80, c.length), c.result);
        const std::string sql = "SELECT type FROM pragma_table_info('Customer') WHERE name='" + tyxString(c.column).toUtf8() + "'";
        EXPECT_EQ(single(sql), c.declared ? c.declared : "<none>");
    }
}

TEST_F(tyxDatabaseSchema, ColumnListingGivesDeclaredSizesAndNumbers)
{
    makeProductTable();
    const std::vector<ColumnInfo> columns = database->getColumnNames(u"product"); // any case
    // Stops here on a wrong count, because the loop below uses the same index for expected, which
    // has 11 entries.
    ASSERT_EQ(columns.size(), 11u);
    struct Expected {
        const char* name;
        int size;
        int numeric;
        int nullable;
        int primaryKey;
    };
    // size is the number in the declared type, so VARCHAR(40) gives 40, and for Price only the 30
    // counts, not the decimals. NativeID is an INTEGER without a number and reports 100.
    const Expected expected[] = {
        {"NativeID", 100, 1, 0, 1}, {"tyxuid", 40, 0, 1, 0},   {"lastupdatedate", 20, 0, 1, 0},
        {"lastupdatetime", 20, 0, 1, 0}, {"updatedatetime", 17, 0, 1, 0}, {"locationid", 20, 0, 1, 0},
        {"isactive", 1, 0, 1, 0},   {"CreatedDate", 10, 0, 1, 0}, {"Name", 40, 0, 1, 0},
        {"Code", 20, 0, 1, 0},      {"Price", 30, 1, 1, 0},
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(columns[i].name.toUtf8(), expected[i].name);
        EXPECT_EQ(columns[i].size, expected[i].size);
        EXPECT_EQ(columns[i].numeric, expected[i].numeric);
        EXPECT_EQ(columns[i].nullable, expected[i].nullable);
        EXPECT_EQ(columns[i].primaryKey, expected[i].primaryKey);
    }
    EXPECT_TRUE(database->getColumnNames(u"Nope").empty());
    // A made-up name reaches no statement: the table stays.
    EXPECT_TRUE(database->getColumnNames(u"Product); DROP TABLE Product; --").empty());
    EXPECT_EQ(single("SELECT count(*) FROM sqlite_master WHERE name='Product'"), "1");
}

TEST_F(tyxDatabaseSchema, TableListIncludesSqliteSequence)
{
    makeProductTable();
    std::vector<std::string> names;
    for (const tyxString& name : database->getTableNames())
        names.push_back(name.toUtf8());
    // SQLite adds sqlite_sequence itself once a table uses AUTOINCREMENT, and connecting makes the
    // location table, so both stand beside Product.
    EXPECT_EQ(names, (std::vector<std::string>{"Product", "sqlite_sequence", "system_locations_table1234"}));
}

namespace {

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, not an error.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace

TEST_F(tyxDatabaseSchema, DumpWritesTablesColumnsAndRowsIntoANewPrivateFile)
{
    ASSERT_EQ(database->createTable(u"Empty"), 1);
    ASSERT_EQ(database->executeSql(u"CREATE TABLE Note(Text varchar(20), Amount decimal(30,2))"), 1);
    // Binding the name as a parameter lets its quote through unescaped. The blanks around it are
    // part of the value, but the dump is expected without them.
    ASSERT_EQ(database->executeSql(u"INSERT INTO Note VALUES(?, ?)", {u"  O'Neil  ", SqlParameter::number(u"2.5")}), 1);
    ASSERT_EQ(database->executeSql(u"INSERT INTO Note VALUES(NULL, NULL)"), 1);

    const std::string file = folder + "/dump.txt";
    ASSERT_EQ(database->exportTableAsText(path(u"dump.txt")), 1);
    const std::string dump = readFile(file);
    // Empty has no rows, so its column line is followed directly by the two blank lines that end a
    // table.
    EXPECT_NE(dump.find("{Type:Table,TableName:Empty}\r\n{Type:Columns,TableName:Empty,ColumnName:NativeID,"
                        "ColumnName:tyxuid,ColumnName:lastupdatedate,ColumnName:lastupdatetime,ColumnName:updatedatetime,"
                        "ColumnName:locationid,ColumnName:isactive,ColumnName:CreatedDate}\r\n\r\n\r\n"
                        "{Type:Table,TableName:Note}\r\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("{Type:Columns,TableName:Note,ColumnName:Text,ColumnName:Amount}\r\n"
                        "{Type:RowValues,TableName:Note,Text:O'Neil,Amount:2.5}\r\n"
                        "{Type:RowValues,TableName:Note,Text:,Amount:}\r\n\r\n\r\n"),
              std::string::npos)
        << dump;
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // An existing file is never overwritten.
    EXPECT_EQ(database->exportTableAsText(path(u"dump.txt")), 0);
    EXPECT_EQ(readFile(file), dump);
}

// A dump that cannot be written whole is a failure, and no cut-off file is left behind
// as if it were the dump. The file size limit stands in for a full disk.
TEST_F(tyxDatabaseSchema, DumpThatCannotBeWrittenWholeFails)
{
    makeProductTable();
    std::string note(2000, 'x');
    // 60 rows of 2000 characters make about 120,000 bytes, far over the 8192 set below. SQLite
    // does not enforce a varchar length, so the long Name is stored whole.
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(database->executeSql(u"INSERT INTO Product(tyxuid, Name) VALUES(?, ?)",
                                       {tyxString::fromInt(i), utf8ToWide(note)}),
                  1);
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When ignored, it
    // becomes a failed write that the export can report, so this must come before setrlimit.
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit goes down; the hard one stays, so the old value can be set again without
    // privileges.
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = database->exportTableAsText(path(u"dump.txt"));
    // The limit holds for the whole process, so it is lifted before the checks below, which may
    // write output of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(lastError().empty());
    EXPECT_FALSE(std::filesystem::exists(folder + "/dump.txt"));
}
