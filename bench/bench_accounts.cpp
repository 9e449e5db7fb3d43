// Customer accounts on 10,000 customers and 500,000 orders (VEXA_BENCH_ORDERS to change)
// of two lines each, with a payment per order, a refund per 10 orders and a return per 5:
// the balance rebuild and one customer's four sums, each next to raw sqlite3 running the
// same statements ("Raw").
#include "app/records/SchemaCreation.h"
#include "app/sales/CustomerAccount.h"
#include "bench/BenchSqlite.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace benchSqlite;

const std::int64_t orders = std::getenv("VEXA_BENCH_ORDERS") ? std::atoll(std::getenv("VEXA_BENCH_ORDERS")) : 500000;
constexpr std::int64_t customers = 10000;
const char* const chosenCustomer = "CUST04211";

std::string customerKey(std::int64_t i)
{
    char key[24];
    std::snprintf(key, sizeof key, "CUST%05lld", static_cast<long long>(i % customers));
    return key;
}

struct Shop {
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    sqlite3* raw = nullptr;
    int boxes = 0;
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
        native::setUnexpectedBoxHandler([this](const std::string& text) {
            ++boxes;
            done = text.rfind("Done...", 0) == 0;
            if (!done)
                std::fprintf(stderr, "%s\n", text.c_str());
        });
        run(raw, "PRAGMA cache_size=-400000");
        run(raw, "BEGIN");
        sqlite3_stmt* customer = prepare(raw, "INSERT INTO Customer(tyxuid,isactive,FirstName,Balance) VALUES(?,?,?,0)");
        for (std::int64_t c = 0; c < customers; ++c) {
            bindText(customer, 1, customerKey(c));
            bindText(customer, 2, c % 50 == 0 ? "N" : "Y");
            bindText(customer, 3, "Name " + std::to_string(c));
            step(customer);
        }
        sqlite3_finalize(customer);
        sqlite3_stmt* header = prepare(raw, "INSERT INTO OrderHeader(tyxuid,CustomerID,OrderStatus) VALUES(?,?,?)");
        sqlite3_stmt* line = prepare(raw, "INSERT INTO OrderDetail(tyxuid,OrderID,CustomerID,ProductID,OrderQuantity,"
                                          "UnitPrice,DiscountRate,Tax1Amount,Tax2Amount,Tax3Amount,updatedatetime) "
                                          "VALUES(?,?,?,'P',?,?,?,?,0,NULL,?)");
        sqlite3_stmt* payment = prepare(raw, "INSERT INTO OrderPayment(tyxuid,OrderID,CustomerID,PaymentAmount,"
                                             "PaymentDate) VALUES(?,?,?,?,'20260101')");
        sqlite3_stmt* refund =
            prepare(raw, "INSERT INTO Refund(tyxuid,CustomerID,RefundAmount,RefundDate) VALUES(?,?,?,'20260101')");
        sqlite3_stmt* returned = prepare(raw, "INSERT INTO Returns(tyxuid,CustomerID,ProductID,Quantity,UnitPrice,"
                                              "DiscountRate,Tax1Rate,Tax2Rate,Tax3Rate) VALUES(?,?,'P',?,?,5,8,1,NULL)");
        // 64-bit arithmetic throughout: the products of the fill would overflow an int.
        for (std::int64_t o = 0; o < orders; ++o) {
            const std::string order = "O" + std::to_string(o);
            const std::string owner = customerKey(o * 7919);
            bindText(header, 1, order);
            bindText(header, 2, owner);
            bindText(header, 3, o % 20 == 0 ? "Voided" : "Settled");
            step(header);
            for (int l = 0; l < 2; ++l) {
                const std::int64_t n = o * 2 + l;
                bindText(line, 1, "L" + std::to_string(n));
                // One line in a thousand has lost its header.
                bindText(line, 2, n % 1000 == 999 ? "missing" : order);
                bindText(line, 3, owner);
                sqlite3_bind_int64(line, 4, 1 + n % 3);
                sqlite3_bind_double(line, 5, static_cast<double>(n % 5000) / 100.0 + 1);
                sqlite3_bind_double(line, 6, static_cast<double>(n % 4) * 5);
                if (n % 7 == 0)
                    sqlite3_bind_null(line, 7);
                else
                    sqlite3_bind_double(line, 7, static_cast<double>(n % 300) / 100.0);
                bindText(line, 8, "2026" + std::to_string(100000000000LL + n));
                step(line);
            }
            bindText(payment, 1, "Y" + std::to_string(o));
            bindText(payment, 2, order);
            bindText(payment, 3, owner);
            sqlite3_bind_double(payment, 4, static_cast<double>(o % 9000) / 100.0);
            step(payment);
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
                step(returned);
            }
        }
        for (sqlite3_stmt* statement : {header, line, payment, refund, returned})
            sqlite3_finalize(statement);
        run(raw, "COMMIT");
        run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
        run(raw, "ANALYZE");
        theApplication().setDatabase(database.get(), false);
    }
    ~Shop()
    {
        theApplication().setDatabase(nullptr, false);
        database.reset();
        // VEXA_BENCH_KEEP keeps the shop file to study the statements' plans.
        if (std::getenv("VEXA_BENCH_KEEP"))
            std::fprintf(stderr, "kept %s/shop.db\n", folder.c_str());
        else
            std::filesystem::remove_all(folder);
    }
};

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
        if (s.boxes != 1 || !s.done)
            state.SkipWithError("the rebuild failed");
    }
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->MinTime(6);

// The rebuild's statements, as the program sends them.
const char* const rebuildStatements[] = {
    "DROP TABLE IF EXISTS temp.CustomerAccountSums",
    "CREATE TABLE temp.CustomerAccountSums (CustomerID VARCHAR(40), Amount REAL)",
    "CREATE INDEX temp.CustomerAccountSums_CustomerID ON CustomerAccountSums (CustomerID)",
    "INSERT INTO temp.CustomerAccountSums (CustomerID, Amount) SELECT OrderDetail.CustomerID, "
    "SUM((COALESCE(OrderDetail.OrderQuantity, 0) * COALESCE(OrderDetail.UnitPrice, 0)) - "
    "((COALESCE(OrderDetail.OrderQuantity, 0) * COALESCE(OrderDetail.UnitPrice, 0)) * "
    "COALESCE(OrderDetail.DiscountRate, 0) / 100.0) + (COALESCE(OrderDetail.Tax1Amount, 0) + "
    "COALESCE(OrderDetail.Tax2Amount, 0) + COALESCE(OrderDetail.Tax3Amount, 0))) FROM OrderDetail LEFT OUTER JOIN "
    "OrderHeader ON OrderDetail.OrderID = OrderHeader.tyxuid WHERE OrderHeader.OrderStatus <> 'Voided' GROUP BY "
    "+OrderDetail.CustomerID",
    "INSERT INTO temp.CustomerAccountSums (CustomerID, Amount) SELECT CustomerID, "
    "-SUM((COALESCE(Returns.Quantity, 0) * COALESCE(Returns.UnitPrice, 0)) - ((COALESCE(Returns.Quantity, 0) * "
    "COALESCE(Returns.UnitPrice, 0)) * COALESCE(Returns.DiscountRate, 0) / 100.0) + (((COALESCE(Returns.Quantity, 0) "
    "* COALESCE(Returns.UnitPrice, 0)) * COALESCE(Returns.Tax1Rate, 0) / 100.0) + ((COALESCE(Returns.Quantity, 0) * "
    "COALESCE(Returns.UnitPrice, 0)) * COALESCE(Returns.Tax2Rate, 0) / 100.0) + ((COALESCE(Returns.Quantity, 0) * "
    "COALESCE(Returns.UnitPrice, 0)) * COALESCE(Returns.Tax3Rate, 0) / 100.0))) FROM Returns GROUP BY +CustomerID",
    "INSERT INTO temp.CustomerAccountSums (CustomerID, Amount) SELECT CustomerID, -SUM(COALESCE(PaymentAmount, 0)) "
    "FROM OrderPayment GROUP BY +CustomerID",
    "INSERT INTO temp.CustomerAccountSums (CustomerID, Amount) SELECT CustomerID, SUM(COALESCE(RefundAmount, 0)) "
    "FROM Refund GROUP BY +CustomerID",
    "UPDATE Customer SET Balance = ROUND(COALESCE((SELECT SUM(Amount) FROM CustomerAccountSums WHERE "
    "CustomerAccountSums.CustomerID = Customer.tyxuid), 0), 2)",
    "DROP TABLE temp.CustomerAccountSums",
};

void BM_RebuildRaw(benchmark::State& state)
{
    Shop& s = shop();
    for (auto _ : state) {
        run(s.raw, "BEGIN");
        for (const char* sql : rebuildStatements)
            run(s.raw, sql);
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
    std::string statements[] = {
        "SELECT tyxuid FROM Customer WHERE tyxuid = ?",
        getCustomerSales(u"", 1, 0).toUtf8(),
        getCustomerReturns(u"", 1, 0).toUtf8(),
        getCustomerPayments(u"", 1, 0).toUtf8(),
        getCustomerRefunds(u"", 1, 0).toUtf8(),
    };
    for (auto _ : state) {
        double total = 0;
        for (const std::string& sql : statements) {
            sqlite3_stmt* statement = prepare(s.raw, sql.c_str());
            bindText(statement, 1, chosenCustomer);
            if (sqlite3_step(statement) == SQLITE_ROW)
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
