// The three figures of a shift close on a shop's database: 100,000 orders' payments
// (VEXA_BENCH_ORDERS to change) with refunds and paid-outs over a year, 20 employees;
// the period is the last shift (from its start day on), one employee. Through the
// period-total functions, next to raw sqlite3 running the same three statements ("Raw");
// then the whole close of that shift as the close dialog runs it (find the open shift,
// the three totals, the summary, the update of the shift row), next to raw sqlite3 doing
// the same reads and the one update.
#include "app/records/CashierShiftRecord.h"
#include "app/records/CurrencyDenominationsRecord.h"
#include "app/records/ExpenseRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/PeriodTotals.h"
#include "app/records/RefundRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// An unset variable gives 100,000, and atoi turns text that is no number into 0. The value is read
// before main and stays fixed, so the fill and its date arithmetic use the same figure.
const int orders = std::getenv("VEXA_BENCH_ORDERS") ? std::atoi(std::getenv("VEXA_BENCH_ORDERS")) : 100000;
// Times are stored as digits from year down, so comparing text compares time. The stamp
// 20241231120000000 starts with this day and is longer, which sorts it after the bare day and so
// inside the period; a refund's plain 20241231 equals the bound and is inside too.
const char* const shiftStart = "20241231";
// As long as a payment's 17-digit stamp and in a year far beyond the data, so the upper bound cuts
// nothing off and the period runs to the newest row.
const char* const openEnd = "22001231235959999";

// Stops the program on an SQL error, so no timing is taken on a half-filled shop. No callback is
// passed, so it suits statements whose rows are not wanted.
void run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::abort();
    }
}

// Day d of 2024 (0 to 365) as YYYYMMDD, good enough for ordering: month d/31+1, day d%31+1.
std::string day(int d)
{
    // For d = 40 the month is 40/31+1 = 2 and the day 40%31+1 = 10, giving 20240210. The highest,
    // d = 365, gives 20241225, so no day made here reaches the shift's 20241231.
    char text[16];
    std::snprintf(text, sizeof text, "2024%02d%02d", d / 31 % 12 + 1, d % 31 + 1);
    return text;
}

struct Shop {
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    // Borrowed from database: the raw benchmarks run on the same connection as the program's
    // functions. It is not closed here and must not be used once database is reset.
    sqlite3* raw = nullptr;

    Shop()
    {
        const char* tmp = std::getenv("TMPDIR");
        folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-bench-totals-XXXXXX";
        // mkdtemp replaces the six X's in the string's own buffer, so from here on folder holds
        // the real path that both the connect and the destructor's remove_all use.
        if (!mkdtemp(folder.data()))
            std::abort();
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/shop.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        OrderPaymentRecord::createTable(database.get());
        RefundRecord::createTable(database.get());
        ExpenseRecord::createTable(database.get());
        CashierShiftRecord::createTable(database.get());
        PaymentMethodRecord::createTable(database.get());
        CurrencyDenominationsRecord::createTable(database.get());
        raw = static_cast<sqlite3*>(database->getNativeHandle());
        // One transaction spans the whole fill; without it sqlite would commit each insert by
        // itself, which is far slower.
        run(raw, "BEGIN");
        sqlite3_stmt* payment = nullptr;
        sqlite3_stmt* refund = nullptr;
        sqlite3_stmt* expense = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO OrderPayment (tyxuid, PaymentMethodName, PaymentAmount, PaymentDate, "
                                "CustomerID, EmployeeID, lastupdatedate) VALUES (?,?,?,?,?,?,?)", -1, &payment, nullptr);
        sqlite3_prepare_v2(raw, "INSERT INTO Refund (tyxuid, RefundAmount, RefundDate, CustomerID, EmployeeID, "
                                "lastupdatedate) VALUES (?,?,?,?,?,?)", -1, &refund, nullptr);
        sqlite3_prepare_v2(raw, "INSERT INTO Expense (tyxuid, PaymentAmount, PaidToID, PaidByID, lastupdatedate) "
                                "VALUES (?,?,?,?,?)", -1, &expense, nullptr);
        const char* methods[] = {"Cash", "Visa", "MasterCard", "Check"};
        // The last orders/365 orders fall on the shift's day: of 100,000 that is 273, from i =
        // 99,727 on. Those before are spread evenly, so i = 50,000 gets day 182, which is
        // 20240628.
        for (int i = 0; i < orders; ++i) {
            // The last day holds the shift: its share of the year's rows.
            const std::string date = i >= orders - orders / 365 ? std::string(shiftStart) : day(i * 365 / orders);
            const std::string stamp = date + "120000000";
            const std::string key = "K" + std::to_string(i);
            const std::string employee = std::to_string(i % 20 + 1);
            const std::string customer = "C" + std::to_string(i % 5000);
            // An even order has one payment and an odd one two, the second by the next method: i =
            // 1 gives K1-0 by Visa and K1-1 by MasterCard, 11 each.
            for (int p = 0; p < 1 + i % 2; ++p) {
                const std::string pkey = key + "-" + std::to_string(p);
                // SQLITE_TRANSIENT makes sqlite copy the text at once, as these strings die with
                // the round. The method names are literals that outlive the statement, so
                // SQLITE_STATIC spares them the copy.
                sqlite3_bind_text(payment, 1, pkey.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(payment, 2, methods[(i + p) % 4], -1, SQLITE_STATIC);
                sqlite3_bind_double(payment, 3, 10 + i % 90);
                sqlite3_bind_text(payment, 4, stamp.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(payment, 5, customer.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(payment, 6, employee.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(payment, 7, stamp.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(payment);
                // A stepped statement has to be reset before it can be bound again. Old values
                // survive the reset, so every parameter is bound anew in each round.
                sqlite3_reset(payment);
            }
            if (i % 10 == 0) {
                sqlite3_bind_text(refund, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(refund, 2, 5);
                sqlite3_bind_text(refund, 3, date.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(refund, 4, customer.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(refund, 5, employee.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(refund, 6, stamp.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(refund);
                sqlite3_reset(refund);
            }
            // No date of its own is inserted for a paid-out; lastupdatedate carries its time, and
            // the raw expense total filters on that column.
            if (i % 20 == 0) {
                sqlite3_bind_text(expense, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(expense, 2, 7.5);
                sqlite3_bind_text(expense, 3, "S1", -1, SQLITE_STATIC);
                sqlite3_bind_text(expense, 4, employee.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(expense, 5, stamp.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(expense);
                sqlite3_reset(expense);
            }
        }
        sqlite3_finalize(payment);
        sqlite3_finalize(refund);
        sqlite3_finalize(expense);
        // Every employee's closed shifts of the year, and employee 7's open one.
        for (int d = 0; d < 365; ++d)
            for (int e = 1; e <= 20; ++e)
                run(raw, ("INSERT INTO CashierShift (tyxuid, EmployeeID, IsCheckedOut, EntryDate, InDateTime) VALUES ('S" +
                          std::to_string(d) + "-" + std::to_string(e) + "','" + std::to_string(e) + "','Y','" + day(d) +
                          "','" + day(d) + "080000000')").c_str());
        // The fixed key OPEN is how reopenShift finds this row again. Employee 7 has 365 shifts
        // already checked out, and this is the one left for a close to find.
        run(raw, ("INSERT INTO CashierShift (tyxuid, EmployeeID, IsCheckedOut, EntryDate, InDateTime, "
                  "InDenomination6, InDenomination6Count) VALUES ('OPEN','7','N','" + std::string(shiftStart) + "','" +
                  shiftStart + "080000000','1.00','100')").c_str());
        run(raw, "INSERT INTO PaymentMethod (tyxuid, Name, PaymentType, isActive) VALUES ('M1','Cash','Cash','Y'),"
                 "('M2','Visa','CreditCard','Y'),('M3','MasterCard','CreditCard','Y'),('M4','Check','Check','Y')");
        run(raw, "COMMIT");
        // Run after the commit so that the statistics cover the full tables; sqlite's planner uses
        // them for the program's statements and the raw ones alike.
        run(raw, "ANALYZE");
        // The total functions and the dialog are handed no connection, so the shop's is set on the
        // application. The user is the same employee 7 that the raw statements bind.
        theApplication().setDatabase(database.get(), false);
        theApplication().setCurrentUser(u"7", u"cashier", u"");
    }
    ~Shop()
    {
        // The application lets go of the connection before it is destroyed, and the folder goes
        // last, when the database file in it is no longer in use.
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove_all(folder);
    }
};

Shop& shop()
{
    // Built on the first call and kept until the program ends. The benchmarks call it ahead of
    // their loops, which keeps the fill out of the timing.
    static Shop instance;
    return instance;
}

void ShiftTotals(benchmark::State& state)
{
    shop();
    for (auto _ : state) {
        std::vector<tyxProperty> methods;
        double refunds = 0, expenses = 0;
        tyxString error;
        // The || chain stops at the first call that fails, so error is still that call's message
        // when it is reported.
        if (!getPaymentsByMethod(utf8ToWide(shiftStart), utf8ToWide(openEnd), u"", u"7", methods, error)
            || !getRefundsTotal(utf8ToWide(shiftStart), utf8ToWide(openEnd), u"", u"7", refunds, error)
            || !getExpensesTotal(utf8ToWide(shiftStart), utf8ToWide(openEnd), u"", u"7", expenses, error))
            state.SkipWithError(error.toUtf8().c_str());
        // Counts the results as used, so the optimizer cannot drop the work that made them.
        benchmark::DoNotOptimize(methods);
        benchmark::DoNotOptimize(refunds + expenses);
    }
}
BENCHMARK(ShiftTotals)->Unit(benchmark::kMillisecond);

// Runs a statement whose three placeholders are start, end and employee, in that order. With
// groups given, each row is a name and a sum, and the return value stays 0; without it, the single
// sum in column 0 is returned. Preparing is part of each call and so of the timing.
double rawSum(sqlite3* db, const char* sql, std::vector<std::pair<std::string, double>>* groups = nullptr)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, shiftStart, -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, openEnd, -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 3, "7", -1, SQLITE_STATIC);
    double total = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        if (groups)
            groups->emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                 sqlite3_column_double(statement, 1));
        else
            total = sqlite3_column_double(statement, 0);
    }
    sqlite3_finalize(statement);
    return total;
}

void ShiftTotalsRaw(benchmark::State& state)
{
    sqlite3* db = shop().raw;
    for (auto _ : state) {
        std::vector<std::pair<std::string, double>> methods;
        rawSum(db, "SELECT PaymentMethodName, sum(PaymentAmount) AS PaymentsTotal FROM OrderPayment WHERE "
                   "PaymentDate>=? AND PaymentDate<=? AND EmployeeID=? GROUP BY PaymentMethodName", &methods);
        // A sum over no rows still gives one row, holding NULL, which sqlite3_column_double reads
        // as 0.
        double total = rawSum(db, "SELECT sum(RefundAmount) AS RefundsTotal FROM Refund WHERE RefundDate>=? AND "
                                  "RefundDate<=? AND EmployeeID=?");
        total += rawSum(db, "SELECT sum(PaymentAmount) AS ExpensesTotal FROM Expense WHERE lastupdatedate>=? AND "
                            "lastupdatedate<=? AND PaidByID=?");
        benchmark::DoNotOptimize(methods);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ShiftTotalsRaw)->Unit(benchmark::kMillisecond);

// A close leaves the row checked out, so without this the next round would have no open shift to
// find. The closing figures stay in the row and are overwritten.
void reopenShift(sqlite3* db) { run(db, "UPDATE CashierShift SET IsCheckedOut='N' WHERE tyxuid='OPEN'"); }

// The close dialog's own path, without its window: the login's load, then the close.
void ShiftClose(benchmark::State& state)
{
    sqlite3* db = shop().raw;
    for (auto _ : state) {
        // Reopening is preparation and not part of a close, so the clock stands still while it
        // runs.
        state.PauseTiming();
        reopenShift(db);
        state.ResumeTiming();
        // A new dialog per round carries nothing over from the last close; making it is timed
        // along with the load and the save.
        App_CloseCashierShiftDialog dialog;
        dialog.loadOpenShift();
        if (!dialog.saveClosing())
            state.SkipWithError("the shift was not closed");
    }
}
BENCHMARK(ShiftClose)->Unit(benchmark::kMillisecond);

void ShiftCloseRaw(benchmark::State& state)
{
    sqlite3* db = shop().raw;
    for (auto _ : state) {
        state.PauseTiming();
        reopenShift(db);
        state.ResumeTiming();
        sqlite3_stmt* find = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM CashierShift WHERE EmployeeID=? AND IsCheckedOut<>'Y' AND "
                               "isActive<>'N'", -1, &find, nullptr);
        sqlite3_bind_text(find, 1, "7", -1, SQLITE_STATIC);
        std::string key;
        // Column 0 of SELECT * is taken as the shift's key, which relies on tyxuid being the
        // table's first column. The text is copied before the finalize, which ends the life of
        // sqlite's pointer.
        if (sqlite3_step(find) == SQLITE_ROW)
            key = reinterpret_cast<const char*>(sqlite3_column_text(find, 0));
        sqlite3_finalize(find);
        std::vector<std::pair<std::string, double>> methods;
        rawSum(db, "SELECT PaymentMethodName, sum(PaymentAmount) AS PaymentsTotal FROM OrderPayment WHERE "
                   "PaymentDate>=? AND PaymentDate<=? AND EmployeeID=? GROUP BY PaymentMethodName", &methods);
        const double refunds = rawSum(db, "SELECT sum(RefundAmount) AS RefundsTotal FROM Refund WHERE RefundDate>=? "
                                          "AND RefundDate<=? AND EmployeeID=?");
        const double paidouts = rawSum(db, "SELECT sum(PaymentAmount) AS ExpensesTotal FROM Expense WHERE "
                                           "lastupdatedate>=? AND lastupdatedate<=? AND PaidByID=?");
        // The grouped rows hold the total per method name; the row named Cash alone goes into the
        // cash figure.
        double cash = 0;
        for (const auto& [name, amount] : methods)
            if (name == "Cash")
                cash += amount;
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db, "UPDATE CashierShift SET IsCheckedOut='Y', OutDateTime='20241231200000000', "
                               "OutCashPayments=?, OutCashRefunds=?, OutCashPaidouts=? WHERE tyxuid=?", -1, &update,
                           nullptr);
        sqlite3_bind_double(update, 1, cash);
        sqlite3_bind_double(update, 2, refunds);
        sqlite3_bind_double(update, 3, paidouts);
        sqlite3_bind_text(update, 4, key.c_str(), -1, SQLITE_TRANSIENT);
        // Outside a transaction sqlite commits the update as part of this step, so the cost of the
        // commit is in the measured time.
        sqlite3_step(update);
        sqlite3_finalize(update);
    }
}
BENCHMARK(ShiftCloseRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
