// The database layer's real paths on 1,000,000-row tables, each next to raw SQLite with
// prepared statements doing the same work (names ending in "Raw"). Run the pairs
// interleaved: --benchmark_enable_random_interleaving=true.
//
//   record finders    CustomerRecord::findByUid, findByName, ProductRecord::findBySku,
//                     OrderRecord::load (header, lines, add-ons)
//                                                 vs prepared SELECTs of the same columns
//   recordset open    count query + first window of 50 rows, sorted by the indexed Name
//                                                                     vs the same two queries
//   next window       the 50 rows after the loaded window      vs the same keyset seek
//   last window       the last 50 rows                 vs the reversed-order SELECT the layer
//                     runs (and, for reference, the same window by OFFSET)
//   insert            10,000 rows through a new-row recordset, one transaction
//                                                                     vs prepared INSERT
#include "app/records/CustomerRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/ProductRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Read once before main and then fixed, so both fixtures and the window arithmetic agree on the
// size. It must be positive, because pick and the fills take remainders by it, and above 300 for
// BM_RecordsetNextWindow to have a window to step to between the middle and its stop 100 rows
// before the end.
const int tableRows = std::getenv("VEXA_BENCH_ROWS") ? std::atoi(std::getenv("VEXA_BENCH_ROWS")) : 1000000;
constexpr int insertRows = 10000;

// An unset or empty TMPDIR falls back to /tmp. mkdtemp creates the directory and overwrites the
// six X characters in place, which is why it is given the string's own writable buffer and the
// same string is returned.
std::string benchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

// Row 0 gives "20260101" + "000000000" + "1". The part before the counter is always 17 digits, so
// the i + 1 at the end alone keeps the keys distinct.
std::string keyFor(int i)
{
    char key[32];
    std::snprintf(key, sizeof key, "20260101%09d%d", i % 235959999, i + 1);
    return key;
}

// The shared table: made the layer's way, filled with raw inserts for speed.
struct Fixture {
    // Builds the Product table through the layer and fills it through the same connection's native
    // handle. The Name index exists before the fill, so SQLite maintains it row by row during the
    // inserts.
    Fixture()
    {
        folder = benchFolder();
        path = folder + "/bench.db";
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(path), u"", u"", u"", u"", u"", 0))
            std::abort();
        database->createTable(u"Product");
        database->addColumn(u"Product", u"Name", u"varchar", 80, 40);
        database->addColumn(u"Product", u"Code", u"varchar", 80, 20);
        database->addColumn(u"Product", u"Price", u"decimal", 80, 0);
        database->createIndexOnColumns(u"Product", {tyxString(u"Name")});

        sqlite3* db = handle();
        // One transaction spans all the rows. Without it SQLite would commit after each insert,
        // and the fill would take far longer.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Product(tyxuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,"
                           "isactive,createddate,Name,Code,Price) VALUES(?,?,?,?,'1','Y',?,?,?,?)",
                           -1, &insert, nullptr);
        for (int i = 0; i < tableRows; ++i) {
            const std::string key = keyFor(i);
            char time[16], name[32], code[16];
            // The product is formed in long long because it outgrows an int: row 999,999 gives
            // 7,918,992,081, whose remainder is 132,312,114. The times are therefore scattered
            // over the table instead of rising with i.
            std::snprintf(time, sizeof time, "%09lld", static_cast<long long>(i) * 7919 % 235959999);
            // Padding to seven digits makes text order equal to number order up to 9,999,999, so
            // the set sorted by Name runs in the order of i.
            std::snprintf(name, sizeof name, "Product %07d", i);
            std::snprintf(code, sizeof code, "%d", i);
            sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "20260101", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, time, -1, SQLITE_TRANSIENT);
            // The joined string is a temporary that dies at the end of this statement, before the
            // step. SQLITE_TRANSIENT makes SQLite take its own copy; the literals bound as
            // SQLITE_STATIC outlive the statement and need none.
            sqlite3_bind_text(insert, 4, (std::string("20260101") + time).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, "20260101", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, name, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, code, -1, SQLITE_TRANSIENT);
            // Prices run from 0 to 99.9 and repeat every 1,000 rows; row 1234 gets 23.4.
            sqlite3_bind_double(insert, 8, (i % 1000) / 10.0);
            sqlite3_step(insert);
            // A statement that has been stepped must be reset before new values can be bound.
            // Reset keeps the old bindings, but each pass replaces all eight.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (std::getenv("VEXA_BENCH_KEEP"))
            std::printf("filled %s\n", path.c_str());
    }
    // The connection is closed before its folder is deleted. With VEXA_BENCH_KEEP set, to any
    // value, the folder stays on disk under the path printed after the fill.
    ~Fixture()
    {
        database.reset();
        if (std::getenv("VEXA_BENCH_KEEP"))
            return;
        std::error_code ignored;
        // The overload with an error code reports failure through it instead of throwing, which
        // matters inside a destructor.
        std::filesystem::remove_all(folder, ignored);
    }
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }

    std::string folder;
    std::string path;
    std::unique_ptr<tyxDatabase> database;
};

// Built on the first call and kept until the program exits, so a run filtered to the record
// finders doesn't pay for this table. Benchmarks call it ahead of their timing loop, which keeps
// the fill out of the results.
Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// Reads every column of the current row as text, as the layer does.
void readRow(sqlite3_stmt* statement, std::vector<std::u16string>& values)
{
    const int count = sqlite3_column_count(statement);
    // The caller passes the same vector again where it can, so the strings keep their capacity
    // from row to row.
    values.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, i));
        // SQLite returns a null pointer for a NULL column; it is stored as an empty string, so the
        // two can't be told apart afterwards.
        values[static_cast<std::size_t>(i)].assign(text ? text : u"");
    }
}

// The column order matters: RawWindows takes NativeID from column 0 and Name from column 8.
const std::string selectColumns = "SELECT NativeID,tyxuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
                            "CreatedDate,Name,Code,Price FROM Product";

// --- the record finders ----------------------------------------------------------------
//
// 1,000,000 customers and products and orders with 1,000,000 lines, keys as the layer makes
// them (17-digit stamp, 8 station digits, counter) and names with letters; tables and
// indexes made by the record classes. Each finder runs next to raw prepared statements
// reading the same columns ("Raw").

// A key of the layer's form for row i of a table.
std::string layerKey(int i, int table)
{
    // Steps 37 ms a row and wraps at the 86,400,000 ms of a day, so the stamp is always a valid
    // time. Row 999,999 of table 1 gives 36,999,974, which is 10:16:39.974.
    const long long millis = (static_cast<long long>(i) * 37 + table * 11) % 86400000;
    char key[48];
    // That row's key is "20260101101639974" + "31415927" + "1000000". The first 25 digits have a
    // fixed width, so the counter makes keys distinct within a table and the station digits keep
    // tables apart. The result depends only on i and table, so fills and lookups recompute foreign
    // keys instead of storing them.
    std::snprintf(key, sizeof key, "20260101%02lld%02lld%02lld%03lld%08d%d", millis / 3600000, millis / 60000 % 60,
                  millis / 1000 % 60, millis % 1000, 31415926 + table, i + 1);
    return key;
}

// Distinct for each i, which is what lets the name benchmarks insist on exactly one match.
std::string customerName(int i)
{
    char name[48];
    std::snprintf(name, sizeof name, "Customer %07d Smith", i);
    return name;
}

// Row 7 gives "SKU-000007-B". Six digits is a minimum width, so from row 1,000,000 on the text
// grows longer and stays distinct.
std::string productSku(int i)
{
    char sku[32];
    std::snprintf(sku, sizeof sku, "SKU-%06d-B", i);
    return sku;
}

// The columns a record reads, as its load asks for them, joined for a raw SELECT.
template <class R>
std::string columnList()
{
    std::string list;
    // The names come from the record class itself, so the raw SELECT follows when a class changes
    // the columns it loads.
    for (const tyxString& name : R::loadColumnNames()) {
        if (!list.empty())
            list += ',';
        list.append(name.toUtf8());
    }
    return list;
}

// A second database, apart from Fixture's, holding customers, products and orders that refer to
// each other by recomputed layerKey values. The table number is the link: 1 for customers, 2
// products, 3 order headers, 4 lines, 5 add-ons. A fill and a lookup must use the same number to
// meet.
struct RecordFixture {
    RecordFixture()
    {
        folder = benchFolder();
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/records.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        // The benchmarks default-construct their records and hand them no database, so this one
        // has to be registered with the application before any finder runs.
        theApplication().setDatabase(database.get(), false);
        database->beginTransaction();
        CustomerRecord::createTable(database.get());
        ProductRecord::createTable(database.get());
        OrderRecord::createTables(database.get());
        // The layer's transaction has to end here, because the raw BEGIN below goes to the same
        // connection and SQLite refuses a BEGIN inside an open transaction.
        database->commitTransaction();
        sqlite3* db = handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // The numbered ?1 is used twice: as the key and, through substr, as the update time.
        // Characters 9 to 17 of the key are its time part, so "20260101101639974..." yields
        // "101639974".
        fill("INSERT INTO Customer (tyxuid, lastupdatedate, lastupdatetime, isactive, Name, FirstName, LastName, "
             "AddressLine1, Telephone, Email, Balance, CreditLimit) VALUES (?1, '20260101', substr(?1, 9, 9), 'Y', ?2, "
             "'Customer', ?3, '12 High Street', '555-0100', 'someone@example.com', 0, 500)",
             tableRows, [](sqlite3_stmt* insert, int i) {
                 bind(insert, 1, layerKey(i, 1));
                 bind(insert, 2, customerName(i));
                 bind(insert, 3, "Smith " + std::to_string(i));
             });
        fill("INSERT INTO Product (tyxuid, lastupdatedate, lastupdatetime, isactive, Sku, Name, CategoryID, Price, "
             "ProductCost, CurrentInventory, IsSerialized, IsRentalProduct) VALUES (?1, '20260101', substr(?1, 9, 9), "
             "'Y', ?2, ?3, 'CAT', 9.99, 4.5, 100, 'N', 'N')",
             tableRows, [](sqlite3_stmt* insert, int i) {
                 bind(insert, 1, layerKey(i, 2));
                 bind(insert, 2, productSku(i));
                 bind(insert, 3, "Product " + std::to_string(i));
             });
        // Three lines an order, one add-on on the first line of every third order.
        const int orders = (tableRows + 2) / 3;
        // The division above rounds up: 1,000,000 rows give 333,334 orders, 1,000,002 lines and,
        // rounding down, 111,111 add-ons. Each order gets its full three lines, which the order
        // benchmarks check.
        fill("INSERT INTO OrderHeader (tyxuid, lastupdatedate, lastupdatetime, isactive, OrderDate, CustomerID, "
             "EmployeeID, OrderStatus, OrderType, OrderTotal, PaymentsTotal) VALUES (?1, '20260101', substr(?1, 9, 9), "
             "'Y', '20260101', ?2, 'E1', 'Settled', 'DineIn', 30, 30)",
             orders, [](sqlite3_stmt* insert, int i) {
                 bind(insert, 1, layerKey(i, 3));
                 bind(insert, 2, layerKey(i % tableRows, 1));
             });
        fill("INSERT INTO OrderDetail (tyxuid, lastupdatedate, lastupdatetime, isactive, OrderID, CustomerID, ProductID, "
             "Sku, Name, OrderQuantity, ShippedQuantity, UnitPrice, Tax1Rate, Tax1Amount, CategoryID, IsTaxExempt, "
             "VATIncluded) VALUES (?1, '20260101', substr(?1, 9, 9), 'Y', ?2, ?3, ?4, ?5, 'Product', 1, 1, 10, 5, 0.5, "
             "'CAT', 'N', 'N')",
             orders * 3, [](sqlite3_stmt* insert, int i) {
                 bind(insert, 1, layerKey(i, 4));
                 bind(insert, 2, layerKey(i / 3, 3));
                 bind(insert, 3, layerKey(i / 3 % tableRows, 1));
                 bind(insert, 4, layerKey(i * 7 % tableRows, 2));
                 bind(insert, 5, productSku(i * 7 % tableRows));
             });
        fill("INSERT INTO OrderDetailAddOn (tyxuid, lastupdatedate, lastupdatetime, isactive, OrderID, OrderDetailID, "
             "Description, Price) VALUES (?1, '20260101', substr(?1, 9, 9), 'Y', ?2, ?3, 'Extra cheese', 1.5)",
             orders / 3, [](sqlite3_stmt* insert, int i) {
                 bind(insert, 1, layerKey(i, 5));
                 bind(insert, 2, layerKey(i * 3, 3));
                 bind(insert, 3, layerKey(i * 9, 4));
             });
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // Kept for the order benchmarks, which must pick among the orders and not among tableRows.
        orderCount = orders;
    }
    ~RecordFixture()
    {
        // The application is made to drop its pointer before the database it points to is
        // destroyed.
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Prepares the statement once and calls values(insert, i) to bind each row before stepping it.
    // It opens no transaction of its own and relies on the constructor's BEGIN. Any failure aborts
    // the program, so no benchmark runs on a half-filled table.
    template <class Values>
    void fill(const char* sql, int count, Values values)
    {
        sqlite3_stmt* insert = nullptr;
        if (sqlite3_prepare_v2(handle(), sql, -1, &insert, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(handle()));
            std::abort();
        }
        for (int i = 0; i < count; ++i) {
            values(insert, i);
            if (sqlite3_step(insert) != SQLITE_DONE)
                std::abort();
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    // Static, so the fill lambdas, which capture nothing, and readRows can call it without a
    // fixture object. Callers pass temporaries that are gone before the step, hence
    // SQLITE_TRANSIENT.
    static void bind(sqlite3_stmt* statement, int index, const std::string& text)
    {
        sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }

    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    int orderCount = 0;
};

// Built on the first call, which also comes from prepared(). The layer's benchmarks call it before
// their loop so that the fill isn't timed.
RecordFixture& records()
{
    static RecordFixture instance;
    return instance;
}

// Spreads the looked-up rows over the table.
int pick(long long& i, int count)
{
    // The index is long long, so the product has room in long runs. With 1,000,000 rows the picks
    // go 0, 7727, 15454 and wrap to 4510 at i = 130. As 7727 shares no factor with 1,000,000,
    // every row is visited once before any repeats.
    return static_cast<int>((i++ * 7727) % count);
}

// One prepared statement read the plain way: bind the texts, step, copy every column's
// text; how many rows it gave.
int readRows(sqlite3_stmt* statement, std::initializer_list<const std::string*> values,
             std::vector<std::string>& columns)
{
    // SQLite numbers parameters from 1; the values must come in the order of the statement's
    // placeholders.
    int index = 1;
    for (const std::string* value : values)
        RecordFixture::bind(statement, index++, *value);
    int rows = 0;
    // Steps until no row is left, even for a unique key, so the count can also reveal duplicates.
    // Each row overwrites columns, and after several rows only the last one's texts remain.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const int count = sqlite3_column_count(statement);
        columns.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            columns[static_cast<std::size_t>(i)].assign(text ? reinterpret_cast<const char*>(text) : "");
        }
        ++rows;
    }
    // Ends the read and makes the statement ready for the next call's bindings.
    sqlite3_reset(statement);
    return rows;
}

// The caller owns the statement and must finalize it. A statement that doesn't compile prints its
// SQL and SQLite's message and aborts.
sqlite3_stmt* prepared(const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(records().handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(records().handle()));
        std::abort();
    }
    return statement;
}

// Each pass builds a fresh record and a key, so constructing the record and widening the key are
// timed along with the query. Anything but a result of 1 marks the run as failed.
void BM_CustomerFindByUid(benchmark::State& state)
{
    records();
    long long i = 0;
    for (auto _ : state) {
        CustomerRecord customer;
        if (customer.findByUid(utf8ToWide(layerKey(pick(i, tableRows), 1))) != 1)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(customer);
    }
}
BENCHMARK(BM_CustomerFindByUid);

// The statement is compiled before the loop, so only binding, stepping and copying are timed, plus
// the same key building as in the layer's benchmark.
void BM_CustomerFindByUidRaw(benchmark::State& state)
{
    sqlite3_stmt* statement = prepared("SELECT " + columnList<CustomerRecord>() + " FROM Customer WHERE tyxuid = ?");
    std::vector<std::string> columns;
    long long i = 0;
    for (auto _ : state) {
        const std::string key = layerKey(pick(i, tableRows), 1);
        if (readRows(statement, {&key}, columns) != 1)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(columns);
    }
    // Finalized here because SQLite won't fully close a connection while it still has live
    // statements.
    sqlite3_finalize(statement);
}
BENCHMARK(BM_CustomerFindByUidRaw);

void BM_CustomerFindByName(benchmark::State& state)
{
    records();
    long long i = 0;
    for (auto _ : state) {
        CustomerRecord customer;
        if (customer.findByName(utf8ToWide(customerName(pick(i, tableRows))), nullptr) != 1)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(customer);
    }
}
BENCHMARK(BM_CustomerFindByName);

void BM_CustomerFindByNameRaw(benchmark::State& state)
{
    // SQLite can use an index for this comparison only if the index has the NOCASE collation too.
    sqlite3_stmt* statement =
        prepared("SELECT " + columnList<CustomerRecord>() + " FROM Customer WHERE Name = ? COLLATE NOCASE");
    std::vector<std::string> columns;
    long long i = 0;
    for (auto _ : state) {
        const std::string name = customerName(pick(i, tableRows));
        if (readRows(statement, {&name}, columns) != 1)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(columns);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(BM_CustomerFindByNameRaw);

// Looks up by the text productSku made in the fill, so each pick must match exactly one row.
void BM_ProductFindBySku(benchmark::State& state)
{
    records();
    long long i = 0;
    for (auto _ : state) {
        ProductRecord product;
        if (product.findBySku(utf8ToWide(productSku(pick(i, tableRows)))) != 1)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(product);
    }
}
BENCHMARK(BM_ProductFindBySku);

void BM_ProductFindBySkuRaw(benchmark::State& state)
{
    sqlite3_stmt* statement =
        prepared("SELECT " + columnList<ProductRecord>() + " FROM Product WHERE Sku = ? COLLATE NOCASE");
    std::vector<std::string> columns;
    long long i = 0;
    for (auto _ : state) {
        const std::string sku = productSku(pick(i, tableRows));
        if (readRows(statement, {&sku}, columns) != 1)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(columns);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(BM_ProductFindBySkuRaw);

void BM_OrderLoad(benchmark::State& state)
{
    // Calling records() here also builds the fixture ahead of the loop.
    const int orders = records().orderCount;
    long long i = 0;
    for (auto _ : state) {
        OrderRecord order;
        // The line count is checked as well, so a load that found the header but not its three
        // lines doesn't pass as a result.
        if (order.load(utf8ToWide(layerKey(pick(i, orders), 3))) != 1 || order.getLineCount() != 3)
            state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(BM_OrderLoad);

void BM_OrderLoadRaw(benchmark::State& state)
{
    const int orders = records().orderCount;
    // Three statements share one key: it is the header's tyxuid and the OrderID of the lines and
    // add-ons. Ordering by NativeID fixes the order in which the child rows come back.
    sqlite3_stmt* header = prepared("SELECT " + columnList<OrderRecord>() + " FROM OrderHeader WHERE tyxuid = ?");
    sqlite3_stmt* lines = prepared("SELECT " + columnList<OrderDetailRecord>()
                                   + " FROM OrderDetail WHERE OrderID = ? ORDER BY NativeID");
    sqlite3_stmt* addOns = prepared("SELECT " + columnList<OrderDetailAddOnRecord>()
                                    + " FROM OrderDetailAddOn WHERE OrderID = ? ORDER BY NativeID");
    std::vector<std::string> columns;
    long long i = 0;
    for (auto _ : state) {
        const std::string key = layerKey(pick(i, orders), 3);
        if (readRows(header, {&key}, columns) != 1 || readRows(lines, {&key}, columns) != 3)
            state.SkipWithError("not loaded");
        // The row count is ignored on purpose: only every third order has an add-on, so zero rows
        // is a normal answer.
        readRows(addOns, {&key}, columns);
        benchmark::DoNotOptimize(columns);
    }
    for (sqlite3_stmt* statement : {header, lines, addOns})
        sqlite3_finalize(statement);
}
BENCHMARK(BM_OrderLoadRaw);

// --- a recordset over the whole table ------------------------------------------------

// The set sorted by Name, which an index serves (as the grids' sorted columns are).
void BM_RecordsetOpenFirstWindow(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    for (auto _ : state) {
        int handle = 0;
        // Create, open and close all sit inside the loop, so each pass starts from a new recordset
        // and has to count and load again.
        db.RecordsetCreate(handle);
        db.RecordsetOpen(handle, u"Product", u"Name", 1);
        tyxString name;
        db.RecordsetGetFieldValue(handle, u"Name", name);
        db.RecordsetClose(handle);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_RecordsetOpenFirstWindow)->Unit(benchmark::kMillisecond);

// The layer's condition for active rows, as it writes it for SQLite.
const std::string activeOnly = " WHERE (isActive<>? COLLATE NOCASE or isActive IS NULL  )";

// The raw side of the windows: prepared once, each window's rows read as the layer
// reads them; reversed windows are turned back into the set's order.
struct RawWindows {
    // Compiles the four statements and binds "N" to parameter 1 of each, the value activeOnly
    // excludes. Bindings survive a reset, so read never has to bind it again.
    explicit RawWindows(sqlite3* db)
    {
        auto prepare = [db](const std::string& sql) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
                std::abort();
            sqlite3_bind_text(statement, 1, "N", -1, SQLITE_STATIC);
            return statement;
        };
        count = prepare("SELECT count(*) as TotalMatchingRecordCount FROM Product" + activeOnly);
        first = prepare(selectColumns + activeOnly + " ORDER BY Name ASC, NativeID ASC LIMIT 50");
        // Name >= ?2 gives the index a place to start; the part in parentheses then drops rows up
        // to and including the last one read. After a last row ('B', 7), the row ('B', 7) fails
        // while ('B', 8) and ('C', 2) pass. NativeID breaks ties, so equal names are neither
        // skipped nor repeated.
        after = prepare(selectColumns + activeOnly
                        + " AND Name >= ?2 AND (Name > ?2 OR (Name = ?2 AND NativeID > ?3)) ORDER BY Name ASC, "
                          "NativeID ASC LIMIT 50");
        // Both sort keys are reversed, so these are the set's last 50 rows, back to front.
        last = prepare(selectColumns + activeOnly + " ORDER BY Name DESC, NativeID DESC LIMIT 50");
    }
    ~RawWindows()
    {
        for (sqlite3_stmt* statement : {count, first, after, last})
            sqlite3_finalize(statement);
    }
    // The destructor finalizes the statements, so a copy would finalize them a second time.
    RawWindows(const RawWindows&) = delete;
    RawWindows& operator=(const RawWindows&) = delete;
    // Replaces rows and ids with the statement's result. Only rows is turned round for a reversed
    // read; ids stays in the order SQLite returned it.
    void read(sqlite3_stmt* statement, bool reversed = false)
    {
        rows.clear();
        ids.clear();
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.emplace_back();
            readRow(statement, rows.back());
            ids.push_back(sqlite3_column_int64(statement, 0));
        }
        sqlite3_reset(statement);
        if (reversed)
            std::reverse(rows.begin(), rows.end());
    }
    // The window after the last one read, from its last row (Name is column 8).
    void next()
    {
        // Takes rows.back() and ids.back() as the same row, so it must follow a forward read that
        // returned at least one row.
        std::string utf8;
        for (char16_t c : rows.back()[8])
            utf8 += static_cast<char>(c); // the names are ASCII
        // Binding works here because read left the statement reset. Parameter 1 still holds its
        // value from the constructor.
        sqlite3_bind_text(after, 2, utf8.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(after, 3, ids.back());
        read(after);
    }
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* first = nullptr;
    sqlite3_stmt* after = nullptr;
    sqlite3_stmt* last = nullptr;
    std::vector<std::vector<std::u16string>> rows;
    std::vector<sqlite3_int64> ids;
};

void BM_RecordsetOpenFirstWindowRaw(benchmark::State& state)
{
    RawWindows raw(fixture().handle());
    for (auto _ : state) {
        sqlite3_step(raw.count);
        // The count has to be fetched before the reset, which ends the statement's current row.
        benchmark::DoNotOptimize(sqlite3_column_int64(raw.count, 0));
        sqlite3_reset(raw.count);
        raw.read(raw.first);
        benchmark::DoNotOptimize(raw.rows);
    }
}
BENCHMARK(BM_RecordsetOpenFirstWindowRaw)->Unit(benchmark::kMillisecond);

// The window after the loaded one, walked from the middle of the set.
void BM_RecordsetNextWindow(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    int handle = 0;
    db.RecordsetCreate(handle);
    db.RecordsetOpen(handle, u"Product", u"Name", 1);
    const std::int64_t middle = tableRows / 2;
    std::int64_t row = middle;
    tyxString name;
    db.RecordsetMoveTo(handle, row);
    db.RecordsetGetFieldValue(handle, u"Name", name);
    for (auto _ : state) {
        // A step of 50 is one whole window, so each move leaves the rows already loaded.
        row += 50;
        // With 1,000,000 rows the walk runs from 500,000 to just below 999,900. The pass that
        // reaches the limit only rewinds, with the clock paused, and reads a field so that the
        // middle window is loaded again before timing resumes.
        if (row >= tableRows - 100) {
            state.PauseTiming();
            row = middle;
            db.RecordsetMoveTo(handle, row);
            db.RecordsetGetFieldValue(handle, u"Name", name);
            state.ResumeTiming();
            continue;
        }
        db.RecordsetMoveTo(handle, row);
        db.RecordsetGetFieldValue(handle, u"Name", name);
        benchmark::DoNotOptimize(name);
    }
    db.RecordsetClose(handle);
}
BENCHMARK(BM_RecordsetNextWindow)->Unit(benchmark::kMicrosecond);

void BM_RecordsetNextWindowRaw(benchmark::State& state)
{
    RawWindows raw(fixture().handle());
    // next seeks from the last row read, so a first window must be loaded before the loop.
    raw.read(raw.first);
    for (auto _ : state) {
        raw.next();
        // A short window means the end of the set. If the row count is a multiple of 50 the window
        // there is empty, and next must not be called on it, so the walk starts over from the
        // first window.
        if (raw.rows.size() < 50) {
            state.PauseTiming();
            raw.read(raw.first);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(raw.rows);
    }
}
BENCHMARK(BM_RecordsetNextWindowRaw)->Unit(benchmark::kMicrosecond);

void BM_RecordsetLastWindow(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    int handle = 0;
    db.RecordsetCreate(handle);
    db.RecordsetOpen(handle, u"Product", u"Name", 1);
    for (auto _ : state) {
        // Alternate between the ends so that every read loads a window.
        state.PauseTiming();
        tyxString name;
        db.RecordsetMoveTo(handle, 0);
        db.RecordsetGetFieldValue(handle, u"Name", name);
        state.ResumeTiming();
        // Rows count from 0, so this is the last one. It relies on the table still holding exactly
        // tableRows rows, which the insert benchmarks preserve by rolling back.
        db.RecordsetMoveTo(handle, tableRows - 1);
        db.RecordsetGetFieldValue(handle, u"Name", name);
        benchmark::DoNotOptimize(name);
    }
    db.RecordsetClose(handle);
}
BENCHMARK(BM_RecordsetLastWindow)->Unit(benchmark::kMicrosecond);

// What the layer runs for the last window: the set's order reversed, 50 rows, turned back.
void BM_RecordsetLastWindowRaw(benchmark::State& state)
{
    RawWindows raw(fixture().handle());
    for (auto _ : state) {
        raw.read(raw.last, true);
        benchmark::DoNotOptimize(raw.rows);
    }
}
BENCHMARK(BM_RecordsetLastWindowRaw)->Unit(benchmark::kMicrosecond);

// The same last window by OFFSET, what it cost before windows were sought from an edge.
void BM_RecordsetLastWindowByOffsetRaw(benchmark::State& state)
{
    sqlite3* db = fixture().handle();
    sqlite3_stmt* page = nullptr;
    // With an OFFSET SQLite has to step over all the rows before the window, 999,950 of them at
    // the default size. The SQL is a temporary that lives until this call returns, long enough for
    // it to be compiled.
    sqlite3_prepare_v2(db,
                       (selectColumns + activeOnly + " ORDER BY Name ASC, NativeID ASC LIMIT 50 OFFSET "
                        + std::to_string(tableRows - 50))
                           .c_str(),
                       -1, &page, nullptr);
    sqlite3_bind_text(page, 1, "N", -1, SQLITE_STATIC);
    std::vector<std::u16string> values;
    for (auto _ : state) {
        while (sqlite3_step(page) == SQLITE_ROW)
            readRow(page, values);
        sqlite3_reset(page);
        benchmark::DoNotOptimize(values);
    }
    sqlite3_finalize(page);
}
BENCHMARK(BM_RecordsetLastWindowByOffsetRaw)->Unit(benchmark::kMillisecond);

// --- inserting ------------------------------------------------------------------------

void BM_Insert10000InOneTransaction(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    for (auto _ : state) {
        // A recordset opened for new rows takes each one as AddNew, then the field values, then
        // Update, which hands back the key and native ID through its last two arguments.
        db.beginTransaction();
        int handle = 0;
        db.RecordsetCreate(handle);
        db.RecordsetOpenNew(handle, u"Product");
        for (int i = 0; i < insertRows; ++i) {
            db.RecordsetAddNew(handle);
            db.RecordsetSetFieldValue(handle, u"Name", u"New product");
            db.RecordsetSetFieldValue(handle, u"Code", tyxString::fromInt(i));
            db.RecordsetSetFieldValue(handle, u"Price", u"12.50");
            tyxString key, nativeId;
            db.RecordsetUpdate(handle, key, nativeId);
            benchmark::DoNotOptimize(nativeId);
        }
        db.RecordsetClose(handle);
        state.PauseTiming();
        // Undoing the rows, with the clock paused, keeps the shared table at its original size for
        // later passes and for the window benchmarks, which may be interleaved with this one. The
        // cost of a commit is therefore not part of the figure.
        db.rollbackTransaction();
        state.ResumeTiming();
    }
    // Lets the report show rows per second, beside a time that covers a whole batch of 10,000.
    state.SetItemsProcessed(state.iterations() * insertRows);
}
BENCHMARK(BM_Insert10000InOneTransaction)->Unit(benchmark::kMillisecond);

void BM_Insert10000InOneTransactionRaw(benchmark::State& state)
{
    // The same connection the layer uses, so both sides insert into the same table and index under
    // the same settings.
    sqlite3* db = fixture().handle();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Product(tyxuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
                       "createddate,Name,Code,Price) VALUES(?,?,?,?,'1','Y',?,?,?,?)",
                       -1, &insert, nullptr);
    // Declared outside the loop and never reset, so keys stay distinct even when many rows share
    // one millisecond.
    unsigned counter = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
        for (int i = 0; i < insertRows; ++i) {
            // The same key and stamps as the layer makes: local date, time with
            // milliseconds and a counter.
            const auto now = std::chrono::system_clock::now();
            const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
            const int millis = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
            std::tm local{};
            localtime_r(&seconds, &local);
            char date[48], time[48], stamp[96], key[128], code[16];
            std::snprintf(date, sizeof date, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
            // 09:05:07.042 becomes "090507042". With the eight date digits in front this makes the
            // 17-digit stamp, and the key adds 2000001 for the first row, 2000002 for the next.
            std::snprintf(time, sizeof time, "%02d%02d%02d%03d", local.tm_hour, local.tm_min, local.tm_sec, millis);
            std::snprintf(stamp, sizeof stamp, "%s%s", date, time);
            std::snprintf(key, sizeof key, "%s%u", stamp, 2000000 + ++counter);
            std::snprintf(code, sizeof code, "%d", i);
            sqlite3_bind_text(insert, 1, key, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, time, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, stamp, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 6, "New product", -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, code, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 8, 12.5);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            // Fetches the new row's ID, as the layer's Update does through nativeId.
            benchmark::DoNotOptimize(sqlite3_last_insert_rowid(db));
        }
        state.PauseTiming();
        sqlite3_exec(db, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    state.SetItemsProcessed(state.iterations() * insertRows);
}
BENCHMARK(BM_Insert10000InOneTransactionRaw)->Unit(benchmark::kMillisecond);

} // namespace

// The fixtures are function statics, so their destructors close the databases and clear the
// folders when the program exits normally, after the last benchmark.
BENCHMARK_MAIN();
