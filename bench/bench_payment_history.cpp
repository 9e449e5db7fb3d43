// The payment history opened on 1,000,000 payments (VEXA_BENCH_PAYMENTS to change) of
// 1,000 customers over 1,000 days: the screen's own grid load (columns, the customer
// look-up, filters, count and first window) and its first page's cells, unfiltered and by
// one customer, next to raw sqlite3 running the same count and first window ("Raw").
#include "app/records/CustomerRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "bench/BenchSqlite.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace benchSqlite;

const long long payments =
    std::getenv("VEXA_BENCH_PAYMENTS") ? std::atoll(std::getenv("VEXA_BENCH_PAYMENTS")) : 1000000;
constexpr int customers = 1000;
constexpr int pageRows = 20;
const char* const chosenCustomer = "CUST0421";
const char16_t* const shownColumns[] = {u"CustomerID", u"PaymentAmount", u"PaymentDate", u"PaymentMethodName"};

struct Shop {
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    sqlite3* raw = nullptr;

    Shop()
    {
        native::initialize(native::BackendKind::headless);
        native::setUnexpectedBoxHandler([](const std::string& text) {
            std::fprintf(stderr, "unexpected box: %s\n", text.c_str());
            std::abort();
        });
        folder = benchFolder("payments");
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/shop.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        CustomerRecord::createTable(database.get());
        OrderPaymentRecord::createTable(database.get());
        raw = static_cast<sqlite3*>(database->getNativeHandle());
        run(raw, "PRAGMA cache_size=-400000");
        run(raw, "BEGIN");
        sqlite3_stmt* customer = prepare(raw, "INSERT INTO Customer(tyxuid,lastupdatedate,lastupdatetime,"
                                              "updatedatetime,isactive,Name) VALUES(?,'20240101','000000000',"
                                              "'20240101000000000','Y',?)");
        for (int c = 0; c < customers; ++c) {
            char key[16], name[32];
            std::snprintf(key, sizeof key, "CUST%04d", c);
            std::snprintf(name, sizeof name, "Customer %04d", c);
            bindText(customer, 1, key);
            bindText(customer, 2, name);
            step(customer);
        }
        sqlite3_finalize(customer);
        sqlite3_stmt* payment = prepare(raw, "INSERT INTO OrderPayment(tyxuid,lastupdatedate,lastupdatetime,"
                                             "updatedatetime,isactive,OrderID,CustomerID,PaymentType,"
                                             "PaymentMethodName,PaymentDate,PaymentAmount) "
                                             "VALUES(?,?,?,?,'Y',?,?,?,?,?,?)");
        // 64-bit products throughout: an int overflow here would be undefined behaviour.
        for (long long i = 0; i < payments; ++i) {
            char key[24], day[16], time[16], stamp[40], order[24], customerKey[16];
            const long long d = (i * 7) % 1000;
            std::snprintf(key, sizeof key, "P%lld", i);
            std::snprintf(day, sizeof day, "2024%04lld", d);
            std::snprintf(time, sizeof time, "%09lld", (i * 7919) % 235959999);
            std::snprintf(stamp, sizeof stamp, "%s%s", day, time);
            std::snprintf(order, sizeof order, "O%lld", i / 2);
            std::snprintf(customerKey, sizeof customerKey, "CUST%04lld", (i * 48271) % customers);
            const bool card = i % 3 == 0;
            bindText(payment, 1, key);
            bindText(payment, 2, day);
            bindText(payment, 3, time);
            bindText(payment, 4, stamp);
            bindText(payment, 5, order);
            bindText(payment, 6, customerKey);
            bindText(payment, 7, card ? "CreditCard" : "Cash");
            bindText(payment, 8, card ? "Visa" : "Cash");
            bindText(payment, 9, day);
            sqlite3_bind_double(payment, 10, static_cast<double>(i % 500) + 0.25);
            step(payment);
        }
        sqlite3_finalize(payment);
        run(raw, "COMMIT");
        run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
        run(raw, "ANALYZE");
        theApplication().setDatabase(database.get(), false);
    }
    ~Shop()
    {
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove_all(folder);
    }
};

Shop& shop()
{
    static Shop made;
    return made;
}

void readFirstPage(tyxGrid& grid)
{
    tyxString text;
    for (std::int64_t row = 0; row < pageRows; ++row)
        for (const char16_t* name : shownColumns) {
            grid.getCellText(row, name, text);
            benchmark::DoNotOptimize(text);
        }
}

void BM_HistoryOpen(benchmark::State& state)
{
    shop();
    for (auto _ : state) {
        App_PaymentHistoryDialog history;
        history.loadGrid();
        readFirstPage(history.getGrid());
        if (history.getGrid().getRowCount() != payments)
            state.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_HistoryOpen)->Unit(benchmark::kMillisecond);

void BM_HistoryOpenByCustomer(benchmark::State& state)
{
    shop();
    for (auto _ : state) {
        App_PaymentHistoryDialog history;
        if (!history.applyCustomerFilter(utf8ToWide(chosenCustomer)))
            state.SkipWithError("no such customer");
        readFirstPage(history.getGrid());
    }
}
BENCHMARK(BM_HistoryOpenByCustomer)->Unit(benchmark::kMillisecond);

// The same count and first window of 50 rows, every column, as prepared statements.
void rawOpen(benchmark::State& state, const char* where, bool byCustomer)
{
    sqlite3* db = shop().raw;
    const std::string condition = std::string(" WHERE (isactive<>'N' OR isactive IS NULL)") + where;
    sqlite3_stmt* count = prepare(db, ("SELECT count(*) FROM OrderPayment" + condition).c_str());
    sqlite3_stmt* window = prepare(
        db, ("SELECT * FROM OrderPayment" + condition + " ORDER BY updatedatetime DESC, NativeID DESC LIMIT 50").c_str());
    for (auto _ : state) {
        if (byCustomer) {
            bindText(count, 1, chosenCustomer);
            bindText(window, 1, chosenCustomer);
        }
        sqlite3_step(count);
        benchmark::DoNotOptimize(sqlite3_column_int64(count, 0));
        sqlite3_reset(count);
        while (sqlite3_step(window) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(window); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(window, c));
        sqlite3_reset(window);
    }
    sqlite3_finalize(count);
    sqlite3_finalize(window);
}

void BM_HistoryOpenRaw(benchmark::State& state) { rawOpen(state, "", false); }
BENCHMARK(BM_HistoryOpenRaw)->Unit(benchmark::kMillisecond);

void BM_HistoryOpenByCustomerRaw(benchmark::State& state)
{
    rawOpen(state, " AND CustomerID = ? COLLATE NOCASE", true);
}
BENCHMARK(BM_HistoryOpenByCustomerRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
