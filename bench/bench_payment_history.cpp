// The payment history opened on 1,000,000 payments (VEXA_BENCH_PAYMENTS to change) of
// 1,000 customers over 1,000 days: the screen's own grid load (columns, the customer
// look-up, filters, count and first window) and its first page's cells, unfiltered and by
// one customer, next to raw sqlite3 running the same count and first window ("Raw").
//
// A page painted with its customers' names, at the first, the middle and the last page
// (/0, /1, /2), next to raw sqlite3 reading the names of the page's customers by key and
// pango-cairo drawing the same cells; and the customer look-up's load (every customer's
// key and name), next to raw sqlite3 reading them into a hash map.
#include "app/records/CustomerRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "bench/BenchSqlite.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxGraphics.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace benchSqlite;

// Read once at start-up. atoll gives 0 for text that is not a number, and the shop is then filled
// with no payments. The type is long long because it bounds the 64-bit loop counter whose products
// pick each payment's day, time and customer.
const long long payments =
    std::getenv("VEXA_BENCH_PAYMENTS") ? std::atoll(std::getenv("VEXA_BENCH_PAYMENTS")) : 1000000;
constexpr int customers = 1000;
constexpr int pageRows = 20;
constexpr int paintWidth = 900;
constexpr int paintHeight = 600;
// With 1,000 customers, payment i belongs to this one when i % 1000 is 651: 651 * 48271 =
// 31424421, which ends in 421. One million payments therefore give it 1,000 rows.
const char* const chosenCustomer = "CUST0421";
const char16_t* const shownColumns[] = {u"CustomerID", u"PaymentAmount", u"PaymentDate", u"PaymentMethodName"};

// The fixture shared by the grid benchmarks and the raw ones: one filled database and one drawing
// target. Both sides use the same SQLite connection, so they see the same data, page cache and
// planner statistics.
struct Shop {
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    // Borrowed from database, which owns the connection; it must not be closed here and is dead
    // once database is reset.
    sqlite3* raw = nullptr;
    // Declared before drawable because members are destroyed in reverse order: the graphics object
    // goes before the surface it is attached to.
    native::Surface surface;
    tyxGraphics drawable;

    Shop()
    {
        native::initialize(native::BackendKind::headless);
        // Nobody can answer a message box in a headless run, so one that was not expected prints
        // its text and ends the process rather than leaving a misleading timing.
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
        // A negative cache_size is in KiB, so this allows about 400 MB of pages. The setting
        // belongs to the connection and so covers the grid and the raw statements alike.
        run(raw, "PRAGMA cache_size=-400000");
        // One transaction spans both fills; without it SQLite would commit each insert on its own,
        // and a million commits would dominate the set-up.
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
            // 7 and 1000 share no factor, so any 1,000 payments in a row fall on 1,000 different
            // days. The day is a four-digit number after 2024, not a calendar date: i = 1 gives
            // 20240007 and i = 143 gives 20240001.
            const long long d = (i * 7) % 1000;
            std::snprintf(key, sizeof key, "P%lld", i);
            std::snprintf(day, sizeof day, "2024%04lld", d);
            // Zero padding to nine digits makes text order equal number order, which the sorts on
            // updatedatetime rely on. The remainder wraps: i = 29797 gives 235962443 - 235959999 =
            // 2444, stored as 000002444.
            std::snprintf(time, sizeof time, "%09lld", (i * 7919) % 235959999);
            std::snprintf(stamp, sizeof stamp, "%s%s", day, time);
            // Integer division puts two payments on each order: 0 and 1 share O0, 2 and 3 share
            // O1.
            std::snprintf(order, sizeof order, "O%lld", i / 2);
            // Day and customer both depend only on i % 1000, so all payments of one day belong to
            // one customer. Sorted newest first, the list starts with day 20240999, where i % 1000
            // is 857 and the customer is CUST0247. Changing either multiplier changes how many
            // different names a painted page holds.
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
            // Amounts run from 0.25 to 499.25; a quarter is exact in binary, so no rounding enters
            // the stored values.
            sqlite3_bind_double(payment, 10, static_cast<double>(i % 500) + 0.25);
            step(payment);
        }
        sqlite3_finalize(payment);
        run(raw, "COMMIT");
        // Needs the COMMIT first, as a checkpoint cannot run inside an open write transaction. In
        // WAL mode it moves the inserted rows into the main file and empties the log, so the timed
        // reads do not go through it.
        run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
        // Runs after the fill so that the planner's statistics describe the full tables rather
        // than empty ones.
        run(raw, "ANALYZE");
        // The dialogs are constructed without being handed a database, so this has to happen
        // before the first one is made. Shop's unique_ptr remains the owner.
        theApplication().setDatabase(database.get(), false);
        surface.create(paintWidth, paintHeight);
        drawable.getNativeGraphic()->attachDC(&surface);
    }
    ~Shop()
    {
        // The application lets go of the pointer before the database is destroyed, and the folder
        // is removed last, once the database object that used its file is gone.
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove_all(folder);
    }
};

Shop& shop()
{
    // Built on the first call and kept until the process exits. The benchmarks call shop() ahead
    // of their timed loops, so the fill is not measured, and repeated runs reuse the same data.
    static Shop made;
    return made;
}

// Fetches 20 rows of 4 columns, 80 cells, by column name. DoNotOptimize keeps the compiler from
// dropping reads whose text is not used otherwise.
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
        // Made inside the loop, so each iteration pays for constructing, loading and destroying a
        // dialog and nothing loaded by the previous one is reused.
        App_PaymentHistoryDialog history;
        history.loadGrid();
        readFirstPage(history.getGrid());
        // Every payment is inserted with isactive 'Y', so the unfiltered count has to equal the
        // number inserted; a different one marks the run as an error.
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
        // There is no separate loadGrid call here: the cells read below are those the grid holds
        // after the filter is applied.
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
    // The IS NULL test is needed because NULL<>'N' is not true in SQL and would drop such rows.
    // The parentheses matter too: AND binds tighter than OR, so without them a customer condition
    // would apply to the NULL half only. The added text must start with " AND".
    const std::string condition = std::string(" WHERE (isactive<>'N' OR isactive IS NULL)") + where;
    sqlite3_stmt* count = prepare(db, ("SELECT count(*) FROM OrderPayment" + condition).c_str());
    // Prepared once outside the loop, so the timing covers binding, stepping and reading, not
    // parsing the SQL.
    sqlite3_stmt* window = prepare(
        db, ("SELECT * FROM OrderPayment" + condition + " ORDER BY updatedatetime DESC, NativeID DESC LIMIT 50").c_str());
    for (auto _ : state) {
        if (byCustomer) {
            bindText(count, 1, chosenCustomer);
            bindText(window, 1, chosenCustomer);
        }
        sqlite3_step(count);
        benchmark::DoNotOptimize(sqlite3_column_int64(count, 0));
        // Each statement must be reset before the next iteration can bind to it and run it again
        // from its first row.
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

// --- A page painted with its customers' names -------------------------------------------

const char* const pageNames[] = {"first", "middle", "last"};

// The history loaded and moved to the page (0 first, 1 middle, 2 last), painted once.
void showPage(App_PaymentHistoryDialog& history, int page)
{
    history.loadGrid();
    tyxGrid& grid = history.getGrid();
    grid.setSize(paintWidth, paintHeight);
    const tyxRect bounds(0, 0, paintWidth, paintHeight);
    // Both paints use the same size, and callers may ask for the first and last visible rows only
    // after the second, which brings the selected row into view. With 1,000,000 payments the
    // middle page selects row 500,000 and the last page row 999,999.
    grid.paint(&shop().drawable, bounds);
    // The paint keeps the selected row in view: the page is reached by selecting its row.
    if (page == 1)
        grid.setSelectedRow(grid.getRowCount() / 2);
    else if (page == 2)
        grid.setSelectedRow(grid.getRowCount() - 1);
    grid.paint(&shop().drawable, bounds);
}

void BM_HistoryPage(benchmark::State& state)
{
    shop();
    App_PaymentHistoryDialog history;
    // The load and the move to the page stay outside the loop, so only repaints of a page already
    // in place are timed.
    showPage(history, static_cast<int>(state.range(0)));
    tyxGrid& grid = history.getGrid();
    const tyxRect bounds(0, 0, paintWidth, paintHeight);
    for (auto _ : state)
        grid.paint(&shop().drawable, bounds);
    // Both ends are inclusive, hence the + 1: rows 0 to 24 count as 25.
    state.counters["rows"] = static_cast<double>(grid.getLastShownRow() - grid.getFirstVisibleRow() + 1);
    state.counters["first"] = static_cast<double>(grid.getFirstVisibleRow());
    state.SetLabel(pageNames[state.range(0)]);
}
BENCHMARK(BM_HistoryPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_HistoryCustomerNamesLoad(benchmark::State& state)
{
    shop();
    App_PaymentHistoryDialog history;
    history.loadGrid();
    tyxGrid& grid = history.getGrid();
    for (auto _ : state)
        grid.setLookupColumn(u"CustomerID", u"Customer", u"tyxuid", u"Name");
    // Reports how many key and name pairs the column holds after the last load, to set beside the
    // same counter of the raw run.
    state.counters["pairs"] = static_cast<double>(grid.getColumn(grid.findColumn(u"CustomerID"))->lookupPairs.size());
}
BENCHMARK(BM_HistoryCustomerNamesLoad)->Unit(benchmark::kMillisecond);

void BM_HistoryCustomerNamesLoadRaw(benchmark::State& state)
{
    sqlite3* db = shop().raw;
    sqlite3_stmt* all = prepare(db, "SELECT tyxuid, Name FROM Customer WHERE (isactive<>'N' OR isactive IS NULL) "
                                    "ORDER BY lastupdatetime DESC, NativeID DESC");
    std::unordered_map<std::string, std::string> names;
    for (auto _ : state) {
        // Emptied each time because emplace leaves an existing key alone; otherwise later
        // iterations would insert nothing.
        names.clear();
        while (sqlite3_step(all) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
            // The column pointers last only until the next step, so the text is copied into the
            // map. A NULL column comes back as a null pointer, from which a std::string must not
            // be built.
            names.emplace(key ? key : "", name ? name : "");
        }
        sqlite3_reset(all);
    }
    state.counters["pairs"] = static_cast<double>(names.size());
    sqlite3_finalize(all);
}
BENCHMARK(BM_HistoryCustomerNamesLoadRaw)->Unit(benchmark::kMillisecond);

// The page's rows as the grid shows them: customer key, amount, date, method.
struct PageRow {
    // In the order of rawPage's SELECT; index 0 is the customer key, which the drawing replaces by
    // the name.
    std::string values[4];
};

// The same page's rows, read outside the timing (the grid holds its window already).
std::vector<PageRow> rawPage(long long first, int rows)
{
    sqlite3* db = shop().raw;
    // Uses the same filter and order as rawOpen. The grid's zero-based first row serves directly
    // as the offset: first = 500000 skips 500,000 rows. SQLite walks through the skipped rows, a
    // cost that stays untimed here.
    sqlite3_stmt* window = prepare(db, "SELECT CustomerID, PaymentAmount, PaymentDate, PaymentMethodName FROM "
                                       "OrderPayment WHERE (isactive<>'N' OR isactive IS NULL) ORDER BY "
                                       "updatedatetime DESC, NativeID DESC LIMIT ? OFFSET ?");
    sqlite3_bind_int(window, 1, rows);
    sqlite3_bind_int64(window, 2, first);
    std::vector<PageRow> out;
    while (sqlite3_step(window) == SQLITE_ROW) {
        PageRow row;
        for (int c = 0; c < 4; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(window, c));
            row.values[c] = text ? text : "";
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(window);
    return out;
}

void BM_HistoryPageRaw(benchmark::State& state)
{
    sqlite3* db = shop().raw;
    // As many rows as the grid's page shows.
    int rows = 0;
    long long first = 0;
    {
        // The dialog lives only in this block: it tells which rows the grid shows and is gone
        // before the raw timing begins.
        App_PaymentHistoryDialog history;
        showPage(history, static_cast<int>(state.range(0)));
        first = history.getGrid().getFirstVisibleRow();
        rows = static_cast<int>(history.getGrid().getLastShownRow() - first + 1);
    }
    const std::vector<PageRow> page = rawPage(first, rows);
    sqlite3_stmt* name =
        prepare(db, "SELECT Name FROM Customer WHERE tyxuid = ? AND (isactive<>'N' OR isactive IS NULL) LIMIT 1");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, paintWidth, paintHeight);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Arial 10");
    pango_layout_set_font_description(layout, font);
    const char* const captions[] = {"Customer", "Payment Amount", "Payment Date", "Payment Method"};
    // The shares add up to 1, giving 337.5, 168.75, 168.75 and 225 of the 900 pixels.
    const double widths[] = {paintWidth * 0.375, paintWidth * 0.1875, paintWidth * 0.1875, paintWidth * 0.25};
    const double rowHeight = 20;
    std::unordered_map<std::string, std::string> names;
    for (auto _ : state) {
        names.clear();
        for (const PageRow& row : page) {
            // Each customer is queried once per page however many rows it has, and the map is
            // cleared per iteration so that the queries are timed every time.
            if (names.count(row.values[0]))
                continue;
            bindText(name, 1, row.values[0]);
            // The key stands in as the text when no active customer has it.
            std::string text = row.values[0];
            if (sqlite3_step(name) == SQLITE_ROW)
                text = reinterpret_cast<const char*>(sqlite3_column_text(name, 0));
            // Must follow the copy into text, since a reset invalidates the column's pointer.
            sqlite3_reset(name);
            names.emplace(row.values[0], std::move(text));
        }
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        double x = 0;
        for (int c = 0; c < 4; ++c) {
            pango_layout_set_text(layout, captions[c], -1);
            cairo_move_to(cr, x + 2, 27);
            pango_cairo_show_layout(cr, layout);
            x += widths[c];
        }
        for (std::size_t r = 0; r < page.size(); ++r) {
            x = 0;
            // Rows start below the captions: row 3 is drawn at 50 + 3 * 20 = 110.
            const double y = 50 + static_cast<double>(r) * rowHeight;
            for (int c = 0; c < 4; ++c) {
                cairo_rectangle(cr, x, y, widths[c], rowHeight);
                // Stroking also clears the path, so each cell's rectangle is drawn once and not
                // again with the next.
                cairo_stroke(cr);
                // The loop above has entered every key of the page, so this look-up finds a name
                // and adds nothing to the map.
                pango_layout_set_text(layout, c == 0 ? names[page[r].values[0]].c_str() : page[r].values[c].c_str(),
                                      -1);
                cairo_move_to(cr, x + 2, y + 2);
                pango_cairo_show_layout(cr, layout);
                x += widths[c];
            }
        }
        // Completes any pending drawing inside the timed part.
        cairo_surface_flush(surface);
    }
    state.counters["rows"] = static_cast<double>(page.size());
    state.counters["first"] = static_cast<double>(first);
    state.SetLabel(pageNames[state.range(0)]);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    sqlite3_finalize(name);
}

// The arguments 0, 1 and 2 are also the indexes into pageNames, so a wider range needs more names
// there.
BENCHMARK(BM_HistoryPageRaw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
