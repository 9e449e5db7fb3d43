// The gas station's back office on five years of days: 10,000 active products, 3 fuel
// grades in 8 tanks, and each day store sales and price adjustments of 300 products, the
// 8 tanks' fuel sales, 20 fuel invoices of 3 tanks each, 2 store invoices of 20 products,
// 4 income figures and 3 expenses. Timed: the home's day change to its painted day grids,
// the store sales and price adjustments entries opened (built, read, painted) and saved
// (the day's rows rewritten in one transaction), and the fuel invoices of a day listed;
// each next to raw sqlite3 running the same statements ("Raw"). The day change is also
// timed without the store purchases' index on their date, which only it reads by.
//
// The file is made once in the build folder, and again when this program is rebuilt or
// the days no longer end today.
#include "app/modules/gas/App_Dashboard_Gas.h"
#include "app/modules/gas/App_FuelPurchasesDialog.h"
#include "app/modules/gas/App_GasStationStoreSalesDialog.h"
#include "app/modules/gas/App_PriceAdjustmentsDialog.h"
#include "app/modules/gas/GasDayRows.h"
#include "app/records/SchemaCreation.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGroupedRowsDataEntry.h"
#include "framework/widgets/tyxHorizontalCalendar.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#ifndef VEXA_BENCH_DATA_DIR
// Fallback for a build that does not define the folder: the shop file and the scratch data folder
// then go under the working directory.
#define VEXA_BENCH_DATA_DIR "."
#endif
#ifndef VEXA_BENCH_IMAGES_DIR
#define VEXA_BENCH_IMAGES_DIR "."
#endif

namespace {

using namespace benchSqlite;

constexpr int products = 10000;
constexpr int grades = 3;
constexpr int tanks = 8;
constexpr int suppliers = 20;
constexpr int incomeTypes = 4;
// 1826 days, numbered 0 to 1825. Day 1825 is today and day 1824, written as days - 2 below, is
// yesterday.
constexpr int days = 5 * 365 + 1;
// Sales and adjustments each get this many rows a day, 547,800 per table over the whole period.
// Several checks expect exactly this count for a day.
constexpr int productsPerDay = 300;
constexpr int fuelInvoicesPerDay = 20;
constexpr int tanksPerFuelInvoice = 3;
constexpr int storeInvoicesPerDay = 2;
constexpr int productsPerStoreInvoice = 20;
constexpr int expensesPerDay = 3;
// The headless main frame.
constexpr int screenWidth = 1280;
// Together with the width, the size at which the home is shown over the frame. The strip's cells
// are pressed at the places this layout gives them.
constexpr int screenHeight = 1024;

const char* const gradeNames[grades] = {"Regular", "Plus", "Premium"};
// Fourteen names. The fill picks one with i % 14, so the literal there has to follow any change in
// the length of this list.
const char* const goods[] = {"Cola",   "Chips",  "Candy Bar", "Coffee", "Motor Oil", "Water",  "Gum",
                             "Jerky",  "Donut",  "Sandwich",  "Ice",    "Lighter",   "Washer", "Map"};

// Kinds in the 60s are the master records, 70 to 76 the rows of the days and 80 the rows written
// by the raw saves. Keys are recomputed wherever they are needed, so rows can refer to one another
// without a lookup.
std::string keyOf(int kind, std::int64_t i) { return benchKey(47, kind, i); }
std::string productKey(int i) { return keyOf(60, i); }
std::string gradeKey(int i) { return keyOf(61, i); }
std::string tankKey(int i) { return keyOf(62, i); }
std::string supplierKey(int i) { return keyOf(63, i); }
std::string incomeTypeKey(int i) { return keyOf(64, i); }

// Day d of the five years, the last one today.
std::string dayText(int d) { return benchDateText(benchToday() - (days - 1) + d); }
// The i-th product sold (and adjusted) on day d: 300 different ones, another set each day.
int productOfDay(int d, int i) { return (i * 33 + d * 7) % products; }
// From 0.99 to 49.99, repeating after 50 products: product 51 costs 1.99. The raw saves use it
// again to make up amounts like the stored ones.
double priceOf(int product) { return 0.99 + product % 50; }

// Writes the master records first and then the days one after another, in a single transaction.
// The dates are counted back from today, which is why a file made on an earlier day no longer
// fits.
void fillShop(sqlite3* raw)
{
    run(raw, "PRAGMA cache_size=-400000");
    run(raw, "BEGIN");
    // The master records are dated on the first of the days, so they are as old as the oldest row
    // that refers to them.
    const std::string first = dayText(0);
    sqlite3_stmt* product =
        benchPrepareInsert(raw, "Product", "Sku, Name, CategoryID, Price, ProductCost, CurrentInventory", 6);
    for (int i = 0; i < products; ++i) {
        // One second apart from 08:00 on, up to 10:46:39 for the last product. The times differ,
        // so the order by latest change is the same in each read.
        bindStandard(product, productKey(i), first, stampTime(8 * 3600 + i % 36000));
        bindText(product, 5, "SKU-" + std::to_string(100000 + i));
        bindText(product, 6, std::string(goods[i % 14]) + " " + std::to_string(i));
        bindText(product, 7, keyOf(65, i % 12));
        // ProductPrice and cost keep a fixed ratio of 60 percent, which the store purchases below
        // repeat for their amounts.
        sqlite3_bind_double(product, 8, priceOf(i));
        sqlite3_bind_double(product, 9, priceOf(i) * 0.6);
        sqlite3_bind_int(product, 10, 100);
        step(product);
    }
    sqlite3_finalize(product);
    sqlite3_stmt* grade = benchPrepareInsert(raw, "FuelType", "Code, Name, IsBlended, FuelCategory", 4);
    for (int i = 0; i < grades; ++i) {
        bindStandard(grade, gradeKey(i), first, stampTime(7 * 3600 + i));
        bindText(grade, 5, gradeNames[i]);
        bindText(grade, 6, gradeNames[i]);
        bindText(grade, 7, "N");
        bindText(grade, 8, "UNLEADED");
        step(grade);
    }
    sqlite3_finalize(grade);
    sqlite3_stmt* tank = benchPrepareInsert(raw, "FuelTank", "TankNo, Description, FuelTypeID, TankVolume", 4);
    for (int i = 0; i < tanks; ++i) {
        bindStandard(tank, tankKey(i), first, stampTime(7 * 3600 + 100 + i));
        bindText(tank, 5, std::to_string(i + 1));
        bindText(tank, 6, "Tank " + std::to_string(i + 1));
        // Grades go round the tanks: tanks 0, 3 and 6 hold the first, 1, 4 and 7 the second, 2 and
        // 5 the third. The fuel sales and invoices work out a tank's grade by the same t % grades,
        // so the three places must agree.
        bindText(tank, 7, gradeKey(i % grades));
        sqlite3_bind_int(tank, 8, 10000);
        step(tank);
    }
    sqlite3_finalize(tank);
    sqlite3_stmt* supplier = benchPrepareInsert(raw, "Supplier", "Name, ContactName", 2);
    for (int i = 0; i < suppliers; ++i) {
        bindStandard(supplier, supplierKey(i), first, stampTime(7 * 3600 + 200 + i));
        bindText(supplier, 5, "Vendor " + std::to_string(i + 1));
        bindText(supplier, 6, "Contact " + std::to_string(i + 1));
        step(supplier);
    }
    sqlite3_finalize(supplier);
    sqlite3_stmt* income = benchPrepareInsert(raw, "CurrencyType", "Name, Description", 2);
    const char* const incomeNames[incomeTypes] = {"Cash", "Credit Cards", "Lottery", "Money Orders"};
    for (int i = 0; i < incomeTypes; ++i) {
        bindStandard(income, incomeTypeKey(i), first, stampTime(7 * 3600 + 300 + i));
        bindText(income, 5, incomeNames[i]);
        bindText(income, 6, incomeNames[i]);
        step(income);
    }
    sqlite3_finalize(income);

    // The statements of the days are prepared once and reused for all of them. As above, named
    // columns begin at parameter 5.
    sqlite3_stmt* sale = benchPrepareInsert(raw, "GasStationStoreSale", "ProductID, EntryDate, Amount, Quantity", 4);
    sqlite3_stmt* adjustment = benchPrepareInsert(raw, "PriceAdjustment",
        "ProductID, EntryDate, Quantity, PricePerUnit, CalculatedAmount, QuantityPerPackage, PackagePrice, SaleAmount, "
        "AdjustmentAmount", 9);
    sqlite3_stmt* fuelSale =
        benchPrepareInsert(raw, "FuelSale", "TankID, FuelTypeID, EntryDate, Amount, Gallons, StickReading", 6);
    // Fourteen named columns, bound as parameters 5 to 18 in the order of this list.
    sqlite3_stmt* fuelPurchase = benchPrepareInsert(raw, "FuelPurchase",
        "SupplierID, InvoiceNo, InvoiceDate, TankID, FuelTypeID, GrossVolume, Volume, CostPerGallon, "
        "FederalExciseTax, StateExciseTax, OtherStateTax, SalesTax, TaxAmount, TotalCostPerGallon", 14);
    sqlite3_stmt* storePurchase = benchPrepareInsert(raw, "GasStationStorePurchase",
        "SupplierID, InvoiceNo, InvoiceDate, ProductID, Quantity, Amount", 6);
    sqlite3_stmt* dailyIncome = benchPrepareInsert(raw, "DailyIncome", "CurrencyTypeID, EntryDate, Amount", 3);
    sqlite3_stmt* expense =
        benchPrepareInsert(raw, "Expense", "PaidToID, PaidToName, PaymentType, PaymentDate, Description, PaymentAmount", 6);
    // Counts across days and is shared by the sale and the adjustment of a step; their kinds, 70
    // and 71, tell the keys apart.
    std::int64_t n = 0;
    for (int d = 0; d < days; ++d) {
        const std::string date = dayText(d);
        for (int i = 0; i < productsPerDay; ++i, ++n) {
            // No product repeats within a day: the largest step is 299 * 33 = 9867, below the
            // 10000 at which the numbers wrap. A repeat would put two stored rows on one product
            // of the entry.
            const int p = productOfDay(d, i);
            const int quantity = 1 + (i + d) % 5;
            const double price = priceOf(p);
            const std::string time = stampTime(20 * 3600 + i);
            bindStandard(sale, keyOf(70, n), date, time);
            bindText(sale, 5, productKey(p));
            bindText(sale, 6, date);
            sqlite3_bind_double(sale, 7, quantity * price);
            sqlite3_bind_int(sale, 8, quantity);
            step(sale);
            // Six to a package at five sixths of the price; up to 12 sold, so some in packages.
            const int adjusted = 1 + (i + d) % 12;
            const double calculated = adjusted * price;
            // The integer division gives the whole packages. For 8 sold that is 1 package at 5
            // prices plus 2 single units, 7 prices against a calculated 8, so the adjustment is
            // minus one price. Below 6 sold it is zero, apart from rounding.
            const double charged = adjusted / 6 * price * 5 + adjusted % 6 * price;
            bindStandard(adjustment, keyOf(71, n), date, time);
            bindText(adjustment, 5, productKey(p));
            bindText(adjustment, 6, date);
            sqlite3_bind_int(adjustment, 7, adjusted);
            sqlite3_bind_double(adjustment, 8, price);
            sqlite3_bind_double(adjustment, 9, calculated);
            sqlite3_bind_int(adjustment, 10, 6);
            sqlite3_bind_double(adjustment, 11, price * 5);
            sqlite3_bind_double(adjustment, 12, charged);
            sqlite3_bind_double(adjustment, 13, charged - calculated);
            step(adjustment);
        }
        for (int t = 0; t < tanks; ++t) {
            // From 300 to 699 gallons: day 0 gives tank 1 a figure of 313.
            const double gallons = 300 + (d * 7 + t * 13) % 400;
            // Day and tank together make the row number, so day 2, tank 3 is row 19. Widening d
            // first makes the sum 64-bit.
            bindStandard(fuelSale, keyOf(72, std::int64_t{d} * tanks + t), date, stampTime(21 * 3600 + t));
            bindText(fuelSale, 5, tankKey(t));
            bindText(fuelSale, 6, gradeKey(t % grades));
            bindText(fuelSale, 7, date);
            sqlite3_bind_double(fuelSale, 8, gallons * 3.19);
            sqlite3_bind_double(fuelSale, 9, gallons);
            sqlite3_bind_int(fuelSale, 10, 40 + t);
            step(fuelSale);
        }
        for (int k = 0; k < fuelInvoicesPerDay; ++k) {
            // Numbers the invoices through all days: the one with k = 5 on day 2 is 45. Both the
            // invoice number and the supplier are derived from it.
            const std::int64_t invoice = std::int64_t{d} * fuelInvoicesPerDay + k;
            for (int r = 0; r < tanksPerFuelInvoice; ++r) {
                // Steps of 3 among 8 tanks give three different ones: k = 5 takes tanks 5, 0 and
                // 3.
                const int t = (k + r * 3) % tanks;
                bindStandard(fuelPurchase, keyOf(73, invoice * tanksPerFuelInvoice + r), date,
                             stampTime(6 * 3600 + k * 60 + r));
                // With 20 invoices a day and 20 suppliers, each supplier has one fuel invoice on
                // each day. The three tank rows of an invoice share supplier, number and date, and
                // that is what makes them one invoice when listed.
                bindText(fuelPurchase, 5, supplierKey(static_cast<int>(invoice % suppliers)));
                bindText(fuelPurchase, 6, "F" + std::to_string(1000000 + invoice));
                bindText(fuelPurchase, 7, date);
                bindText(fuelPurchase, 8, tankKey(t));
                bindText(fuelPurchase, 9, gradeKey(t % grades));
                sqlite3_bind_int(fuelPurchase, 10, 2000 + r);
                sqlite3_bind_int(fuelPurchase, 11, 1990 + r);
                sqlite3_bind_double(fuelPurchase, 12, 2.451234);
                sqlite3_bind_double(fuelPurchase, 13, 0.184);
                sqlite3_bind_double(fuelPurchase, 14, 0.2);
                sqlite3_bind_double(fuelPurchase, 15, 0.01);
                sqlite3_bind_double(fuelPurchase, 16, 0.05);
                // The sum of the four taxes above: 0.184 + 0.2 + 0.01 + 0.05. The next value adds
                // it to the cost per gallon, 2.451234 + 0.444 = 2.895234, so a change to one tax
                // means changing both.
                sqlite3_bind_double(fuelPurchase, 17, 0.444);
                sqlite3_bind_double(fuelPurchase, 18, 2.895234);
                step(fuelPurchase);
            }
        }
        for (int k = 0; k < storeInvoicesPerDay; ++k) {
            const std::int64_t invoice = std::int64_t{d} * storeInvoicesPerDay + k;
            for (int r = 0; r < productsPerStoreInvoice; ++r) {
                // The two invoices take the first 40 products of the day's sales, 0 to 19 and 20
                // to 39, so no product appears twice among a day's store purchases.
                const int p = productOfDay(d, k * productsPerStoreInvoice + r);
                bindStandard(storePurchase, keyOf(74, invoice * productsPerStoreInvoice + r), date,
                             stampTime(9 * 3600 + k * 60 + r));
                bindText(storePurchase, 5, supplierKey(static_cast<int>((invoice + 7) % suppliers)));
                bindText(storePurchase, 6, "S" + std::to_string(1000000 + invoice));
                bindText(storePurchase, 7, date);
                bindText(storePurchase, 8, productKey(p));
                sqlite3_bind_int(storePurchase, 9, 24);
                sqlite3_bind_double(storePurchase, 10, 24 * priceOf(p) * 0.6);
                // Two dozen at the product's cost, which is 60 percent of its price.
                step(storePurchase);
            }
        }
        for (int i = 0; i < incomeTypes; ++i) {
            bindStandard(dailyIncome, keyOf(75, std::int64_t{d} * incomeTypes + i), date, stampTime(22 * 3600 + i));
            bindText(dailyIncome, 5, incomeTypeKey(i));
            bindText(dailyIncome, 6, date);
            // Between 500 and 1399, changing with the day and the income type.
            sqlite3_bind_double(dailyIncome, 7, 500 + (d + i * 31) % 900);
            step(dailyIncome);
        }
        for (int e = 0; e < expensesPerDay; ++e) {
            bindStandard(expense, keyOf(76, std::int64_t{d} * expensesPerDay + e), date, stampTime(12 * 3600 + e));
            bindText(expense, 5, supplierKey(e));
            bindText(expense, 6, "Payee " + std::to_string(e + 1));
            bindText(expense, 7, "Cash");
            bindText(expense, 8, date);
            bindText(expense, 9, "Supplies");
            sqlite3_bind_double(expense, 10, 20 + e * 5);
            step(expense);
        }
    }
    // The statements are finalized before the commit and the checkpoint, so none of them is still
    // open on the connection.
    for (sqlite3_stmt* statement : {sale, adjustment, fuelSale, fuelPurchase, storePurchase, dailyIncome, expense})
        sqlite3_finalize(statement);
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// The day the entries open on.
std::string yesterday() { return dayText(days - 2); }

// The setup shared by the benchmarks: the gas station edition, the open shop file, and a main
// frame that the entries open over. It also owns the home, so that the home, the frame and the
// database can be taken down in a fixed order.
struct Shop : HeadlessBoxes, BenchShopFile {
    std::unique_ptr<tyxFrame> frame;
    // Empty until home() is first called, so a run without the dashboard benchmark does not build
    // it.
    std::unique_ptr<App_Dashboard_Gas> home;

    // The edition, folders, user and database are in place before the frame is made, as the frame
    // and the screens over it belong to the running application.
    Shop()
    {
        App_Software::instance()->setEditionForTesting(u"VexaGasStation");
        // A scratch folder for the application's data, kept apart from the shop file because the
        // destructor deletes it while the shop file is to be reused.
        const std::string data = std::string(VEXA_BENCH_DATA_DIR) + "/gas-station-data";
        std::filesystem::create_directories(data);
        theApplication().initFolders(utf8ToWide(data), utf8ToWide(VEXA_BENCH_IMAGES_DIR), utf8ToWide(data + "/Vexa.ini"));
        theApplication().setCurrentUser(u"0", u"ADMIN", u"");
        open(std::string(VEXA_BENCH_DATA_DIR) + "/gas-station-shop.db",
             [](BenchShopFile& shop) { fillShop(shop.raw); },
             [](BenchShopFile& shop) {
                 // The count of today's sales also tests the age of the file. One made yesterday
                 // ends yesterday, has no row for today and fails the check.
                 return shop.count("SELECT COUNT(*) FROM Product") == products &&
                        shop.count(("SELECT COUNT(*) FROM GasStationStoreSale WHERE EntryDate = '" + dayText(days - 1) +
                                    "'").c_str()) == productsPerDay;
             });
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
    }
    // Takes things down in reverse: the home before the frame it sits in, both before the
    // application loses its database, and the database before the platform is shut down.
    ~Shop()
    {
        home.reset();
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
        // With an error code the removal reports a failure here instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(std::string(VEXA_BENCH_DATA_DIR) + "/gas-station-data", ignored);
    }
};

// Built on the first call, then shared by the benchmarks and destroyed at exit.
Shop& shop()
{
    static Shop made;
    return made;
}

// The active rows' condition and the default order (the latest changed first) of the
// layer's reads.
const std::string active = " and (isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";
// NativeID settles the order of rows that carry the same time. The raw reads keep this sorting so
// that they do the same work as the reads they stand next to.
const std::string latestFirst = " ORDER BY lastupdatetime DESC, NativeID DESC";

// Builds the query for one day, with the date as parameter 1. Table and column names cannot be
// bound in SQL, so they are joined into the text; the callers here pass literals.
std::string daySql(const char* columns, const char* table, const char* dateColumn)
{
    return std::string("SELECT ") + columns + " FROM " + table + " WHERE " + dateColumn + "=?1" + active + latestFirst;
}

// --- Raw: the home's seven day grids ---------------------------------------------------------

// The names of the listed keys' active rows, read by key 200 at a time.
constexpr std::size_t keysPerStatement = 200;

// Returns the number of names found. 300 keys take two statements, one of 200 and one of 100; an
// empty list runs none and gives 0. A key listed twice in one statement is found once.
std::int64_t namesByKey(sqlite3* raw, const char* table, const std::vector<std::string>& keys)
{
    std::int64_t found = 0;
    for (std::size_t start = 0; start < keys.size(); start += keysPerStatement) {
        // The last batch takes what is left, so the number of placeholders differs and a statement
        // is prepared for each batch.
        const std::size_t count = std::min(keysPerStatement, keys.size() - start);
        std::string sql = std::string("SELECT tyxuid, Name FROM ") + table +
                          " WHERE (isactive IS NULL OR UPPER(isactive) <> 'N') AND tyxuid IN (";
        // One placeholder per key. The loop below binds them in the same order, counting from 1 as
        // SQLite does.
        for (std::size_t i = 0; i < count; ++i)
            sql += i == 0 ? "?" : ", ?";
        sqlite3_stmt* names = prepare(raw, (sql + ")").c_str());
        for (std::size_t i = 0; i < count; ++i)
            bindText(names, static_cast<int>(i + 1), keys[start + i]);
        found += readAll(names);
        sqlite3_finalize(names);
    }
    return found;
}

// Each day grid's rows of the day, the cards of products and income types named by key.
struct RawDay {
    // Declared first because members are initialised in the order of declaration, and the
    // statements below are prepared on this connection.
    sqlite3* raw;
    sqlite3_stmt* fuelSales;
    sqlite3_stmt* fuelPurchases;
    sqlite3_stmt* storeSales;
    sqlite3_stmt* storePurchases;
    sqlite3_stmt* income;
    sqlite3_stmt* expenses;
    sqlite3_stmt* adjustments;

    explicit RawDay(sqlite3* database)
        : raw(database),
          fuelSales(prepare(raw, daySql("FuelTypeID,Gallons,Amount", "FuelSale", "EntryDate").c_str())),
          fuelPurchases(
              prepare(raw, daySql("FuelTypeID,Volume,TotalCostPerGallon", "FuelPurchase", "InvoiceDate").c_str())),
          storeSales(prepare(raw, daySql("ProductID,Quantity,Amount", "GasStationStoreSale", "EntryDate").c_str())),
          storePurchases(
              prepare(raw, daySql("ProductID,Quantity,Amount", "GasStationStorePurchase", "InvoiceDate").c_str())),
          income(prepare(raw, daySql("CurrencyTypeID,Amount", "DailyIncome", "EntryDate").c_str())),
          expenses(prepare(raw, daySql("tyxuid,PaidToName,PaymentAmount", "Expense", "PaymentDate").c_str())),
          adjustments(prepare(raw, daySql("ProductID,AdjustmentAmount", "PriceAdjustment", "EntryDate").c_str()))
    {
    }
    // Finalizes the seven statements but leaves the connection open, since it belongs to the shop.
    ~RawDay()
    {
        for (sqlite3_stmt* statement : {fuelSales, fuelPurchases, storeSales, storePurchases, income, expenses,
                                        adjustments})
            sqlite3_finalize(statement);
    }
    // A copy would hold the same statement pointers, and both destructors would finalize them.
    RawDay(const RawDay&) = delete;
    RawDay& operator=(const RawDay&) = delete;

    // The day's rows of a grid whose first column is a key, each card named by it.
    std::int64_t namedCards(sqlite3_stmt* rows, const std::string& date, const char* namesTable)
    {
        // The keys are gathered while the rows are read and the names fetched afterwards in
        // batches, instead of one query per card.
        bindText(rows, 1, date);
        std::vector<std::string> keys;
        std::string text;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            keys.push_back(columnText(rows, 0));
            // The other columns are converted to text although nothing uses them, so that reading
            // them is part of the time. DoNotOptimize keeps the compiler from dropping that work.
            for (int i = 1; i < sqlite3_column_count(rows); ++i)
                text = columnText(rows, i);
        }
        sqlite3_reset(rows);
        benchmark::DoNotOptimize(text);
        // Rows plus names, so 300 sales whose products are all found count as 600.
        return static_cast<std::int64_t>(keys.size()) + namesByKey(raw, namesTable, keys);
    }
    // For the grids that need no lookup of names: the rows are read and counted once.
    std::int64_t of(sqlite3_stmt* rows, const std::string& date)
    {
        bindText(rows, 1, date);
        return readAll(rows);
    }
    // The cards of the seven grids and the names found for them.
    std::int64_t load(const std::string& date)
    {
        // Fuel rows are read without names. Products and income types go through namedCards, while
        // the expenses bring their payee's name with them.
        std::int64_t cards = of(fuelSales, date) + of(fuelPurchases, date);
        cards += namedCards(storeSales, date, "Product") + namedCards(storePurchases, date, "Product");
        cards += namedCards(income, date, "CurrencyType") + of(expenses, date);
        return cards + namedCards(adjustments, date, "Product");
    }
};

// Comes to 1359: 8 fuel sales, 60 fuel purchase rows, 80 for store purchases, 3 expenses, 8 for
// income and 600 each for store sales and adjustments. Grids with looked-up names count twice,
// once for the row and once for its name.
constexpr std::int64_t cardsOfADay = tanks + fuelInvoicesPerDay * tanksPerFuelInvoice + 2 * productsPerDay +
                                     2 * storeInvoicesPerDay * productsPerStoreInvoice + 2 * incomeTypes +
                                     expensesPerDay + 2 * productsPerDay;

// The 1st and the 2nd of this month, the days the home's strip is pressed on.
std::string firstOfMonth(int day)
{
    // The first six characters of the date are its year and month; the day is appended as two
    // digits.
    return benchDateText(benchToday()).substr(0, 6) + (day == 1 ? "01" : "02");
}

// The store purchases' index on their invoice date: the runs with 0 drop it, to show what
// the home's day would cost without it.
constexpr const char* storePurchaseDateIndex = "%ON GasStationStorePurchase%(InvoiceDate)%";

void RawDashboardDay(benchmark::State& state)
{
    // Made before the statements are prepared, so they are planned for the index as this run has
    // it, and destroyed after RawDay has finalized them. The argument selects the case: 1 with the
    // index, 0 without.
    IndexCase index(state, shop().raw, storePurchaseDateIndex, "store purchases' date index", state.range(0));
    if (!index.usable)
        return;
    state.SetLabel(index.label);
    RawDay day(shop().raw);
    // Two days in turn, so that successive rounds read different rows, as the presses on the strip
    // do.
    const std::string dates[] = {firstOfMonth(1), firstOfMonth(2)};
    std::int64_t round = 0, cards = 0;
    for (auto _ : state)
        cards = day.load(dates[round++ % 2]);
    // A missing row or a name that was not found changes the sum, so this one comparison covers
    // the seven grids of the last round.
    if (cards != cardsOfADay)
        state.SkipWithError("not the rows of a day");
    state.counters["rows"] = static_cast<double>(cards);
}
BENCHMARK(RawDashboardDay)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- The home's day change to its painted day grids --------------------------------------------

// The gas station's home in the main frame at the screen's size; made once, it lives as
// long as the frame.
App_Dashboard_Gas& home()
{
    Shop& s = shop();
    // The first paint happens here, before the caller's loop, and so stays out of the measured day
    // changes.
    if (!s.home) {
        s.home = std::make_unique<App_Dashboard_Gas>();
        showOverMaximisedFrame(*s.frame, *s.home, screenWidth, screenHeight);
        s.frame->paintNow();
    }
    return *s.home;
}

// A press on the strip's cell of another day (the 1st and the 2nd of this month in turn)
// reloads the seven grids, which paint once refilled.
void DashboardDayChange(benchmark::State& state)
{
    Shop& s = shop();
    // Fetched before the index is touched, so building the home for the first time does not depend
    // on which case is being run.
    App_Dashboard_Gas& dashboard = home();
    IndexCase index(state, s.raw, storePurchaseDateIndex, "store purchases' date index", state.range(0));
    if (!index.usable)
        return;
    tyxHorizontalCalendar* strip = &dashboard.getDayStrip();
    // The strip shows the month of today: the days are its first two cells of a day.
    std::vector<tyxRect> cells;
    // Takes the first two cells flagged 1 and passes over the others.
    for (int i = 0; i < tyxHorizontalCalendar::cellCount && cells.size() < 2; ++i)
        if (strip->getCell(i).flag == 1)
            cells.push_back(strip->getCell(i).rect);
    // The loop indexes both cells, so fewer than two must end the benchmark here.
    if (cells.size() != 2) {
        state.SkipWithError("the strip shows no days");
        return;
    }
    tyxString previous = strip->getSelectedDate();
    // The first press goes to the day not shown yet.
    std::int64_t round = previous.toUtf8().ends_with("01") ? 1 : 0;
    for (auto _ : state) {
        // The remainder switches between the two cells, so a press lands on a day other than the
        // one shown. Pressing the shown day again would leave the date as it was and be reported
        // as an error below.
        const tyxRect& cell = cells[static_cast<std::size_t>(round++ % 2)];
        MouseEvent press;
        press.sourceId = strip->getId();
        // The middle of the cell, clear of the borders with its neighbours.
        press.x = cell.x + cell.width / 2;
        press.y = cell.y + cell.height / 2;
        // The home paints its grids itself once they are refilled, and the strip its cells.
        strip->mousePressed(press);
        // Confirms that the press was taken. Without this check a missed cell would be timed as a
        // very quick reload.
        if (strip->getSelectedDate() == previous) {
            state.SkipWithError("the day did not change");
            break;
        }
        previous = strip->getSelectedDate();
    }
    state.SetLabel(index.label);
    // Taken after the loop, so the picture costs no measured time.
    snapshot(s.frame->getHandle(), "gas-station-home");
}
BENCHMARK(DashboardDayChange)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- Raw: a day entry opened ------------------------------------------------------------------

constexpr const char* productsSql = "SELECT tyxuid,Name FROM Product WHERE (IsActive<>'N' COLLATE NOCASE or IsActive "
                                    "IS NULL  ) ORDER BY lastupdatetime DESC, NativeID DESC";

// Every active product, then the day's stored rows, each placed on its product's row by key.
void rawOpen(benchmark::State& state, const std::string& dayRowsSql)
{
    Shop& s = shop();
    sqlite3_stmt* all = prepare(s.raw, productsSql);
    sqlite3_stmt* day = prepare(s.raw, dayRowsSql.c_str());
    std::int64_t rows = 0, placed = 0;
    for (auto _ : state) {
        // Built anew in each round, because an entry that is opened also starts with an empty
        // list. Reserving the room up front keeps rehashing out of the time.
        std::unordered_set<std::string> keys;
        keys.reserve(products);
        rows = 0;
        while (sqlite3_step(all) == SQLITE_ROW) {
            keys.insert(columnText(all, 0));
            // The name is converted to text and thrown away, so that the cost of reading it is
            // counted.
            benchmark::DoNotOptimize(columnText(all, 1));
            ++rows;
        }
        sqlite3_reset(all);
        bindText(day, 1, yesterday());
        placed = 0;
        std::string text;
        while (sqlite3_step(day) == SQLITE_ROW) {
            // Starts at column 1, as column 0 is the product's key and is read for the lookup
            // below.
            for (int i = 1; i < sqlite3_column_count(day); ++i)
                text = columnText(day, i);
            // Counts the stored rows whose product is in the list; a row for an unknown product is
            // read but not placed.
            placed += keys.count(columnText(day, 0)) != 0 ? 1 : 0;
        }
        sqlite3_reset(day);
        benchmark::DoNotOptimize(text);
    }
    // Checks the last round: 10000 products listed and 300 stored rows placed on them.
    if (rows != products || placed != productsPerDay)
        state.SkipWithError("not the shop's products and a day's rows");
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["stored"] = static_cast<double>(placed);
    sqlite3_finalize(all);
    sqlite3_finalize(day);
}

void RawStoreSalesOpen(benchmark::State& state)
{
    // ProductID has to be the first column, because rawOpen looks up column 0 among the products.
    rawOpen(state, daySql("ProductID, Quantity, Amount", "GasStationStoreSale", "EntryDate"));
}
BENCHMARK(RawStoreSalesOpen)->Unit(benchmark::kMillisecond);

void RawPriceAdjustmentsOpen(benchmark::State& state)
{
    // The same rule for the first column; the further ones are read as text whatever their number.
    rawOpen(state, daySql("ProductID, Quantity, PricePerUnit, CalculatedAmount, QuantityPerPackage, PackagePrice, "
                          "AdjustmentAmount",
                          "PriceAdjustment", "EntryDate"));
}
BENCHMARK(RawPriceAdjustmentsOpen)->Unit(benchmark::kMillisecond);

// --- A day entry opened: built, its rows read, painted ----------------------------------------

template <class Dialog>
void entryOpen(benchmark::State& state, const char* name)
{
    Shop& s = shop();
    std::int64_t rows = 0;
    int paints = 0;
    for (auto _ : state) {
        // Made inside the loop, so building the dialog is part of the measured time.
        OpenedOnce<Dialog> screen(utf8ToWide(yesterday()));
        // Runs while the dialog is open, which is when its grid can be asked for its rows. The
        // count is kept outside the loop for the check at the end.
        screen.work = [&](Dialog& d) {
            rows = static_cast<std::int64_t>(d.getGrid().getRows().size());
            if (state.iterations() == 0)
                snapshot(d.getHandle(), name);
        };
        screen.showModal(s.frame.get());
        paints = screen.paints;
    }
    // The products make up the list, so 10000 rows are expected although 300 of them have stored
    // values. Without a paint the time would cover less than the opening of the entry.
    if (rows != products || paints < 1)
        state.SkipWithError("the entry does not list the shop's products, painted");
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["paints"] = paints;
}

void StoreSalesOpen(benchmark::State& state) { entryOpen<App_GasStationStoreSalesDialog>(state, "gas-store-sales"); }
BENCHMARK(StoreSalesOpen)->Unit(benchmark::kMillisecond);

void PriceAdjustmentsOpen(benchmark::State& state)
{
    entryOpen<App_PriceAdjustmentsDialog>(state, "gas-price-adjustments");
}
BENCHMARK(PriceAdjustmentsOpen)->Unit(benchmark::kMillisecond);

// --- Raw: a day saved -------------------------------------------------------------------------

// The day's stored rows read; those of the listed products deleted by key; the day's rows
// inserted with new keys; one transaction. The day keeps its 300 rows from round to round.
void rawSave(benchmark::State& state, const char* table, const std::string& columns, int values,
             const std::function<void(sqlite3_stmt*, int product, int i)>& bind)
{
    Shop& s = shop();
    const std::string date = yesterday();
    // Reads the product along with the row's key: the product decides whether a row is to be
    // replaced, the key is what it is deleted by.
    sqlite3_stmt* stored = prepare(s.raw, daySql("tyxuid,ProductID", table, "EntryDate").c_str());
    sqlite3_stmt* remove = prepare(s.raw, (std::string("DELETE FROM ") + table + " WHERE tyxuid = ?1").c_str());
    sqlite3_stmt* insert = benchPrepareInsert(s.raw, table, columns, values);
    // Stands for the products the entry lists. Rows of the day for a product outside the list
    // would be left alone.
    std::unordered_set<std::string> listed;
    for (int i = 0; i < products; ++i)
        listed.insert(productKey(i));
    std::int64_t round = 0, removed = 0;
    for (auto _ : state) {
        run(s.raw, "BEGIN IMMEDIATE TRANSACTION");
        bindText(stored, 1, date);
        std::vector<std::string> keys;
        // The keys are collected first and the rows deleted after the reset, so nothing is removed
        // from the table while it is still being read.
        while (sqlite3_step(stored) == SQLITE_ROW)
            if (listed.count(columnText(stored, 1)) != 0)
                keys.push_back(columnText(stored, 0));
        sqlite3_reset(stored);
        for (const std::string& key : keys) {
            bindText(remove, 1, key);
            step(remove);
        }
        removed = static_cast<std::int64_t>(keys.size());
        ++round;
        for (int i = 0; i < productsPerDay; ++i) {
            // Successive rounds use separate ranges of numbers: 300 to 599 in the first, 600 to
            // 899 in the second. A further call starts at the first range again, after deleting
            // the day's rows.
            bindStandard(insert, keyOf(80, round * productsPerDay + i) + "R", date, stampTime(23 * 3600 + i));
            // Yesterday's products by the same formula as the fill, so the day holds the same set
            // after the save. The callback binds from parameter 5 on.
            bind(insert, productOfDay(days - 2, i), i);
            step(insert);
        }
        run(s.raw, "COMMIT TRANSACTION");
    }
    // Each round has to find the 300 rows that the fill or the previous save left behind; another
    // number means the day was not restored.
    if (removed != productsPerDay)
        state.SkipWithError("the day did not hold its rows");
    state.counters["rows"] = static_cast<double>(removed);
    for (sqlite3_stmt* statement : {stored, remove, insert})
        sqlite3_finalize(statement);
}

// Follows the column list of RawStoreSalesSave, with the amount in front of the quantity. Step 7
// sells 1 + 7 % 5 = 3 units and its amount is three times the price.
void bindSale(sqlite3_stmt* insert, int product, int i)
{
    bindText(insert, 5, productKey(product));
    bindText(insert, 6, yesterday());
    sqlite3_bind_double(insert, 7, priceOf(product) * (1 + i % 5));
    sqlite3_bind_double(insert, 8, 1 + i % 5);
}

void RawStoreSalesSave(benchmark::State& state)
{
    rawSave(state, "GasStationStoreSale", "ProductID, EntryDate, Amount, Quantity", 4, bindSale);
}
BENCHMARK(RawStoreSalesSave)->Unit(benchmark::kMillisecond);

void bindAdjustment(sqlite3_stmt* insert, int product, int i)
{
    bindText(insert, 5, productKey(product));
    bindText(insert, 6, yesterday());
    sqlite3_bind_double(insert, 7, 1 + i % 12);
    // Fills the six remaining amounts with distinct made-up values, price times column number: for
    // a price of 1.99, column 8 gets 15.92. They are of the right type but do not follow the
    // arithmetic of the fill.
    for (int column = 8; column <= 13; ++column)
        sqlite3_bind_double(insert, column, priceOf(product) * column);
}

void RawPriceAdjustmentsSave(benchmark::State& state)
{
    // The nine columns match the parameters 5 to 13 that bindAdjustment binds.
    rawSave(state, "PriceAdjustment",
            "ProductID, EntryDate, Quantity, PricePerUnit, CalculatedAmount, QuantityPerPackage, PackagePrice, "
            "SaleAmount, AdjustmentAmount",
            9, bindAdjustment);
}
BENCHMARK(RawPriceAdjustmentsSave)->Unit(benchmark::kMillisecond);

// --- The day's rewrite the entries' Save runs ------------------------------------------------

// gasday::rewriteRows over the whole list of products and the day's 300 rows.
void dayRewrite(benchmark::State& state, const char16_t* table, const std::vector<const char16_t*>& columns)
{
    Shop& s = shop();
    const tyxString date = utf8ToWide(yesterday());
    // Prepared once, outside the loop, so the time covers the rewrite itself and not the making of
    // its input.
    gasday::DayRewrite rewrite;
    rewrite.table = table;
    // Limits the rewrite to yesterday's rows; the other days of the table stay as they are.
    rewrite.scope.emplace_back(u"EntryDate", u"=", date);
    rewrite.keyColumn = u"ProductID";
    // The whole product list is passed although 300 products have rows, as an entry lists all
    // products whether they sold or not.
    for (int i = 0; i < products; ++i)
        rewrite.listedKeys.push_back(utf8ToWide(productKey(i)));
    for (int i = 0; i < productsPerDay; ++i) {
        const int product = productOfDay(days - 2, i);
        std::vector<tyxStringPair> row{{u"ProductID", utf8ToWide(productKey(product))}, {u"EntryDate", date}};
        // The first two columns are set above, so a caller's list must begin with ProductID and
        // EntryDate. The rest get small whole numbers: column 2 of row 3 gets 1 + 2 + 3 = 6.
        for (std::size_t c = 2; c < columns.size(); ++c)
            row.push_back({columns[c], tyxString::fromInt(1 + static_cast<int>(c) + i % 5)});
        rewrite.rows.push_back(row);
    }
    for (auto _ : state) {
        tyxString error;
        // The same rows are written in each round, so the day has the same content however many
        // rounds are run.
        if (!gasday::rewriteRows(s.database.get(), rewrite, error)) {
            state.SkipWithError(("the rewrite failed: " + error.toUtf8()).c_str());
            break;
        }
    }
    state.counters["rows"] = productsPerDay;
}

void StoreSalesRewrite(benchmark::State& state)
{
    dayRewrite(state, u"GasStationStoreSale", {u"ProductID", u"EntryDate", u"Amount", u"Quantity"});
}
BENCHMARK(StoreSalesRewrite)->Unit(benchmark::kMillisecond);

void PriceAdjustmentsRewrite(benchmark::State& state)
{
    dayRewrite(state, u"PriceAdjustment",
               {u"ProductID", u"EntryDate", u"Quantity", u"PricePerUnit", u"CalculatedAmount", u"QuantityPerPackage",
                u"PackagePrice", u"SaleAmount", u"AdjustmentAmount"});
}
BENCHMARK(PriceAdjustmentsRewrite)->Unit(benchmark::kMillisecond);

// --- A day entry saved: its Save pressed on the opened day -------------------------------------

// Each round the entry is opened on the day (not timed) and saved as its Save button does
// (timed): the day's stored rows are written back.
template <class Dialog>
void entrySave(benchmark::State& state, const std::string& table)
{
    Shop& s = shop();
    int unsaved = 0;
    for (auto _ : state) {
        // Building and opening the dialog are not timed. The clock runs just around save() inside
        // the callback and is stopped again before the dialog closes.
        state.PauseTiming();
        OpenedOnce<Dialog> screen(utf8ToWide(yesterday()));
        screen.work = [&](Dialog& d) {
            state.ResumeTiming();
            d.save();
            state.PauseTiming();
        };
        screen.showModal(s.frame.get());
        // Failures are counted and reported after the loop, so one failed save among many still
        // marks the result as an error.
        unsaved += screen.saved ? 0 : 1;
        // The clock has to be running when the next round pauses it, so the pause made in the
        // callback is undone here.
        state.ResumeTiming();
    }
    if (unsaved != 0)
        state.SkipWithError("the entry did not save");
    // After many saves the day must still hold 300 active rows: more would mean that rows were
    // added instead of replaced, fewer that some were lost.
    if (shop().count(("SELECT COUNT(*) FROM " + table + " WHERE EntryDate = '" +
                      yesterday() + "' AND (isActive<>'N' OR isActive IS NULL)").c_str()) != productsPerDay)
        state.SkipWithError("the day does not hold its rows after the save");
}

void StoreSalesSave(benchmark::State& state)
{
    entrySave<App_GasStationStoreSalesDialog>(state, "GasStationStoreSale");
}
BENCHMARK(StoreSalesSave)->Unit(benchmark::kMillisecond);

void PriceAdjustmentsSave(benchmark::State& state)
{
    entrySave<App_PriceAdjustmentsDialog>(state, "PriceAdjustment");
}
BENCHMARK(PriceAdjustmentsSave)->Unit(benchmark::kMillisecond);

// --- Raw: a day's fuel invoices listed --------------------------------------------------------

constexpr const char* vendorsSql = "SELECT tyxuid,Name FROM Supplier WHERE (isActive<>'N' COLLATE NOCASE or isActive "
                                   "IS NULL  ) ORDER BY lastupdatetime DESC, NativeID DESC";
// A day has 60 tank rows, three for each invoice; DISTINCT over supplier and number reduces them
// to the 20 invoices.
constexpr const char* invoicesSql =
    "SELECT DISTINCT SupplierID, InvoiceNo FROM FuelPurchase WHERE InvoiceDate = ?1 AND coalesce(isActive, '') <> 'N'";

void RawInvoiceList(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* vendors = prepare(s.raw, vendorsSql);
    sqlite3_stmt* invoices = prepare(s.raw, invoicesSql);
    std::int64_t listed = 0;
    for (auto _ : state) {
        // Reads the vendors and then the invoices, in the order of the two loads in InvoiceList.
        readAll(vendors);
        bindText(invoices, 1, yesterday());
        listed = readAll(invoices);
    }
    if (listed != fuelInvoicesPerDay)
        state.SkipWithError("not a day's invoices");
    state.counters["invoices"] = static_cast<double>(listed);
    sqlite3_finalize(vendors);
    sqlite3_finalize(invoices);
}
BENCHMARK(RawInvoiceList)->Unit(benchmark::kMillisecond);

// --- A day's fuel invoices listed -------------------------------------------------------------

// The fuel invoice entry open on a day; each round its vendors and the day's invoices are
// read again into their lists, as the entry does when it opens and after a save.
void InvoiceList(benchmark::State& state)
{
    Shop& s = shop();
    std::int64_t listed = 0;
    // One dialog for the whole benchmark, so opening it is not part of the time, in contrast to
    // FuelPurchasesOpen.
    OpenedOnce<App_FuelPurchasesDialog> screen(utf8ToWide(yesterday()));
    screen.work = [&](App_FuelPurchasesDialog& d) {
        // The timed loop runs inside the callback because the lists can be refilled only while the
        // dialog is open. It therefore starts when showModal is called below.
        for (auto _ : state) {
            d.loadVendors();
            d.loadInvoices();
            listed = d.getInvoicesBox().getItemCount();
        }
        snapshot(d.getHandle(), "gas-fuel-invoices");
    };
    screen.showModal(s.frame.get());
    // Checks the last reading against the same 20 invoices as the raw query.
    if (listed != fuelInvoicesPerDay)
        state.SkipWithError("not a day's invoices");
    state.counters["invoices"] = static_cast<double>(listed);
}
BENCHMARK(InvoiceList)->Unit(benchmark::kMillisecond);

// The fuel invoice entry opened on a day: built, its vendors, invoices and tank rows read,
// painted.
void FuelPurchasesOpen(benchmark::State& state)
{
    Shop& s = shop();
    std::int64_t listed = 0;
    for (auto _ : state) {
        OpenedOnce<App_FuelPurchasesDialog> screen(utf8ToWide(yesterday()));
        // Takes just the number of invoices the dialog has listed by itself, as the reading is
        // part of the opening that is being timed.
        screen.work = [&](App_FuelPurchasesDialog& d) { listed = d.getInvoicesBox().getItemCount(); };
        screen.showModal(s.frame.get());
    }
    if (listed != fuelInvoicesPerDay)
        state.SkipWithError("not a day's invoices");
    state.counters["invoices"] = static_cast<double>(listed);
}
BENCHMARK(FuelPurchasesOpen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
