// The labour records list on 375,000 clock records (VEXA_BENCH_CLOCKINGS to change) of 300
// employees over five years up to today: the screen's own open of the current month (the
// grid's columns, the employee look-up, the filters, count and first window, and the first
// page's cells with their worked times), next to raw sqlite3 running the same count and
// first window ("Raw"); and the next page painted with its worked times, next to raw sqlite3
// reading that page by seeking past the last row shown, working out the same times and
// drawing the cells with pango-cairo.
#include "app/records/ClockInOutRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/staff/ClockInOutPanel.h"
#include "app/staff/WorkedTime.h"
#include "bench/BenchSqlite.h"
#include "framework/core/DateTimeText.h"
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
#include <vector>

namespace {

using namespace benchSqlite;

// Times the opening, paging and repainting of the labour grid against SQLite and pango-cairo doing
// the same reads and drawing by hand. A single shop, built on the first call to shop(), fills a
// temporary database and hands it to the application, where the panels find it. The raw benchmarks
// use that same connection, so both sides share one page cache and one set of rows. Each benchmark
// calls shop() before its loop, which keeps the fill out of the times, and the shop's destructor
// removes the folder at exit.
const long long clockings =
    std::getenv("VEXA_BENCH_CLOCKINGS") ? std::atoll(std::getenv("VEXA_BENCH_CLOCKINGS")) : 375000;
constexpr int employees = 300;
// 1825 days with leap days left out; today is one of them, so the oldest record lies 1824 days
// back.
constexpr int days = 5 * 365;
constexpr int paintWidth = 1000;
constexpr int paintHeight = 600;
// The cells read for each row. TotalMinutes is not among the columns the fill writes: it is the
// worked time, derived from the other four clock columns.
const char16_t* const shownColumns[] = {u"ClockedInEmployeeID", u"ClockInDate",  u"ClockInTime",
                                        u"ClockOutDate",        u"ClockOutTime", u"TotalMinutes"};

// Owns the database, its folder and the drawing target for the whole run. The surface is declared
// before the drawable attached to it, so the drawable is destroyed first.
struct Shop {
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    sqlite3* raw = nullptr;
    native::Surface surface;
    tyxGraphics drawable;
    std::string first, today;

    Shop()
    {
        // The platform must be up before the surface or a panel is made; headless needs no
        // display.
        native::initialize(native::BackendKind::headless);
        // Nobody is there to answer a message box, so one that turns up ends the run with its text
        // on stderr instead of leaving times that mean nothing.
        native::setUnexpectedBoxHandler([](const std::string& text) {
            std::fprintf(stderr, "unexpected box: %s\n", text.c_str());
            std::abort();
        });
        folder = benchFolder("labour");
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/shop.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        // The record classes create the tables, so the raw inserts below have to follow the column
        // names these define.
        EmployeeRecord::createTable(database.get());
        ClockInOutRecord::createTable(database.get());
        // The handle belongs to the database object: it is borrowed here, must not be closed, and
        // is of no use once the database is reset.
        raw = static_cast<sqlite3*>(database->getNativeHandle());
        // A negative cache size counts KiB, so this allows about 400 MB of pages and keeps reads
        // in memory once they have been made.
        run(raw, "PRAGMA cache_size=-400000");
        // One transaction around both fills; without it each insert would commit by itself and the
        // fill would take far longer.
        run(raw, "BEGIN");
        sqlite3_stmt* employee = prepare(raw, "INSERT INTO Employee(tyxuid,lastupdatedate,lastupdatetime,"
                                              "updatedatetime,isactive,FirstName,LastName) VALUES(?,'20240101',"
                                              "'000000000','20240101000000000','Y',?,'Worker')");
        for (int e = 0; e < employees; ++e) {
            char key[16], name[32];
            std::snprintf(key, sizeof key, "EMP%03d", e);
            std::snprintf(name, sizeof name, "Name%03d", e);
            bindText(employee, 1, key);
            bindText(employee, 2, name);
            step(employee);
        }
        sqlite3_finalize(employee);
        // The days from five years back to today, oldest first.
        const tyxString todayText = todayYYYYMMDD();
        today = todayText.toUtf8();
        // The first day of the current month, made from the year and month: 20250314 gives 202503
        // and then 20250301.
        first = todayText.left(6).toUtf8() + "01";
        std::vector<std::string> dates(days);
        tyxString day = todayText;
        // Filled from the back, since the walk starts at today: the last entry is today and each
        // step down is one day earlier.
        for (int d = days - 1; d >= 0; --d) {
            dates[static_cast<std::size_t>(d)] = day.toUtf8();
            subtractDays(day, 1);
        }
        sqlite3_stmt* clocking = prepare(raw, "INSERT INTO ClockInOutRecord(tyxuid,lastupdatedate,lastupdatetime,"
                                              "updatedatetime,isactive,ClockedInEmployeeID,ClockedOutEmployeeID,"
                                              "ClockInDate,ClockInTime,ClockOutDate,ClockOutTime) "
                                              "VALUES(?,?,?,?,'Y',?,'',?,?,?,?)");
        // 64-bit products throughout: an int overflow here would be undefined behaviour.
        for (long long i = 0; i < clockings; ++i) {
            char key[24], time[16], stamp[40], employeeKey[16], in[8], out[8];
            // Spreads the records evenly and in date order. With 375,000 records a day gets about
            // 205: record 0 falls on day 0, record 206 on day 1 (206 * 1825 / 375000 = 1.002), and
            // the last on day 1824, so the index stays inside the list.
            const std::string& date = dates[static_cast<std::size_t>(i * days / clockings)];
            // Starts run from 06:00 to 15:59 and shifts from 4:00 to 8:59 hours, the same on every
            // run. Record 1 starts at minute 360 + 37 = 397 and ends at 397 + 240 + 13 = 650,
            // written as 0637 and 1050.
            const long long startMinute = 6 * 60 + (i * 37) % (10 * 60);
            const long long endMinute = startMinute + 4 * 60 + (i * 13) % (5 * 60);
            std::snprintf(key, sizeof key, "C%lld", i);
            std::snprintf(time, sizeof time, "%09lld", (i * 7919) % 235959999);
            // Eight digits of date and nine of time make the 17-digit form that the employees'
            // updatedatetime has too.
            std::snprintf(stamp, sizeof stamp, "%s%s", date.c_str(), time);
            // The key must be formatted as in the employee fill, or the name look-up finds
            // nothing. 48271 leaves 271 on division by 300, which shares no factor with 300, so
            // each run of 300 records uses each employee once.
            std::snprintf(employeeKey, sizeof employeeKey, "EMP%03lld", (i * 48271) % employees);
            std::snprintf(in, sizeof in, "%02lld%02lld", startMinute / 60, startMinute % 60);
            std::snprintf(out, sizeof out, "%02lld%02lld", (endMinute / 60) % 24, endMinute % 60);
            bindText(clocking, 1, key);
            bindText(clocking, 2, date);
            bindText(clocking, 3, time);
            bindText(clocking, 4, stamp);
            bindText(clocking, 5, employeeKey);
            bindText(clocking, 6, date);
            bindText(clocking, 7, in);
            bindText(clocking, 8, date);
            bindText(clocking, 9, out);
            step(clocking);
        }
        sqlite3_finalize(clocking);
        run(raw, "COMMIT");
        // In WAL mode this moves the filled pages into the database file and empties the log, so
        // the timed reads do not have to look through it.
        run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
        // Gathers the index statistics the query planner chooses by; it has to come after the rows
        // are in.
        run(raw, "ANALYZE");
        theApplication().setDatabase(database.get(), false);
        surface.create(paintWidth, paintHeight);
        drawable.getNativeGraphic()->attachDC(&surface);
    }
    ~Shop()
    {
        // The application holds a plain pointer, so it lets go before the database is destroyed,
        // and the files are removed only once the connection is closed.
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove_all(folder);
    }
};

// The library calls a benchmark function several times with different iteration counts; the static
// keeps the fill to one.
Shop& shop()
{
    static Shop made;
    return made;
}

const tyxRect bounds(0, 0, paintWidth, paintHeight);

// The panel's grid painted once: how many rows a page shows.
std::int64_t pageRows(tyxGrid& grid)
{
    // The size set here stays on the grid, and the callers' later paints rely on it. The shown
    // rows are asked for after the paint, and both ends count: rows 0 to 24 make 25.
    grid.setSize(paintWidth, paintHeight);
    grid.paint(&shop().drawable, bounds);
    return grid.getLastShownRow() - grid.getFirstVisibleRow() + 1;
}

void BM_LabourMonthOpen(benchmark::State& state)
{
    shop();
    std::int64_t rows = 0;
    for (auto _ : state) {
        // Built and destroyed inside the loop, so each iteration pays for a whole opening and
        // nothing carries over in the panel from the one before.
        ClockInOutPanel panel;
        tyxGrid& grid = panel.getGrid();
        rows = grid.getRowCount();
        tyxString text;
        // Twenty rows of six columns, or fewer when the month holds fewer; the raw version works
        // out times for 20 rows as well.
        for (std::int64_t row = 0; row < 20 && row < rows; ++row)
            for (const char16_t* name : shownColumns) {
                grid.getCellText(row, name, text);
                benchmark::DoNotOptimize(text);
            }
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LabourMonthOpen)->Unit(benchmark::kMillisecond);

// The same count and first window of 50 rows, every column, as prepared statements, and
// the first page's worked times.
void BM_LabourMonthOpenRaw(benchmark::State& state)
{
    sqlite3* db = shop().raw;
    // A null isactive counts as active. The second test is needed because NULL <> 'N' is itself
    // null in SQL and would drop the row.
    const std::string condition =
        " WHERE ClockInDate >= ? AND ClockInDate <= ? AND (isactive<>'N' OR isactive IS NULL)";
    sqlite3_stmt* count = prepare(db, ("SELECT count(*) FROM ClockInOutRecord" + condition).c_str());
    sqlite3_stmt* window = prepare(
        db, ("SELECT * FROM ClockInOutRecord" + condition + " ORDER BY ClockInDate, NativeID LIMIT 50").c_str());
    std::int64_t rows = 0;
    for (auto _ : state) {
        // Bound anew in each iteration so that the binding is part of the cost. SQLite refuses to
        // bind a statement that is still being stepped, hence the resets below.
        for (sqlite3_stmt* statement : {count, window}) {
            bindText(statement, 1, shop().first);
            bindText(statement, 2, shop().today);
        }
        sqlite3_step(count);
        rows = sqlite3_column_int64(count, 0);
        sqlite3_reset(count);
        int read = 0;
        while (sqlite3_step(window) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(window); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(window, c));
            // After the eight standard columns: the two employees, then ClockInDate,
            // ClockOutDate, ClockInTime, ClockOutTime.
            if (read++ < 20) {
                const auto text = [&](int c) {
                    // A null column comes back as a null pointer and becomes an empty text. The
                    // pointer holds only until the next step, so the text is converted at once.
                    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(window, c));
                    return utf8ToWide(value ? value : "");
                };
                // The arguments are in-date, in-time, out-date, out-time, while the table has both
                // dates before both times; hence 10, 12, 11, 13. With SELECT * these numbers
                // depend on the table's column order.
                benchmark::DoNotOptimize(workedTimeText(text(10), text(12), text(11), text(13)));
            }
        }
        sqlite3_reset(window);
    }
    state.counters["rows"] = static_cast<double>(rows);
    // An unfinalized statement would keep the shared connection from closing fully at exit.
    sqlite3_finalize(count);
    sqlite3_finalize(window);
}
BENCHMARK(BM_LabourMonthOpenRaw)->Unit(benchmark::kMillisecond);

// Each iteration moves one page on through the month (back to the first after the last)
// and paints it with its employees' names and worked times.
void BM_LabourNextPage(benchmark::State& state)
{
    shop();
    ClockInOutPanel panel;
    tyxGrid& grid = panel.getGrid();
    const std::int64_t page = pageRows(grid);
    const std::int64_t rows = grid.getRowCount();
    std::int64_t top = 0;
    for (auto _ : state) {
        // Moves on only while the next page is full and a row follows it. With 25 rows a page and
        // 101 in all, the tops go 25, 50, 75 and back to 0, because 75 + 50 is not below 101.
        top = top + 2 * page < rows ? top + page : 0;
        // The paint keeps the selected row in view: the last row of the next page.
        grid.setSelectedRow(std::min(rows - 1, top + page - 1));
        grid.paint(&shop().drawable, bounds);
    }
    // The rows of one page, not of the month as in the opening benchmarks.
    state.counters["rows"] = static_cast<double>(page);
}
BENCHMARK(BM_LabourNextPage)->Unit(benchmark::kMillisecond);

// The first page painted again, nothing read: what the paint alone costs.
void BM_LabourPageRepaint(benchmark::State& state)
{
    shop();
    ClockInOutPanel panel;
    tyxGrid& grid = panel.getGrid();
    const std::int64_t page = pageRows(grid);
    for (auto _ : state)
        grid.paint(&shop().drawable, bounds);
    state.counters["rows"] = static_cast<double>(page);
}
BENCHMARK(BM_LabourPageRepaint)->Unit(benchmark::kMillisecond);

// The same page read by seeking past the last row shown, with its employees' first names
// read by key and its worked times worked out, and its cells drawn by pango-cairo.
void BM_LabourNextPageRaw(benchmark::State& state)
{
    sqlite3* db = shop().raw;
    std::int64_t page = 0;
    {
        // This panel only tells how many rows a page holds, so that both sides read the same
        // number; the block destroys it before the timing starts.
        ClockInOutPanel panel;
        page = pageRows(panel.getGrid());
    }
    // The date and NativeID of the last row mark the place, in the same order as the sort. After
    // 20250303 and 812 come that day's rows from 813 up, then later days, with no earlier rows
    // read and skipped as an OFFSET would do.
    sqlite3_stmt* window = prepare(db, "SELECT NativeID, ClockedInEmployeeID, ClockInDate, ClockInTime, ClockOutDate, "
                                       "ClockOutTime FROM ClockInOutRecord WHERE ClockInDate >= ? AND ClockInDate <= ? "
                                       "AND (isactive<>'N' OR isactive IS NULL) AND (ClockInDate > ? OR (ClockInDate = "
                                       "? AND NativeID > ?)) ORDER BY ClockInDate, NativeID LIMIT ?");
    sqlite3_stmt* name = prepare(db, "SELECT FirstName FROM Employee WHERE tyxuid = ?");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, paintWidth, paintHeight);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Arial 10");
    pango_layout_set_font_description(layout, font);
    const char* const captions[] = {"Employee", "In-Date", "In-Time", "Out-Date", "Out-Time", "Total Minutes"};
    // The shares add up to 1, so the columns fill the 1000 pixels: 347 for the name and 130.6 for
    // each of the others.
    const double widths[] = {paintWidth * 0.347, paintWidth * 0.1306, paintWidth * 0.1306,
                             paintWidth * 0.1306, paintWidth * 0.1306, paintWidth * 0.1306};
    const double rowHeight = 20;
    std::string lastDate = shop().first;
    long long lastId = 0;
    std::vector<std::string> cells;
    for (auto _ : state) {
        bindText(window, 1, shop().first);
        bindText(window, 2, shop().today);
        bindText(window, 3, lastDate);
        bindText(window, 4, lastDate);
        sqlite3_bind_int64(window, 5, lastId);
        sqlite3_bind_int64(window, 6, page);
        cells.clear();
        while (sqlite3_step(window) == SQLITE_ROW) {
            const auto text = [&](int c) {
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(window, c));
                return utf8ToWide(value ? value : "");
            };
            bindText(name, 1, text(1).toUtf8());
            // Without a matching employee the cell shows the key. The name is copied into the list
            // before the reset below makes its pointer invalid.
            cells.push_back(sqlite3_step(name) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(name, 0))
                                : text(1).toUtf8());
            sqlite3_reset(name);
            for (int c = 2; c <= 5; ++c)
                cells.push_back(text(c).toUtf8());
            cells.push_back(workedTimeText(text(2), text(3), text(4), text(5)).toUtf8());
            lastDate = text(2).toUtf8();
            lastId = sqlite3_column_int64(window, 0);
        }
        sqlite3_reset(window);
        // A short page means the month is at its end, so the next iteration starts from the first
        // day. With 25 rows a page, 24 rows give 144 cells, fewer than 150. If the month ends on a
        // full page, the next pass reads no rows and then starts over.
        if (static_cast<std::int64_t>(cells.size()) < page * 6) {
            lastDate = shop().first;
            lastId = 0;
        }
        // White over the whole image clears the page drawn before.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        double x = 0;
        for (int c = 0; c < 6; ++c) {
            pango_layout_set_text(layout, captions[c], -1);
            cairo_move_to(cr, x + 2, 27);
            pango_cairo_show_layout(cr, layout);
            x += widths[c];
        }
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            const std::size_t c = cell % 6;
            x = 0;
            for (std::size_t before = 0; before < c; ++before)
                x += widths[before];
            // Six cells make a row, and rows start at 50, below the captions. Cell 13 is column 1
            // of row 2, at x 347 and y 50 + 2 * 20 = 90.
            const double y = 50 + static_cast<double>(cell / 6) * rowHeight;
            cairo_rectangle(cr, x, y, widths[c], rowHeight);
            cairo_stroke(cr);
            pango_layout_set_text(layout, cells[cell].c_str(), -1);
            cairo_move_to(cr, x + 2, y + 2);
            pango_cairo_show_layout(cr, layout);
        }
        // Finishes any pending drawing inside the iteration, so that its cost is counted.
        cairo_surface_flush(surface);
    }
    state.counters["rows"] = static_cast<double>(page);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    sqlite3_finalize(window);
    sqlite3_finalize(name);
}
BENCHMARK(BM_LabourNextPageRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
