// The store setup lists opened as the administration panel opens them: the dialog built, its
// rows loaded and the window painted through the headless backend, then closed. Income
// Types over 500 types, and Payment Method Setup over 6 active and 500 deactivated methods,
// each next to raw sqlite3 reading the same rows ("Raw").
#include "app/records/SchemaCreation.h"
#include "app/setup/CurrencyTypeSetupDialog.h"
#include "app/setup/PaymentMethodDialog.h"
#include "bench/BenchScreens.h"
#include "bench/BenchSqlite.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxFrame.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace benchSqlite;

// Used both to fill the table and as the row count that the dialog and the raw read are checked
// against, so changing it here keeps the two in step.
constexpr int incomeTypes = 500;
constexpr int activeMethods = 6;
constexpr int deactivatedMethods = 500;
// Parallel to methodNames: entry i of both describes active method i. The deactivated rows reuse
// the types in turn through i % activeMethods, so row 8 gets entry 2, "Check".
const char* const methodTypes[activeMethods] = {"Cash", "CreditCard", "Check", "GiftCard", "Transfer", "Other"};
const char* const methodNames[activeMethods] = {"Cash", "Credit Card", "Check", "Gift Card", "Transfer", "Other"};

struct Shop {
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    std::unique_ptr<tyxFrame> frame;
    // Borrowed from database, which owns the connection. It must not be closed here and is of no
    // use once database is reset.
    sqlite3* raw = nullptr;

    Shop()
    {
        // The backend comes up before any window is made. The handler aborts on a box that nobody
        // expected, so no timing is reported from a run that one interrupted.
        native::initialize(native::BackendKind::headless);
        native::setUnexpectedBoxHandler([](const std::string& text) {
            std::fprintf(stderr, "unexpected box: %s\n", text.c_str());
            std::abort();
        });
        folder = benchFolder("admin-lists");
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(VEXA_BENCH_IMAGES_DIR),
                                     utf8ToWide(folder + "/Vexa.ini"));
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        // The || stops at the first failure, so tables are created only on a connected database.
        // Either failure aborts, and the code below can rely on both.
        if (!database->connect(utf8ToWide(folder + "/shop.db"), u"", u"", u"", u"", u"", 0) ||
            !createAllTables(database.get()))
            std::abort();
        // The rows are written, and later read raw, through the database object's own handle, not
        // through a second connection.
        raw = static_cast<sqlite3*>(database->getNativeHandle());
        // One transaction holds all 1006 inserts. Without it SQLite would commit every row by
        // itself, which makes the setup far slower.
        run(raw, "BEGIN");
        sqlite3_stmt* type = prepare(raw, "INSERT INTO CurrencyType(tyxuid,lastupdatedate,lastupdatetime,"
                                          "updatedatetime,isactive,Name,Description) VALUES(?,'20240101',?,?,'Y',?,?)");
        for (int i = 0; i < incomeTypes; ++i) {
            char key[16], time[16], stamp[32], name[40], description[80];
            std::snprintf(key, sizeof key, "CT%04d", i);
            // Nine digits that grow with i: row 499 gives "000499000" and the stamp
            // "20240101000499000". The stamps are distinct and ascending, so ordering by
            // updatedatetime DESC returns the last inserted row first.
            std::snprintf(time, sizeof time, "%09d", i * 1000);
            std::snprintf(stamp, sizeof stamp, "20240101%s", time);
            std::snprintf(name, sizeof name, "Income type %04d", i);
            std::snprintf(description, sizeof description, "Daily income of kind %04d, counted at the close", i);
            bindText(type, 1, key);
            bindText(type, 2, time);
            bindText(type, 3, stamp);
            bindText(type, 4, name);
            bindText(type, 5, description);
            step(type);
        }
        sqlite3_finalize(type);
        sqlite3_stmt* method = prepare(raw, "INSERT INTO PaymentMethod(tyxuid,lastupdatedate,lastupdatetime,"
                                            "updatedatetime,isactive,Code,Name,PaymentType) "
                                            "VALUES(?,'20240101',?,?,?,?,?,?)");
        // Rows 0 to 5 are the active methods with their proper names. Rows 6 to 505 are marked 'N'
        // and named by number, from "Old method 6" on.
        for (int i = 0; i < activeMethods + deactivatedMethods; ++i) {
            const bool active = i < activeMethods;
            char key[16], time[16], stamp[32], name[40], code[40];
            std::snprintf(key, sizeof key, "PM%04d", i);
            std::snprintf(time, sizeof time, "%09d", i * 1000);
            std::snprintf(stamp, sizeof stamp, "20240101%s", time);
            const std::string shown = active ? methodNames[i] : "Old method " + std::to_string(i);
            std::snprintf(name, sizeof name, "%s", shown.c_str());
            // The code is the name in lower case without its spaces: "Credit Card" becomes
            // "creditcard" and "Old method 17" becomes "oldmethod17". Only A to Z are converted,
            // which is enough for these names.
            std::string lower;
            for (const char* c = name; *c; ++c)
                if (*c != ' ')
                    lower += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
            std::snprintf(code, sizeof code, "%s", lower.c_str());
            bindText(method, 1, key);
            bindText(method, 2, time);
            bindText(method, 3, stamp);
            bindText(method, 4, active ? "Y" : "N");
            bindText(method, 5, code);
            bindText(method, 6, name);
            bindText(method, 7, methodTypes[i % activeMethods]);
            step(method);
        }
        sqlite3_finalize(method);
        run(raw, "COMMIT");
        // Run after the commit, so that the planner's statistics describe the filled tables.
        run(raw, "ANALYZE");
        // The application is given the database before the frame is built, so the frame and the
        // dialogs opened over it find it in place.
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
    }
    ~Shop()
    {
        // The reverse of the setup: the frame goes while the database still exists, the
        // application drops its pointer before the object is freed, and the folder is deleted
        // last, once the database in it has been released.
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove_all(folder);
    }
};

Shop& shop()
{
    // Built by the first benchmark that asks and shared by all four, so the tables are filled once
    // per process. It is destroyed at normal program exit.
    static Shop made;
    return made;
}

void BM_IncomeTypesOpen(benchmark::State& state)
{
    // Fetched before the loop, because the first call to shop() builds the whole store and must
    // stay out of the timing.
    tyxFrame& parent = *shop().frame;
    for (auto _ : state) {
        // A new dialog for each pass, so building, loading, painting and destroying it are all
        // timed.
        OpenedOnce<CurrencyTypeSetupDialog> dialog;
        dialog.showModal(&parent);
        // Guards against a good time for a dialog that never painted or loaded only some of its
        // rows.
        if (dialog.paints == 0 || dialog.getGrid().getRowCount() != incomeTypes)
            state.SkipWithError("not painted, or the wrong rows");
    }
}
BENCHMARK(BM_IncomeTypesOpen)->Unit(benchmark::kMillisecond);

void BM_PaymentMethodSetupOpen(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    for (auto _ : state) {
        OpenedOnce<PaymentMethodDialog> dialog;
        dialog.showModal(&parent);
        const auto& buttons = dialog.getMethodGrid().getButtons();
        // The size is compared before front() is called, so front() never meets an empty list. A
        // width above zero shows that the buttons were laid out and not merely created.
        if (dialog.paints == 0 || buttons.size() != activeMethods || buttons.front().bounds.width <= 0)
            state.SkipWithError("not painted, or the wrong buttons");
    }
}
BENCHMARK(BM_PaymentMethodSetupOpen)->Unit(benchmark::kMillisecond);

// The same rows, every column the records read, as one prepared statement.
void rawRead(benchmark::State& state, const char* table, const char* columns, int expected)
{
    sqlite3* db = shop().raw;
    // Prepared once outside the loop, so the timing covers stepping and reading but not parsing
    // the SQL. The IS NULL test is needed because NULL<>'N' is not true in SQL and such rows would
    // be dropped; NativeID settles the order of equal stamps.
    sqlite3_stmt* rows = prepare(db, (std::string("SELECT ") + columns + " FROM " + table +
                                      " WHERE (isactive<>'N' OR isactive IS NULL) ORDER BY updatedatetime DESC, "
                                      "NativeID DESC")
                                         .c_str());
    for (auto _ : state) {
        int count = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            // Every value is fetched as text, the numeric NativeID included, and DoNotOptimize
            // keeps the compiler from discarding the reads.
            for (int c = 0; c < sqlite3_column_count(rows); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(rows, c));
            ++count;
        }
        // Rewinds the statement, so the next pass reads from the first row again.
        sqlite3_reset(rows);
        if (count != expected)
            state.SkipWithError("wrong rows");
    }
    sqlite3_finalize(rows);
}

void BM_IncomeTypesOpenRaw(benchmark::State& state)
{
    rawRead(state, "CurrencyType", "tyxuid, NativeID, Name, Description", incomeTypes);
}
BENCHMARK(BM_IncomeTypesOpenRaw)->Unit(benchmark::kMillisecond);

void BM_PaymentMethodSetupOpenRaw(benchmark::State& state)
{
    // Expects 6 rows out of 506, which also proves that the filter drops the deactivated ones.
    rawRead(state, "PaymentMethod", "tyxuid, NativeID, Code, Name, PaymentType", activeMethods);
}
BENCHMARK(BM_PaymentMethodSetupOpenRaw)->Unit(benchmark::kMillisecond);

} // namespace
