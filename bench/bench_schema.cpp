// Creating the whole schema: createAllTables on an empty SQLite file, and again on a file
// that has every table (the version check's rebuild of a current database), next to raw
// SQLite making the same tables and indexes from their final CREATE statements in one
// transaction (names ending in "Raw").
#include "app/records/SchemaCreation.h"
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
#include <vector>

namespace {

// The static lambda runs on the first call only, so one process makes one folder, and every
// database path built from it lands in the same place under a different file name.
std::string benchFolder()
{
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset and falls back to /tmp. mkdtemp overwrites the six X
        // characters in place, so it needs the string's own writable buffer, and pattern holds the
        // real folder name afterwards.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-bench-schema-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

// A failing statement prints its text and ends the process, so no timing is ever reported for SQL
// that did not run.
void run(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
        std::abort();
    }
}

std::unique_ptr<tyxDatabase> openFile(const std::string& path)
{
    auto database = std::make_unique<tyxDatabase>();
    database->setDatabaseType(IDatabase::typeSqlite);
    if (database->connect(utf8ToWide(path), u"", u"", u"", u"", u"", 0) != 1)
        std::abort();
    return database;
}

// The CREATE statements of a schema made by createAllTables, tables first, in the order
// they were made, each made idempotent with IF NOT EXISTS.
const std::vector<std::string>& finalStatements()
{
    // Filled once, on the first call, which costs a complete createAllTables run plus reading the
    // schema back. Callers that measure time must make that first call outside the timed part.
    static const std::vector<std::string> statements = [] {
        const std::string path = benchFolder() + "/reference.db";
        {
            // The inner scope destroys this connection before the plain SQLite one opens the same
            // file.
            auto database = openFile(path);
            if (!createAllTables(database.get()))
                std::abort();
        }
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        // Indexes that SQLite makes itself for UNIQUE or PRIMARY KEY have a NULL sql and are left
        // out, as are its internal sqlite tables, whose names may not be created by hand. The
        // comparison type = 'index' gives 0 for tables and 1 for indexes, so every index follows
        // the table it needs.
        sqlite3_prepare_v2(db,
                           "SELECT type, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite%' "
                           "ORDER BY type = 'index', rowid",
                           -1, &statement, nullptr);
        std::vector<std::string> found;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // SQLite stores these statements with a normalised upper-case start, so the length of
            // head is the insert position: "CREATE TABLE T(a)" is split at 13 and becomes "CREATE
            // TABLE IF NOT EXISTS T(a)".
            const std::string head = type == "table" ? "CREATE TABLE " : sql.rfind("CREATE UNIQUE INDEX ", 0) == 0
                                                                             ? "CREATE UNIQUE INDEX "
                                                                             : "CREATE INDEX ";
            sql.insert(head.size(), "IF NOT EXISTS ");
            found.push_back(sql);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        std::filesystem::remove(path);
        return found;
    }();
    return statements;
}

// Serves both raw benchmarks: on an empty file each statement creates something, on a full one IF
// NOT EXISTS turns each into a check. The single transaction means one commit instead of one per
// statement.
void createRaw(sqlite3* db)
{
    run(db, "BEGIN");
    for (const std::string& sql : finalStatements())
        run(db, sql);
    run(db, "COMMIT");
}

void BM_CreateAllTablesEmptyFile(benchmark::State& state)
{
    const std::string path = benchFolder() + "/empty.db";
    for (auto _ : state) {
        // Deleting the old file, connecting and, further down, closing are kept off the clock, so
        // only the schema creation counts.
        state.PauseTiming();
        std::filesystem::remove(path);
        auto database = openFile(path);
        state.ResumeTiming();
        if (!createAllTables(database.get()))
            state.SkipWithError("createAllTables failed");
        state.PauseTiming();
        // Closes the connection before the next round deletes the file under it.
        database.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_CreateAllTablesEmptyFile)->Unit(benchmark::kMillisecond);

void BM_CreateAllTablesEmptyFileRaw(benchmark::State& state)
{
    const std::string path = benchFolder() + "/empty-raw.db";
    // Fills the cached statement list now, or the first timed createRaw would include building the
    // reference database.
    finalStatements();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        state.ResumeTiming();
        createRaw(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_CreateAllTablesEmptyFileRaw)->Unit(benchmark::kMillisecond);

void BM_CreateAllTablesEveryTableExists(benchmark::State& state)
{
    const std::string path = benchFolder() + "/full.db";
    std::filesystem::remove(path);
    auto database = openFile(path);
    // Makes the tables before the loop, so every timed call meets a complete schema.
    if (!createAllTables(database.get()))
        std::abort();
    for (auto _ : state)
        if (!createAllTables(database.get()))
            state.SkipWithError("createAllTables failed");
    database.reset();
    std::filesystem::remove(path);
}
BENCHMARK(BM_CreateAllTablesEveryTableExists)->Unit(benchmark::kMillisecond);

void BM_CreateAllTablesEveryTableExistsRaw(benchmark::State& state)
{
    const std::string path = benchFolder() + "/full-raw.db";
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // This untimed call both creates the schema and fills the cached statement list.
    createRaw(db);
    for (auto _ : state)
        createRaw(db);
    sqlite3_close(db);
    std::filesystem::remove(path);
}
BENCHMARK(BM_CreateAllTablesEveryTableExistsRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
