// The database grid on a 1,000,000-row table (rows over 1,000 dates, an index on Name, the
// sorted column), 20 rows a page, each path next to raw SQLite prepared statements doing
// the same seek ("Raw" in the name). A page is the move plus the new page's cell reads
// (20 rows x 3 columns), windows of 50 rows as the layer keeps them.
//
//   open          count + first window, through the grid     vs the same two statements
//   next page     consecutive pages from row 500,000          vs seeking prepared SELECTs
//   last page     from the first page straight to the last    vs the reversed-order SELECT
//   sort change   a header sort reorders the open set         vs the first window reversed
//                 (the raw rows read the columns the grid's set selects: NativeID, the
//                 three shown and tyxuid, the key it writes by; both also beside raw
//                 statements reading every column, as the set did before it was told
//                 the grid's columns)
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

// The raw side: the same window of 50 rows by a prepared seek, 20 rows read a page, of
// the columns the grid's set selects (NativeID, Name, Code, Price, tyxuid). With every
// column, the statement reads all the table's columns; the page still shows the three.
struct RawPager {
    explicit RawPager(sqlite3* db, bool everyColumn = false)
    {
        const std::string columns =
            std::string(everyColumn ? "SELECT NativeID,Name,Code,Price,tyxuid,lastupdatedate,lastupdatetime,"
                                      "updatedatetime,locationid,isactive,createddate"
                                    : "SELECT NativeID,Name,Code,Price,tyxuid")
            + " FROM Item WHERE (isactive<>'N' OR isactive IS NULL)";
        width = everyColumn ? 10 : 4;
        sqlite3_prepare_v2(db, (std::string(columns) + " ORDER BY Name ASC, NativeID ASC LIMIT 50").c_str(), -1,
                           &first, nullptr);
        sqlite3_prepare_v2(db, (std::string(columns) + " AND Name >= ?1 AND (Name > ?1 OR (Name = ?1 AND NativeID "
                                                       "> ?2)) ORDER BY Name ASC, NativeID ASC LIMIT 50")
                                   .c_str(),
                           -1, &after, nullptr);
        sqlite3_prepare_v2(db, (std::string(columns) + " ORDER BY Name DESC, NativeID DESC LIMIT 50").c_str(), -1,
                           &last, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT count(*) FROM Item WHERE (isactive<>'N' OR isactive IS NULL)", -1, &count,
                           nullptr);
    }
    ~RawPager()
    {
        for (sqlite3_stmt* s : {first, after, last, count})
            sqlite3_finalize(s);
    }
    void load(sqlite3_stmt* statement)
    {
        rows.clear();
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            row.id = sqlite3_column_int64(statement, 0);
            for (int c = 0; c < width; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c + 1));
                row.values[c] = text ? text : "";
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(statement);
    }
    void next()
    {
        const std::string name = rows.back().values[0];
        sqlite3_bind_text(after, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(after, 2, rows.back().id);
        load(after);
    }
    struct Row {
        sqlite3_int64 id = 0;
        std::string values[10];
    };
    int width = 3;
    sqlite3_stmt* first = nullptr;
    sqlite3_stmt* after = nullptr;
    sqlite3_stmt* last = nullptr;
    sqlite3_stmt* count = nullptr;
    std::vector<Row> rows;
};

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

void BM_NextPageFromTheMiddle(benchmark::State& state)
{
    fixture();
    tyxGridDatabase grid;
    makeGrid(grid);
    grid.openTable(u"Item", u"Name", true);
    std::int64_t first = tableRows / 2;
    // Reached in the set-up: the window around row 500,000 by a far jump.
    readPage(grid, first);
    for (auto _ : state) {
        first += pageRows;
        if (first + pageRows > tableRows - windowRows) {
            state.PauseTiming();
            first = tableRows / 2;
            readPage(grid, first);
            state.ResumeTiming();
        }
        readPage(grid, first);
    }
}
BENCHMARK(BM_NextPageFromTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_NextPageFromTheMiddleRaw(benchmark::State& state)
{
    fixture();
    RawPager raw(fixture().db);
    raw.load(raw.first);
    // The middle by a walk of seeks, outside the timing.
    for (int i = 0; i < tableRows / 2 / windowRows; ++i)
        raw.next();
    const auto start = raw.rows;
    std::int64_t position = 0; // within the current window
    for (auto _ : state) {
        position += pageRows;
        if (position + pageRows > static_cast<std::int64_t>(raw.rows.size())) {
            raw.next();
            position = 0;
            if (raw.rows.size() < static_cast<std::size_t>(windowRows)) {
                state.PauseTiming();
                raw.rows = start;
                state.ResumeTiming();
            }
        }
        for (std::int64_t r = position; r < position + pageRows && r < static_cast<std::int64_t>(raw.rows.size()); ++r)
            benchmark::DoNotOptimize(raw.rows[static_cast<std::size_t>(r)].values[0]);
    }
}
BENCHMARK(BM_NextPageFromTheMiddleRaw)->Unit(benchmark::kMicrosecond);

void BM_LastPage(benchmark::State& state)
{
    fixture();
    tyxGridDatabase grid;
    makeGrid(grid);
    grid.openTable(u"Item", u"Name", true);
    const std::int64_t last = grid.getRowCount() - pageRows;
    for (auto _ : state) {
        state.PauseTiming();
        readPage(grid, 0);
        state.ResumeTiming();
        readPage(grid, last);
    }
}
BENCHMARK(BM_LastPage)->Unit(benchmark::kMicrosecond);

void BM_LastPageRaw(benchmark::State& state)
{
    RawPager raw(fixture().db);
    for (auto _ : state) {
        raw.load(raw.last);
        std::reverse(raw.rows.begin(), raw.rows.end());
        benchmark::DoNotOptimize(raw.rows);
    }
}
BENCHMARK(BM_LastPageRaw)->Unit(benchmark::kMicrosecond);

void BM_LastPageEveryColumnRaw(benchmark::State& state)
{
    RawPager raw(fixture().db, true);
    for (auto _ : state) {
        raw.load(raw.last);
        std::reverse(raw.rows.begin(), raw.rows.end());
        benchmark::DoNotOptimize(raw.rows);
    }
}
BENCHMARK(BM_LastPageEveryColumnRaw)->Unit(benchmark::kMicrosecond);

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
    tyxGridDatabase grid;
    makeGrid(grid);
    grid.openTable(u"Item", u"Name", true);
    bool ascending = false;
    for (auto _ : state) {
        grid.reload(u"Name", ascending);
        readPage(grid, 0);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortChange)->Unit(benchmark::kMicrosecond);

void BM_SortChangeRaw(benchmark::State& state)
{
    RawPager raw(fixture().db);
    bool ascending = false;
    for (auto _ : state) {
        raw.load(ascending ? raw.first : raw.last);
        benchmark::DoNotOptimize(raw.rows);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortChangeRaw)->Unit(benchmark::kMicrosecond);

void BM_SortChangeEveryColumnRaw(benchmark::State& state)
{
    RawPager raw(fixture().db, true);
    bool ascending = false;
    for (auto _ : state) {
        raw.load(ascending ? raw.first : raw.last);
        benchmark::DoNotOptimize(raw.rows);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortChangeEveryColumnRaw)->Unit(benchmark::kMicrosecond);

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
