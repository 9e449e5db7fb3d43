// The database grid on a 1,000,000-row table (rows over 1,000 dates, an index on Name, the
// sorted column), 20 rows a page, each path next to raw SQLite prepared statements doing
// the same seek and raw pango-cairo painting the same cells ("Raw" in the name). A page is
// the move, the new page's rows read (windows of 50 rows, as the layer keeps them) and the
// grid painted: header, numbered rows of three cells, grid lines and the paging bar. Both
// sides keep laid-out texts between paints the same way (bench/RawKeptLayouts.h).
//
//   open          count + first window, through the grid     vs the same two statements
//   next page     Page Down from row 500,000, painted        vs seeking prepared SELECTs, painted
//   last page     from the first page straight to the last   vs the reversed-order SELECT, painted
//   sort change   a header sort reorders the open set        vs the first window reversed, painted
//                 (the raw rows read the columns the grid's set selects: NativeID, the
//                 three shown and tyxuid, the key it writes by; numbers as numbers)
//   offset        the last window by OFFSET, what paging cost before seeking
//   unindexed     a sort change to Code, which no index serves
//   repaint       a full 1280x1024 paint of the grid on the headless surface
//   export        100,000 rows to workbooks of 5000 rows
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxGridDatabase.h"
#include "bench/RawKeptLayouts.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int tableRows = std::getenv("VEXA_BENCH_ROWS") ? std::atoi(std::getenv("VEXA_BENCH_ROWS")) : 1000000;
constexpr int exportRows = 100000;
constexpr int pageRows = 20;
constexpr int windowRows = 50;
const char16_t* const columnNames[] = {u"Name", u"Code", u"Price"};

std::string benchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-bench-grid-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

void fill(sqlite3* db, const char* table, int rows)
{
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "BEGIN: %s\n", sqlite3_errmsg(db));
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       (std::string("INSERT INTO ") + table +
                        "(tyxuid,lastupdatedate,lastupdatetime,isactive,Name,Code,Price) VALUES(?,?,?,'Y',?,?,?)")
                           .c_str(),
                       -1, &insert, nullptr);
    // 64-bit products: i * 48271 passes INT_MAX at row 44,489, and that undefined overflow
    // let the optimiser drop the loop's bound in Release, so the fill never ended.
    for (long long i = 0; i < rows; ++i) {
        char key[32], date[16], time[16], name[32], code[16];
        std::snprintf(key, sizeof key, "k%lld", i);
        std::snprintf(date, sizeof date, "2024%04lld", (i * 7) % 1000);
        std::snprintf(time, sizeof time, "%09lld", (i * 7919) % 235959999);
        // Names tie in pairs, as real names do.
        std::snprintf(name, sizeof name, "Item %07lld", (i * 48271) % (rows / 2 + 1));
        std::snprintf(code, sizeof code, "%lld", (i * 31) % 99991);
        sqlite3_bind_text(insert, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, date, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, time, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, code, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 6, static_cast<double>(i % 1000) + 0.25);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "COMMIT: %s\n", sqlite3_errmsg(db));
}

struct Fixture {
    Fixture()
    {
        native::initialize(native::BackendKind::headless);
        native::setUnexpectedBoxHandler([](const std::string&) {});
        folder = benchFolder();
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        database->connect(utf8ToWide(folder + "/grid.db"), u"", u"", u"", u"", u"", 0);
        for (const char16_t* table : {u"Item", u"Exported"}) {
            database->createTable(table);
            database->addColumn(table, u"Name", u"varchar", 80, 40);
            database->addColumn(table, u"Code", u"varchar", 80, 20);
            database->addColumn(table, u"Price", u"decimal", 80, 0);
        }
        db = static_cast<sqlite3*>(database->getNativeHandle());
        // A cache that holds the indexes while the rows go in; the sorted column's index
        // is made afterwards, in one pass.
        sqlite3_exec(db, "PRAGMA cache_size=-400000", nullptr, nullptr, nullptr);
        fill(db, "Item", tableRows);
        fill(db, "Exported", exportRows);
        database->createIndex(u"Item", u"Name", 0);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
        theApplication().setDatabase(database.get(), false);
    }
    ~Fixture()
    {
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    sqlite3* db = nullptr;
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void makeGrid(tyxGridDatabase& grid)
{
    for (const char16_t* name : columnNames)
        grid.addColumn(name, name, 1, 0, false, name[0] == u'P' ? 6 : 1);
}

void readPage(tyxGrid& grid, std::int64_t first)
{
    tyxString text;
    for (std::int64_t row = first; row < first + pageRows; ++row)
        for (const char16_t* name : columnNames) {
            grid.getCellText(row, name, text);
            benchmark::DoNotOptimize(text);
        }
}

// The grid painted as a screen shows it: sized so that a page is 20 rows.
constexpr int gridWidth = 1024;

struct PaintedGrid {
    PaintedGrid()
    {
        makeGrid(grid);
        surface.create(gridWidth, 1024);
        drawable.getNativeGraphic()->attachDC(&surface);
    }
    void open()
    {
        grid.openTable(u"Item", u"Name", true);
        // The height at which the paint shows a page of 20 rows.
        for (height = 200; height < 1024; ++height) {
            grid.setSize(gridWidth, height);
            paint();
            if (grid.getLastShownRow() - grid.getFirstVisibleRow() + 1 >= pageRows)
                break;
        }
    }
    void paint() { grid.paint(&drawable, tyxRect(0, 0, gridWidth, height)); }
    void press(bool ctrl, void (tyxGrid::*key)(KeyEvent&))
    {
        KeyEvent event;
        event.ctrlDown = ctrl ? 1 : 0;
        (grid.*key)(event);
    }
    tyxGridDatabase grid;
    native::Surface surface;
    tyxGraphics drawable;
    int height = 0;
};

// The raw side: the same window of 50 rows by a prepared seek, 20 rows shown a page, of
// the columns the grid's set selects (NativeID, Name, Code, Price, tyxuid).
struct RawPager {
    explicit RawPager(sqlite3* db)
    {
        const std::string columns =
            "SELECT NativeID,Name,Code,Price,tyxuid FROM Item WHERE (isactive<>'N' OR isactive IS NULL)";
        sqlite3_prepare_v2(db, (columns + " ORDER BY Name ASC, NativeID ASC LIMIT 50").c_str(), -1, &first, nullptr);
        sqlite3_prepare_v2(db, (columns + " AND Name >= ?1 AND (Name > ?1 OR (Name = ?1 AND NativeID "
                                          "> ?2)) ORDER BY Name ASC, NativeID ASC LIMIT 50")
                                   .c_str(),
                           -1, &after, nullptr);
        sqlite3_prepare_v2(db, (columns + " ORDER BY Name DESC, NativeID DESC LIMIT 50").c_str(), -1, &last, nullptr);
        sqlite3_prepare_v2(db, "SELECT count(*) FROM Item WHERE (isactive<>'N' OR isactive IS NULL)", -1, &count,
                           nullptr);
    }
    ~RawPager()
    {
        for (sqlite3_stmt* s : {first, after, last, count})
            sqlite3_finalize(s);
    }
    RawPager(const RawPager&) = delete;
    RawPager& operator=(const RawPager&) = delete;
    static std::string text(sqlite3_stmt* statement, int column)
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return bytes ? bytes : "";
    }
    void load(sqlite3_stmt* statement)
    {
        rows.clear();
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            row.id = sqlite3_column_int64(statement, 0);
            row.name = text(statement, 1);
            row.code = text(statement, 2);
            row.price = sqlite3_column_double(statement, 3);
            row.key = text(statement, 4);
            rows.push_back(std::move(row));
        }
        sqlite3_reset(statement);
    }
    void next()
    {
        sqlite3_bind_text(after, 1, rows.back().name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(after, 2, rows.back().id);
        load(after);
    }
    struct Row {
        sqlite3_int64 id = 0;
        std::string name;
        std::string code;
        double price = 0;
        std::string key;
    };
    sqlite3_stmt* first = nullptr;
    sqlite3_stmt* after = nullptr;
    sqlite3_stmt* last = nullptr;
    sqlite3_stmt* count = nullptr;
    std::vector<Row> rows;
};

// The same grid drawn with Cairo and Pango alone, at the program's size: the header of
// three captions with the sort mark, 20 numbered rows (the first selected) of the three
// cells, the price with two decimals, the grid lines and the paging bar with its page
// numbers and four buttons.
class RawGrid {
public:
    explicit RawGrid(int gridHeight)
        : height(gridHeight), surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, gridWidth, gridHeight)),
          cr(cairo_create(surface)), texts(cr)
    {
        th = texts.lineHeight();
    }
    ~RawGrid()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    RawGrid(const RawGrid&) = delete;
    RawGrid& operator=(const RawGrid&) = delete;

    void paint(const std::vector<RawPager::Row>& rows, std::size_t from, std::int64_t firstNumber,
               std::int64_t totalRows)
    {
        rawFill(cr, 0, 0, gridWidth, height, white);
        const int rowHeight = std::clamp(th, 20, 100);
        const int barHeight = std::max(th, 25);
        const int headerHeight = th + th / 2 + 5;
        const int numberWidth = 80;
        const int columnWidth = (gridWidth - numberWidth) / 3;
        const int right = gridWidth - 1;
        const char* const captions[] = {"Name", "Code", "Price"};
        for (int c = 0; c < 3; ++c) {
            const int x = numberWidth + c * columnWidth;
            const int w = c == 2 ? right - x : columnWidth;
            cellButton(x, 0, w, headerHeight);
            texts.draw(cr, captions[c], x, (headerHeight - th) / 2, w, th, PANGO_ALIGN_CENTER);
        }
        sortMark(numberWidth, 0, std::min(headerHeight, 20), headerHeight);
        const int shown = (height - barHeight - headerHeight) / rowHeight;
        char price[32];
        for (int slot = 0; slot < shown; ++slot) {
            const int top = headerHeight + slot * rowHeight;
            const std::size_t at = from + static_cast<std::size_t>(slot);
            const bool selected = slot == 0;
            if (at < rows.size()) {
                const RawPager::Row& row = rows[at];
                rawFill(cr, 0, top, numberWidth, rowHeight, selected ? selection : buttonFace);
                texts.draw(cr, std::to_string(firstNumber + slot), 0, top, numberWidth, rowHeight, PANGO_ALIGN_CENTER);
                if (!selected)
                    rawOutline(cr, 0, top, numberWidth, rowHeight, lineGrey);
                std::snprintf(price, sizeof price, "%.2f", row.price);
                const std::string* values[] = {&row.name, &row.code, nullptr};
                for (int c = 0; c < 3; ++c) {
                    const int x = numberWidth + c * columnWidth;
                    const int w = c == 2 ? right - x : columnWidth;
                    if (selected)
                        rawFill(cr, x, top, w, rowHeight, selection);
                    texts.draw(cr, " " + (values[c] ? *values[c] : std::string(price)), x, top, w, rowHeight,
                               PANGO_ALIGN_LEFT);
                }
            }
            rawFill(cr, 0, top, gridWidth, 1, lineGrey);
        }
        for (int c = 0; c < 3; ++c)
            rawFill(cr, numberWidth + c * columnWidth, 0, 1, height, lineGrey);
        rawFill(cr, 0, headerHeight + shown * rowHeight, gridWidth, 1, lineGrey);
        rawOutline(cr, 0, 0, gridWidth, headerHeight, lineGrey);
        pagingBar(height - barHeight, barHeight, firstNumber - 1, totalRows, shown);
        rawOutline(cr, 0, 0, gridWidth, height, lineGrey);
        cairo_surface_flush(surface);
    }

private:
    static constexpr RawRgb white{255, 255, 255};
    static constexpr RawRgb lineGrey{128, 128, 128};
    static constexpr RawRgb buttonFace{240, 240, 240};
    static constexpr RawRgb selection{51, 153, 255};

    void cellButton(int x, int y, int w, int h)
    {
        rawFill(cr, x, y, w, h, RawRgb{190, 190, 190});
        rawFill(cr, x + 1, y, w - 2, h - 5, buttonFace);
        rawOutline(cr, x, y, w, h, RawRgb{158, 158, 158});
    }
    void sortMark(int x, int y, int w, int h)
    {
        cairo_move_to(cr, x + 4, y + h - 6);
        cairo_line_to(cr, x + w - 4, y + h - 6);
        cairo_line_to(cr, x + w / 2.0, y + 6);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
    }
    void pagingBar(int top, int barHeight, std::int64_t firstRow, std::int64_t rows, std::int64_t v)
    {
        rawFill(cr, 0, top, gridWidth, barHeight, RawRgb{212, 208, 200});
        const std::int64_t pages = (rows + v - 1) / v;
        std::int64_t current = firstRow / v + 1;
        if (firstRow % v != 0)
            ++current;
        const std::string pageCount = std::to_string(pages);
        const int numberBox = texts.width(pageCount) + 20;
        const int h = barHeight - 2;
        const int y = top + 1;
        int x = 10;
        auto label = [&](const std::string& text) {
            const int w = texts.width(text) + 20;
            texts.draw(cr, text, x, y, w, h, PANGO_ALIGN_CENTER);
            x += w + 5;
        };
        auto box = [&](const std::string& text) {
            texts.draw(cr, text, x, y, numberBox, h, PANGO_ALIGN_CENTER);
            rawOutline(cr, x, y, numberBox, h, RawRgb{158, 158, 158});
            x += numberBox + 5;
        };
        label("Page");
        box(std::to_string(current));
        label("of");
        box(pageCount);
        x += 5;
        for (const char* caption : {"First Page", "Prev Page", "Next Page", "Last Page"}) {
            const int w = texts.width(caption) + 20;
            cellButton(x, y, w, h);
            texts.draw(cr, caption, x, y, w, h, PANGO_ALIGN_CENTER);
            x += w + 5;
        }
        rawOutline(cr, 0, top, gridWidth, barHeight, lineGrey);
    }

    int height = 0;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    RawKeptLayouts texts;
    int th = 0;
};

// The painted grid's height, found once by the program's paint.
int paintedHeight()
{
    static const int height = [] {
        fixture();
        PaintedGrid painted;
        painted.open();
        return painted.height;
    }();
    return height;
}

void BM_Open(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        tyxGridDatabase grid;
        makeGrid(grid);
        grid.openTable(u"Item", u"Name", true);
        readPage(grid, 0);
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_OpenRaw(benchmark::State& state)
{
    RawPager raw(fixture().db);
    for (auto _ : state) {
        sqlite3_step(raw.count);
        benchmark::DoNotOptimize(sqlite3_column_int64(raw.count, 0));
        sqlite3_reset(raw.count);
        raw.load(raw.first);
        benchmark::DoNotOptimize(raw.rows);
    }
}
BENCHMARK(BM_OpenRaw)->Unit(benchmark::kMillisecond);

// Page Down from the first page to row 500,000, without painting the pages between.
void walkToTheMiddle(PaintedGrid& painted)
{
    painted.press(true, &tyxGrid::keyHome);
    painted.paint();
    painted.press(false, &tyxGrid::keyPageDown); // the selection to the page's last row
    while (painted.grid.getFirstVisibleRow() < tableRows / 2)
        painted.press(false, &tyxGrid::keyPageDown);
    painted.paint();
}

void BM_NextPageFromTheMiddle(benchmark::State& state)
{
    fixture();
    PaintedGrid painted;
    painted.open();
    walkToTheMiddle(painted); // the window around row 500,000 by a far jump, outside the timing
    for (auto _ : state) {
        if (painted.grid.getFirstVisibleRow() + 2 * pageRows > tableRows - windowRows) {
            state.PauseTiming();
            walkToTheMiddle(painted);
            state.ResumeTiming();
        }
        painted.press(false, &tyxGrid::keyPageDown);
        painted.paint();
    }
    state.counters["rows"] = static_cast<double>(painted.grid.getLastShownRow() - painted.grid.getFirstVisibleRow() + 1);
}
BENCHMARK(BM_NextPageFromTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_NextPageFromTheMiddleRaw(benchmark::State& state)
{
    fixture();
    RawGrid drawn(paintedHeight());
    RawPager raw(fixture().db);
    raw.load(raw.first);
    // The middle by a walk of seeks, outside the timing.
    for (int i = 0; i < tableRows / 2 / windowRows; ++i)
        raw.next();
    const auto start = raw.rows;
    std::int64_t position = 0; // within the current window
    std::int64_t number = tableRows / 2 + 1;
    for (auto _ : state) {
        position += pageRows;
        number += pageRows;
        if (position + pageRows > static_cast<std::int64_t>(raw.rows.size())) {
            raw.next();
            position = 0;
            if (raw.rows.size() < static_cast<std::size_t>(windowRows)) {
                state.PauseTiming();
                raw.rows = start;
                number = tableRows / 2 + 1;
                state.ResumeTiming();
            }
        }
        drawn.paint(raw.rows, static_cast<std::size_t>(position), number, tableRows);
    }
}
BENCHMARK(BM_NextPageFromTheMiddleRaw)->Unit(benchmark::kMicrosecond);

void BM_LastPage(benchmark::State& state)
{
    fixture();
    PaintedGrid painted;
    painted.open();
    for (auto _ : state) {
        state.PauseTiming();
        painted.press(true, &tyxGrid::keyHome);
        painted.paint();
        state.ResumeTiming();
        painted.press(true, &tyxGrid::keyEnd);
        painted.paint();
    }
}
BENCHMARK(BM_LastPage)->Unit(benchmark::kMicrosecond);

void BM_LastPageRaw(benchmark::State& state)
{
    fixture();
    RawGrid drawn(paintedHeight());
    RawPager raw(fixture().db);
    for (auto _ : state) {
        raw.load(raw.last);
        std::reverse(raw.rows.begin(), raw.rows.end());
        drawn.paint(raw.rows, raw.rows.size() - pageRows, tableRows - pageRows + 1, tableRows);
    }
}
BENCHMARK(BM_LastPageRaw)->Unit(benchmark::kMicrosecond);

void BM_LastWindowByOffsetRaw(benchmark::State& state)
{
    sqlite3* db = fixture().db;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       ("SELECT NativeID,Name,Code,Price FROM Item WHERE (isactive<>'N' OR isactive IS NULL) ORDER BY "
                        "Name ASC, NativeID ASC LIMIT 50 OFFSET " + std::to_string(tableRows - windowRows))
                           .c_str(),
                       -1, &statement, nullptr);
    for (auto _ : state) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 1));
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(BM_LastWindowByOffsetRaw)->Unit(benchmark::kMillisecond);

void BM_SortChange(benchmark::State& state)
{
    fixture();
    PaintedGrid painted;
    painted.open();
    bool ascending = false;
    for (auto _ : state) {
        painted.grid.reload(u"Name", ascending);
        painted.paint();
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortChange)->Unit(benchmark::kMicrosecond);

void BM_SortChangeRaw(benchmark::State& state)
{
    fixture();
    RawGrid drawn(paintedHeight());
    RawPager raw(fixture().db);
    bool ascending = false;
    for (auto _ : state) {
        raw.load(ascending ? raw.first : raw.last);
        drawn.paint(raw.rows, 0, 1, tableRows);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortChangeRaw)->Unit(benchmark::kMicrosecond);

void BM_SortChangeUnindexed(benchmark::State& state)
{
    fixture();
    tyxGridDatabase grid;
    makeGrid(grid);
    grid.openTable(u"Item", u"Name", true);
    bool ascending = false;
    for (auto _ : state) {
        grid.reload(u"Code", ascending);
        readPage(grid, 0);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortChangeUnindexed)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state)
{
    fixture();
    native::Surface surface;
    surface.create(1280, 1024);
    tyxGraphics drawable;
    drawable.getNativeGraphic()->attachDC(&surface);
    tyxGridDatabase grid;
    makeGrid(grid);
    grid.setCaption(u"Items");
    grid.openTable(u"Item", u"Name", true);
    grid.setSize(1280, 1024);
    for (auto _ : state)
        grid.paint(&drawable, tyxRect(0, 0, 1280, 1024));
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_Export100000Rows(benchmark::State& state)
{
    Fixture& made = fixture();
    const std::string out = made.folder + "/export";
    for (auto _ : state) {
        std::filesystem::create_directories(out);
        tyxGridDatabase grid;
        makeGrid(grid);
        grid.openTable(u"Exported", u"", true);
        native::pushModalAnswer({1, out});
        grid.exportToExcel();
        state.PauseTiming();
        std::filesystem::remove_all(out);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Export100000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
