// The database layer's real paths on a 1,000,000-row table, each next to raw SQLite with
// prepared statements doing the same work (names ending in "Raw").
//
//   find by key       selectByUid / a recordset filtered on tyxuid  vs one prepared SELECT
//   recordset open    count query + first window of 50 rows          vs the same two queries
//   last page         window load at the last 50 rows                vs the same paged SELECT
//   insert            10,000 rows through a new-row recordset, one transaction
//                                                                     vs prepared INSERT
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int tableRows = std::getenv("VEXA_BENCH_ROWS") ? std::atoi(std::getenv("VEXA_BENCH_ROWS")) : 1000000;
constexpr int insertRows = 10000;

std::string benchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

std::string keyFor(int i)
{
    char key[32];
    std::snprintf(key, sizeof key, "20260101%09d%d", i % 235959999, i + 1);
    return key;
}

// The shared table: made the layer's way, filled with raw inserts for speed.
struct Fixture {
    Fixture()
    {
        folder = benchFolder();
        path = folder + "/bench.db";
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(path), u"", u"", u"", u"", u"", 0))
            std::abort();
        database->createTable(u"Product");
        database->addColumn(u"Product", u"Name", u"varchar", 80, 40);
        database->addColumn(u"Product", u"Code", u"varchar", 80, 20);
        database->addColumn(u"Product", u"Price", u"decimal", 80, 0);

        sqlite3* db = handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Product(tyxuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,"
                           "isactive,createddate,Name,Code,Price) VALUES(?,?,?,?,'1','Y',?,?,?,?)",
                           -1, &insert, nullptr);
        for (int i = 0; i < tableRows; ++i) {
            const std::string key = keyFor(i);
            char time[16], name[32], code[16];
            std::snprintf(time, sizeof time, "%09lld", static_cast<long long>(i) * 7919 % 235959999);
            std::snprintf(name, sizeof name, "Product %07d", i);
            std::snprintf(code, sizeof code, "%d", i);
            sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "20260101", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, time, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, (std::string("20260101") + time).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, "20260101", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, name, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, code, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 8, (i % 1000) / 10.0);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (std::getenv("VEXA_BENCH_KEEP"))
            std::printf("filled %s\n", path.c_str());
    }
    ~Fixture()
    {
        database.reset();
        if (std::getenv("VEXA_BENCH_KEEP"))
            return;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }

    std::string folder;
    std::string path;
    std::unique_ptr<tyxDatabase> database;
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// Reads every column of the current row as text, as the layer does.
void readRow(sqlite3_stmt* statement, std::vector<std::u16string>& values)
{
    const int count = sqlite3_column_count(statement);
    values.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, i));
        values[static_cast<std::size_t>(i)].assign(text ? text : u"");
    }
}

const char* selectColumns = "SELECT NativeID,tyxuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
                            "CreatedDate,Name,Code,Price FROM Product";

// --- find by key ---------------------------------------------------------------------

void BM_FindByUid_SelectByUid(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    int i = 0;
    for (auto _ : state) {
        std::vector<tyxStringPair> fields{{u"Name", {}}, {u"Code", {}}, {u"Price", {}}};
        const int found = db.selectByUid(u"Product", utf8ToWide(keyFor(static_cast<int>(static_cast<long long>(i++) * 7727 % tableRows))), fields);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_FindByUid_SelectByUid);

void BM_FindByUid_SelectByUidRaw(benchmark::State& state)
{
    sqlite3* db = fixture().handle();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "select * from Product where tyxuid=?", -1, &statement, nullptr);
    std::vector<std::u16string> values;
    int i = 0;
    for (auto _ : state) {
        const std::string key = keyFor(static_cast<int>(static_cast<long long>(i++) * 7727 % tableRows));
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            readRow(statement, values);
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(values);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(BM_FindByUid_SelectByUidRaw);

// What a record class does to load one row: a recordset filtered on its key.
void BM_FindByUid_Recordset(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    int i = 0;
    for (auto _ : state) {
        int handle = 0;
        db.RecordsetCreate(handle);
        db.RecordsetAddFilterColumn(handle, u"tyxuid", u"=", utf8ToWide(keyFor(static_cast<int>(static_cast<long long>(i++) * 7727 % tableRows))));
        db.RecordsetOpen(handle, u"Product", u"", 0);
        tyxString name;
        db.RecordsetGetFieldValue(handle, u"Name", name);
        db.RecordsetClose(handle);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_FindByUid_Recordset);

void BM_FindByUid_RecordsetRaw(benchmark::State& state)
{
    sqlite3* db = fixture().handle();
    const std::string where = " WHERE tyxuid=? and (UPPER(isActive)<>? or isActive IS NULL  )";
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* page = nullptr;
    sqlite3_prepare_v2(db, ("SELECT count(*) as TotalMatchingRecordCount FROM Product" + where).c_str(), -1, &count,
                       nullptr);
    sqlite3_prepare_v2(db,
                       (selectColumns + where + " ORDER BY lastupdatetime DESC, NativeID DESC LIMIT 50 OFFSET 0").c_str(),
                       -1, &page, nullptr);
    std::vector<std::u16string> values;
    int i = 0;
    for (auto _ : state) {
        const std::string key = keyFor(static_cast<int>(static_cast<long long>(i++) * 7727 % tableRows));
        for (sqlite3_stmt* statement : {count, page}) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, "N", -1, SQLITE_STATIC);
            while (sqlite3_step(statement) == SQLITE_ROW)
                readRow(statement, values);
            sqlite3_reset(statement);
        }
        benchmark::DoNotOptimize(values);
    }
    sqlite3_finalize(count);
    sqlite3_finalize(page);
}
BENCHMARK(BM_FindByUid_RecordsetRaw);

// --- a recordset over the whole table ------------------------------------------------

void BM_RecordsetOpenFirstWindow(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    for (auto _ : state) {
        int handle = 0;
        db.RecordsetCreate(handle);
        db.RecordsetOpen(handle, u"Product", u"", 0);
        tyxString name;
        db.RecordsetGetFieldValue(handle, u"Name", name);
        db.RecordsetClose(handle);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_RecordsetOpenFirstWindow)->Unit(benchmark::kMillisecond);

void runPagedRaw(benchmark::State& state, bool withCount, long offset)
{
    sqlite3* db = fixture().handle();
    const std::string where = " WHERE (UPPER(isActive)<>? or isActive IS NULL  )";
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* page = nullptr;
    sqlite3_prepare_v2(db, ("SELECT count(*) as TotalMatchingRecordCount FROM Product" + where).c_str(), -1, &count,
                       nullptr);
    sqlite3_prepare_v2(db,
                       (selectColumns + where + " ORDER BY lastupdatetime DESC, NativeID DESC LIMIT 50 OFFSET "
                        + std::to_string(offset))
                           .c_str(),
                       -1, &page, nullptr);
    std::vector<std::u16string> values;
    for (auto _ : state) {
        for (sqlite3_stmt* statement : {count, page}) {
            if (statement == count && !withCount)
                continue;
            sqlite3_bind_text(statement, 1, "N", -1, SQLITE_STATIC);
            while (sqlite3_step(statement) == SQLITE_ROW)
                readRow(statement, values);
            sqlite3_reset(statement);
        }
        benchmark::DoNotOptimize(values);
    }
    sqlite3_finalize(count);
    sqlite3_finalize(page);
}

void BM_RecordsetOpenFirstWindowRaw(benchmark::State& state)
{
    runPagedRaw(state, true, 0);
}
BENCHMARK(BM_RecordsetOpenFirstWindowRaw)->Unit(benchmark::kMillisecond);

void BM_RecordsetLastWindow(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    int handle = 0;
    db.RecordsetCreate(handle);
    db.RecordsetOpen(handle, u"Product", u"", 0);
    for (auto _ : state) {
        // Alternate between the ends so that every read loads a window.
        db.RecordsetMoveTo(handle, 0);
        state.PauseTiming();
        tyxString name;
        db.RecordsetGetFieldValue(handle, u"Name", name);
        state.ResumeTiming();
        db.RecordsetMoveTo(handle, tableRows - 1);
        db.RecordsetGetFieldValue(handle, u"Name", name);
        benchmark::DoNotOptimize(name);
    }
    db.RecordsetClose(handle);
}
BENCHMARK(BM_RecordsetLastWindow)->Unit(benchmark::kMillisecond);

void BM_RecordsetLastWindowRaw(benchmark::State& state)
{
    runPagedRaw(state, false, tableRows - 50);
}
BENCHMARK(BM_RecordsetLastWindowRaw)->Unit(benchmark::kMillisecond);

// --- inserting ------------------------------------------------------------------------

void BM_Insert10000InOneTransaction(benchmark::State& state)
{
    tyxDatabase& db = *fixture().database;
    for (auto _ : state) {
        db.beginTransaction();
        int handle = 0;
        db.RecordsetCreate(handle);
        db.RecordsetOpenNew(handle, u"Product");
        for (int i = 0; i < insertRows; ++i) {
            db.RecordsetAddNew(handle);
            db.RecordsetSetFieldValue(handle, u"Name", u"New product");
            db.RecordsetSetFieldValue(handle, u"Code", tyxString::fromInt(i));
            db.RecordsetSetFieldValue(handle, u"Price", u"12.50");
            tyxString key, nativeId;
            db.RecordsetUpdate(handle, key, nativeId);
            benchmark::DoNotOptimize(nativeId);
        }
        db.RecordsetClose(handle);
        state.PauseTiming();
        db.rollbackTransaction();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * insertRows);
}
BENCHMARK(BM_Insert10000InOneTransaction)->Unit(benchmark::kMillisecond);

void BM_Insert10000InOneTransactionRaw(benchmark::State& state)
{
    sqlite3* db = fixture().handle();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Product(tyxuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
                       "createddate,Name,Code,Price) VALUES(?,?,?,?,'1','Y',?,?,?,?)",
                       -1, &insert, nullptr);
    unsigned counter = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
        for (int i = 0; i < insertRows; ++i) {
            // The same key and stamps as the layer makes: local date, time with
            // milliseconds and a counter.
            const auto now = std::chrono::system_clock::now();
            const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
            const int millis = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
            std::tm local{};
            localtime_r(&seconds, &local);
            char date[48], time[48], stamp[96], key[128], code[16];
            std::snprintf(date, sizeof date, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
            std::snprintf(time, sizeof time, "%02d%02d%02d%03d", local.tm_hour, local.tm_min, local.tm_sec, millis);
            std::snprintf(stamp, sizeof stamp, "%s%s", date, time);
            std::snprintf(key, sizeof key, "%s%u", stamp, 2000000 + ++counter);
            std::snprintf(code, sizeof code, "%d", i);
            sqlite3_bind_text(insert, 1, key, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, time, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, stamp, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 6, "New product", -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, code, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 8, 12.5);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            benchmark::DoNotOptimize(sqlite3_last_insert_rowid(db));
        }
        state.PauseTiming();
        sqlite3_exec(db, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    state.SetItemsProcessed(state.iterations() * insertRows);
}
BENCHMARK(BM_Insert10000InOneTransactionRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
