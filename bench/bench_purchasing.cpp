// Purchasing on a shop of 100,000 products, 1,000 suppliers, 100,000 purchase orders with
// 1,000,000 lines, 1,000,000 receipts over the year and 200,000 stock adjustments, through
// the screens on the headless backend and through the records beneath them: an order of
// 200 lines shown on the order screen and saved from it, its document with the logo, the
// receiving screen's Purchase Order command on that order (its lines mapped to products)
// and one item received against it, the received history's first and next page of a
// month with the product and supplier names resolved, and one product's 5,000 adjustments
// listed with who entered them. Each is next to raw sqlite3 doing the same reads and
// writes ("Raw").
//
// The shop file is made once in the build folder and reused until this program is
// rebuilt; the benchmarks leave it as they found it.
#include "app/catalogue/App_InventoryAdjustments.h"
#include "app/catalogue/App_PurchaseOrder.h"
#include "app/catalogue/App_ReceivedInventoryDialog.h"
#include "app/catalogue/App_ReceivedInventoryHistory.h"
#include "app/catalogue/PurchaseOrderDocument.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/PurchaseOrderDetailRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/shell/CompanyInformation.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/core/Base64.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxGridDatabase.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#ifndef VEXA_BENCH_DATA_DIR
// Used when the build names no folder: the shop file, the pictures and the ini file then go to the
// current folder.
#define VEXA_BENCH_DATA_DIR "."
#endif
#ifndef VEXA_BENCH_IMAGES_DIR
#define VEXA_BENCH_IMAGES_DIR "."
#endif

namespace {

using namespace benchSqlite;

constexpr std::int64_t products = 100000;
constexpr std::int64_t suppliers = 1000;
constexpr std::int64_t employees = 50;
constexpr std::int64_t orders = 100000;
// Has to equal the sum of linesOf over the orders, which fillShop checks: 190 orders of 9 are
// 1,710, the busy order has 200 and the other 99,809 have 10 each, together 1,000,000.
constexpr std::int64_t orderLines = 1000000;
constexpr std::int64_t receipts = 1000000;
constexpr std::int64_t adjustments = 200000;
// The order of 200 lines, and the product with 5,000 adjustments.
constexpr std::int64_t busyOrder = 4242;
constexpr std::int64_t busyOrderLines = 200;
constexpr std::int64_t busyProduct = 4242;
// The busy product's share of the adjustments, not an addition to them: fillShop gives it the
// first 5,000 of the 200,000.
constexpr std::int64_t busyAdjustments = 5000;
// The receipts run over the year up to this day (day 360 from 1 January).
constexpr int lastDay = 360;
constexpr int paintWidth = 1100;
constexpr int paintHeight = 560;

// A key follows from its kind and number alone, so the benchmarks can name any seeded row without
// reading the shop. Each table has its own kind, 11 to 17, which keeps the keys of different
// tables apart.
std::string keyOf(int kind, std::int64_t i) { return benchKey(27, kind, i); }
std::string productKey(std::int64_t i) { return keyOf(11, i); }
std::string supplierKey(std::int64_t i) { return keyOf(12, i); }
std::string employeeKey(std::int64_t i) { return keyOf(13, i); }
std::string orderKey(std::int64_t i) { return keyOf(14, i); }
std::string lineKey(std::int64_t i) { return keyOf(15, i); }
// Adding 100,000 keeps the number at six digits, from SKU-100000 to SKU-199999, so the text order
// is also the number order.
std::string productSku(std::int64_t i) { return "SKU-" + std::to_string(100000 + i); }
std::string productName(std::int64_t i) { return "Product number " + std::to_string(i); }

std::string dateOf(int day) { return benchDateOf(day); }

// The lines of order o: 200 for the busy order, 9 for the first 190 others, 10 for the rest.
std::int64_t linesOf(std::int64_t o)
{
    if (o == busyOrder)
        return busyOrderLines;
    // The 190 orders that are one line short make up for the busy order's 190 extra lines and keep
    // the total at one million.
    return o < 190 ? 9 : 10;
}
// The product of line j of order o; the busy order's 200 are distinct.
std::int64_t lineProduct(std::int64_t o, std::int64_t j) { return (o * 37 + j * 101) % products; }

// Binds a row's date, its time and the two joined, at the three given places. The day must be
// counted from 0 for 1 January.
void bindDay(sqlite3_stmt* statement, int dateIndex, int timeIndex, int stampIndex, int day, std::int64_t i)
{
    const std::string date = dateOf(day);
    char time[16];
    // Padding to nine digits makes text order equal to number order: i = 5 gives 080000005 and i =
    // 999,999 gives 080999999. Within a day, rows made later therefore get later times, which the
    // newest-first lists sort by.
    std::snprintf(time, sizeof time, "%09lld", static_cast<long long>(80000000 + i % 100000000));
    bindText(statement, dateIndex, date);
    bindText(statement, timeIndex, time);
    bindText(statement, stampIndex, date + time);
}

// Fills a new shop file made by the program's schema, in one transaction.
void fillShop(sqlite3* raw)
{
    // A negative cache size is counted in KiB, so this allows about 400 MB of pages and lets the
    // large fill touch the disk less.
    run(raw, "PRAGMA cache_size=-400000");
    run(raw, "BEGIN");
    // The single category that every product below refers to by its key CAT1.
    run(raw, "INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder) VALUES "
             "('CAT1', 'Y', 'STOCK', 'Everything', 1)");
    sqlite3_stmt* product = prepare(raw,
        "INSERT INTO Product (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, Sku, Name, "
        "Price, ProductCost, CategoryID, SortOrder, InitialInventory, CurrentInventory, IsSerialized, IsRentalProduct) "
        "VALUES (?1, '20251201', '120000000', '20251201120000000', 'Y', '20251201', ?2, ?3, ?4, ?5, 'CAT1', ?6, 10, "
        "10, 'N', 'N')");
    for (std::int64_t i = 0; i < products; ++i) {
        bindText(product, 1, productKey(i));
        bindText(product, 2, productSku(i));
        bindText(product, 3, productName(i));
        // Prices run from 1 to 50 and the cost is half of the price less one: i = 49 gives a price
        // of 50 and a cost of 24.5.
        sqlite3_bind_double(product, 4, static_cast<double>(1 + i % 50));
        sqlite3_bind_double(product, 5, static_cast<double>(i % 50) / 2);
        sqlite3_bind_int64(product, 6, i);
        step(product);
    }
    sqlite3_finalize(product);

    sqlite3_stmt* supplier = prepare(raw,
        "INSERT INTO Supplier (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, Name, "
        "ContactName, ContactEmail, AddressLine1, PaymentTerm) VALUES (?1, '20251201', '120000000', "
        "'20251201120000000', 'Y', '20251201', ?2, 'Sam Seller', 'orders@example.com', '1 Market Street', 'Net 30')");
    for (std::int64_t i = 0; i < suppliers; ++i) {
        bindText(supplier, 1, supplierKey(i));
        bindText(supplier, 2, "Supplier " + std::to_string(i));
        step(supplier);
    }
    sqlite3_finalize(supplier);

    sqlite3_stmt* employee = prepare(raw,
        "INSERT INTO Employee (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, FirstName, "
        "LastName, UserName) VALUES (?1, '20251201', '120000000', '20251201120000000', 'Y', '20251201', ?2, ?3, ?4)");
    for (std::int64_t i = 0; i < employees; ++i) {
        bindText(employee, 1, employeeKey(i));
        bindText(employee, 2, "Clerk");
        // The screens show first and last name joined, so this clerk appears as Clerk followed by
        // Number and the count.
        bindText(employee, 3, "Number " + std::to_string(i));
        bindText(employee, 4, "clerk" + std::to_string(i));
        step(employee);
    }
    sqlite3_finalize(employee);

    // The orders over the year in the order they were made, each with its lines.
    sqlite3_stmt* header = prepare(raw,
        "INSERT INTO PurchaseOrderHeader (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, "
        "OrderDate, SupplierID, PaymentTerm, OrderNote) VALUES (?1, ?2, ?3, ?4, 'Y', ?2, ?2, ?5, 'None', '')");
    // A numbered placeholder may stand in several columns: ?2 fills both the update date and the
    // creation date, so one bindDay call covers both.
    sqlite3_stmt* line = prepare(raw,
        "INSERT INTO PurchaseOrderDetail (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, "
        "OrderID, Sku, SupplierSku, ProductID, Name, OrderQuantity, ReceivedQuantity, UnitCost) "
        "VALUES (?1, ?2, ?3, ?4, 'Y', ?2, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    // Runs on across the orders and never restarts, so a line's key depends on how many lines come
    // before it. RawReceiveOrderItem repeats that sum to find the busy order's first line.
    std::int64_t lineNumber = 0;
    // The order of insertion matters: order o receives the number o + 1, and the receiving
    // benchmarks ask for the busy order by that number, 4243.
    for (std::int64_t o = 0; o < orders; ++o) {
        // Spreads the orders over days 0 to 359: the busy order, 4242, gets 4242*360/100000 = 15,
        // which is 16 January. The product is formed in 64 bits.
        const int day = static_cast<int>(o * lastDay / orders);
        bindText(header, 1, orderKey(o));
        bindDay(header, 2, 3, 4, day, o);
        bindText(header, 5, supplierKey(o % suppliers));
        step(header);
        for (std::int64_t j = 0; j < linesOf(o); ++j, ++lineNumber) {
            const std::int64_t p = lineProduct(o, j);
            bindText(line, 1, lineKey(lineNumber));
            bindDay(line, 2, 3, 4, day, lineNumber);
            bindText(line, 5, orderKey(o));
            bindText(line, 6, productSku(p));
            bindText(line, 7, "MS-" + std::to_string(p));
            bindText(line, 8, productKey(p));
            bindText(line, 9, productName(p));
            // Quantities run from 1 to 20. RawPurchaseOrderSave uses the same formula to write the
            // unchanged lines back with the values they have.
            const double ordered = static_cast<double>(1 + (o + j) % 20);
            sqlite3_bind_double(line, 10, ordered);
            // The busy order starts with nothing received on any line; undoReceived relies on that
            // when it sets the whole order back to 0.
            sqlite3_bind_double(line, 11, o == busyOrder ? 0 : static_cast<double>((o + j) % 3 == 0 ? 0 : 1));
            // Unit costs run from 1.00 to 9.99 in steps of a cent.
            sqlite3_bind_double(line, 12, static_cast<double>((o + j) % 900) / 100 + 1);
            step(line);
        }
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    // The sizes are tied together by hand. If linesOf or a count changes without the other, the
    // fill stops here instead of leaving a shop of another size.
    if (lineNumber != orderLines)
        std::abort();

    // The receipts in the order they were made over the year, four in five against an
    // order; one in fifty corrected some days later (its update then is later).
    sqlite3_stmt* receipt = prepare(raw,
        "INSERT INTO ProductInventory (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, "
        "ProductID, PurchaseOrderID, SupplierID, SupplierInvoiceNo, ShipmentDate, Cost, Quantity) "
        "VALUES (?1, ?2, ?3, ?4, 'Y', ?5, ?6, ?7, ?8, ?9, ?5, ?10, ?11)");
    for (std::int64_t i = 0; i < receipts; ++i) {
        // Multiplying by lastDay + 1 makes the last day take part as well: i = 999,999 gives 360.
        // That is about 2,770 receipts a day.
        const int day = static_cast<int>(i * (lastDay + 1) / receipts);
        // One receipt in fifty has an update nine days after its creation, capped at the last day:
        // i = 7 is created on day 0 and updated on day 9. Sorting by update thus differs from
        // sorting by creation, and the history filters by one and sorts by the other.
        const int updated = i % 50 == 7 ? std::min(lastDay, day + 9) : day;
        bindText(receipt, 1, keyOf(16, i));
        bindDay(receipt, 2, 3, 4, updated, i);
        bindText(receipt, 5, dateOf(day));
        // Picks an order made around the receipt's day: day 180 gives 50,000 plus 0 to 49. On day
        // 360 the quotient is already 100,000, so the cap brings it back to the last order,
        // 99,999.
        const std::int64_t o = std::min<std::int64_t>(orders - 1, day * orders / lastDay + i % 50);
        if (i % 5 == 4) {
            // A receipt without an order takes a product spread over the catalogue by the
            // multiplication; the others take one that is on a line of their order.
            bindText(receipt, 6, productKey((i * 7919) % products));
            bindText(receipt, 7, "");
        } else {
            bindText(receipt, 6, productKey(lineProduct(o, i % linesOf(o))));
            bindText(receipt, 7, orderKey(o));
        }
        bindText(receipt, 8, supplierKey(o % suppliers));
        bindText(receipt, 9, "INV" + std::to_string(i / 10));
        sqlite3_bind_double(receipt, 10, static_cast<double>(i % 900) / 100 + 1);
        // One receipt in five has the broken quantity 2.5, so the quantity column is not made of
        // whole numbers alone.
        sqlite3_bind_double(receipt, 11, i % 5 == 0 ? 2.5 : static_cast<double>(1 + i % 12));
        step(receipt);
    }
    sqlite3_finalize(receipt);

    // The busy product's 5,000 first, then the others' over the year; one in ten by the
    // administrator ("0").
    sqlite3_stmt* adjustment = prepare(raw,
        "INSERT INTO InventoryAdjustment (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, "
        "ProductID, EnteredBy, AdjustmentReason, AdjustmentQuantity) VALUES (?1, ?2, ?3, ?4, 'Y', ?2, ?5, ?6, ?7, ?8)");
    for (std::int64_t i = 0; i < adjustments; ++i) {
        const bool busy = i < busyAdjustments;
        // The busy product's 5,000 are stretched over the year as well: i is multiplied by
        // 200,000/5,000 = 40 first, so i = 2,500 counts as 100,000 and falls on day 180.
        const int day = static_cast<int>((busy ? i * adjustments / busyAdjustments : i) * (lastDay + 1) / adjustments);
        bindText(adjustment, 1, keyOf(17, i));
        bindDay(adjustment, 2, 3, 4, day, i);
        // The others are scattered by a multiplication. One that lands on the busy product moves
        // to the next, 4243, so the busy product keeps exactly 5,000, the count the benchmarks
        // check.
        std::int64_t owner = busy ? busyProduct : (i * 4099) % products;
        if (!busy && owner == busyProduct)
            ++owner;
        bindText(adjustment, 5, productKey(owner));
        // No employee row has the key 0; the lists have to name that person without a lookup in
        // Employee.
        bindText(adjustment, 6, i % 10 == 0 ? std::string("0") : employeeKey(i % employees));
        bindText(adjustment, 7, i % 3 == 0 ? "Broken in the store room" : "Counted on the shelf");
        sqlite3_bind_double(adjustment, 8, i % 2 == 0 ? -2 : 3);
        step(adjustment);
    }
    sqlite3_finalize(adjustment);
    // The commit has to come before the checkpoint below, which moves committed pages from the
    // write-ahead log into the main file and cuts the log to nothing.
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

struct Shop : HeadlessBoxes, BenchShopFile {
    // The program's pictures with a logo beside them, for the order document.
    std::string pictures = std::string(VEXA_BENCH_DATA_DIR) + "/purchasing-pictures";
    // The parent of the modal receiving dialog and the window that the prompt's timer hangs on.
    std::unique_ptr<tyxFrame> frame;
    // The picture that the grids are painted into; drawable is attached to it once and used for
    // every paint, so making a surface is not part of a timing.
    native::Surface surface;
    tyxGraphics drawable;

    Shop()
    {
        // The pictures come first, as their folder is handed to the application in the next step.
        makePictures();
        theApplication().initFolders(utf8ToWide(VEXA_BENCH_DATA_DIR), utf8ToWide(pictures),
                                     utf8ToWide(std::string(VEXA_BENCH_DATA_DIR) + "/Vexa.ini"));
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        // The first function fills a new shop file, company row included; the second tells whether
        // a shop is complete, by its count of one million receipts.
        open(std::string(VEXA_BENCH_DATA_DIR) + "/purchasing-shop.db",
             [](BenchShopFile& shop) {
                 fillShop(shop.raw);
                 CompanyInformation company{};
                 DefaultCompanyInformation(&company);
                 setCompanyField(company.companyName, 100, u"Corner Shop & Sons");
                 setCompanyField(company.address1, 100, u"1 High Street");
                 // The company is saved through the program's own function, as the order document
                 // reads it back from this database.
                 if (saveCompanyInformation(shop.database.get(), &company) != 1)
                     std::abort();
             },
             [](BenchShopFile& shop) { return shop.count("SELECT COUNT(*) FROM ProductInventory") == receipts; });
        // The records, grids and screens below are given no connection of their own; they work on
        // the one set here.
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
        surface.create(paintWidth, paintHeight);
        drawable.getNativeGraphic()->attachDC(&surface);
    }
    // The frame is destroyed while the platform still runs, the application lets go of the
    // connection before it is closed, and the platform is shut down last.
    ~Shop()
    {
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
    }

    // Builds a picture folder of links to the program's images, so that a logo can lie beside them
    // without being written into the source folder. What exists already is left alone, so later
    // runs can repeat this.
    void makePictures()
    {
        std::filesystem::create_directories(pictures);
        std::error_code ignored;
        // With the error code passed, a folder that cannot be read gives an empty loop and no
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(VEXA_BENCH_IMAGES_DIR, ignored)) {
            const std::filesystem::path link = pictures + "/" + entry.path().filename().string();
            if (!std::filesystem::exists(link, ignored))
                std::filesystem::create_symlink(entry.path(), link, ignored);
        }
        // One of the program's small pictures serves as the logo. The document benchmarks look for
        // it as an embedded gif, so it needs this name and kind.
        const std::filesystem::path logo = pictures + "/logo.gif";
        if (!std::filesystem::exists(logo, ignored))
            std::filesystem::copy_file(std::string(VEXA_BENCH_IMAGES_DIR) + "/ok.gif", logo, ignored);
    }
};

Shop& shop()
{
    // Made on first use and shared by all benchmarks here. They call shop() before their loops, so
    // opening or filling the file is not timed.
    static Shop made;
    return made;
}

const std::string busyOrderKey = orderKey(busyOrder);
const std::string busyProductKey = productKey(busyProduct);

std::string columnText(sqlite3_stmt* statement, int column)
{
    // sqlite gives a null pointer for NULL, which a std::string must not be built from, so NULL
    // reads as empty text. Returning a string also copies the value, which would otherwise be lost
    // at the next step or reset.
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? reinterpret_cast<const char*>(value) : "";
}

// --- The order of 200 lines -----------------------------------------------------------------

void PurchaseOrderLoad(benchmark::State& state)
{
    shop();
    const tyxString key = utf8ToWide(busyOrderKey);
    for (auto _ : state) {
        PurchaseOrderRecord order;
        // The line count is checked in each round, so a load that finds less than the whole order
        // ends the benchmark and does not pass for a fast one.
        if (order.load(key) != 1 || order.getLineCount() != busyOrderLines) {
            state.SkipWithError("not the order's 200 lines");
            break;
        }
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(PurchaseOrderLoad)->Unit(benchmark::kMillisecond);

// The header, its lines in the order entered and the supplier's name.
struct RawOrderReads {
    // Prepared once and reused by each read, so the raw figure leaves out compiling the SQL.
    // COALESCE keeps rows whose isactive is NULL: NULL <> 'N' is not true in SQL, and the bare
    // comparison would drop them.
    sqlite3_stmt* header;
    sqlite3_stmt* lines;
    sqlite3_stmt* supplier;
    explicit RawOrderReads(sqlite3* raw)
        : header(prepare(raw, "SELECT * FROM PurchaseOrderHeader WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'")),
          lines(prepare(raw, "SELECT * FROM PurchaseOrderDetail WHERE OrderID = ?1 AND COALESCE(isactive, '') <> 'N' "
                             "ORDER BY NativeID")),
          supplier(prepare(raw, "SELECT Name FROM Supplier WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'"))
    {
    }
    ~RawOrderReads()
    {
        for (sqlite3_stmt* statement : {header, lines, supplier})
            sqlite3_finalize(statement);
    }
    // Reads the header first, because the supplier's key comes from it, then the lines and the
    // supplier's name. The result is the number of lines, which callers compare with 200.
    std::int64_t read(const std::string& key)
    {
        bindText(header, 1, key);
        std::string supplierId;
        // The columns are searched by name, as SELECT * gives them in the table's order. Going
        // through them all also reads the row in full, as loading a record would.
        if (sqlite3_step(header) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(header); ++i)
                if (std::string(sqlite3_column_name(header, i)) == "SupplierID")
                    supplierId = columnText(header, i);
        sqlite3_reset(header);
        bindText(lines, 1, key);
        const std::int64_t rows = readAll(lines);
        bindText(supplier, 1, supplierId);
        readAll(supplier);
        return rows;
    }
};

void RawPurchaseOrderLoad(benchmark::State& state)
{
    RawOrderReads reads(shop().raw);
    for (auto _ : state)
        if (reads.read(busyOrderKey) != busyOrderLines)
            state.SkipWithError("not the order's 200 lines");
}
BENCHMARK(RawPurchaseOrderLoad)->Unit(benchmark::kMillisecond);

// The loaded order with one quantity changed, saved: the header and its 200 lines
// written in place in one transaction.
void PurchaseOrderSave(benchmark::State& state)
{
    shop();
    // Loaded once, before the loop, so the rounds time the save and not the read.
    PurchaseOrderRecord order;
    if (order.load(utf8ToWide(busyOrderKey)) != 1)
        state.SkipWithError("the order did not load");
    int round = 0;
    for (auto _ : state) {
        // Alternates between 6 and 5, so each save has a changed quantity to write and not the
        // values of the round before.
        order.lines[7].OrderQuantity = 5 + (++round % 2);
        tyxString error;
        if (order.save(error) != 1) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
    }
}
BENCHMARK(PurchaseOrderSave)->Unit(benchmark::kMillisecond);

void RawPurchaseOrderSave(benchmark::State& state)
{
    Shop& s = shop();
    // Setting a column to itself makes sqlite write the row with its values unchanged, which
    // matches a save that writes every field.
    sqlite3_stmt* header = prepare(s.raw, "UPDATE PurchaseOrderHeader SET OrderDate = OrderDate, lastupdatedate = "
                                          "'20261227', lastupdatetime = '120000000' WHERE tyxuid = ?1");
    sqlite3_stmt* stored = prepare(s.raw, "SELECT tyxuid, ReceivedQuantity FROM PurchaseOrderDetail WHERE OrderID = ?1 "
                                          "AND COALESCE(isactive, '') <> 'N' ORDER BY NativeID");
    sqlite3_stmt* line = prepare(s.raw, "UPDATE PurchaseOrderDetail SET OrderID = ?1, Sku = Sku, SupplierSku = "
                                        "SupplierSku, ProductID = ProductID, Name = Name, OrderQuantity = ?2, UnitCost = "
                                        "UnitCost, lastupdatedate = '20261227', lastupdatetime = '120000000' WHERE "
                                        "tyxuid = ?3");
    int round = 0;
    for (auto _ : state) {
        run(s.raw, "BEGIN");
        bindText(header, 1, busyOrderKey);
        step(header);
        bindText(stored, 1, busyOrderKey);
        std::vector<std::string> keys;
        while (sqlite3_step(stored) == SQLITE_ROW)
            keys.push_back(columnText(stored, 0));
        // Ends the read before the updates change the same table.
        sqlite3_reset(stored);
        ++round;
        for (std::size_t j = 0; j < keys.size(); ++j) {
            bindText(line, 1, busyOrderKey);
            // The eighth line alternates between 6 and 5 as in PurchaseOrderSave; the rest get the
            // quantity they were filled with, such as 1 + 4242 % 20 = 3 for the first.
            sqlite3_bind_double(line, 2, j == 7 ? 5 + round % 2 : static_cast<double>(1 + (busyOrder + j) % 20));
            bindText(line, 3, keys[j]);
            step(line);
        }
        run(s.raw, "COMMIT");
    }
    for (sqlite3_stmt* statement : {header, stored, line})
        sqlite3_finalize(statement);
}
BENCHMARK(RawPurchaseOrderSave)->Unit(benchmark::kMillisecond);

// --- Receiving the order ------------------------------------------------------------------

// The order found by its number and each line mapped to its product: by the line's
// product key when that names an active product, else by its Sku.
void ReceivingOrderLoad(benchmark::State& state)
{
    shop();
    // Orders are counted from 0 here and their NativeID from 1, so the busy order is asked for as
    // 4243.
    const tyxString number = tyxString::fromInt64(busyOrder + 1);
    for (auto _ : state) {
        PurchaseOrderRecord order;
        if (order.loadByNativeId(number) != 1 || order.getLineCount() != busyOrderLines) {
            state.SkipWithError("not the order's 200 lines");
            break;
        }
        int mapped = 0;
        for (const PurchaseOrderDetailRecord& line : order.lines) {
            ProductRecord product;
            // The Sku is tried only when the product key finds nothing, because || stops at the
            // first success. Every seeded line has a valid key, so the usual cost is one lookup a
            // line.
            if (product.findByUid(line.ProductID) == 1 || product.findBySku(line.Sku) == 1)
                ++mapped;
        }
        if (mapped != busyOrderLines)
            state.SkipWithError("a line was not mapped");
    }
}
BENCHMARK(ReceivingOrderLoad)->Unit(benchmark::kMillisecond);

void RawReceivingOrderLoad(benchmark::State& state)
{
    Shop& s = shop();
    RawOrderReads reads(s.raw);
    // The number leads to the key first, and the order is then read by key, the two steps of
    // finding an order by the number a user types.
    sqlite3_stmt* byNumber =
        prepare(s.raw, "SELECT tyxuid FROM PurchaseOrderHeader WHERE NativeID = ?1 AND COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* lineProducts = prepare(s.raw, "SELECT ProductID FROM PurchaseOrderDetail WHERE OrderID = ?1 AND "
                                                "COALESCE(isactive, '') <> 'N' ORDER BY NativeID");
    sqlite3_stmt* product = prepare(s.raw, "SELECT * FROM Product WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'");
    for (auto _ : state) {
        sqlite3_bind_int64(byNumber, 1, busyOrder + 1);
        std::string key;
        if (sqlite3_step(byNumber) == SQLITE_ROW)
            key = columnText(byNumber, 0);
        sqlite3_reset(byNumber);
        if (reads.read(key) != busyOrderLines)
            state.SkipWithError("not the order's 200 lines");
        bindText(lineProducts, 1, key);
        std::vector<std::string> keys;
        // The keys are gathered and the statement reset before the products are read, so the two
        // reads do not interleave.
        while (sqlite3_step(lineProducts) == SQLITE_ROW)
            keys.push_back(columnText(lineProducts, 0));
        sqlite3_reset(lineProducts);
        std::int64_t mapped = 0;
        for (const std::string& productId : keys) {
            bindText(product, 1, productId);
            // Adds 1 for a product that is found and 0 otherwise, so the sum equals the number of
            // lines just when each one has its product.
            mapped += readAll(product);
        }
        if (mapped != busyOrderLines)
            state.SkipWithError("a line was not mapped");
    }
    for (sqlite3_stmt* statement : {byNumber, lineProducts, product})
        sqlite3_finalize(statement);
}
BENCHMARK(RawReceivingOrderLoad)->Unit(benchmark::kMillisecond);

// One unit of the order's first line received (below, through the record's operation):
// the receipt with its stock move and the line's received quantity, in one transaction.
// The receipts made are taken away after.
constexpr const char* benchInvoice = "BENCH-RECEIVED";

// Takes back units receipts of one each. The stock goes down by that number, the receipts are
// found by their marker invoice number, which the fill never uses, and the received quantities
// return to 0, their filled value. With no units the stock stays as it is.
void undoReceived(Shop& s, std::int64_t units)
{
    sqlite3_stmt* product = prepare(s.raw, "UPDATE Product SET CurrentInventory = CurrentInventory - ?1 WHERE tyxuid = ?2");
    sqlite3_bind_int64(product, 1, units);
    bindText(product, 2, productKey(lineProduct(busyOrder, 0)));
    // One transaction, so stock, receipts and order lines are put back together or not at all.
    run(s.raw, "BEGIN");
    step(product);
    run(s.raw, (std::string("DELETE FROM ProductInventory WHERE SupplierInvoiceNo = '") + benchInvoice + "'").c_str());
    run(s.raw, ("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 0 WHERE OrderID = '" + busyOrderKey + "'").c_str());
    run(s.raw, "COMMIT");
    sqlite3_finalize(product);
}

void RawReceiveOrderItem(benchmark::State& state)
{
    Shop& s = shop();
    const std::string productId = productKey(lineProduct(busyOrder, 0));
    // Counts the lines of the orders before the busy one: 190*9 + 4052*10 = 42,230. Numbering
    // starts at 0, so that count is itself the number of the busy order's first line.
    const std::string firstLine = lineKey([] {
        std::int64_t n = 0;
        for (std::int64_t o = 0; o < busyOrder; ++o)
            n += linesOf(o);
        return n;
    }());
    sqlite3_stmt* product = prepare(s.raw, "SELECT CurrentInventory FROM Product WHERE tyxuid = ?1");
    sqlite3_stmt* insert = prepare(s.raw,
        "INSERT INTO ProductInventory (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
        "CreatedDate, ProductID, PurchaseOrderID, SupplierID, SupplierInvoiceNo, ShipmentDate, Cost, Quantity) VALUES "
        "(?1, '20261227', '120000000', '20261227120000000', '1', 'Y', '20261227', ?2, ?3, ?4, ?5, '20261227', 2.5, 1)");
    sqlite3_stmt* count = prepare(s.raw, "UPDATE Product SET CurrentInventory = CurrentInventory + 1, lastupdatedate = "
                                         "'20261227', lastupdatetime = '120000000' WHERE tyxuid = ?1");
    sqlite3_stmt* received = prepare(s.raw, "SELECT ReceivedQuantity FROM PurchaseOrderDetail WHERE tyxuid = ?1 AND "
                                            "COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* line = prepare(s.raw, "UPDATE PurchaseOrderDetail SET ReceivedQuantity = ?1, lastupdatedate = "
                                        "'20261227', lastupdatetime = '120000000' WHERE tyxuid = ?2");
    std::int64_t units = 0;
    for (auto _ : state) {
        // A round is one transaction over the receipt, the stock and the order line, so it pays
        // for a single commit.
        run(s.raw, "BEGIN");
        bindText(product, 1, productId);
        readAll(product);
        // Unique within a run. The benchmark library may call the function again with more rounds,
        // and numbering can restart at 0 because undoReceived has deleted the earlier receipts.
        bindText(insert, 1, "BENCH" + std::to_string(units));
        bindText(insert, 2, productId);
        bindText(insert, 3, busyOrderKey);
        bindText(insert, 4, supplierKey(busyOrder % suppliers));
        bindText(insert, 5, benchInvoice);
        step(insert);
        bindText(count, 1, productId);
        step(count);
        // The received quantity is read and then written one higher, inside the same transaction,
        // so it grows by 1 a round.
        bindText(received, 1, firstLine);
        double was = 0;
        if (sqlite3_step(received) == SQLITE_ROW)
            was = sqlite3_column_double(received, 0);
        sqlite3_reset(received);
        sqlite3_bind_double(line, 1, was + 1);
        bindText(line, 2, firstLine);
        step(line);
        run(s.raw, "COMMIT");
        ++units;
    }
    // Outside the loop and so not timed; units is the number of rounds that were committed.
    undoReceived(s, units);
    for (sqlite3_stmt* statement : {product, insert, count, received, line})
        sqlite3_finalize(statement);
}

// --- The received history -------------------------------------------------------------------

// The month shown: December up to today (the history opens on it), or March whole.
struct Month {
    const char* start;
    const char* end;
};
// The benchmark's argument, 0 or 1, picks the month here and its label in monthNames, so both must
// keep the same order. The bounds are inclusive and compared as text with the eight-digit
// CreatedDate.
const Month months[] = {{"20261201", "20261227"}, {"20260301", "20260331"}};
const char* const monthNames[] = {"December", "March"};

// The history's list over ProductInventory: its columns with the product and supplier
// names looked up, filtered by the month, opened in the layer's default order.
void configureHistory(tyxGridDatabase& grid, const Month& month)
{
    grid.addColumn(u"CreatedDate", u"Date", 15, 4, false, tyxGridColumn::date);
    grid.addColumn(u"ProductID", u"Product", 30, 0, false, tyxGridColumn::lookup);
    grid.addColumn(u"SupplierID", u"Supplier", 30, 0, false, tyxGridColumn::lookup);
    grid.addColumn(u"Quantity", u"Quantity", 15, 2, false, tyxGridColumn::text);
    grid.addColumn(u"Cost", u"Cost", 15, 2, false, tyxGridColumn::amount);
    grid.addColumn(u"PurchaseOrderID", u"PO ID", 20, 4, false, tyxGridColumn::text);
    // The rows hold keys; the grid finds the row of Product with that tyxuid and shows its Name.
    grid.setLookupColumn(u"ProductID", u"Product", u"tyxuid", u"Name");
    grid.setLookupColumn(u"SupplierID", u"Supplier", u"tyxuid", u"Name");
    grid.setRowNumbersVisible(false);
    grid.setCaption(u"RECEIVED INVENTORY HISTORY");
    // Cleared first, so that the month's two bounds are the filters in force.
    grid.clearFilters();
    grid.addFilter(u"CreatedDate", u">=", utf8ToWide(month.start));
    grid.addFilter(u"CreatedDate", u"<=", utf8ToWide(month.end));
}

void paintGrid(tyxGrid& grid)
{
    Shop& s = shop();
    // The size is set before painting, as it decides how many rows are visible. Painting is part
    // of the timing because it needs the names of the rows on view.
    grid.setSize(paintWidth, paintHeight);
    grid.paint(&s.drawable, tyxRect(0, 0, paintWidth, paintHeight));
}

void HistoryFirstPage(benchmark::State& state)
{
    shop();
    const Month& month = months[state.range(0)];
    std::int64_t rows = 0;
    for (auto _ : state) {
        // A new grid per round, so each round opens the table and looks up the names without help
        // from the last one.
        tyxGridDatabase grid;
        configureHistory(grid, month);
        if (!grid.openTable(u"ProductInventory", tyxString(), false)) {
            state.SkipWithError("the list did not open");
            break;
        }
        paintGrid(grid);
        rows = grid.getRowCount();
        // Proof that the lookup worked: the key of row 0 must turn into a text that starts with
        // Product number. A key shown in place of a name would fail this.
        tyxString code, name;
        grid.getCellText(0, u"ProductID", code);
        grid.lookupText(u"ProductID", code, name);
        if (rows == 0 || name.toUtf8().rfind("Product number", 0) != 0)
            state.SkipWithError("no rows, or the product's name not shown");
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(monthNames[state.range(0)]);
}
// Runs the benchmark once for each month, December as 0 and March as 1.
BENCHMARK(HistoryFirstPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The page's next rows: the window after the first, painted with its names.
void HistoryNextPage(benchmark::State& state)
{
    shop();
    const Month& month = months[state.range(0)];
    tyxGridDatabase grid;
    configureHistory(grid, month);
    if (!grid.openTable(u"ProductInventory", tyxString(), false))
        state.SkipWithError("the list did not open");
    // Opening the list and its first page are done ahead of the measured rounds, so those cover
    // the paging alone.
    paintGrid(grid);
    // The helper gets the benchmark's state and runs the rounds itself, calling the paint for each
    // page.
    const std::int64_t page = pageDownEachRound(state, grid, [&] { paintGrid(grid); });
    state.counters["page"] = static_cast<double>(page);
    state.SetLabel(monthNames[state.range(0)]);
}
BENCHMARK(HistoryNextPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The same count and first window of 50, and the names of the window's products and
// suppliers by key.
struct RawHistory {
    sqlite3_stmt* count;
    sqlite3_stmt* window;
    // Goes on from the last row seen by comparing all three sort columns with that row's values.
    // Unlike OFFSET, it does not step over the earlier pages, and NativeID settles ties, so no row
    // is repeated or left out between windows.
    sqlite3_stmt* next;
    sqlite3_stmt* product;
    sqlite3_stmt* supplier;
    explicit RawHistory(sqlite3* raw)
        : count(prepare(raw, "SELECT count(*) FROM ProductInventory WHERE CreatedDate >= ?1 AND CreatedDate <= ?2 AND "
                             "COALESCE(isactive, '') <> 'N'")),
          window(prepare(raw, "SELECT * FROM ProductInventory WHERE CreatedDate >= ?1 AND CreatedDate <= ?2 AND "
                              "COALESCE(isactive, '') <> 'N' ORDER BY lastupdatedate DESC, lastupdatetime DESC, "
                              "NativeID DESC LIMIT 50")),
          next(prepare(raw, "SELECT * FROM ProductInventory WHERE CreatedDate >= ?1 AND CreatedDate <= ?2 AND "
                            "COALESCE(isactive, '') <> 'N' AND (lastupdatedate, lastupdatetime, NativeID) < (?3, ?4, ?5) "
                            "ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT 50")),
          product(prepare(raw, "SELECT Name FROM Product WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'")),
          supplier(prepare(raw, "SELECT Name FROM Supplier WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'"))
    {
    }
    ~RawHistory()
    {
        for (sqlite3_stmt* statement : {count, window, next, product, supplier})
            sqlite3_finalize(statement);
    }
    // Reads the window's rows and their names; the edge row's order values come back.
    std::int64_t readWindow(sqlite3_stmt* statement, std::string edge[3])
    {
        // Reads in two passes: the window's rows with their keys, then a name for each distinct
        // key. The edge is overwritten by every row and so ends as the last one's; a window
        // without rows leaves it unchanged.
        std::int64_t rows = 0;
        std::vector<std::pair<std::string, std::string>> codes;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string text;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // A SupplierID is written into the entry its row's ProductID made, so ProductID
                // has to come before SupplierID in the table's columns.
                const std::string name = sqlite3_column_name(statement, i);
                text = columnText(statement, i);
                if (name == "lastupdatedate")
                    edge[0] = text;
                else if (name == "lastupdatetime")
                    edge[1] = text;
                else if (name == "NativeID")
                    edge[2] = text;
                else if (name == "ProductID")
                    codes.emplace_back(text, std::string());
                else if (name == "SupplierID")
                    codes.back().second = text;
            }
            ++rows;
        }
        sqlite3_reset(statement);
        // Fifty rows often share a supplier, so each key is looked up once. Products and suppliers
        // can share the map because their keys are of different kinds.
        std::unordered_map<std::string, std::string> names;
        for (const auto& [productId, supplierId] : codes) {
            for (const auto& [lookup, code] : {std::pair{product, productId}, std::pair{supplier, supplierId}}) {
                if (names.count(code))
                    continue;
                bindText(lookup, 1, code);
                // A key without an active row stands for itself, and it is stored too, so it is
                // not searched for again.
                names[code] = sqlite3_step(lookup) == SQLITE_ROW ? columnText(lookup, 0) : code;
                sqlite3_reset(lookup);
            }
        }
        benchmark::DoNotOptimize(names);
        return rows;
    }
};

void RawHistoryFirstPage(benchmark::State& state)
{
    RawHistory history(shop().raw);
    const Month& month = months[state.range(0)];
    for (auto _ : state) {
        for (sqlite3_stmt* statement : {history.count, history.window}) {
            bindText(statement, 1, month.start);
            bindText(statement, 2, month.end);
        }
        // Without GROUP BY a count gives exactly one row, so one step is enough, and it has to be
        // read before the reset.
        sqlite3_step(history.count);
        benchmark::DoNotOptimize(sqlite3_column_int64(history.count, 0));
        sqlite3_reset(history.count);
        std::string edge[3];
        // Both months hold far more than 50 receipts, so a smaller window means that the shop or
        // the statement is not as expected.
        if (history.readWindow(history.window, edge) != 50)
            state.SkipWithError("not a full window");
    }
    state.SetLabel(monthNames[state.range(0)]);
}
BENCHMARK(RawHistoryFirstPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void RawHistoryNextPage(benchmark::State& state)
{
    RawHistory history(shop().raw);
    const Month& month = months[state.range(0)];
    std::string edge[3];
    bindText(history.window, 1, month.start);
    bindText(history.window, 2, month.end);
    history.readWindow(history.window, edge);
    // The end of the first window, kept so that paging can start over from the second.
    const std::string first[3] = {edge[0], edge[1], edge[2]};
    int pages = 0;
    for (auto _ : state) {
        // After 999 windows the paging goes back to the second. With the first window that is
        // 50,000 rows, while December has about 74,800 and March about 85,900, so every window
        // read is a full one.
        if (++pages == 1000) {
            pages = 0;
            for (int i = 0; i < 3; ++i)
                edge[i] = first[i];
        }
        bindText(history.next, 1, month.start);
        bindText(history.next, 2, month.end);
        bindText(history.next, 3, edge[0]);
        bindText(history.next, 4, edge[1]);
        // Bound as a number because NativeID is ordered as one; as text, 9 would come after 10.
        sqlite3_bind_int64(history.next, 5, std::stoll(edge[2]));
        if (history.readWindow(history.next, edge) != 50)
            state.SkipWithError("not a full window");
    }
    state.SetLabel(monthNames[state.range(0)]);
}
BENCHMARK(RawHistoryNextPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// --- A product's adjustments ----------------------------------------------------------------

// The adjustments' list: the product's rows newest update first, who entered them looked up.
void AdjustmentsList(benchmark::State& state)
{
    shop();
    std::int64_t rows = 0;
    for (auto _ : state) {
        tyxGridDatabase grid;
        grid.addColumn(u"AdjustmentReason", u"Adjustment Reason", 50, 0, false, tyxGridColumn::text);
        grid.addColumn(u"AdjustmentQuantity", u"Adjustment Quantity", 15, 4, false, tyxGridColumn::text);
        grid.addColumn(u"LastUpdateDate", u"Adjustment Date", 15, 4, false, tyxGridColumn::date);
        grid.addColumn(u"EnteredBy", u"Entered By", 20, 4, false, tyxGridColumn::lookup);
        // The name shown is put together from two columns of the employee's row.
        grid.setLookupColumn(u"EnteredBy", u"Employee", u"tyxuid", u"FirstName+LastName");
        // Gives the code 0 a fixed text, since Employee has no row for it.
        grid.addLookupPair(u"EnteredBy", u"0", u"Administrator");
        grid.addFilter(u"ProductID", u"=", utf8ToWide(busyProductKey));
        if (!grid.openTable(u"InventoryAdjustment", tyxString(), false)) {
            state.SkipWithError("the list did not open");
            break;
        }
        paintGrid(grid);
        rows = grid.getRowCount();
        // The row count covers the whole filtered list and not just the rows painted, so it must
        // be 5,000.
        if (rows != busyAdjustments)
            state.SkipWithError("not the product's 5,000 adjustments");
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(AdjustmentsList)->Unit(benchmark::kMillisecond);

void RawAdjustmentsList(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* count = prepare(s.raw, "SELECT count(*) FROM InventoryAdjustment WHERE ProductID = ?1 AND "
                                         "COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* window = prepare(s.raw, "SELECT * FROM InventoryAdjustment WHERE ProductID = ?1 AND "
                                          "COALESCE(isactive, '') <> 'N' ORDER BY lastupdatedate DESC, lastupdatetime "
                                          "DESC, NativeID DESC LIMIT 50");
    sqlite3_stmt* employee = prepare(s.raw, "SELECT FirstName, LastName FROM Employee WHERE tyxuid = ?1");
    for (auto _ : state) {
        bindText(count, 1, busyProductKey);
        sqlite3_step(count);
        if (sqlite3_column_int64(count, 0) != busyAdjustments)
            state.SkipWithError("not the product's 5,000 adjustments");
        sqlite3_reset(count);
        bindText(window, 1, busyProductKey);
        // Keeps each person of the window once, as emplace ignores a key that is already there.
        // With 50 rows and one in ten entered by 0, this saves repeated lookups.
        std::unordered_map<std::string, std::string> names;
        while (sqlite3_step(window) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(window); ++i)
                if (std::string(sqlite3_column_name(window, i)) == "EnteredBy")
                    names.emplace(columnText(window, i), std::string());
        sqlite3_reset(window);
        for (auto& [code, name] : names) {
            bindText(employee, 1, code);
            // The code 0 finds no employee, and its name then stays empty.
            if (sqlite3_step(employee) == SQLITE_ROW)
                name = columnText(employee, 0) + " " + columnText(employee, 1);
            sqlite3_reset(employee);
        }
        benchmark::DoNotOptimize(names);
    }
    for (sqlite3_stmt* statement : {count, window, employee})
        sqlite3_finalize(statement);
}
BENCHMARK(RawAdjustmentsList)->Unit(benchmark::kMillisecond);

// --- The screens ----------------------------------------------------------------------------

// The order screen showing the order: read, its 200 lines put in the grid, the supplier's
// name shown, the grid painted.
void OrderScreenShow(benchmark::State& state)
{
    shop();
    const tyxString key = utf8ToWide(busyOrderKey);
    // One screen serves all rounds: making it is not timed, and each load replaces the rows
    // already in its grid.
    App_PurchaseOrder screen;
    for (auto _ : state) {
        if (!screen.loadOrder(key) || screen.getGrid().getRowCount() != busyOrderLines) {
            state.SkipWithError("not the order's 200 lines");
            break;
        }
        paintGrid(screen.getGrid());
    }
}
BENCHMARK(OrderScreenShow)->Unit(benchmark::kMillisecond);

// The same raw reads under the screen's name, so that each screen benchmark has its raw
// counterpart beside it in the results.
void RawOrderScreenShow(benchmark::State& state) { RawPurchaseOrderLoad(state); }
BENCHMARK(RawOrderScreenShow)->Unit(benchmark::kMillisecond);

// One quantity typed and Save: the grid's rows made lines, the order written, its
// "Purchase order saved!" box and the order shown again.
void OrderScreenSave(benchmark::State& state)
{
    Shop& s = shop();
    App_PurchaseOrder screen;
    if (!screen.loadOrder(utf8ToWide(busyOrderKey)))
        state.SkipWithError("the order did not load");
    int round = 0;
    for (auto _ : state) {
        // Typed into the grid and not into the record, so the save has to carry it from the row to
        // the order's line. It alternates between 6 and 5, so there is a change each time.
        screen.getGrid().setCellText(7, u"OrderQuantity", tyxString::fromInt(5 + (++round % 2)));
        // Counted from 0 in each round: exactly one box, the confirmation, is expected. A second
        // box, or none, ends the benchmark with the text of the last one.
        s.boxes = 0;
        if (!screen.saveOrder() || s.boxes != 1) {
            state.SkipWithError(("not saved: " + s.lastBox).c_str());
            break;
        }
    }
}
BENCHMARK(OrderScreenSave)->Unit(benchmark::kMillisecond);

void RawOrderScreenSave(benchmark::State& state) { RawPurchaseOrderSave(state); }
BENCHMARK(RawOrderScreenSave)->Unit(benchmark::kMillisecond);

// The order's document with the logo: the company, the supplier's name, the logo read
// and encoded, the 200 lines.
void OrderDocument(benchmark::State& state)
{
    shop();
    PurchaseOrderRecord order;
    if (order.load(utf8ToWide(busyOrderKey)) != 1)
        state.SkipWithError("the order did not load");
    std::size_t length = 0;
    for (auto _ : state) {
        // The order is loaded before the loop, so this times the writing of the document with what
        // it reads for itself.
        const tyxString html = writePurchaseOrderHtml(order);
        length = static_cast<std::size_t>(html.length());
        // The prefix is there only when the logo was read and embedded; a document without it
        // would be cheaper to write and not comparable.
        if (!html.contains(u"data:image/gif;base64,", 0))
            state.SkipWithError("no logo in the document");
    }
    state.counters["characters"] = static_cast<double>(length);
}
BENCHMARK(OrderDocument)->Unit(benchmark::kMillisecond);

void RawOrderDocument(benchmark::State& state)
{
    Shop& s = shop();
    PurchaseOrderRecord order;
    if (order.load(utf8ToWide(busyOrderKey)) != 1)
        state.SkipWithError("the order did not load");
    sqlite3_stmt* company = prepare(s.raw, "SELECT * FROM system_locations_table1234 ORDER BY NativeID");
    sqlite3_stmt* supplier = prepare(s.raw, "SELECT Name FROM Supplier WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'");
    const std::string supplierId = order.SupplierID.toUtf8();
    std::vector<std::array<std::string, 4>> lines;
    // The lines' texts are made once before the loop, so the raw rounds only join them.
    for (const PurchaseOrderDetailRecord& line : order.lines)
        lines.push_back({line.SupplierSku.toUtf8(), line.Name.toUtf8(), std::to_string(static_cast<int>(line.OrderQuantity)),
                         std::to_string(line.UnitCost)});
    const std::string logo = s.pictures + "/logo.gif";
    std::size_t length = 0;
    for (auto _ : state) {
        readAll(company);
        bindText(supplier, 1, supplierId);
        std::string name;
        if (sqlite3_step(supplier) == SQLITE_ROW)
            name = columnText(supplier, 0);
        sqlite3_reset(supplier);
        std::ifstream in(logo, std::ios::binary);
        // The extra parentheses around the first argument keep this from being read as the
        // declaration of a function.
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        tyxString encoded;
        // The program's own encoder is used here too, so both sides spend the same on encoding the
        // logo.
        base64Encode(encoded, bytes.data(), bytes.size());
        std::string html = "<html><head><title></title></head><body><img src=\"data:image/gif;base64," +
                           encoded.toUtf8() + "\" alt=\"Image\" />" + name;
        for (const auto& line : lines)
            html += "<tr><td>" + line[0] + "</td><td>" + line[1] + "</td><td>" + line[2] + "</td><td>" + line[3] +
                    "</td></tr>";
        html += "</table></center></body></html>";
        length = html.size();
        benchmark::DoNotOptimize(html);
    }
    state.counters["characters"] = static_cast<double>(length);
    sqlite3_finalize(company);
    sqlite3_finalize(supplier);
}
BENCHMARK(RawOrderDocument)->Unit(benchmark::kMillisecond);

// Answers each text prompt that comes up with the order's number, as the user types it.
tyxString promptAnswer;
// A timer callback that fills in whichever text prompt is active. With no active window, or one of
// another kind, it returns and the next tick tries again.
void answerPrompt(native::WindowHandle, std::uint64_t, std::uint64_t)
{
    const native::WindowHandle handle = native::getActiveWindow();
    // The window's user data is an untyped pointer, so it is first cast to tyxWindow, and the
    // dynamic_cast then tells a text prompt from other windows, giving null for those.
    auto* prompt = handle == native::noWindow ? nullptr
                                              : dynamic_cast<tyxGetStringDialog*>(
                                                    static_cast<tyxWindow*>(native::getUserData(handle)));
    if (!prompt)
        return;
    // The text goes in before the accept, which reads the field as if the user had pressed OK.
    prompt->getField().setText(promptAnswer);
    prompt->onAccept();
}

// Receiving's Purchase Order command on the order of 200 lines: the number asked, the
// order read, each line mapped to its product and put in the grid, painted.
void ReceivingOrderScreenLoad(benchmark::State& state)
{
    Shop& s = shop();
    // Set before the timer starts, so the first prompt already finds its answer.
    promptAnswer = tyxString::fromInt64(busyOrder + 1);
    // loadPurchaseOrder waits in its prompt until someone answers, and the loop cannot do so
    // meanwhile. The timer, with an interval of 0, fires while the prompt waits.
    native::setTimer(s.frame->getHandle(), 42, 0, &answerPrompt);
    OpenedOnce<App_ReceivedInventoryDialog> screen;
    // The work is run with the dialog open, and the benchmark's loop sits inside it, so opening
    // the dialog is not timed.
    screen.work = [&](App_ReceivedInventoryDialog& d) {
        for (auto _ : state) {
            d.loadPurchaseOrder();
            if (d.getGrid().getRowCount() != busyOrderLines) {
                state.SkipWithError("not the order's 200 lines");
                break;
            }
            paintGrid(d.getGrid());
            tyxString mapped;
            // Checks the last row, number 199, so an order that was mapped only in part does not
            // count as done.
            d.getGrid().getCellText(busyOrderLines - 1, u"MappedToExistingProduct", mapped);
            if (mapped != u"Y")
                state.SkipWithError("a line was not mapped");
        }
    };
    screen.showModal(s.frame.get());
    // Stopped as soon as the dialog is closed, so that later benchmarks do not have their prompts
    // answered.
    native::killTimer(s.frame->getHandle(), 42);
}
BENCHMARK(ReceivingOrderScreenLoad)->Unit(benchmark::kMillisecond);

void RawReceivingOrderScreenLoad(benchmark::State& state) { RawReceivingOrderLoad(state); }
BENCHMARK(RawReceivingOrderScreenLoad)->Unit(benchmark::kMillisecond);

// One unit of the order's first line received through the record's operation: the
// receipt with its stock move and the line's received units, in one transaction.
void ReceiveItem(benchmark::State& state)
{
    Shop& s = shop();
    PurchaseOrderRecord order;
    if (order.load(utf8ToWide(busyOrderKey)) != 1)
        state.SkipWithError("the order did not load");
    // A reference into the loaded order, which therefore has to live for the whole loop. The first
    // line is the one that undoReceived puts back.
    const PurchaseOrderDetailRecord& line = order.lines.front();
    std::int64_t units = 0;
    for (auto _ : state) {
        // A new receipt for each round, as each one has to become a row of its own.
        ProductInventoryRecord receipt;
        receipt.ProductID = line.ProductID;
        receipt.PurchaseOrderID = order.tyxuid;
        receipt.SupplierID = order.SupplierID;
        // The marker by which undoReceived recognises and deletes the receipts made here.
        receipt.SupplierInvoiceNo = utf8ToWide(benchInvoice);
        receipt.ShipmentDate = u"20261227";
        receipt.Cost = line.UnitCost;
        receipt.Quantity = 1;
        tyxString error;
        if (ProductInventoryRecord::receiveItem(receipt, nullptr, line.tyxuid, error) != 1) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
        // Counted after success alone, so the number taken off the stock later equals the units
        // received, even when a failure ends the loop early.
        ++units;
    }
    undoReceived(s, units);
}
BENCHMARK(ReceiveItem)->Unit(benchmark::kMillisecond);

void RawReceiveItem(benchmark::State& state) { RawReceiveOrderItem(state); }
BENCHMARK(RawReceiveItem)->Unit(benchmark::kMillisecond);

// The history screen's list made (its columns and look-ups) and filtered to the month,
// its first page painted with the names.
void HistoryScreenFirstPage(benchmark::State& state)
{
    shop();
    const Month& month = months[state.range(0)];
    std::int64_t rows = 0;
    for (auto _ : state) {
        App_ReceivedInventoryHistory history;
        // The month is given and the other two conditions are left empty, so the list covers the
        // same rows as the raw statements.
        history.applyFilter(utf8ToWide(month.start), utf8ToWide(month.end), tyxString(), tyxString());
        paintGrid(history.getGrid());
        rows = history.getGrid().getRowCount();
        tyxString code, name;
        history.getGrid().getCellText(0, u"ProductID", code);
        history.getGrid().lookupText(u"ProductID", code, name);
        if (rows == 0 || name.toUtf8().rfind("Product number", 0) != 0)
            state.SkipWithError("no rows, or the product's name not shown");
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(monthNames[state.range(0)]);
}
BENCHMARK(HistoryScreenFirstPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void RawHistoryScreenFirstPage(benchmark::State& state) { RawHistoryFirstPage(state); }
BENCHMARK(RawHistoryScreenFirstPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void HistoryScreenNextPage(benchmark::State& state)
{
    shop();
    const Month& month = months[state.range(0)];
    App_ReceivedInventoryHistory history;
    // The first page is read and painted before the rounds begin, so paging alone is measured.
    history.applyFilter(utf8ToWide(month.start), utf8ToWide(month.end), tyxString(), tyxString());
    tyxGrid& grid = history.getGrid();
    paintGrid(grid);
    const std::int64_t page = pageDownEachRound(state, grid, [&] { paintGrid(grid); });
    state.counters["page"] = static_cast<double>(page);
    state.SetLabel(monthNames[state.range(0)]);
}
BENCHMARK(HistoryScreenNextPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void RawHistoryScreenNextPage(benchmark::State& state) { RawHistoryNextPage(state); }
BENCHMARK(RawHistoryScreenNextPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The adjustments screen made and its product chosen: the 5,000 adjustments counted, the
// first page read and painted with who entered them.
void AdjustmentsScreen(benchmark::State& state)
{
    shop();
    std::int64_t rows = 0;
    for (auto _ : state) {
        App_InventoryAdjustments screen;
        // Choosing the product is what fills the list, so counting and reading the first page are
        // inside the timing, as is making the screen.
        screen.chooseProduct(utf8ToWide(busyProductKey), utf8ToWide(productName(busyProduct)));
        paintGrid(screen.getGrid());
        rows = screen.getGrid().getRowCount();
        if (rows != busyAdjustments)
            state.SkipWithError("not the product's 5,000 adjustments");
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(AdjustmentsScreen)->Unit(benchmark::kMillisecond);

void RawAdjustmentsScreen(benchmark::State& state) { RawAdjustmentsList(state); }
BENCHMARK(RawAdjustmentsScreen)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, so it stands outside the unnamed namespace, where main would not be the program's
// entry point.
BENCHMARK_MAIN();
