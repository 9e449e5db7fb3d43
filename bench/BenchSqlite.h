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

// The first column of a count statement's row (-1 with no row); reset for the next run.
inline std::int64_t countOf(sqlite3_stmt* count)
{
    const std::int64_t counted = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
    sqlite3_reset(count);
    return counted;
}

// A column's text; "" for NULL.
inline std::string columnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? reinterpret_cast<const char*>(value) : "";
}

// HHMMSS and milliseconds, as the layer stamps rows.
inline std::string stampTime(int seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d000", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}

// A time of day in minutes as HHMM.
inline std::string hhmm(int minutes)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", minutes / 60 % 24, minutes % 60);
    return text;
}

// The standard columns of benchPrepareInsert: the key and the update stamp of a row.
inline void bindStandard(sqlite3_stmt* statement, const std::string& key, const std::string& date,
                         const std::string& time)
{
    bindText(statement, 1, key);
    bindText(statement, 2, date);
    bindText(statement, 3, time);
    bindText(statement, 4, date + time);
}

// An index the program keeps, found by the text of its statement; dropped for the "without"
// runs (with 0) and made again after them.
class IndexCase {
public:
    IndexCase(benchmark::State& state, sqlite3* raw, const char* like, const char* what, std::int64_t with)
        : database(raw), present(with != 0)
    {
        sqlite3_stmt* find = prepare(raw, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql LIKE ?1");
        bindText(find, 1, like);
        if (sqlite3_step(find) == SQLITE_ROW) {
            name = columnText(find, 0);
            sql = columnText(find, 1);
        }
        sqlite3_finalize(find);
        if (present && name.empty()) {
            state.SkipWithError((std::string("the program keeps no ") + what).c_str());
            usable = false;
            return;
        }
        if (!present && !name.empty())
            run(database, ("DROP INDEX " + name).c_str());
        label = (present ? "with the " : "without the ") + std::string(what);
    }
    ~IndexCase()
    {
        if (!present && !name.empty())
            run(database, sql.c_str());
    }
    IndexCase(const IndexCase&) = delete;
    IndexCase& operator=(const IndexCase&) = delete;
    bool usable = true;
    std::string label;

private:
    sqlite3* database;
    bool present;
    std::string name;
    std::string sql;
};

} // namespace benchSqlite
