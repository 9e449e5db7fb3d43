// Customer accounts on 10,000 customers and 500,000 orders (VEXA_BENCH_ORDERS to change)
// of two lines each (a gratuity on every fourth), with a payment per order, a refund per
// 10 orders and a return per 5: the balance rebuild and one customer's four sums, each
// next to raw sqlite3 doing the same work ("Raw").
#include "app/records/SchemaCreation.h"
#include "app/sales/CustomerAccount.h"
#include "bench/BenchSqlite.h"
#include "framework/core/LineTaxes.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

using namespace benchSqlite;

// Read once, before any benchmark runs. Text that is not a number gives 0 and so a shop without
// orders.
const std::int64_t orders = std::getenv("VEXA_BENCH_ORDERS") ? std::atoll(std::getenv("VEXA_BENCH_ORDERS")) : 500000;
constexpr std::int64_t customers = 10000;
// Must be a key that customerKey makes. With owners spread by o * 7919, this customer's first
// order is number 6269 (6269 * 7919 = 49644211, and the remainder by 10,000 is 4211), then every
// 10,000th after it. Fewer than 6270 orders leave it without sales, which BM_Summary reports as an
// error. Those order numbers all end in 9, so the fill gives it payments but no refunds, returns
// or voided orders.
const char* const chosenCustomer = "CUST04211";

// The remainder wraps any non-negative number onto an existing customer: 15838 gives CUST05838.
// The zero padding keeps all keys the same length, so they sort in number order.
std::string customerKey(std::int64_t i)
{
    char key[24];
    std::snprintf(key, sizeof key, "CUST%05lld", static_cast<long long>(i % customers));
    return key;
}

// Builds the filled database once for all the benchmarks and takes it down at exit. The raw handle
// belongs to the database object and is valid only as long as that object lives.
struct Shop {
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    sqlite3* raw = nullptr;
    // Message boxes shown since BM_Rebuild last set this to 0; the handler below counts them.
    int boxes = 0;
    // Whether the latest box reported success. It says something about a run only when boxes shows
    // that a box appeared in that run.
    bool done = false;

    Shop()
    {
        folder = benchFolder("accounts");
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/shop.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        if (!createAllTables(database.get()))
            std::abort();
        raw = static_cast<sqlite3*>(database->getNativeHandle());
        native::initialize(native::BackendKind::headless);
        // The rebuild reports its outcome in a message box, so this handler is how the benchmark
        // learns of it. It captures this, which holds because the only Shop is a static that never
        // moves.
        native::setUnexpectedBoxHandler([this](const std::string& text) {
            ++boxes;
            done = text.rfind("Done...", 0) == 0;
            if (!done)
                std::fprintf(stderr, "%s\n", text.c_str());
        });
        run(raw, "PRAGMA cache_size=-400000");
        // One transaction around the whole fill; otherwise each of the millions of inserts would
        // commit by itself.
        run(raw, "BEGIN");
        sqlite3_stmt* customer = prepare(raw, "INSERT INTO Customer(tyxuid,isactive,FirstName,Balance) VALUES(?,?,?,0)");
        for (std::int64_t c = 0; c < customers; ++c) {
            bindText(customer, 1, customerKey(c));
            bindText(customer, 2, c % 50 == 0 ? "N" : "Y");
            bindText(customer, 3, "Name " + std::to_string(c));
            step(customer);
        }
        sqlite3_finalize(customer);
        sqlite3_stmt* header = prepare(raw, "INSERT INTO OrderHeader(tyxuid,CustomerID,OrderStatus,GratuityAmount,"
                                            "OrderTotal) VALUES(?,?,?,?,?)");
        sqlite3_stmt* line = prepare(raw, "INSERT INTO OrderDetail(tyxuid,OrderID,CustomerID,ProductID,OrderQuantity,"
                                          "UnitPrice,DiscountRate,Tax1Amount,Tax2Amount,Tax3Amount,updatedatetime) "
                                          "VALUES(?,?,?,'P',?,?,?,?,0,NULL,?)");
        sqlite3_stmt* payment = prepare(raw, "INSERT INTO OrderPayment(tyxuid,OrderID,CustomerID,PaymentAmount,"
                                             "PaymentDate) VALUES(?,?,?,?,'20260101')");
        sqlite3_stmt* refund =
            prepare(raw, "INSERT INTO Refund(tyxuid,CustomerID,RefundAmount,RefundDate) VALUES(?,?,?,'20260101')");
        sqlite3_stmt* returned = prepare(raw, "INSERT INTO Returns(tyxuid,CustomerID,ProductID,Quantity,UnitPrice,"
                                              "AddOnsPricePerUnit,DiscountRate,Tax1Rate,Tax2Rate,Tax3Rate,IsTaxExempt,"
                                              "VATIncluded) VALUES(?,?,'P',?,?,?,5,8,1,NULL,'N','N')");
        // 64-bit arithmetic throughout: the products of the fill would overflow an int.
        for (std::int64_t o = 0; o < orders; ++o) {
            const std::string order = "O" + std::to_string(o);
            // 7919 shares no factor with 10,000, so each run of 10,000 orders reaches every
            // customer exactly once, in scattered order. 500,000 orders give each customer 50.
            const std::string owner = customerKey(o * 7919);
            // The total as the order save stores it: the lines' amounts less discounts plus
            // taxes, and the gratuity.
            const double gratuity = o % 4 == 0 ? 1.5 : 0;
            double total = gratuity;
            for (int l = 0; l < 2; ++l) {
                const std::int64_t n = o * 2 + l;
                const double amount = static_cast<double>(1 + n % 3) * (static_cast<double>(n % 5000) / 100.0 + 1);
                total += amount - amount * static_cast<double>(n % 4) * 5 / 100 +
                         (n % 7 == 0 ? 0 : static_cast<double>(n % 300) / 100.0);
            }
            bindText(header, 1, order);
            bindText(header, 2, owner);
            bindText(header, 3, o % 20 == 0 ? "Voided" : "Settled");
            sqlite3_bind_double(header, 4, gratuity);
            sqlite3_bind_double(header, 5, std::round(total * 100) / 100);
            step(header);
            for (int l = 0; l < 2; ++l) {
                // The same line number as in the total above. Quantity, price, discount and tax
                // are worked out from it a second time here, so a change to one loop must be made
                // in the other.
                const std::int64_t n = o * 2 + l;
                bindText(line, 1, "L" + std::to_string(n));
                // One line in a thousand has lost its header.
                bindText(line, 2, n % 1000 == 999 ? "missing" : order);
                bindText(line, 3, owner);
                sqlite3_bind_int64(line, 4, 1 + n % 3);
                sqlite3_bind_double(line, 5, static_cast<double>(n % 5000) / 100.0 + 1);
                sqlite3_bind_double(line, 6, static_cast<double>(n % 4) * 5);
                // Every seventh line has a NULL tax instead of an amount; the total above counts
                // it as 0.
                if (n % 7 == 0)
                    sqlite3_bind_null(line, 7);
                else
                    sqlite3_bind_double(line, 7, static_cast<double>(n % 300) / 100.0);
                // The added constant keeps the digits at a fixed width, so the stamps are distinct
                // and sort in line order.
                bindText(line, 8, "2026" + std::to_string(100000000000LL + n));
                step(line);
            }
            bindText(payment, 1, "Y" + std::to_string(o));
            bindText(payment, 2, order);
            bindText(payment, 3, owner);
            sqlite3_bind_double(payment, 4, static_cast<double>(o % 9000) / 100.0);
            step(payment);
            // Since the order number is a multiple of 10, so is the owner's number: only customers
            // whose number ends in 0 get refunds. In the same way returns go only to numbers
            // ending in 0 or 5.
            if (o % 10 == 0) {
                bindText(refund, 1, "F" + std::to_string(o));
                bindText(refund, 2, owner);
                sqlite3_bind_double(refund, 3, static_cast<double>(o % 700) / 100.0);
                step(refund);
            }
            if (o % 5 == 0) {
                bindText(returned, 1, "R" + std::to_string(o));
                bindText(returned, 2, owner);
                sqlite3_bind_int64(returned, 3, 1 + o % 2);
                sqlite3_bind_double(returned, 4, static_cast<double>(o % 4000) / 100.0);
                sqlite3_bind_double(returned, 5, o % 3 == 0 ? 0.5 : 0);
                step(returned);
            }
        }
        for (sqlite3_stmt* statement : {header, line, payment, refund, returned})
            sqlite3_finalize(statement);
        run(raw, "COMMIT");
        // Moves a write-ahead log into the database file and empties it, so that the first timed
        // run does not pay for the fill.
        run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
        // Gathers the statistics that the query planner uses, after the rows are in, for the
        // program's statements and the raw ones alike.
        run(raw, "ANALYZE");
        theApplication().setDatabase(database.get(), false);
    }
    ~Shop()
    {
        // The application must let go of the database before it is destroyed, and the database
        // must be closed before its folder is removed.
        theApplication().setDatabase(nullptr, false);
        database.reset();
        // VEXA_BENCH_KEEP keeps the shop file to study the statements' plans.
        if (std::getenv("VEXA_BENCH_KEEP"))
            std::fprintf(stderr, "kept %s/shop.db\n", folder.c_str());
        else
            std::filesystem::remove_all(folder);
    }
};

// The first call builds the shop. Each benchmark calls this before its timing loop, so the fill is
// never measured.
Shop& shop()
{
    static Shop made;
    return made;
}

void BM_Rebuild(benchmark::State& state)
{
    Shop& s = shop();
    for (auto _ : state) {
        s.boxes = 0;
        rebuildCustomerBalances();
        // Exactly one box, and a successful one. Because boxes starts at 0 in each pass, a done
        // left over from an earlier pass cannot count.
        if (s.boxes != 1 || !s.done)
            state.SkipWithError("the rebuild failed");
    }
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->MinTime(6);

double column(sqlite3_stmt* statement, int index) { return sqlite3_column_double(statement, index); }

using Sums = std::unordered_map<std::string, std::int64_t>;

// A NULL customer becomes the empty key. The text is copied into the string because SQLite's
// pointer does not outlive the next step.
std::string customerOf(sqlite3_stmt* statement)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return text ? text : "";
}

// The program's scan: sign times the second column in cents by the first.
void addAmountsRaw(sqlite3* raw, const char* sql, int sign, Sums& sums)
{
    sqlite3_stmt* rows = prepare(raw, sql);
    // Each row is rounded to whole cents before it is added, so the sums are exact and do not
    // depend on row order. A payment of 12.34 with sign -1 adds -1234; a NULL amount reads as 0.
    while (sqlite3_step(rows) == SQLITE_ROW)
        sums[customerOf(rows)] += sign * std::llround(column(rows, 1) * 100);
    sqlite3_finalize(rows);
}

// The returns' credits by the line rule, in cents.
void subtractReturnsRaw(sqlite3* raw, Sums& sums)
{
    sqlite3_stmt* rows = prepare(raw, "SELECT CustomerID, Quantity, UnitPrice, AddOnsPricePerUnit, VATAmountPerUnit, "
                                      "Tax1Rate, Tax2Rate, Tax3Rate, DiscountRate, IsTaxExempt, VATIncluded FROM Returns");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const double quantity = column(rows, 1), addOns = quantity * column(rows, 3);
        double total = 0;
        // Both flags must be non-NULL, as the fill writes them, because their first character is
        // read directly. NULL numbers, such as the third tax rate, read as 0.
        computeLineTotal(quantity, column(rows, 2), addOns, sqlite3_column_text(rows, 9)[0] == 'Y',
                         sqlite3_column_text(rows, 10)[0] == 'Y', column(rows, 4), column(rows, 5), column(rows, 6),
                         column(rows, 7), column(rows, 8), total);
        sums[customerOf(rows)] -= std::llround((total + addOns) * 100);
    }
    sqlite3_finalize(rows);
}

// Orders and refunds raise a balance, payments and returns lower it. The sums are gathered in
// memory, then written through a temporary table so that a single UPDATE sets every customer. The
// caller supplies the transaction.
void rebuildRaw(sqlite3* raw)
{
    Sums sums;
    // COALESCE keeps orders without a status: NULL compared with 'Voided' would give NULL and drop
    // the row.
    addAmountsRaw(raw, "SELECT OrderHeader.CustomerID, OrderHeader.OrderTotal FROM OrderHeader WHERE "
                       "COALESCE(OrderHeader.OrderStatus, '') <> 'Voided' COLLATE NOCASE", 1, sums);
    addAmountsRaw(raw, "SELECT CustomerID, PaymentAmount FROM OrderPayment", -1, sums);
    addAmountsRaw(raw, "SELECT CustomerID, RefundAmount FROM Refund", 1, sums);
    subtractReturnsRaw(raw, sums);
    run(raw, "DROP TABLE IF EXISTS temp.CustomerAccountSums");
    // The primary key gives the UPDATE below an index, so each customer's sum is looked up instead
    // of scanned for.
    run(raw, "CREATE TABLE temp.CustomerAccountSums (CustomerID VARCHAR(40) PRIMARY KEY, Amount REAL)");
    sqlite3_stmt* insert = prepare(raw, "INSERT INTO temp.CustomerAccountSums (CustomerID, Amount) VALUES (?, ?)");
    for (const auto& [customer, cents] : sums) {
        bindText(insert, 1, customer);
        sqlite3_bind_double(insert, 2, static_cast<double>(cents) / 100);
        step(insert);
    }
    sqlite3_finalize(insert);
    // Customers without any sum get 0 rather than NULL. The balance is replaced, not added to, so
    // repeated runs end with the same figures.
    run(raw, "UPDATE Customer SET Balance = ROUND(COALESCE((SELECT Amount FROM CustomerAccountSums WHERE "
             "CustomerAccountSums.CustomerID = Customer.tyxuid), 0), 2)");
    run(raw, "DROP TABLE temp.CustomerAccountSums");
}

void BM_RebuildRaw(benchmark::State& state)
{
    Shop& s = shop();
    for (auto _ : state) {
        run(s.raw, "BEGIN");
        rebuildRaw(s.raw);
        run(s.raw, "COMMIT");
    }
}
BENCHMARK(BM_RebuildRaw)->Unit(benchmark::kMillisecond)->MinTime(6);

void BM_Summary(benchmark::State& state)
{
    shop();
    const tyxString key = utf8ToWide(chosenCustomer);
    for (auto _ : state) {
        double sales = 0, returns = 0, refunds = 0, payments = 0;
        if (getCustomerBalanceSummary(key, sales, returns, refunds, payments) != 1 || sales <= 0)
            state.SkipWithError("no sums");
        benchmark::DoNotOptimize(sales);
    }
}
BENCHMARK(BM_Summary)->Unit(benchmark::kMillisecond);

void BM_SummaryRaw(benchmark::State& state)
{
    Shop& s = shop();
    // Each statement takes the customer as its first parameter. Three of the texts come from the
    // program's own functions, so a change to those queries is measured here too.
    std::string statements[] = {
        "SELECT tyxuid FROM Customer WHERE tyxuid = ?",
        getCustomerSales(u"", 1, 0).toUtf8(),
        "SELECT CustomerID, Quantity, UnitPrice, AddOnsPricePerUnit, VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, "
        "DiscountRate, IsTaxExempt, VATIncluded FROM Returns WHERE CustomerID = ?",
        getCustomerPayments(u"", 1, 0).toUtf8(),
        getCustomerRefunds(u"", 1, 0).toUtf8(),
    };
    for (auto _ : state) {
        double total = 0;
        for (const std::string& sql : statements) {
            // Preparing and finalizing inside the loop makes compiling the SQL part of the
            // measured time.
            sqlite3_stmt* statement = prepare(s.raw, sql.c_str());
            bindText(statement, 1, chosenCustomer);
            // Every column is read so that fetching the values is part of the work. The total
            // mixes prices, rates and keys read as numbers, and serves only to keep the reads from
            // being optimized away.
            while (sqlite3_step(statement) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(statement); ++i)
                    total += sqlite3_column_double(statement, i);
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_SummaryRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
