// The catalogue on a shop of 100,000 products, 200,000 serialized parts, 300,000 receipts
// and 1,000,000 order lines (with returns, adjustments and 500 add-on sets of 40
// selections): the stock rebuild of one product and of all, the lists of one product's
// 2,000 receipts and 2,000 parts walked through the recordset as the product's screens
// read them, a product loaded and saved, and one add-on set read; then the screens
// themselves on the headless backend: the editor opened, a product shown and saved through
// it, the receipts and parts lists opened on that product, the 40-selection add-on choice
// opened, and a unit's serial renamed. Each is next to raw sqlite3 doing the same work
// ("Raw").
//
// The shop file is made once in the build folder and reused until this program is
// rebuilt (a newer program may make other tables); the benchmarks leave it as they found
// it.
#include "app/catalogue/ProductAddOnsDialog.h"
#include "app/catalogue/ProductDialog.h"
#include "app/catalogue/ProductInventoryDialog.h"
#include "app/catalogue/ProductPartsDialog.h"
#include "app/records/ProductAddOnRecord.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RecordsetHandle.h"
#include "app/records/SchemaCreation.h"
#include "app/sales/InventoryRebuild.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxFrame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifndef VEXA_BENCH_DATA_DIR
// Fallback when the build passes no folder: the shop file and Vexa.ini are then looked for in the
// directory the program is started from.
#define VEXA_BENCH_DATA_DIR "."
#endif
#ifndef VEXA_BENCH_IMAGES_DIR
#define VEXA_BENCH_IMAGES_DIR "."
#endif

namespace {

using namespace benchSqlite;

// Also the count by which a shop file is recognised in Shop's constructor. The generators below
// reduce their products modulo this number, so the keys they write belong to existing products.
constexpr std::int64_t products = 100000;
// The first 2,000 go to the busy product, the other 198,000 to the 10,000 products whose number
// ends in 3, which makes 19 or 20 for each of those.
constexpr std::int64_t parts = 200000;
constexpr std::int64_t receipts = 300000;
// At 100,000 products this gives ten lines to each one, because the multiplier used in fillShop
// shares no factor with the product count.
constexpr std::int64_t orderLines = 1000000;
// 1,000,000 lines at four to an order make 250,000 order headers.
constexpr std::int64_t linesPerOrder = 4;
constexpr std::int64_t returns = 20000;
constexpr std::int64_t adjustments = 20000;
constexpr std::int64_t addOnSets = 500;
// Split into groups of five by fillShop, so 40 selections make 8 groups, and 500 sets make 20,000
// rows.
constexpr std::int64_t selectionsPerSet = 40;
// The product with the long lists: 2,000 receipts and 2,000 parts.
constexpr std::int64_t busyProduct = 4242;
// Both the number of rows fillShop gives the busy product and the number the list benchmarks
// demand. It holds exactly because 4242 does not end in 3, so the spread of the remaining parts
// misses it, and because fillShop moves stray receipts to the next product.
constexpr std::int64_t busyRows = 2000;

// Turns a product number into its row key: a fixed prefix of 23 digits and the number padded to
// six, so 4242 ends in 004242. Keys are the same length up to 999,999, and the other tables' rows
// are tied to a product by calling this again with the same number.
std::string productKey(std::int64_t i)
{
    // The key takes 29 characters and the closing zero, 30 of the 32 bytes; snprintf would cut a
    // longer one short instead of overrunning.
    char key[32];
    std::snprintf(key, sizeof key, "20260101120000000271828%06lld", static_cast<long long>(i));
    return key;
}
// Products and add-on rows are joined by this text and not by a key, so fillShop and the
// benchmarks must build it the same way.
std::string setName(std::int64_t i) { return "Add-on set " + std::to_string(i); }

// Fills a new shop file made by the program's schema, in one transaction.
void fillShop(sqlite3* raw)
{
    // A negative cache size is in KiB, so about 400 MB of pages can stay in memory while the rows
    // and their indexes are written.
    run(raw, "PRAGMA cache_size=-400000");
    // One transaction around all the inserts spares a commit per row, and leaves nothing visible
    // to another connection until the COMMIT at the end.
    run(raw, "BEGIN");
    run(raw, "INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder) VALUES "
             "('CAT1', 'Y', 'STOCK', 'Everything', 1)");
    // CurrentInventory starts at 0 for all products; the rebuild that Shop runs after the fill
    // puts the real counts in.
    sqlite3_stmt* product = prepare(raw,
        "INSERT INTO Product (tyxuid, lastupdatedate, lastupdatetime, isactive, Sku, Name, Price, ProductCost, "
        "CategoryID, SortOrder, InitialInventory, CurrentInventory, IsSerialized, IsRentalProduct, ProductAddOn) "
        "VALUES (?1, '20260101', '120000', 'Y', ?2, ?3, ?4, ?5, 'CAT1', ?6, ?7, 0, ?8, 'N', ?9)");
    for (std::int64_t i = 0; i < products; ++i) {
        bindText(product, 1, productKey(i));
        bindText(product, 2, "SKU-" + std::to_string(100000 + i));
        bindText(product, 3, "Product number " + std::to_string(i));
        // Prices run from 1 to 50 and the cost is half of the price less one: product 7 sells at 8
        // and costs 3.5.
        sqlite3_bind_double(product, 4, static_cast<double>(1 + i % 50));
        sqlite3_bind_double(product, 5, static_cast<double>(i % 50) / 2);
        sqlite3_bind_int64(product, 6, i);
        // Every third product has no initial count, so the rebuild also meets NULL, which has to
        // count as 0. The busy product is one of them, 4242 being divisible by 3.
        if (i % 3 == 0)
            sqlite3_bind_null(product, 7);
        else
            sqlite3_bind_int64(product, 7, i % 20);
        // Every tenth product is serialized; their parts are below. The busy product is
        // counted (its lines move its stock) and has its 2,000 parts besides.
        bindText(product, 8, i % 10 == 3 ? "Y" : "N");
        // Every fourth product names a set. Multiples of 4 taken modulo 500 stay multiples of 4,
        // so 125 of the 500 names are in use, by 200 products each.
        if (i % 4 == 0)
            bindText(product, 9, setName(i % addOnSets));
        else
            sqlite3_bind_null(product, 9);
        step(product);
    }
    sqlite3_finalize(product);

    sqlite3_stmt* part = prepare(raw, "INSERT INTO ProductPart (tyxuid, isactive, ProductID, SerialNumber, IsInStock) "
                                      "VALUES (?1, 'Y', ?2, ?3, ?4)");
    for (std::int64_t i = 0; i < parts; ++i) {
        // The busy product's 2,000 first, then the other serialized products'.
        const std::int64_t owner =
            i < busyRows ? busyProduct : (i * 10 + 3) % products;
        // SerialRename relies on these values: PART5 is among the first 2,000, so it belongs to
        // the busy product, and its serial is SN1000005.
        bindText(part, 1, "PART" + std::to_string(i));
        bindText(part, 2, productKey(owner));
        bindText(part, 3, "SN" + std::to_string(1000000 + i));
        bindText(part, 4, i % 7 == 0 ? "N" : "Y");
        step(part);
    }
    sqlite3_finalize(part);

    sqlite3_stmt* receipt = prepare(raw,
        "INSERT INTO ProductInventory (tyxuid, isactive, ProductID, SupplierID, SupplierInvoiceNo, ShipmentDate, Cost, "
        "Quantity) VALUES (?1, 'Y', ?2, 'SUP1', ?3, ?4, ?5, ?6)");
    for (std::int64_t i = 0; i < receipts; ++i) {
        // The multiplier scatters the receipts over the products instead of writing them in key
        // order, so one product's rows lie far apart in the table.
        std::int64_t owner = i < busyRows ? busyProduct : (i * 7919) % products;
        // The scatter also lands on the busy product now and then. Passing such a receipt to
        // product 4243 keeps the busy product's list at exactly 2,000.
        if (i >= busyRows && owner == busyProduct)
            ++owner;
        bindText(receipt, 1, "REC" + std::to_string(i));
        bindText(receipt, 2, productKey(owner));
        bindText(receipt, 3, "INV" + std::to_string(i / 10));
        char date[16];
        // Year, month and day as digits sort as text in date order. Days stop at 28 so that each
        // month has them: receipt 13 is dated 20260214.
        std::snprintf(date, sizeof date, "2026%02d%02d", static_cast<int>(1 + i % 12), static_cast<int>(1 + i % 28));
        bindText(receipt, 4, date);
        sqlite3_bind_double(receipt, 5, static_cast<double>(i % 900) / 100 + 1);
        // Every fifth receipt has a fraction, which the count must cut to whole units row by row:
        // two receipts of 2.5 add 4, not 5.
        sqlite3_bind_double(receipt, 6, i % 5 == 0 ? 2.5 : static_cast<double>(1 + i % 12));
        step(receipt);
    }
    sqlite3_finalize(receipt);

    sqlite3_stmt* header = prepare(raw, "INSERT INTO OrderHeader (tyxuid, isactive, CustomerID, OrderStatus, OrderTotal) "
                                        "VALUES (?1, 'Y', 'C1', ?2, 0)");
    sqlite3_stmt* line = prepare(raw,
        "INSERT INTO OrderDetail (tyxuid, isactive, OrderID, CustomerID, ProductID, Sku, Name, OrderQuantity, "
        "ShippedQuantity, UnitPrice) VALUES (?1, 'Y', ?2, 'C1', ?3, 'SKU', 'Item', ?4, ?5, 10)");
    for (std::int64_t i = 0; i < orderLines; ++i) {
        const std::string order = "ORD" + std::to_string(i / linesPerOrder);
        if (i % linesPerOrder == 0) {
            bindText(header, 1, order);
            bindText(header, 2, i % 100 == 0 ? "Voided" : "Settled");
            step(header);
        }
        bindText(line, 1, "LINE" + std::to_string(i));
        bindText(line, 2, order);
        bindText(line, 3, productKey((i * 104729 + 17) % products));
        // Every fiftieth line is a return line with quantity -1; the others sell 1 to 3.
        const double quantity = i % 50 == 0 ? -1 : static_cast<double>(1 + i % 3);
        sqlite3_bind_double(line, 4, quantity);
        // Every thirtieth line has nothing handed over yet, so the ordered and the shipped
        // quantity differ and a rebuild reading the wrong one gives another count.
        sqlite3_bind_double(line, 5, i % 30 == 0 ? 0 : quantity);
        step(line);
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);

    sqlite3_stmt* returned = prepare(raw, "INSERT INTO Returns (tyxuid, isactive, CustomerID, ProductID, SerialNumber, "
                                          "Quantity, UnitPrice) VALUES (?1, 'Y', 'C1', ?2, ?3, ?4, 10)");
    for (std::int64_t i = 0; i < returns; ++i) {
        bindText(returned, 1, "RET" + std::to_string(i));
        bindText(returned, 2, productKey((i * 31337) % products));
        // Every ninth return names a serial. Such a unit is tracked by its part, so the count
        // leaves it out; a NULL serial makes the return count.
        if (i % 9 == 0)
            bindText(returned, 3, "SN" + std::to_string(1000000 + i));
        else
            sqlite3_bind_null(returned, 3);
        // The 1.5 counts as 1, since the fraction is cut before the rows are added.
        sqlite3_bind_double(returned, 4, i % 4 == 0 ? 1.5 : 1);
        step(returned);
    }
    sqlite3_finalize(returned);

    sqlite3_stmt* adjustment = prepare(raw, "INSERT INTO InventoryAdjustment (tyxuid, isactive, ProductID, EnteredBy, "
                                            "AdjustmentReason, AdjustmentQuantity) VALUES (?1, 'Y', ?2, 'E1', 'Count', ?3)");
    for (std::int64_t i = 0; i < adjustments; ++i) {
        bindText(adjustment, 1, "ADJ" + std::to_string(i));
        // The offset gives the busy product the very first adjustment, of -2. The multiplier
        // shares no factor with the product count, so the 20,000 adjustments fall on 20,000
        // different products.
        bindText(adjustment, 2, productKey((i * 4099 + busyProduct) % products));
        sqlite3_bind_double(adjustment, 3, i % 2 == 0 ? -2 : 3.5);
        step(adjustment);
    }
    sqlite3_finalize(adjustment);

    sqlite3_stmt* addOn = prepare(raw,
        "INSERT INTO ProductAddOn (tyxuid, isactive, ProductAddOnName, GroupName, AddOnName, AddOnDescription, "
        "AddOnPrice, IsMultiSelect, IsDefaultSelection) VALUES (?1, 'Y', ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    for (std::int64_t i = 0; i < addOnSets * selectionsPerSet; ++i) {
        const std::int64_t set = i / selectionsPerSet;
        // The position within the set divided by five: row 47 is position 7 of set 1, so it is in
        // group 1 as Selection 7. Group numbers stay at one digit, and therefore sorting GroupName
        // as text also sorts by number.
        const std::int64_t group = i % selectionsPerSet / 5;
        bindText(addOn, 1, "ADD" + std::to_string(i));
        bindText(addOn, 2, setName(set));
        bindText(addOn, 3, "Group " + std::to_string(group));
        bindText(addOn, 4, "Selection " + std::to_string(i % selectionsPerSet));
        bindText(addOn, 5, "A selection of group " + std::to_string(group));
        sqlite3_bind_double(addOn, 6, static_cast<double>(i % 7) * 0.25);
        // Groups 0, 2, 4 and 6 take several selections, the odd ones a single choice.
        sqlite3_bind_int(addOn, 7, group % 2 == 0 ? 1 : 0);
        // The first selection of each group is its default, so a single-choice group has exactly
        // one.
        sqlite3_bind_int(addOn, 8, i % 5 == 0 ? 1 : 0);
        step(addOn);
    }
    sqlite3_finalize(addOn);
    run(raw, "COMMIT");
    // Gathers table and index statistics for SQLite's query planner. It runs after the fill
    // because it measures the rows that are there at the time.
    run(raw, "ANALYZE");
    // Moves what the write-ahead log holds into the database file and empties the log, so the
    // benchmarks do not start with the whole fill still in it. It has to follow the COMMIT, as a
    // checkpoint cannot run inside an open write transaction.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// The state the benchmarks share: the headless backend, the application set up with a user,
// folders and the shop's database, and a frame to parent the dialogs. The framework benchmarks go
// through the database object and the raw ones through the sqlite3 handle. Message boxes end in
// the handler set here, which records them so that a benchmark can tell how an operation ended.
struct Shop : BenchShopFile {
    std::unique_ptr<tyxFrame> frame;
    // Boxes shown since a benchmark last set this to 0; RebuildInventory uses it to tell a fresh
    // box from an old one.
    int boxes = 0;
    // Describes the latest box alone: a later box with another text sets it back to false.
    bool done = false;
    // Kept so that EditorShowAndSave can put the reason of a refused save into its error.
    std::string lastBox;

    Shop()
    {
        native::initialize(native::BackendKind::headless);
        // Set before the shop is opened, because the rebuild during the fill reports its result
        // through a box and the test of done depends on catching it. Texts other than the two
        // expected ones are echoed to stderr.
        native::setUnexpectedBoxHandler([this](const std::string& text) {
            ++boxes;
            lastBox = text;
            done = text.rfind("Done...", 0) == 0;
            // The editor's save ends with its "Saved!" box.
            if (!done && text.find("Saved!") == std::string::npos)
                std::fprintf(stderr, "%s\n", text.c_str());
        });
        theApplication().initFolders(utf8ToWide(VEXA_BENCH_DATA_DIR), utf8ToWide(VEXA_BENCH_IMAGES_DIR),
                                     utf8ToWide(std::string(VEXA_BENCH_DATA_DIR) + "/Vexa.ini"));
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        // The first function fills a new file, the second tells whether a file holds the shop, by
        // its number of products alone.
        open(std::string(VEXA_BENCH_DATA_DIR) + "/catalogue-shop.db",
             [this](BenchShopFile& shop) {
                 // Ends with its transaction committed, which the next steps need: the rebuild
                 // reads the rows through the database object, not through this handle.
                 fillShop(shop.raw);
                 // The counts the records would have moved.
                 theApplication().setDatabase(shop.database.get(), false);
                 // Returns nothing that is tested here; success is read from the box it shows.
                 // Without a box done is still false, and the program stops rather than measure a
                 // shop with wrong counts.
                 rebuildInventory();
                 theApplication().setDatabase(nullptr, false);
                 if (!done)
                     std::abort();
             },
             [](BenchShopFile& shop) { return shop.count("SELECT COUNT(*) FROM Product") == products; });
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
    }
    // Tears down in reverse: the frame goes while the backend still runs, and the application is
    // made to forget the database before that is destroyed, since it was handed a plain pointer to
    // it.
    ~Shop()
    {
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
    }
};

Shop& shop()
{
    // Built on the first call and kept until the program exits. The benchmarks call this ahead of
    // their timed loop, so the making or opening of the shop is not in any measurement.
    static Shop made;
    return made;
}

// Made once before main, outside the timed loops. The benchmarks read it when they run, by which
// time it is ready.
const std::string busyKey = productKey(busyProduct);

// The rule of the rebuild written out for raw sqlite3: the base, the whole units
// received, returned without a serial and adjusted, less those lines of a counted
// product handed over.
const char* const derivedCount =
    "COALESCE(InitialInventory, 0)"
    " + COALESCE((SELECT SUM(CAST(COALESCE(Quantity, 0) AS INTEGER)) FROM ProductInventory i"
    "   WHERE i.ProductID = Product.tyxuid), 0)"
    " + COALESCE((SELECT SUM(CAST(COALESCE(Quantity, 0) AS INTEGER)) FROM Returns r WHERE r.ProductID = Product.tyxuid"
    "   AND (r.SerialNumber IS NULL OR r.SerialNumber = '')), 0)"
    " + COALESCE((SELECT SUM(CAST(COALESCE(AdjustmentQuantity, 0) AS INTEGER)) FROM InventoryAdjustment a"
    "   WHERE a.ProductID = Product.tyxuid), 0)"
    " - CASE WHEN UPPER(COALESCE(isactive, '')) = 'N' OR (UPPER(COALESCE(IsSerialized, '')) <> 'Y' AND"
    "   UPPER(COALESCE(IsRentalProduct, '')) <> 'Y') THEN COALESCE((SELECT SUM(CASE WHEN d.ShippedQuantity > 0 THEN"
    "   CAST(COALESCE(d.ShippedQuantity, 0) AS INTEGER) ELSE 0 END) FROM OrderDetail d"
    "   WHERE d.ProductID = Product.tyxuid), 0) ELSE 0 END";

// --- The stock rebuild ---------------------------------------------------------------------

// The busiest product of the shop: 2,000 receipts, its lines, adjustments and returns.
void RebuildProductInventory(benchmark::State& state)
{
    shop();
    const tyxString key = utf8ToWide(busyKey);
    for (auto _ : state)
        if (rebuildProductInventory(key) != 1)
            state.SkipWithError("the rebuild failed");
}
BENCHMARK(RebuildProductInventory)->Unit(benchmark::kMillisecond);

void RawRebuildProductInventory(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* update =
        prepare(s.raw, (std::string("UPDATE Product SET CurrentInventory = ") + derivedCount + " WHERE tyxuid = ?1").c_str());
    for (auto _ : state) {
        bindText(update, 1, busyKey);
        step(update);
    }
    sqlite3_finalize(update);
}
BENCHMARK(RawRebuildProductInventory)->Unit(benchmark::kMillisecond);

// Judges the rebuild by its message, as there is no result to test.
void RebuildInventory(benchmark::State& state)
{
    Shop& s = shop();
    for (auto _ : state) {
        s.boxes = 0;
        rebuildInventory();
        // The box count matters as much as the flag: if a round showed no box, done would still be
        // true from the round before.
        if (s.boxes != 1 || !s.done)
            state.SkipWithError("the rebuild failed");
    }
}
// The fixed count replaces the library's own search for a number of iterations, so this and its
// raw counterpart both average three full rebuilds.
BENCHMARK(RebuildInventory)->Unit(benchmark::kMillisecond)->Iterations(3);

// A single UPDATE without a WHERE evaluates the subqueries of derivedCount for each of the 100,000
// products, in one transaction.
void RawRebuildInventory(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* update = prepare(s.raw, (std::string("UPDATE Product SET CurrentInventory = ") + derivedCount).c_str());
    for (auto _ : state) {
        run(s.raw, "BEGIN");
        step(update);
        run(s.raw, "COMMIT");
    }
    sqlite3_finalize(update);
}
BENCHMARK(RawRebuildInventory)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- One product's lists -------------------------------------------------------------------

// Every active row of the table for the busy product, in the order of orderColumn, each
// loaded into its record as a list screen walks the recordset.
template <class R>
void walkRecordset(benchmark::State& state, const char16_t* table, const char16_t* orderColumn)
{
    IDatabase* db = shop().database.get();
    const tyxString key = utf8ToWide(busyKey);
    std::int64_t rows = 0;
    for (auto _ : state) {
        // Made inside the loop, so creating, filtering, opening and releasing the recordset are
        // part of the time. The filter is added before the open, which is when the query is given
        // its table and order.
        RecordsetHandle handle(db);
        rows = 0;
        if (!handle.isValid() || db->RecordsetAddFilterColumn(handle.get(), u"ProductID", u"=", key) != 1 ||
            db->RecordsetOpen(handle.get(), table, orderColumn, 1) != 1) {
            state.SkipWithError("the recordset did not open");
            break;
        }
        R record;
        // Any result other than 1 ends the walk, so a walk cut short shows up only in the row
        // count tested after the loop.
        for (int more = db->RecordsetMoveFirst(handle.get()); more == 1; more = db->RecordsetMoveNext(handle.get())) {
            record.load(handle.get());
            ++rows;
        }
        benchmark::DoNotOptimize(record);
    }
    // Compares the last round's count. Without this a filter or a shop file that yields fewer rows
    // would pass as a faster list.
    if (rows != busyRows)
        state.SkipWithError("not the product's 2,000 rows");
    state.counters["rows"] = static_cast<double>(rows);
}

// The same rows by a raw statement, every column read as text.
void walkRaw(benchmark::State& state, const std::string& sql)
{
    Shop& s = shop();
    sqlite3_stmt* select = prepare(s.raw, sql.c_str());
    std::int64_t rows = 0;
    for (auto _ : state) {
        bindText(select, 1, busyKey);
        rows = 0;
        std::string text;
        while (sqlite3_step(select) == SQLITE_ROW) {
            // Asking for each column as text makes SQLite fetch and convert it, a cost that
            // stepping over the row alone would leave out. NULL comes back as a null pointer and
            // is stored as an empty string.
            for (int i = 0; i < sqlite3_column_count(select); ++i) {
                const unsigned char* value = sqlite3_column_text(select, i);
                text.assign(value ? reinterpret_cast<const char*>(value) : "");
            }
            ++rows;
        }
        // SQLite refuses to bind a new value to a statement that has been stepped and not reset,
        // so the next round's bind depends on this.
        sqlite3_reset(select);
        benchmark::DoNotOptimize(text);
    }
    sqlite3_finalize(select);
    if (rows != busyRows)
        state.SkipWithError("not the product's 2,000 rows");
    state.counters["rows"] = static_cast<double>(rows);
}

void ProductReceiptsList(benchmark::State& state)
{
    walkRecordset<ProductInventoryRecord>(state, u"ProductInventory", u"ShipmentDate");
}
BENCHMARK(ProductReceiptsList)->Unit(benchmark::kMillisecond);

void RawProductReceiptsList(benchmark::State& state)
{
    // The COALESCE lets a row with a NULL isactive count as active; a plain comparison with 'N'
    // would drop it, since NULL compares as neither true nor false.
    walkRaw(state, "SELECT * FROM ProductInventory WHERE ProductID = ?1 AND COALESCE(isactive, '') <> 'N' "
                   "ORDER BY ShipmentDate");
}
BENCHMARK(RawProductReceiptsList)->Unit(benchmark::kMillisecond);

void ProductPartsList(benchmark::State& state)
{
    walkRecordset<ProductPartRecord>(state, u"ProductPart", u"SerialNumber");
}
BENCHMARK(ProductPartsList)->Unit(benchmark::kMillisecond);

void RawProductPartsList(benchmark::State& state)
{
    walkRaw(state, "SELECT * FROM ProductPart WHERE ProductID = ?1 AND COALESCE(isactive, '') <> 'N' "
                   "ORDER BY SerialNumber");
}
BENCHMARK(RawProductPartsList)->Unit(benchmark::kMillisecond);

// --- A product loaded and saved --------------------------------------------------------------

// Found by its key, its price changed and saved (the SKU checked against the other
// products, the row written), as the editor does.
void ProductLoadAndSave(benchmark::State& state)
{
    shop();
    const tyxString key = utf8ToWide(busyKey);
    int round = 0;
    for (auto _ : state) {
        ProductRecord product;
        tyxString error;
        if (product.findByUid(key) != 1) {
            state.SkipWithError("the product did not load");
            break;
        }
        // Goes 11, 10, 11 and so on, so successive saves of a run write a price that differs from
        // the stored one.
        product.Price = 10 + (++round % 2);
        if (product.save(error) != 1) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
    }
}
BENCHMARK(ProductLoadAndSave)->Unit(benchmark::kMillisecond);

// The three statements a save needs: the row read, a search for another active product with the
// same SKU, and the update in its own transaction. The search ignores ASCII case and excludes the
// product's own key, without which the product would be reported as its own duplicate.
void RawProductLoadAndSave(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* load = prepare(s.raw, "SELECT * FROM Product WHERE tyxuid = ?1");
    sqlite3_stmt* sameSku = prepare(s.raw, "SELECT tyxuid FROM Product WHERE Sku = ?1 COLLATE NOCASE AND "
                                           "COALESCE(isactive, '') <> 'N' AND tyxuid <> ?2 LIMIT 1");
    sqlite3_stmt* save = prepare(s.raw, "UPDATE Product SET Price = ?1, lastupdatedate = '20260102', lastupdatetime = "
                                        "'120000' WHERE tyxuid = ?2");
    int round = 0;
    for (auto _ : state) {
        bindText(load, 1, busyKey);
        std::string sku;
        if (sqlite3_step(load) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(load); ++i) {
                const unsigned char* value = sqlite3_column_text(load, i);
                if (std::string(sqlite3_column_name(load, i)) == "Sku" && value)
                    sku = reinterpret_cast<const char*>(value);
            }
        // The load was stepped once and still stands on its row; the reset ends that read. The SKU
        // had to be copied into a string before this, because the column pointers do not outlive
        // it.
        sqlite3_reset(load);
        bindText(sameSku, 1, sku);
        bindText(sameSku, 2, busyKey);
        if (sqlite3_step(sameSku) == SQLITE_ROW)
            state.SkipWithError("the SKU is taken");
        sqlite3_reset(sameSku);
        run(s.raw, "BEGIN");
        sqlite3_bind_double(save, 1, 10 + (++round % 2));
        bindText(save, 2, busyKey);
        step(save);
        run(s.raw, "COMMIT");
    }
    for (sqlite3_stmt* statement : {load, sameSku, save})
        sqlite3_finalize(statement);
}
BENCHMARK(RawProductLoadAndSave)->Unit(benchmark::kMillisecond);

// --- One add-on set --------------------------------------------------------------------------

// The 40 selections of one set, by group, loaded into records as the choice screen reads them.
void AddOnSetRead(benchmark::State& state)
{
    IDatabase* db = shop().database.get();
    const tyxString name = utf8ToWide(setName(busyProduct % addOnSets));
    std::int64_t rows = 0;
    for (auto _ : state) {
        // Unlike the list walk, which reuses one record, this keeps a record per selection, so the
        // growth of the vector and the making of 40 records are timed too.
        std::vector<ProductAddOnRecord> selections;
        RecordsetHandle handle(db);
        if (!handle.isValid() || db->RecordsetAddFilterColumn(handle.get(), u"ProductAddOnName", u"=", name) != 1 ||
            db->RecordsetOpen(handle.get(), u"ProductAddOn", u"GroupName", 1) != 1) {
            state.SkipWithError("the recordset did not open");
            break;
        }
        for (int more = db->RecordsetMoveFirst(handle.get()); more == 1; more = db->RecordsetMoveNext(handle.get())) {
            selections.emplace_back();
            selections.back().load(handle.get());
        }
        rows = static_cast<std::int64_t>(selections.size());
        benchmark::DoNotOptimize(selections);
    }
    if (rows != selectionsPerSet)
        state.SkipWithError("not the set's 40 selections");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(AddOnSetRead)->Unit(benchmark::kMillisecond);

void RawAddOnSetRead(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* select = prepare(s.raw, "SELECT * FROM ProductAddOn WHERE ProductAddOnName = ?1 AND "
                                          "COALESCE(isactive, '') <> 'N' ORDER BY GroupName");
    // 4242 modulo 500 is set 242, which is made of the add-on rows 9680 to 9719.
    const std::string name = setName(busyProduct % addOnSets);
    std::int64_t rows = 0;
    for (auto _ : state) {
        bindText(select, 1, name);
        rows = 0;
        std::string text;
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(select); ++i) {
                const unsigned char* value = sqlite3_column_text(select, i);
                text.assign(value ? reinterpret_cast<const char*>(value) : "");
            }
            ++rows;
        }
        sqlite3_reset(select);
        benchmark::DoNotOptimize(text);
    }
    sqlite3_finalize(select);
    if (rows != selectionsPerSet)
        state.SkipWithError("not the set's 40 selections");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(RawAddOnSetRead)->Unit(benchmark::kMillisecond);

// --- The screens -----------------------------------------------------------------------------

// The editor built and shown: its add-on set names, categories and departments read, its
// form laid out and painted.
void EditorOpen(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    for (auto _ : state) {
        // Built, shown and destroyed in each round, so the time covers the dialog's whole life and
        // not its painting alone.
        OpenedOnce<ProductDialog> editor(0);
        editor.showModal(&parent);
        // The list of sets must hold the 500 names and one entry besides them. The paint count
        // shows that the form was really drawn and not merely constructed.
        if (editor.paints == 0 || editor.addOnCombo.getItemCount() != addOnSets + 1)
            state.SkipWithError("not painted, or not every add-on set offered");
    }
}
BENCHMARK(EditorOpen)->Unit(benchmark::kMillisecond);

void RawEditorOpen(benchmark::State& state)
{
    Shop& s = shop();
    // DISTINCT reduces 20,000 selections to the 500 set names, which is the number the loop tests
    // for.
    sqlite3_stmt* sets = prepare(s.raw, "SELECT DISTINCT ProductAddOnName FROM ProductAddOn");
    sqlite3_stmt* categories = prepare(s.raw, "SELECT * FROM Category WHERE CategoryType = 'STOCK' AND "
                                              "COALESCE(isactive, '') <> 'N' ORDER BY SortOrder");
    sqlite3_stmt* departments = prepare(s.raw, "SELECT * FROM Department WHERE COALESCE(isactive, '') <> 'N' "
                                               "ORDER BY updatedatetime DESC, NativeID DESC");
    for (auto _ : state) {
        if (readAll(sets) != addOnSets)
            state.SkipWithError("not every add-on set");
        readAll(categories);
        readAll(departments);
    }
    for (sqlite3_stmt* statement : {sets, categories, departments})
        sqlite3_finalize(statement);
}
BENCHMARK(RawEditorOpen)->Unit(benchmark::kMillisecond);

// In the open editor: the busy product found, shown, its price typed and saved (the
// checks, the SKU against the other products, the row, "Saved!" and the form cleared).
void EditorShowAndSave(benchmark::State& state)
{
    Shop& s = shop();
    const tyxString key = utf8ToWide(busyKey);
    OpenedOnce<ProductDialog> editor(0);
    // The timed loop sits in the work run on the open dialog, so opening and closing the editor
    // stay outside the measurement and the rounds share one editor.
    editor.work = [&](ProductDialog& d) {
        int round = 0;
        for (auto _ : state) {
            ProductRecord found;
            if (found.findByUid(key) != 1) {
                state.SkipWithError("the product did not load");
                break;
            }
            d.editRecord() = found;
            d.showRecord();
            // Entered after showRecord, so that it replaces the price of the record just shown. It
            // alternates between 41.00 and 40.00.
            d.priceField.setText(tyxString::fromDouble(40 + (++round % 2), 2));
            if (d.saveProduct(0) != 1) {
                state.SkipWithError(("not saved: " + s.lastBox).c_str());
                break;
            }
        }
    };
    editor.showModal(s.frame.get());
}
BENCHMARK(EditorShowAndSave)->Unit(benchmark::kMillisecond);

// The same reads and write as the record's load and save.
void RawEditorShowAndSave(benchmark::State& state) { RawProductLoadAndSave(state); }
BENCHMARK(RawEditorShowAndSave)->Unit(benchmark::kMillisecond);

// A list screen opened on the busy product, its 2,000 rows in its grid, painted.
template <class Screen>
void openList(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    const tyxString key = utf8ToWide(busyKey);
    std::int64_t rows = 0;
    for (auto _ : state) {
        OpenedOnce<Screen> list(key);
        list.showModal(&parent);
        // Read from the grid and not from the database, so the test covers the rows that reached
        // the screen.
        rows = list.getGrid().getRowCount();
        if (list.paints == 0 || rows != busyRows)
            state.SkipWithError("not painted, or not the product's 2,000 rows");
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void ReceiptsDialogOpen(benchmark::State& state) { openList<ProductInventoryDialog>(state); }
BENCHMARK(ReceiptsDialogOpen)->Unit(benchmark::kMillisecond);

void RawReceiptsDialogOpen(benchmark::State& state)
{
    // The order differs from RawProductReceiptsList: latest update first, with NativeID to settle
    // equal times.
    walkRaw(state, "SELECT * FROM ProductInventory WHERE ProductID = ?1 AND COALESCE(isactive, '') <> 'N' "
                   "ORDER BY updatedatetime DESC, NativeID DESC");
}
BENCHMARK(RawReceiptsDialogOpen)->Unit(benchmark::kMillisecond);

void PartsDialogOpen(benchmark::State& state) { openList<ProductPartsDialog>(state); }
BENCHMARK(PartsDialogOpen)->Unit(benchmark::kMillisecond);

void RawPartsDialogOpen(benchmark::State& state)
{
    walkRaw(state, "SELECT * FROM ProductPart WHERE ProductID = ?1 AND COALESCE(isactive, '') <> 'N' "
                   "ORDER BY updatedatetime DESC, NativeID DESC");
}
BENCHMARK(RawPartsDialogOpen)->Unit(benchmark::kMillisecond);

// The cashier's choice opened on a set of 40 selections in 8 groups, painted.
void AddOnChoiceOpen(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    const tyxString name = utf8ToWide(setName(busyProduct % addOnSets));
    for (auto _ : state) {
        OpenedOnce<ProductAddOnsDialog> choice(name);
        choice.showModal(&parent);
        // A lower bound, so options the dialog may hold beyond the set's 40 rows do not fail the
        // test, while a missing selection does.
        if (choice.paints == 0 || choice.getOptions().getOptionCount() < selectionsPerSet)
            state.SkipWithError("not painted, or not the set's 40 selections");
    }
}
BENCHMARK(AddOnChoiceOpen)->Unit(benchmark::kMillisecond);

void RawAddOnChoiceOpen(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* select = prepare(s.raw, "SELECT * FROM ProductAddOn WHERE ProductAddOnName = ?1 COLLATE NOCASE AND "
                                          "COALESCE(isactive, '') <> 'N' ORDER BY updatedatetime DESC, NativeID DESC");
    const std::string name = setName(busyProduct % addOnSets);
    for (auto _ : state) {
        bindText(select, 1, name);
        if (readAll(select) != selectionsPerSet)
            state.SkipWithError("not the set's 40 selections");
    }
    sqlite3_finalize(select);
}
BENCHMARK(RawAddOnChoiceOpen)->Unit(benchmark::kMillisecond);

// --- A serial renamed ------------------------------------------------------------------------

// One of the busy product's units renamed and back, its lines, returns, shipments and
// consignment row following, in one transaction each time.
void SerialRename(benchmark::State& state)
{
    shop();
    const tyxString part = u"PART5";
    // The first round uses the new name and the second the old one, so each round is a real change
    // of the serial.
    const tyxString names[2] = {u"SN1000005-B", u"SN1000005"};
    int round = 0;
    for (auto _ : state) {
        tyxString error;
        if (ProductPartRecord::renameSerial(part, names[round++ % 2], error) != 1) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
    }
    // After an odd number of rounds the unit is left as SN1000005-B: three rounds end on the new
    // name. This untimed rename puts the old serial back, which the next call of the benchmark,
    // the raw version and later runs on the same file start from.
    if (round % 2 == 1) {
        tyxString error;
        ProductPartRecord::renameSerial(part, names[1], error);
    }
}
BENCHMARK(SerialRename)->Unit(benchmark::kMillisecond);

void RawSerialRename(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* load = prepare(s.raw, "SELECT * FROM ProductPart WHERE tyxuid = ?1");
    // The save's checks: the serial on another product, or on another row of this one.
    sqlite3_stmt* elsewhere = prepare(s.raw, "SELECT ProductID FROM ProductPart WHERE SerialNumber = ?1 AND "
                                             "COALESCE(isactive, '') <> 'N' LIMIT 1");
    sqlite3_stmt* here = prepare(s.raw, "SELECT tyxuid FROM ProductPart WHERE ProductID = ?1 AND SerialNumber = ?2 "
                                        "AND COALESCE(isactive, '') <> 'N' LIMIT 1");
    sqlite3_stmt* save = prepare(s.raw, "UPDATE ProductPart SET SerialNumber = ?1, lastupdatedate = '20260102', "
                                        "lastupdatetime = '120000' WHERE tyxuid = ?2");
    // One update per table that repeats the serial. The product narrows the rows first, and the
    // old serial is then compared without regard to ASCII case.
    std::vector<sqlite3_stmt*> follow;
    for (const char* table : {"OrderDetail", "Returns", "OrderFullfilment", "Consignment"})
        follow.push_back(prepare(s.raw, (std::string("UPDATE ") + table + " SET SerialNumber = ?1 WHERE ProductID = ?2 "
                                         "AND UPPER(SerialNumber) = UPPER(?3)").c_str()));
    // Needs both names: the part is found by its key and takes the new serial, but the following
    // tables can be matched only by the old one. What the checks read is dropped, as they are here
    // for their cost. One transaction keeps the part and its followers in step.
    const auto rename = [&](const std::string& to, const std::string& from) {
        run(s.raw, "BEGIN");
        bindText(load, 1, "PART5");
        readAll(load);
        bindText(elsewhere, 1, to);
        readAll(elsewhere);
        bindText(here, 1, busyKey);
        bindText(here, 2, to);
        readAll(here);
        bindText(save, 1, to);
        bindText(save, 2, "PART5");
        step(save);
        for (sqlite3_stmt* update : follow) {
            bindText(update, 1, to);
            bindText(update, 2, busyKey);
            bindText(update, 3, from);
            step(update);
        }
        run(s.raw, "COMMIT");
    };
    const std::string names[2] = {"SN1000005-B", "SN1000005"};
    int round = 0;
    for (auto _ : state) {
        // Round 0 goes from SN1000005 to SN1000005-B and round 1 back again; the source is the
        // name the round before left behind.
        rename(names[round % 2], names[(round + 1) % 2]);
        ++round;
    }
    // Same restoration as in SerialRename, before the statements it uses are finalized.
    if (round % 2 == 1)
        rename(names[1], names[0]);
    for (sqlite3_stmt* statement : {load, elsewhere, here, save})
        sqlite3_finalize(statement);
    for (sqlite3_stmt* statement : follow)
        sqlite3_finalize(statement);
}
BENCHMARK(RawSerialRename)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
