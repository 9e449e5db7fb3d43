// The shop file of a screen benchmark: made once under the bench's build folder and reused
// while the program is not rebuilt and the file still holds the rows the bench counts on.
#pragma once

#include "app/records/SchemaCreation.h"
#include "bench/BenchSqlite.h"
#include "framework/core/DateTimeText.h"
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

// Days since 1 January 1970 and back (the civil calendar), for dates around today.
inline std::int64_t benchDayNumber(int year, int month, int day)
{
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = static_cast<int>(year - era * 400);
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}
// The day number as YYYYMMDD.
inline std::string benchDateText(std::int64_t number)
{
    number += 719468;
    const std::int64_t era = (number >= 0 ? number : number - 146096) / 146097;
    const int dayOfEra = static_cast<int>(number - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shifted = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const int month = shifted < 10 ? shifted + 3 : shifted - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld%02d%02d", static_cast<long long>(year), month, day);
    return text;
}
// Today's day number.
inline std::int64_t benchToday()
{
    const std::string text = todayYYYYMMDD().toUtf8();
    return benchDayNumber(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2)));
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
