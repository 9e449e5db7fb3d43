// The shop file of a screen benchmark: made once under the bench's build folder and reused
// while the program is not rebuilt and the file still holds the rows the bench counts on.
#pragma once

#include "app/records/SchemaCreation.h"
#include "bench/BenchSqlite.h"
#include "framework/core/tyxString.h"
#include "framework/database/tyxDatabase.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// A key shaped like the layer's own: a time stamp, the bench's station, the row kind and a
// counter, digits only.
inline std::string benchKey(int station, int kind, std::int64_t i)
{
    char key[48];
    std::snprintf(key, sizeof key, "2026010112000000%03d%02d%08lld", station, kind, static_cast<long long>(i));
    return key;
}

// Day 0 is 1 January 2026; the text is YYYYMMDD.
inline std::string benchDateOf(int day)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    while (month < 11 && day >= lengths[month])
        day -= lengths[month++];
    char text[32];
    std::snprintf(text, sizeof text, "2026%02d%02d", month + 1, day + 1);
    return text;
}

class BenchShopFile {
public:
    // fill writes the rows into a fresh file whose schema is made; holdsItsRows tells
    // whether an existing file is the one fill writes. Then the schema gains what it lacks
    // (indexes too), as the program does at start-up.
    void open(const std::string& path, const std::function<void(BenchShopFile&)>& fill,
              const std::function<bool(BenchShopFile&)>& holdsItsRows)
    {
        file = path;
        std::error_code ignored;
        const auto made = std::filesystem::last_write_time(file, ignored);
        if (ignored || made < std::filesystem::last_write_time("/proc/self/exe", ignored))
            make(fill);
        connect(file);
        if (!holdsItsRows(*this)) {
            database.reset();
            make(fill);
            connect(file);
        }
        if (!createAllTables(database.get()))
            std::abort();
        traceOnRequest();
    }

    std::int64_t count(const char* sql) const
    {
        sqlite3_stmt* statement = benchSqlite::prepare(raw, sql);
        const std::int64_t n = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return n;
    }

    std::string file;
    std::unique_ptr<tyxDatabase> database;
    sqlite3* raw = nullptr;

private:
    void connect(const std::string& path)
    {
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(path), u"", u"", u"", u"", u"", 0))
            std::abort();
        raw = static_cast<sqlite3*>(database->getNativeHandle());
    }

    // A new file beside the old one, renamed over it once whole.
    void make(const std::function<void(BenchShopFile&)>& fill)
    {
        const std::string fresh = file + ".new";
        for (const char* end : {"", "-wal", "-shm"})
            std::filesystem::remove(fresh + end);
        std::fprintf(stderr, "making %s\n", file.c_str());
        connect(fresh);
        if (!createAllTables(database.get()))
            std::abort();
        fill(*this);
        database.reset();
        for (const char* end : {"-wal", "-shm"})
            std::filesystem::remove(file + end);
        std::filesystem::rename(fresh, file);
    }

    // VEXA_BENCH_TRACE=1 prints every statement the program runs, its values bound, to look
    // at its plan.
    void traceOnRequest()
    {
        if (!std::getenv("VEXA_BENCH_TRACE"))
            return;
        sqlite3_trace_v2(raw, SQLITE_TRACE_STMT, [](unsigned, void*, void* statement, void*) {
            char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
            std::fprintf(stderr, "SQL %s\n", sql ? sql : "?");
            sqlite3_free(sql);
            return 0;
        }, nullptr);
    }
};
