// Order fulfilment on a shop of 20,000 products with SKUs, 5,000 customers and 1,000,000
// order lines in orders of 1 to 40 lines: a 100-line order loaded into the fulfilment
// screen's grid and its first page painted, and a shipment of every line of it saved (the
// shipment rows, the order save with its stock moves, the reload). Each is next to raw
// sqlite3 doing the same reads and writes ("Raw").
//
// The shop file is made once in the build folder and reused until this program is
// rebuilt; the benchmarks put the shipped order back as they found it between rounds.
#include "app/records/OrderRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/sales/App_OrderFullfilment.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxGraphics.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#ifndef VEXA_BENCH_DATA_DIR
// Fallback for a build that does not define the folder: the shop file and the ini path then sit in
// the working directory of the process.
#define VEXA_BENCH_DATA_DIR "."
#endif

namespace {

using namespace benchSqlite;

constexpr std::int64_t products = 20000;
constexpr std::int64_t customers = 5000;
// The fill stops at exactly this many lines, and the constructor of Shop compares the file's line
// count with it, so the two must go on sharing this constant.
constexpr std::int64_t orderLines = 1000000;
// The order of 100 lines, each a distinct product, 1 to 4 ordered and none shipped.
constexpr std::int64_t busyOrder = 4242;
// Above the 40 lines another order can have. The benchmarks compare their row counts with it to
// prove that the whole order was read or shipped.
constexpr std::int64_t busyOrderLines = 100;
constexpr int lastDay = 360;
constexpr int paintWidth = 960;
constexpr int paintHeight = 560;

// A key is computed from its kind and number and never looked up, so a benchmark can name a
// product, customer or order without a query. Changing the numbers here or below means the shop
// file has to be made again.
std::string keyOf(int kind, std::int64_t i) { return benchKey(31, kind, i); }
std::string productKey(std::int64_t i) { return keyOf(21, i); }
std::string customerKey(std::int64_t i) { return keyOf(22, i); }
std::string orderKey(std::int64_t i) { return keyOf(24, i); }
std::string lineKey(std::int64_t i) { return keyOf(25, i); }
std::string productSku(std::int64_t i) { return "SKU-" + std::to_string(100000 + i); }
std::string productName(std::int64_t i) { return "Warehouse item number " + std::to_string(i); }

// 1 to 40 lines, 20 on average; the busy order 100.
std::int64_t linesOf(std::int64_t o) { return o == busyOrder ? busyOrderLines : 1 + (o * 7919) % 40; }
double orderedOf(std::int64_t j) { return static_cast<double>(1 + j % 4); }

// Binds parameters 2 to 4 (date, time, and both joined) and leaves the key in parameter 1 to the
// caller. The time of day comes from i in seconds, wrapped at a day: i = 90000 gives second 3600.
void bindDay(sqlite3_stmt* statement, int day, std::int64_t i)
{
    const std::string date = benchDateOf(day);
    bindText(statement, 2, date);
    bindText(statement, 3, stampTime(static_cast<int>(i % 86400)));
    bindText(statement, 4, date + stampTime(static_cast<int>(i % 86400)));
}

// Fills the empty tables over the raw connection in one transaction, since a commit for each of
// more than a million inserts would dominate the time. Product and line prices come from the same
// formula, so nothing is read back.
void fillShop(sqlite3* raw)
{
    // SQLite takes a negative cache size as KiB, so this is about 400 MB of page cache for the
    // bulk insert.
    run(raw, "PRAGMA cache_size=-400000");
    run(raw, "BEGIN");
    run(raw, "INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder) VALUES "
             "('CAT1', 'Y', 'STOCK', 'Everything', 1)");
    // The named columns start at parameter 5, after the key and the three values of bindDay; nine
    // columns therefore end at 13. Adding a column means changing the list, the count and the
    // binds together.
    sqlite3_stmt* product = benchPrepareInsert(raw, "Product",
        "Sku, Name, Price, ProductCost, CategoryID, InitialInventory, CurrentInventory, IsSerialized, IsRentalProduct",
        9);
    for (std::int64_t i = 0; i < products; ++i) {
        bindText(product, 1, productKey(i));
        bindDay(product, 0, i);
        bindText(product, 5, productSku(i));
        bindText(product, 6, productName(i));
        sqlite3_bind_double(product, 7, static_cast<double>(1 + i % 50));
        sqlite3_bind_double(product, 8, static_cast<double>(i % 50) / 2);
        bindText(product, 9, "CAT1");
        // Enough that the shipments of every round never run a product dry.
        sqlite3_bind_int(product, 10, 1000000);
        sqlite3_bind_int(product, 11, 1000000);
        bindText(product, 12, "N");
        bindText(product, 13, "N");
        step(product);
    }
    sqlite3_finalize(product);

    sqlite3_stmt* customer =
        benchPrepareInsert(raw, "Customer", "Name, FirstName, LastName, AddressLine1, Telephone, Balance", 6);
    for (std::int64_t i = 0; i < customers; ++i) {
        bindText(customer, 1, customerKey(i));
        bindDay(customer, 0, i);
        bindText(customer, 5, "Pat Buyer " + std::to_string(i));
        bindText(customer, 6, "Pat");
        bindText(customer, 7, "Buyer " + std::to_string(i));
        bindText(customer, 8, std::to_string(1 + i % 900) + " Long Road");
        bindText(customer, 9, "555-" + std::to_string(1000 + i % 9000));
        sqlite3_bind_double(customer, 10, 0);
        step(customer);
    }
    sqlite3_finalize(customer);

    // Orders over the year; older ones shipped whole, the newest tenth half shipped.
    sqlite3_stmt* header = benchPrepareInsert(raw, "OrderHeader",
        "OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType, OrderTotal, PaymentsTotal, RefundsTotal", 8);
    // Sixteen named columns, bound as parameters 5 to 20 in the order of this list.
    sqlite3_stmt* line = benchPrepareInsert(raw, "OrderDetail",
        "CustomerID, EmployeeID, OrderID, ProductID, Sku, CategoryID, Name, OrderQuantity, ShippedQuantity, "
        "ReturnedQuantity, UnitPrice, Tax1Rate, DiscountRate, IsTaxExempt, VATIncluded, ProductCost", 16);
    // Runs on across the orders, unlike j, so it gives each line a key of its own and serves as
    // the overall stop condition.
    std::int64_t lineNumber = 0;
    std::int64_t orders = 0;
    for (std::int64_t o = 0; lineNumber < orderLines; ++o, ++orders) {
        // 150 orders share a day and the days wrap after 360. The busy order falls on day 4242 /
        // 150 = 28.
        const int day = static_cast<int>((o / 150) % lastDay);
        const bool recent = day > lastDay * 9 / 10 || o == busyOrder;
        double total = 0;
        // Cuts the last order short so that the total comes out at exactly orderLines; a whole
        // order could overshoot it and the file's check would fail.
        const std::int64_t count = std::min(linesOf(o), orderLines - lineNumber);
        for (std::int64_t j = 0; j < count; ++j, ++lineNumber) {
            // Both formulas give different products within one order. For the busy order the last
            // line is 99 * 173 = 17127, still below 20000, so nothing wraps; for the others j *
            // 101 stays below 20000 as well.
            const std::int64_t p = o == busyOrder ? j * 173 % products : (o * 37 + j * 101) % products;
            const double price = static_cast<double>(1 + p % 50);
            const double ordered = orderedOf(j);
            bindText(line, 1, lineKey(lineNumber));
            bindDay(line, day, lineNumber);
            bindText(line, 5, customerKey(o % customers));
            bindText(line, 6, "E1");
            bindText(line, 7, orderKey(o));
            bindText(line, 8, productKey(p));
            bindText(line, 9, productSku(p));
            bindText(line, 10, "CAT1");
            bindText(line, 11, productName(p));
            sqlite3_bind_double(line, 12, ordered);
            // The busy order starts with nothing shipped. A recent order lacks one unit on each
            // line, so 4 ordered gives 3 shipped and 1 ordered gives 0; an older order is shipped
            // in full.
            sqlite3_bind_double(line, 13, o == busyOrder ? 0 : recent ? ordered - 1 : ordered);
            sqlite3_bind_double(line, 14, 0);
            sqlite3_bind_double(line, 15, price);
            // Tax and discount are zero, which is why the order total can be summed as plain
            // quantity times price.
            sqlite3_bind_double(line, 16, 0);
            sqlite3_bind_double(line, 17, 0);
            sqlite3_bind_int(line, 18, 0);
            sqlite3_bind_int(line, 19, 0);
            sqlite3_bind_double(line, 20, price / 2);
            step(line);
            total += ordered * price;
        }
        // The header goes in after its lines because its total is known only once they have been
        // generated.
        bindText(header, 1, orderKey(o));
        bindDay(header, day, o);
        bindText(header, 5, benchDateOf(day));
        bindText(header, 6, customerKey(o % customers));
        bindText(header, 7, "E1");
        bindText(header, 8, "New");
        bindText(header, 9, "Pickup");
        sqlite3_bind_double(header, 10, total);
        sqlite3_bind_double(header, 11, 0);
        sqlite3_bind_double(header, 12, 0);
        step(header);
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    // With a smaller orderLines the fill could end before order 4242 exists. Stopping ahead of the
    // COMMIT leaves no shop file that looks complete but lacks the order the benchmarks use.
    if (orders <= busyOrder)
        std::abort();
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// One key for the screen's benchmarks and the raw ones, so both sides work on the same order.
const std::string busyOrderKey = orderKey(busyOrder);

// The state shared by the benchmarks: the application set up for a clerk, the shop file open both
// as the program's database and as the raw connection, and an offscreen surface to paint on. It
// keeps the busy order unshipped between benchmarks.
struct Shop : HeadlessBoxes, BenchShopFile {
    native::Surface surface;
    // Draws on the surface attached in the constructor. Being declared after the surface, it is
    // destroyed before it.
    tyxGraphics drawable;

    // Folders, user, edition and the fulfilment switch are set before the database is handed to
    // the application, and so before any benchmark builds a screen.
    Shop()
    {
        theApplication().initFolders(utf8ToWide(VEXA_BENCH_DATA_DIR), utf8ToWide(VEXA_BENCH_DATA_DIR),
                                     utf8ToWide(std::string(VEXA_BENCH_DATA_DIR) + "/Vexa.ini"));
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        App_Software::instance()->setEditionForTesting(u"VexaWholesale");
        App_Software::instance()->setFulfilmentEnabled(1);
        // The first callback fills a new file; the second tells whether a file holds the whole
        // shop by counting its order lines.
        open(std::string(VEXA_BENCH_DATA_DIR) + "/fulfilment-shop.db", [](BenchShopFile& shop) { fillShop(shop.raw); },
             [](BenchShopFile& shop) { return shop.count("SELECT COUNT(*) FROM OrderDetail") == orderLines; });
        theApplication().setDatabase(database.get(), false);
        surface.create(paintWidth, paintHeight);
        drawable.getNativeGraphic()->attachDC(&surface);
        // The file outlives the process, so a run that was stopped halfway may have left the order
        // shipped.
        unship();
    }
    // The order is put back while the raw connection is still open, and the application lets go of
    // the database before it is destroyed, so it is not left holding a dangling pointer.
    ~Shop()
    {
        unship();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
    }
    // The busy order back to nothing shipped and no shipment rows.
    void unship()
    {
        // Takes the write lock at once, and makes the cleared quantities and the removed shipment
        // rows take effect together.
        run(raw, "BEGIN IMMEDIATE");
        sqlite3_stmt* lines = prepare(raw, "UPDATE OrderDetail SET ShippedQuantity = 0 WHERE OrderID = ?1");
        bindText(lines, 1, busyOrderKey);
        step(lines);
        sqlite3_finalize(lines);
        // Empties the whole table, not just the busy order's rows. ShipEveryLine relies on that
        // when it counts the shipments without a condition. The stock is not touched here.
        run(raw, "DELETE FROM OrderFullfilment");
        run(raw, "COMMIT");
    }
    // Lays the panel out at a fixed size and paints all of it on the offscreen surface, so no
    // window is needed and the painted area is the same each round.
    void paint(App_OrderFullfilment& panel)
    {
        panel.setLocation(0, 0);
        panel.setSize(paintWidth, paintHeight);
        panel.paint(&drawable, tyxRect(0, 0, paintWidth, paintHeight));
    }
};

// Built on the first call and not at program start, then shared by the benchmarks and destroyed at
// exit.
Shop& shop()
{
    static Shop made;
    return made;
}

// The order by its key into the grid and the customer block, and the screen painted.
void LoadOrderIntoGrid(benchmark::State& state)
{
    // Must come before the panel: the first call sets up the application and its database.
    Shop& s = shop();
    App_OrderFullfilment panel;
    const tyxString key = utf8ToWide(busyOrderKey);
    for (auto _ : state) {
        // A failed load or a short grid ends the benchmark, so a quick failure is not reported as
        // a fast time.
        if (panel.loadOrder(key) != 1 || panel.getGrid().getRowCount() != busyOrderLines) {
            state.SkipWithError("not the order's 100 lines");
            break;
        }
        s.paint(panel);
    }
    // Rows alone would not show that they carry data, so the text of one cell is checked as well,
    // outside the timed loop.
    tyxString sku;
    panel.getGrid().getCellText(0, u"Sku", sku);
    if (sku.isEmpty())
        state.SkipWithError("no Sku shown");
    state.counters["lines"] = static_cast<double>(panel.getGrid().getRowCount());
}
BENCHMARK(LoadOrderIntoGrid)->Unit(benchmark::kMillisecond);

// The same reads straight on SQLite: the header, the lines, their add-ons, the products'
// Sku and the customer.
void RawLoadOrder(benchmark::State& state)
{
    Shop& s = shop();
    // A null isactive has to count as active. A bare comparison with null is not true in SQL and
    // would drop the row, hence the COALESCE.
    sqlite3_stmt* header = prepare(s.raw, "SELECT * FROM OrderHeader WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* lines = prepare(s.raw, "SELECT * FROM OrderDetail WHERE OrderID = ?1 AND COALESCE(isactive, '') <> "
                                         "'N' ORDER BY NativeID");
    sqlite3_stmt* addOns = prepare(s.raw, "SELECT * FROM OrderDetailAddOn WHERE OrderID = ?1 AND "
                                          "COALESCE(isactive, '') <> 'N'");
    // The join returns one row per different product. The busy order repeats none, so 100 rows are
    // expected here just as for its lines.
    sqlite3_stmt* skus = prepare(s.raw, "SELECT DISTINCT Product.tyxuid, Product.Sku FROM OrderDetail JOIN Product ON "
                                        "Product.tyxuid = OrderDetail.ProductID WHERE OrderDetail.OrderID = ?1");
    sqlite3_stmt* customer = prepare(s.raw, "SELECT * FROM Customer WHERE tyxuid = ?1");
    const std::string customerId = customerKey(busyOrder % customers);
    for (auto _ : state) {
        // These four statements take the order's key as their single parameter; the customer's
        // takes its own key below.
        for (sqlite3_stmt* statement : {header, lines, addOns, skus})
            bindText(statement, 1, busyOrderKey);
        bindText(customer, 1, customerId);
        readAll(header);
        if (readAll(lines) != busyOrderLines || readAll(skus) != busyOrderLines)
            state.SkipWithError("not the order's 100 lines");
        readAll(addOns);
        readAll(customer);
    }
    for (sqlite3_stmt* statement : {header, lines, addOns, skus, customer})
        sqlite3_finalize(statement);
}
BENCHMARK(RawLoadOrder)->Unit(benchmark::kMillisecond);

// Every line's remaining quantity typed and saved: 100 shipment rows, the order save
// (lines, stock, stamp) in the same transaction, and the order shown again.
void ShipEveryLine(benchmark::State& state)
{
    Shop& s = shop();
    App_OrderFullfilment panel;
    const tyxString key = utf8ToWide(busyOrderKey);
    for (auto _ : state) {
        // Resetting, loading and typing are left out of the time. The reset has to come before the
        // load, or the panel would hold quantities that the table no longer has.
        state.PauseTiming();
        s.unship();
        if (panel.loadOrder(key) != 1)
            state.SkipWithError("the order did not load");
        // Types the full ordered quantity, which equals the remaining one because nothing is
        // shipped yet: row 3 gets 4.
        for (std::int64_t row = 0; row < busyOrderLines; ++row)
            panel.getGrid().setCellText(row, u"QuantityToShip",
                                        tyxString::fromInt(static_cast<int>(orderedOf(row))));
        state.ResumeTiming();
        if (panel.saveShipment() != 1) {
            state.SkipWithError(("the shipment was not saved: " + s.lastBox).c_str());
            break;
        }
    }
    // Each round starts by emptying the table, so just the last round's 100 rows are there to
    // count. An earlier error is kept and not replaced by this one.
    if (!state.error_occurred() && s.count("SELECT COUNT(*) FROM OrderFullfilment") != busyOrderLines)
        state.SkipWithError("not one row per line");
    s.unship();
}
BENCHMARK(ShipEveryLine)->Unit(benchmark::kMillisecond);

// The same writes straight on SQLite in one transaction: the header's stamp checked, 100
// shipment rows, the lines' ShippedQuantity, the products' stock and the new stamp; then
// the order read back.
void RawShipEveryLine(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* stamp = prepare(s.raw, "SELECT updatedatetime FROM OrderHeader WHERE tyxuid = ?1");
    sqlite3_stmt* row = benchPrepareInsert(s.raw, "OrderFullfilment",
                                           "CustomerID, EmployeeID, OrderID, ProductID, SerialNumber, Quantity", 6);
    sqlite3_stmt* line = prepare(s.raw, "UPDATE OrderDetail SET ShippedQuantity = ?1, lastupdatedate = ?2, "
                                        "lastupdatetime = ?3 WHERE tyxuid = ?4");
    // Subtracts from the current value, which lets the same statement give the stock back later
    // with a negative quantity.
    sqlite3_stmt* stock = prepare(s.raw, "UPDATE Product SET CurrentInventory = CurrentInventory - ?1 WHERE tyxuid = ?2");
    sqlite3_stmt* restamp = prepare(s.raw, "UPDATE OrderHeader SET updatedatetime = ?1 WHERE tyxuid = ?2");
    sqlite3_stmt* lines = prepare(s.raw, "SELECT * FROM OrderDetail WHERE OrderID = ?1 AND COALESCE(isactive, '') <> "
                                         "'N' ORDER BY NativeID");
    // The lines' keys, products and quantities, as the screen holds them.
    struct Line {
        std::string key, product;
        double ordered;
    };
    std::vector<Line> held;
    bindText(lines, 1, busyOrderKey);
    while (sqlite3_step(lines) == SQLITE_ROW) {
        Line l;
        for (int i = 0; i < sqlite3_column_count(lines); ++i) {
            // Columns are matched by name because SELECT * leaves their positions to the table's
            // definition.
            const std::string name = sqlite3_column_name(lines, i);
            if (name == "tyxuid")
                l.key = columnText(lines, i);
            else if (name == "ProductID")
                l.product = columnText(lines, i);
            else if (name == "OrderQuantity")
                l.ordered = sqlite3_column_double(lines, i);
        }
        held.push_back(l);
    }
    // SQLite refuses new bindings on a statement that was stepped and not reset, and this one is
    // bound again in each round.
    sqlite3_reset(lines);
    const std::string customerId = customerKey(busyOrder % customers);
    // Numbers the shipment rows across rounds. It restarts at 0 whenever the library calls the
    // function again, which causes no clash since unship has removed the earlier rows.
    std::int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.unship();
        state.ResumeTiming();
        // The write lock is taken before the stamp is read, so no other connection can change the
        // order between that read and the updates.
        run(s.raw, "BEGIN IMMEDIATE");
        bindText(stamp, 1, busyOrderKey);
        readAll(stamp);
        for (const Line& l : held) {
            bindStandard(row, keyOf(40, ++n), "20261228", "120000000");
            bindText(row, 5, customerId);
            bindText(row, 6, "E1");
            bindText(row, 7, busyOrderKey);
            bindText(row, 8, l.key);
            bindText(row, 9, "");
            sqlite3_bind_double(row, 10, l.ordered);
            step(row);
            sqlite3_bind_double(line, 1, l.ordered);
            bindText(line, 2, "20261228");
            bindText(line, 3, "120000000");
            bindText(line, 4, l.key);
            step(line);
            sqlite3_bind_double(stock, 1, l.ordered);
            bindText(stock, 2, l.product);
            step(stock);
        }
        // Ends in n, which has grown by 100, so each round of a call writes a different stamp.
        bindText(restamp, 1, "20261228120000" + std::to_string(n));
        bindText(restamp, 2, busyOrderKey);
        step(restamp);
        run(s.raw, "COMMIT");
        bindText(lines, 1, busyOrderKey);
        if (readAll(lines) != busyOrderLines)
            state.SkipWithError("not the order's 100 lines");
    }
    // The stock taken by the raw rounds goes back; the screen's rounds are left as the
    // program wrote them.
    for (const Line& l : held) {
        // A negative quantity adds to the stock: a line of 4 after 10 rounds binds -40, and
        // subtracting that gives 40 back. The iteration count is complete here because the loop
        // has ended.
        sqlite3_bind_double(stock, 1, -l.ordered * static_cast<double>(state.iterations()));
        bindText(stock, 2, l.product);
        step(stock);
    }
    s.unship();
    for (sqlite3_stmt* statement : {stamp, row, line, stock, restamp, lines})
        sqlite3_finalize(statement);
}
BENCHMARK(RawShipEveryLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
