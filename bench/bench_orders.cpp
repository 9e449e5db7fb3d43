// Saving a sale into a shop's database: realistic orders (3 to 10 lines, 1 or 2 payments,
// 10,000 customers, 100,000 products; keys as the layer makes them), 1,000,000 of them
// already stored (VEXA_BENCH_ORDERS to change), on disk and in memory ("/1"), through
// OrderRecord::save, next to the same rows and moves written with raw SQLite prepared
// statements in one transaction (names ending in "Raw"). The second argument is the shape:
// 0 the random mix, 10 exactly 10 lines and 2 payments. Run the pairs interleaved:
// --benchmark_enable_random_interleaving=true. A re-save of an unchanged stored order of 10
// and of 100 lines, and of a 100-line order with one line changed, is measured too, beside
// the statements a raw re-save needs.
#include "app/records/CustomerRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RefundRecord.h"
#include "bench/BenchSqlite.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Read once while the program starts, before any benchmark runs. Text that atoi can't read gives
// 0, and then the fill stores customers and products but no orders.
const int storedOrders = std::getenv("VEXA_BENCH_ORDERS") ? std::atoi(std::getenv("VEXA_BENCH_ORDERS")) : 1000000;
// The fill makes this many customers and saleFor takes its customer modulo the same number, so a
// sale's customer key is always one the fill has stored. The products work the same way.
constexpr int customers = 10000;
constexpr int products = 100000;

using benchSqlite::bindText;
using benchSqlite::prepare;
using benchSqlite::run;
using benchSqlite::step;

// A payment row as the record writes it: the statement of both raw saves and its binds.
constexpr const char* rawPaymentInsert =
    "INSERT INTO OrderPayment (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
    "CreatedDate, OrderID, LayawayItemID, CustomerID, EmployeeID, PaymentType, PaymentMethodName, "
    "PaymentReferenceNo, PaymentDate, GatewayTransactionID, GatewayAuthorizationCode, "
    "GatewayCancelAuthorizationCode, GatewayStatusCode, GatewayErrorText, GatewayAuthorizationType, GatewayID, "
    "PaymentAmount) VALUES (?, '20261221', '120000000', '20261221120000000', '1', 'Y', '20261221', ?, '', ?, "
    "'E1', ?, 'Cash', ?, '20261221', ?, ?, '', '', '', '', '', ?)";

// Binds the eight open values of rawPaymentInsert; their numbers follow the question marks in the
// statement, so a column turned into a parameter shifts those after it. The reference and the two
// gateway values go through encryptField, which gives the raw row the cost of encryption as well
// as that of the insert. The caller makes the id and moves the customer's balance.
void insertRawPayment(sqlite3_stmt* payment, const std::string& id, const std::string& order,
                      const std::string& customer, const PaymentData& paid)
{
    bindText(payment, 1, id);
    bindText(payment, 2, order);
    bindText(payment, 3, customer);
    bindText(payment, 4, paid.PaymentType.toUtf8());
    bindText(payment, 5, encryptField(paid.PaymentReferenceNo));
    bindText(payment, 6, encryptField(paid.GatewayTransactionID));
    bindText(payment, 7, encryptField(paid.GatewayAuthorizationCode));
    sqlite3_bind_double(payment, 8, paid.PaymentAmount);
    step(payment);
}

// A key of the layer's form (17-digit stamp, 8 station digits, counter) for row i of a table.
std::string layerKey(long long i, int table)
{
    // Spreads the keys 53 ms apart over one day and starts the day again after about 1,630,000
    // rows, so the stamp alone is not unique. The counter (i + 1) keeps the keys of one table
    // apart, the station digits (which add the table) those of two tables. Row 100000 of table 2
    // gives 5300014 ms, hence 01:28:20.014 and the key 20260101 012820014 27182820 100001 without
    // the spaces.
    const long long millis = (i * 53 + table * 7) % 86400000;
    char key[96];
    std::snprintf(key, sizeof key, "20260101%02lld%02lld%02lld%03lld%08d%lld", millis / 3600000, millis / 60000 % 60,
                  millis / 1000 % 60, millis % 1000, 27182818 + table, i + 1);
    return key;
}
std::string customerKey(long long i) { return layerKey(i, 1); }
// Keys holding letters, as an import from another program leaves them, or the layer's own.
std::string productKey(long long i, bool letters) { return letters ? "Imp-" + layerKey(i, 2) : layerKey(i, 2); }
// Six digits for each of the products, from SKU-100000 to SKU-199999. The fill and the sales both
// use it, so an order line carries the Sku its product was stored with.
std::string productSku(long long i) { return "SKU-" + std::to_string(100000 + i); }

// The lines of stored order i (3 to 10) and its payments (1 or 2).
int linesOf(long long i) { return 3 + static_cast<int>(i * 7 % 8); }
// Two payments for one order in three (0, 3, 6 and so on), otherwise one. The line counts above go
// through the eight values from 3 to 10 in each run of eight orders (order 0 has 3, order 1 has
// 10, order 2 has 9), an average of 6.5, so 1,000,000 orders hold 6,500,000 lines.
int paymentsOf(long long i) { return 1 + static_cast<int>(i % 3 == 0); }

// The tables and indexes as the program makes them; every index but the unique key is
// made after the rows are in, which SQLite does far faster than row by row.
void createTables(IDatabase* db)
{
    // The fixture runs these calls twice: on the empty database, and again after the fill, when
    // the tables exist and only the dropped indexes have to come back.
    OrderRecord::createTables(db);
    OrderPaymentRecord::createTable(db);
    RefundRecord::createTable(db);
    PaymentMethodRecord::createTable(db);
    CustomerRecord::createTable(db);
    ProductRecord::createTable(db);
    ProductPartRecord::createTable(db);
}

// One filled shop with its folder and its open database. Building it also makes it the
// application's database, which the records work on, so the last one built or used is the one that
// OrderRecord::save writes to.
struct Fixture {
    explicit Fixture(bool inMemory, bool letters = false) : letterKeys(letters)
    {
        folder = benchSqlite::benchFolder(letters ? "orders-imported" : "orders");
        // Both variables are set before the database opens. SQLite looks at TMPDIR for its
        // temporary files on Unix, and sorting millions of rows for an index can spill into them.
        setenv("TMPDIR", folder.c_str(), 1);
        setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        static const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        // Set before any payment can be written, since insertRawPayment encrypts three of its
        // values.
        setFieldCipherKey(key);
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        const std::string file = inMemory ? std::string(":memory:") : folder + "/orders.db";
        // Without a database there is nothing to measure. The fixtures are built inside fixture(),
        // so this ends the whole run and not just one benchmark.
        if (!database->connect(utf8ToWide(file), u"", u"", u"", u"", u"", 0))
            std::abort();
        IDatabase* db = database.get();
        // Committed before the raw BEGIN below: both go to the same connection, and SQLite refuses
        // a BEGIN inside an open transaction.
        db->beginTransaction();
        createTables(db);
        db->commitTransaction();
        sqlite3* raw = handle();
        // One transaction around the dropped indexes and the whole fill. Outside it SQLite would
        // commit each insert by itself, which on a file means millions of commits.
        run(raw, "BEGIN");
        {
            // Dropped for the fill, made again by createTables below.
            std::vector<std::string> indexes;
            // Indexes without SQL text are those SQLite makes itself for UNIQUE and PRIMARY KEY;
            // they cannot be dropped. The escaped underscore matches only a real underscore, where
            // a bare one in LIKE stands for any character, so just the names ending in _tyxuid are
            // kept.
            sqlite3_stmt* list = prepare(raw, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                              "AND name NOT LIKE '%\\_tyxuid' ESCAPE '\\'");
            // The names are collected first and the statement finalized before the drops, because
            // SQLite answers DROP INDEX with a locked error while a SELECT on the same connection
            // is still pending.
            while (sqlite3_step(list) == SQLITE_ROW)
                indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
            sqlite3_finalize(list);
            for (const std::string& index : indexes)
                run(raw, ("DROP INDEX " + index).c_str());
        }
        fill();
        run(raw, "COMMIT");
        // Builds the dropped indexes again over the full tables, before anything is measured, so
        // the timed saves pay for keeping them up to date.
        db->beginTransaction();
        createTables(db);
        db->commitTransaction();

        // The database and the user come before the first record is saved: save() below is given
        // no database. E1 is also the employee written in the raw order lines and payments.
        theApplication().setDatabase(database.get(), false);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        PaymentMethodRecord cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        tyxString error;
        cash.save(error);
    }
    ~Fixture()
    {
        // Another fixture may be the current one by now; its database must stay set. Only when the
        // application still points to this one is the pointer cleared, before the object behind it
        // goes.
        if (theApplication().getDatabase() == database.get())
            theApplication().setDatabase(nullptr, false);
        // The database is closed before its folder is removed. The removal takes an error code
        // because an exception leaving a destructor would end the program.
        database.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The handle belongs to the database object: the raw benchmarks finalize their own statements
    // but never close it. Raw statements and record saves therefore share one connection and its
    // transaction.
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }
    // The application's database is the one of the benchmark that runs.
    void use() { theApplication().setDatabase(database.get(), false); }

    // Writes the stored shop from formulas alone, with no random numbers, so that the sales can
    // later compute the key, Sku and price of a stored product instead of reading them. It expects
    // the caller's open transaction and the tables without their secondary indexes.
    void fill()
    {
        sqlite3* db = handle();
        // The numbered parameter ?1 is used twice, so one bind gives both the key and the update
        // time: characters 9 to 17 of a layer key are its hour, minute, second and millisecond.
        // Customer 0 has 000000007 there.
        sqlite3_stmt* customer = prepare(db, "INSERT INTO Customer (tyxuid, lastupdatedate, lastupdatetime, isactive, "
                                             "Name, FirstName, LastName, Balance) VALUES (?1, '20260101', "
                                             "substr(?1, 9, 9), 'Y', ?2, 'Pat', ?3, 0)");
        for (int i = 0; i < customers; ++i) {
            bindText(customer, 1, customerKey(i));
            bindText(customer, 2, "Pat Customer" + std::to_string(i));
            bindText(customer, 3, "Customer" + std::to_string(i));
            step(customer);
        }
        sqlite3_finalize(customer);
        sqlite3_stmt* product = prepare(db, "INSERT INTO Product (tyxuid, lastupdatedate, lastupdatetime, isactive, Sku, "
                                            "Name, CategoryID, Price, ProductCost, CurrentInventory, IsSerialized, "
                                            "IsRentalProduct, CommissionRate) VALUES (?1, '20260101', substr(?1, 9, 9), "
                                            "'Y', ?2, ?3, 'CAT', ?4, 2, 1000000, 'N', 'N', 0)");
        for (int i = 0; i < products; ++i) {
            bindText(product, 1, productKey(i, letterKeys));
            bindText(product, 2, productSku(i));
            bindText(product, 3, "Product " + std::to_string(i));
            // Prices run from 1 to 50 and start again; product 7727 costs 28. orderFor, totalOf
            // and the raw save repeat this formula, so a change here has to be made there too.
            sqlite3_bind_double(product, 4, 1 + i % 50);
            step(product);
        }
        sqlite3_finalize(product);
        sqlite3_stmt* header = prepare(db, "INSERT INTO OrderHeader (tyxuid, lastupdatedate, lastupdatetime, isactive, "
                                           "OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType, OrderTotal, "
                                           "PaymentsTotal) VALUES (?1, '20260101', substr(?1, 9, 9), 'Y', '20260101', ?2, "
                                           "'E1', 'Settled', 'DineIn', ?3, ?3)");
        sqlite3_stmt* line = prepare(db, "INSERT INTO OrderDetail (tyxuid, lastupdatedate, lastupdatetime, isactive, "
                                         "OrderID, CustomerID, EmployeeID, ProductID, Sku, Name, OrderQuantity, "
                                         "ShippedQuantity, UnitPrice, Tax1Rate, Tax1Amount, CategoryID, IsTaxExempt, "
                                         "VATIncluded) VALUES (?1, '20260101', substr(?1, 9, 9), 'Y', ?2, ?3, 'E1', ?4, "
                                         "?5, 'Product', 1, 1, 10, 5, 0.5, 'CAT', 'N', 'N')");
        sqlite3_stmt* payment = prepare(db, "INSERT INTO OrderPayment (tyxuid, lastupdatedate, lastupdatetime, isactive, "
                                            "OrderID, CustomerID, PaymentType, PaymentDate, PaymentAmount) VALUES (?1, "
                                            "'20260101', substr(?1, 9, 9), 'Y', ?2, ?3, ?4, '20260101', ?5)");
        // These two run on over the orders, since l and p below start at 0 for each order and
        // would give the same line or payment key again.
        long long lineCount = 0;
        long long paymentCount = 0;
        for (long long i = 0; i < storedOrders; ++i) {
            const std::string order = layerKey(i, 3);
            // 31 shares no factor with 10,000, so each run of 10,000 orders gives one to every
            // customer, and a million orders give each customer a hundred.
            const std::string buyer = customerKey(i * 31 % customers);
            const int lines = linesOf(i);
            bindText(header, 1, order);
            bindText(header, 2, buyer);
            // A stored line is 10 plus 0.5 tax. Order 1 has 10 lines and a total of 105; the
            // header's ?3 sets OrderTotal and PaymentsTotal alike, so the order is fully paid.
            sqlite3_bind_double(header, 3, lines * 10.5);
            step(header);
            for (int l = 0; l < lines; ++l) {
                // The lines of one order are 1009 products apart, so its up to 10 lines never name
                // the same product twice.
                const long long item = (i * 97 + l * 1009) % products;
                bindText(line, 1, layerKey(lineCount++, 4));
                bindText(line, 2, order);
                bindText(line, 3, buyer);
                bindText(line, 4, productKey(item, letterKeys));
                bindText(line, 5, productSku(item));
                step(line);
            }
            const int payments = paymentsOf(i);
            for (int p = 0; p < payments; ++p) {
                bindText(payment, 1, layerKey(paymentCount++, 5));
                bindText(payment, 2, order);
                bindText(payment, 3, buyer);
                bindText(payment, 4, p == 0 ? "Cash" : "CreditCard");
                // The total is split evenly: order 3 has 8 lines, 84 in all, and two payments of
                // 42, the first in cash.
                sqlite3_bind_double(payment, 5, lines * 10.5 / payments);
                step(payment);
            }
        }
        sqlite3_finalize(header);
        sqlite3_finalize(line);
        sqlite3_finalize(payment);
    }

    // The key form the products were stored with. A sale has to be made with the same form, or its
    // lines would name products the shop does not have.
    bool letterKeys = false;
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
};

// The benchmarks' argument: 0 a database file, 1 in memory, 2 a file whose product keys
// hold letters.
Fixture& fixture(std::int64_t kind)
{
    // Each shop is filled on the first call that asks for it and kept until the program ends, so a
    // filtered run builds only what it needs, and the repeated calls the benchmark library makes
    // to find its iteration count do not fill it again. use() is needed on every call, because
    // building or using another shop has moved the application's database. A number other than 1
    // and 2 means the file.
    if (kind == 1) {
        static Fixture memory(true);
        memory.use();
        return memory;
    }
    if (kind == 2) {
        static Fixture imported(false, true);
        imported.use();
        return imported;
    }
    static Fixture onDisk(false);
    onDisk.use();
    return onDisk;
}

// The sale of iteration n: its customer, 3 to 10 lines of products across the range.
struct Sale {
    std::string customer;
    // Product numbers from 0 to 99,999, not keys; productKey, productSku and the price formula
    // turn them into what the rows hold.
    std::vector<long long> items;
    bool letterKeys = false;
};
// shape 0: the random mix; otherwise exactly that many lines (and two payments).
Sale saleFor(long long n, bool letterKeys = false, std::int64_t shape = 0)
{
    Sale sale;
    sale.letterKeys = letterKeys;
    // The sale depends only on its arguments, so the program's benchmark and its raw twin save the
    // same customers and products for the same n. Sale 1 goes to customer 7919, sale 2 to customer
    // 5838.
    sale.customer = customerKey(n * 7919 % customers);
    const int lines = shape ? static_cast<int>(shape) : linesOf(n);
    // Sale 1 takes products 7727, 93590 and so on. The step shares no factor with 100,000, so no
    // product comes twice in a sale of these sizes. It is a long long because from 139 lines on
    // the product would no longer fit an int.
    for (int l = 0; l < lines; ++l)
        sale.items.push_back((n * 7727 + l * 15485863LL) % products);
    return sale;
}

// Each line sells 2 of its product at the stored price with a first tax rate of 5. The raw insert
// has the same quantity and rate as literals, and totalOf relies on them, so the three change
// together.
OrderRecord orderFor(const Sale& sale)
{
    OrderRecord order;
    order.CustomerID = utf8ToWide(sale.customer);
    for (long long item : sale.items)
        order.addLine(utf8ToWide(productKey(item, sale.letterKeys)), utf8ToWide(productSku(item)), u"", u"CAT",
                      u"Category", u"Product", 2, 1 + static_cast<double>(item % 50), u"", u"", 0, 0, 0, 5, 0, 0, 0,
                      u"1", u"");
    return order;
}

// Quantity 2, the product's price and 5 percent tax: product 7727 at 28 adds 58.80. The ten lines
// of sale 1 come to 556.50.
double totalOf(const Sale& sale)
{
    double total = 0;
    for (long long item : sale.items)
        total += 2 * (1 + static_cast<double>(item % 50)) * 1.05;
    return total;
}

std::vector<PaymentData> paymentsFor(long long n, double total, std::int64_t shape = 0)
{
    // A fixed shape has two payments whatever n is; only the random mix goes by the order number.
    const int count = shape ? 2 : paymentsOf(n);
    std::vector<PaymentData> payments;
    PaymentData cash;
    cash.PaymentType = u"Cash";
    // With two payments, 20 is paid in cash and the rest by card, so they add up to the total:
    // 556.50 becomes 20 and 536.50.
    cash.PaymentAmount = count == 2 ? 20 : total;
    payments.push_back(cash);
    if (count == 2) {
        PaymentData card;
        card.PaymentType = u"CreditCard";
        // Card payments keep only the masked number: the raw rows write what the program writes.
        card.PaymentReferenceNo = u"************1111";
        card.GatewayTransactionID = u"T-1";
        card.GatewayAuthorizationCode = u"A-1";
        card.PaymentAmount = total - 20;
        payments.push_back(card);
    }
    return payments;
}

void BM_OrderSave(benchmark::State& state)
{
    // The shop is fetched, and on first use filled, before the loop, so the fill is not part of
    // the time.
    const bool letters = fixture(state.range(0)).letterKeys;
    long long n = 0;
    for (auto _ : state) {
        // Making the sale, the order and the payments is not timed; what remains is the save of a
        // new order. A fresh OrderRecord each time keeps this an insert, never a re-save.
        state.PauseTiming();
        const Sale sale = saleFor(++n, letters, state.range(1));
        OrderRecord order = orderFor(sale);
        const std::vector<PaymentData> payments = paymentsFor(n, totalOf(sale), state.range(1));
        state.ResumeTiming();
        tyxString error;
        if (!order.save(payments, {}, 1, 1, error)) {
            // SkipWithError only marks the benchmark as failed, so the loop has to be left here.
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(BM_OrderSave)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 10})
    ->Args({1, 10})
    ->Unit(benchmark::kMicrosecond);

// The same stored rows and moves, written straight through prepared statements: the
// header, each line with its stock move, each payment, and the customer's balance.
void BM_OrderSaveRaw(benchmark::State& state)
{
    // Statements are prepared once, outside the loop: the raw figure holds binding and running
    // them, not compiling their SQL.
    Fixture& shop = fixture(state.range(0));
    sqlite3* db = shop.handle();
    // IMMEDIATE takes SQLite's write lock at the start, so the transaction need not change from
    // reader to writer halfway.
    sqlite3_stmt* begin = prepare(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* commit = prepare(db, "COMMIT");
    sqlite3_stmt* facts = prepare(db, "SELECT tyxuid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost FROM "
                                      "Product WHERE tyxuid = ?");
    sqlite3_stmt* header = prepare(
        db, "INSERT INTO OrderHeader (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            "CreatedDate, OrderDate, CustomerID, EmployeeID, ShipToName, ShipToAddressLine1, ShipToAddressLine2, "
            "ShipToTelephone, ShippingMethod, OrderType, OrderStatus, OrderNote, GratuityAmount, GratuityPercent, "
            "GratuityPaidToEmployeeNo, SurchargeAmount, SurchargePercent, OrderTotal, PaymentsTotal, RefundsTotal) "
            "VALUES (?, '20261221', '120000000', '20261221120000000', '1', 'Y', '20261221', '20261221', ?, '', '', "
            "'', '', '', '', 'DineIn', 'New', '', 0, 0, '', 0, 0, ?, ?, 0)");
    sqlite3_stmt* line = prepare(
        db, "INSERT INTO OrderDetail (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            "CreatedDate, CustomerID, EmployeeID, OrderID, ProductID, Sku, SerialNumber, Name, OrderQuantity, "
            "ShippedQuantity, FullfilledQuantity, OrderQuantityPrintedToKitchen, UnitPrice, AddOnsPricePerUnit, "
            "VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, Tax1Amount, Tax2Amount, Tax3Amount, DiscountRate, "
            "SeatOrCheckNo, CategoryID, IsTaxExempt, VATIncluded, RentalStartDateTime, ProductCost, CommissionAmount) "
            "VALUES (?, '20261221', '120000000', '20261221120000000', '1', 'Y', '20261221', ?, 'E1', ?, ?, ?, '', "
            "'Product', 2, 2, 0, 0, ?, 0, 0, 5, 0, 0, ?, 0, 0, 0, '1', 'CAT', 'N', 'N', '', 2, 0)");
    sqlite3_stmt* stock = prepare(db, "UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) + ? "
                                      "WHERE tyxuid = ?");
    sqlite3_stmt* payment = prepare(db, rawPaymentInsert);
    sqlite3_stmt* balance = prepare(db, "UPDATE Customer SET Balance = ROUND(COALESCE(Balance, 0) + ?, 2) "
                                        "WHERE tyxuid = ?");
    // n starts again at every call of this function, while the rows of earlier calls stay in the
    // shop. The static counter goes on, so an order key never comes back; table number 6 keeps
    // these keys apart from the filled ones.
    static long long counter = 0;
    long long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Sale sale = saleFor(++n, shop.letterKeys, state.range(1));
        const double total = totalOf(sale);
        const std::vector<PaymentData> payments = paymentsFor(n, total, state.range(1));
        state.ResumeTiming();
        step(begin);
        const std::string order = layerKey(storedOrders + ++counter, 6);
        // Reads the product facts for each line before writing anything. These loops call
        // sqlite3_step themselves, so the reset is needed before the next bind, which SQLite
        // refuses on a statement still running.
        for (long long item : sale.items) {
            bindText(facts, 1, productKey(item, sale.letterKeys));
            while (sqlite3_step(facts) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_double(facts, 4));
            sqlite3_reset(facts);
        }
        bindText(header, 1, order);
        bindText(header, 2, sale.customer);
        sqlite3_bind_double(header, 3, total);
        sqlite3_bind_double(header, 4, total);
        step(header);
        // The balance takes the whole charge first and gives each payment back below, one update
        // per move. For sale 1 in the ten-line shape that is +556.50, -20 and -536.50, which
        // leaves it where it was.
        sqlite3_bind_double(balance, 1, total);
        bindText(balance, 2, sale.customer);
        step(balance);
        int index = 0;
        for (long long item : sale.items) {
            const double price = 1 + static_cast<double>(item % 50);
            // Line keys are the order's key with 1, 2, 3 and on. The payments continue the same
            // index after a P, so ten lines are followed by P11 and P12.
            bindText(line, 1, order + std::to_string(++index));
            bindText(line, 2, sale.customer);
            bindText(line, 3, order);
            bindText(line, 4, productKey(item, sale.letterKeys));
            bindText(line, 5, productSku(item));
            sqlite3_bind_double(line, 6, price);
            // The tax on both pieces: 2.80 at a price of 28. The stock move below takes the same 2
            // pieces.
            sqlite3_bind_double(line, 7, price * 2 * 0.05);
            step(line);
            sqlite3_bind_int(stock, 1, -2);
            bindText(stock, 2, productKey(item, sale.letterKeys));
            step(stock);
        }
        for (const PaymentData& paid : payments) {
            insertRawPayment(payment, order + "P" + std::to_string(++index), order, sale.customer, paid);
            sqlite3_bind_double(balance, 1, -paid.PaymentAmount);
            bindText(balance, 2, sale.customer);
            step(balance);
        }
        step(commit);
    }
    for (sqlite3_stmt* statement : {begin, commit, facts, header, line, stock, payment, balance})
        sqlite3_finalize(statement);
}
// The same argument pairs as BM_OrderSave, so each figure has its counterpart.
BENCHMARK(BM_OrderSaveRaw)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 10})
    ->Args({1, 10})
    ->Unit(benchmark::kMicrosecond);

// The sale screen's save of a stored order (the second argument its lines, with two
// payments), unchanged or with the first line's quantity changed on every save.
void resave(benchmark::State& state, bool changeOneLine)
{
    // Called for its effect only: it makes the wanted shop the application's database, which the
    // records below use.
    fixture(state.range(0));
    // The program's re-saves use sales 1 and 3 and the raw ones 2 and 4, which belong to four
    // different customers.
    const Sale sale = saleFor(changeOneLine ? 3 : 1, false, state.range(1));
    OrderRecord order = orderFor(sale);
    tyxString error;
    // This first save stores the order and is not timed. The same object is saved again in the
    // loop, so it has to succeed.
    if (!order.save(paymentsFor(1, totalOf(sale), state.range(1)), {}, 1, 1, error)) {
        state.SkipWithError(error.toUtf8().c_str());
        return;
    }
    std::vector<OrderPaymentRecord> stored;
    // The payments are read back, so the re-save is given them as they were stored and not as
    // paymentsFor built them.
    OrderPaymentRecord::listForOrder(order.getUid(), stored);
    const std::vector<PaymentData> payments(stored.begin(), stored.end());
    long long n = 0;
    for (auto _ : state) {
        // The order was stored with quantity 2, so the first pass writes 3, the next 2, and so on.
        // Each save thus finds a real difference; a constant value would make all but the first an
        // unchanged save.
        if (changeOneLine)
            order.lines[0].OrderQuantity = ++n % 2 ? 3 : 2;
        if (!order.save(payments, {}, 1, 1, error)) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
    }
}
// Nothing may move.
void BM_OrderResaveUnchanged(benchmark::State& state) { resave(state, false); }
BENCHMARK(BM_OrderResaveUnchanged)->Args({0, 10})->Args({1, 10})->Args({0, 100})->Args({1, 100})
    ->Unit(benchmark::kMicrosecond);

// What a re-save of that order needs at least, straight through prepared statements: the
// header held against other stations and read, the lines read, the payments replaced (each
// taking back and giving its balance move), the header stamped; with one line changed, that
// line's changed columns and stamps written and its stock moved.
void rawResave(benchmark::State& state, bool changeOneLine)
{
    Fixture& shop = fixture(state.range(0));
    const Sale sale = saleFor(changeOneLine ? 4 : 2, false, state.range(1));
    OrderRecord order = orderFor(sale);
    tyxString error;
    // The order is stored through the record, not by raw inserts, so the raw re-save works on the
    // same kind of rows as the program's.
    if (!order.save(paymentsFor(2, totalOf(sale), state.range(1)), {}, 1, 1, error)) {
        state.SkipWithError(error.toUtf8().c_str());
        return;
    }
    const std::string key = order.getUid().toUtf8();
    std::vector<OrderPaymentRecord> storedPayments;
    OrderPaymentRecord::listForOrder(order.getUid(), storedPayments);
    sqlite3* db = shop.handle();
    sqlite3_stmt* begin = prepare(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* commit = prepare(db, "COMMIT");
    sqlite3_stmt* hold = prepare(db, "UPDATE OrderHeader SET updatedatetime = updatedatetime WHERE tyxuid = ?");
    sqlite3_stmt* header = prepare(db, "SELECT * FROM OrderHeader WHERE tyxuid = ?");
    // With every column a save writes: what tells a changed line from one left as it was.
    sqlite3_stmt* lines = prepare(
        db, "SELECT tyxuid, ProductID, SerialNumber, RentalStartDateTime, ShippedQuantity, ReturnedQuantity, "
            "CustomerID, EmployeeID, OrderID, Sku, CategoryID, Name, OrderQuantity, OrderQuantityPrintedToKitchen, "
            "UnitPrice, AddOnsPricePerUnit, VATAmountPerUnit, Tax1Amount, Tax1Rate, Tax2Amount, Tax2Rate, Tax3Amount, "
            "Tax3Rate, DiscountRate, SeatOrCheckNo, IsTaxExempt, VATIncluded, ProductCost, CommissionAmount FROM "
            "OrderDetail WHERE OrderID = ? ORDER BY NativeID");
    sqlite3_stmt* facts = prepare(db, "SELECT tyxuid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost FROM "
                                      "Product WHERE tyxuid = ?");
    sqlite3_stmt* paid = prepare(db, "SELECT CustomerID, PaymentAmount FROM OrderPayment WHERE OrderID = ?");
    sqlite3_stmt* drop = prepare(db, "DELETE FROM OrderPayment WHERE OrderID = ?");
    sqlite3_stmt* payment = prepare(db, rawPaymentInsert);
    sqlite3_stmt* balance = prepare(db, "UPDATE Customer SET Balance = ROUND(COALESCE(Balance, 0) + ?, 2) "
                                        "WHERE tyxuid = ?");
    sqlite3_stmt* stamp = prepare(db, "UPDATE OrderHeader SET updatedatetime = ? WHERE tyxuid = ?");
    sqlite3_stmt* changed = prepare(db, "UPDATE OrderDetail SET lastupdatedate = '20261221', lastupdatetime = ?, "
                                        "updatedatetime = ?, OrderQuantity = ?, ShippedQuantity = ?, Tax1Amount = ? "
                                        "WHERE tyxuid = ?");
    sqlite3_stmt* stock = prepare(db, "UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) + ? "
                                      "WHERE tyxuid = ?");
    // Taken after the save, from the order's own first line, so the raw update hits the line that
    // resave() changes in the program's case.
    const std::string firstLine = order.lines.front().tyxuid.toUtf8();
    const std::string firstProduct = order.lines.front().ProductID.toUtf8();
    const double firstPrice = order.lines.front().UnitPrice;
    sqlite3_stmt* total = prepare(db, "UPDATE OrderHeader SET OrderTotal = ROUND(OrderTotal + ?, 2) WHERE tyxuid = ?");
    // n counts the payments written and round the re-saves. With two payments a save, n is even
    // after each one and could not tell the two quantities apart, so round decides.
    long long n = 0;
    long long round = 0;
    for (auto _ : state) {
        ++round;
        step(begin);
        bindText(hold, 1, key);
        step(hold);
        bindText(header, 1, key);
        while (sqlite3_step(header) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(header, 0));
        sqlite3_reset(header);
        bindText(lines, 1, key);
        // Reads each column of each line, since SQLite hands a value over only when asked for it;
        // stepping alone would leave out the cost of fetching what a comparison needs.
        while (sqlite3_step(lines) == SQLITE_ROW)
            for (int column = 0; column < sqlite3_column_count(lines); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(lines, column));
        sqlite3_reset(lines);
        for (long long item : sale.items) {
            bindText(facts, 1, productKey(item, false));
            while (sqlite3_step(facts) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_double(facts, 4));
            sqlite3_reset(facts);
        }
        bindText(paid, 1, key);
        // The sum has to be read before the delete below. It is put back on the balance and each
        // payment taken off again: for sale 2 with ten lines +493.50, then -20 and -473.50.
        double takenBack = 0;
        while (sqlite3_step(paid) == SQLITE_ROW)
            takenBack += sqlite3_column_double(paid, 1);
        sqlite3_reset(paid);
        bindText(drop, 1, key);
        step(drop);
        sqlite3_bind_double(balance, 1, takenBack);
        bindText(balance, 2, sale.customer);
        step(balance);
        for (const OrderPaymentRecord& stored : storedPayments) {
            // n runs on over the rounds, so the first save writes R1 and R2 and the second R3 and
            // R4. A later call starts at R1 again, but on a new order with its own key.
            insertRawPayment(payment, key + "R" + std::to_string(++n), key, sale.customer, stored);
            sqlite3_bind_double(balance, 1, -stored.PaymentAmount);
            bindText(balance, 2, sale.customer);
            step(balance);
        }
        // Adding 100 keeps the last part at three digits, so the stamp always has 17: n = 2 gives
        // 20261221120000102, and from its ninth character on the time 120000102.
        const std::string now = "20261221120000" + std::to_string(100 + n % 900);
        if (changeOneLine) {
            // 3 and 2 in turn, as the program's case; the charge moves the balance.
            const double quantity = round % 2 ? 3 : 2;
            // The quantity moves by one piece, so only one piece is charged or given back: the
            // first line of sale 4 costs 9, which makes 9.45 up and then 9.45 down. The line's tax
            // is written for the full quantity, 1.35 for three.
            const double charge = (round % 2 ? 1 : -1) * firstPrice * 1.05;
            bindText(changed, 1, now.substr(8));
            bindText(changed, 2, now);
            sqlite3_bind_double(changed, 3, quantity);
            sqlite3_bind_double(changed, 4, quantity);
            sqlite3_bind_double(changed, 5, quantity * firstPrice * 0.05);
            bindText(changed, 6, firstLine);
            step(changed);
            // One more piece sold is one less in stock, and the reverse on the way back, so after
            // an even number of rounds the stock is where it began.
            sqlite3_bind_int(stock, 1, round % 2 ? -1 : 1);
            bindText(stock, 2, firstProduct);
            step(stock);
            sqlite3_bind_double(total, 1, charge);
            bindText(total, 2, key);
            step(total);
            sqlite3_bind_double(balance, 1, charge);
            bindText(balance, 2, sale.customer);
            step(balance);
        }
        // Stamped whether or not a line changed, so the unchanged case still writes the header in
        // each round.
        bindText(stamp, 1, now);
        bindText(stamp, 2, key);
        step(stamp);
        step(commit);
    }
    // The statements for a changed line are prepared in both cases and so are finalized in both,
    // even when the loop never ran them.
    for (sqlite3_stmt* statement :
         {begin, commit, hold, header, lines, facts, paid, drop, payment, balance, stamp, changed, stock, total})
        sqlite3_finalize(statement);
}
void BM_OrderResaveUnchangedRaw(benchmark::State& state) { rawResave(state, false); }
BENCHMARK(BM_OrderResaveUnchangedRaw)->Args({0, 10})->Args({1, 10})->Args({0, 100})->Args({1, 100})
    ->Unit(benchmark::kMicrosecond);

// The screen's save after the quantity of one line of a stored 100-line order changed.
void BM_OrderResaveOneLineChanged(benchmark::State& state) { resave(state, true); }
// Only the 100-line order is measured here, where one changed line stands against 99 that stay as
// they were.
BENCHMARK(BM_OrderResaveOneLineChanged)->Args({0, 100})->Args({1, 100})->Unit(benchmark::kMicrosecond);
void BM_OrderResaveOneLineChangedRaw(benchmark::State& state) { rawResave(state, true); }
BENCHMARK(BM_OrderResaveOneLineChangedRaw)->Args({0, 100})->Args({1, 100})->Unit(benchmark::kMicrosecond);

} // namespace

// Stands outside the unnamed namespace because it defines main, which has to be a global function
// for the program to start.
BENCHMARK_MAIN();
