// Raw SQLite helpers of the record benchmarks: a private temporary folder, and statements
// that abort the run on any error, so a broken fixture never gets timed.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace benchSqlite {

// A new folder below $TMPDIR (or /tmp), named vexa-bench-<name>-XXXXXX.
inline std::string benchFolder(const char* name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-bench-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

inline void run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::abort();
    }
}

inline sqlite3_stmt* prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::abort();
    }
    return statement;
}

// An insert of a row's standard columns (?1 key, ?2 date, ?3 time, ?4 stamp; active, created
// on ?2) and its own columns, bound from ?5 on.
inline sqlite3_stmt* benchPrepareInsert(sqlite3* raw, const std::string& table, const std::string& columns, int own)
{
    std::string values = "?1, ?2, ?3, ?4, 'Y', ?2";
    for (int i = 0; i < own; ++i)
        values += ", ?" + std::to_string(5 + i);
    return prepare(raw, ("INSERT INTO " + table +
                         " (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, " + columns +
                         ") VALUES (" + values + ")")
                            .c_str());
}

// Runs a statement that returns no rows and makes it ready for the next bindings.
inline void step(sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", sqlite3_sql(statement), sqlite3_errmsg(sqlite3_db_handle(statement)));
        std::abort();
    }
    sqlite3_reset(statement);
}

inline void bindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Every row of a statement, each column read as text; the number of rows. The statement
// is reset for the next run.
inline std::int64_t readAll(sqlite3_stmt* select)
{
    std::int64_t rows = 0;
    std::string text;
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(select); ++i) {
            const unsigned char* value = sqlite3_column_text(select, i);
            text.assign(value ? reinterpret_cast<const char*>(value) : "");
        }
        ++rows;
    }
    sqlite3_reset(select);
    benchmark::DoNotOptimize(text);
    return rows;
}

} // namespace benchSqlite
