#pragma once
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

// The pieces of a test that kills a writing child at random moments, over and over, and
// after each kill looks at what the file kept. The writer draws its steps by weight; each
// rule the file must keep is a check that names what it found against it.

// One kind of write: a name to report it by, how often it is drawn and what it does.
template <class Writer>
struct KillStep {
    const char* name;
    int weight;
    std::function<void(Writer&)> run;
};

// One rule the file keeps through any kill; fault gives what was found against it, or "".
struct KillCheck {
    const char* name;
    std::function<std::string(sqlite3*)> fault;
};

// The rows of a query, columns joined by "|"; "<error>" when it does not run.
inline std::vector<std::string> rowsOf(sqlite3* db, const std::string& sql)
{
    std::vector<std::string> out;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return {"<error> " + std::string(sqlite3_errmsg(db))};
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        out.push_back(row);
    }
    sqlite3_finalize(statement);
    return out;
}

inline std::string joined(const std::vector<std::string>& rows)
{
    std::string out;
    for (const std::string& row : rows)
        out += (out.empty() ? "" : ";") + row;
    return out;
}

// The rule every file keeps: SQLite finds it sound.
inline KillCheck soundFileCheck()
{
    return {"the file is sound", [](sqlite3* db) {
                const std::string result = joined(rowsOf(db, "PRAGMA integrity_check"));
                return result == "ok" ? std::string() : "integrity_check: " + result;
            }};
}

// The faults the checks find in the file (by check name), on a connection of their own.
inline std::map<std::string, std::string> faultsOfChecks(const std::string& file, const std::vector<KillCheck>& checks,
                                                         int openFlags = SQLITE_OPEN_READONLY)
{
    std::map<std::string, std::string> faults;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, openFlags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {{"the file opens", "cannot open"}};
    }
    for (const KillCheck& check : checks)
        if (const std::string fault = check.fault(db); !fault.empty())
            faults[check.name] = fault;
    sqlite3_close(db);
    return faults;
}

// The writer's life: tells '.' when ready, then draws steps by weight until killed,
// telling 'A' + the step's place before each and '.' after it. Writer has pick(count).
template <class Writer, class Tell>
void runStepsUntilKilled(Writer& writer, const std::vector<KillStep<Writer>>& steps, Tell tell)
{
    int total = 0;
    for (const KillStep<Writer>& step : steps)
        total += step.weight;
    tell('.');
    for (;;) {
        int drawn = writer.pick(static_cast<std::size_t>(total));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (drawn < steps[i].weight) {
                tell(static_cast<char>('A' + i));
                steps[i].run(writer);
                tell('.');
                break;
            }
            drawn -= steps[i].weight;
        }
    }
}

// What the kills did: how many came while the writer was working, in which step, and how
// often each rule was found broken.
struct KillTally {
    int kills = 0;
    int killedRunning = 0;
    std::map<std::string, int> killedIn, faults;
};

// kills times: a child runs runWriter(kill, tell) and is killed after a random pause of 1 to
// 40 ms; then faultsOf() is asked what the file lost. The first three faults of each rule
// fail the test with the kill's number.
template <class Writer, class RunWriter, class FaultsOf>
KillTally killRepeatedly(int kills, unsigned seed, const std::vector<KillStep<Writer>>& steps, RunWriter runWriter,
                         FaultsOf faultsOf)
{
    KillTally tally;
    tally.kills = kills;
    std::mt19937 random(seed);
    for (int kill = 0; kill < kills; ++kill) {
        {
            ChildProcess writer([&runWriter, kill](auto tell) { runWriter(kill, tell); });
            EXPECT_TRUE(writer.started());
            if (!writer.started() || !writer.waitReady()) {
                ADD_FAILURE() << "the writer did not start at kill " << kill;
                return tally;
            }
            tally.killedRunning +=
                writer.killAfterRandomPause(random, std::chrono::microseconds(1000), std::chrono::microseconds(40000))
                    ? 1
                    : 0;
            char last = '.';
            for (char told = writer.nextReport(); told != 0; told = writer.nextReport())
                last = told;
            if (last != '.')
                ++tally.killedIn[steps[static_cast<std::size_t>(last - 'A')].name];
        }
        for (const auto& [name, fault] : faultsOf())
            if (tally.faults[name]++ < 3)
                ADD_FAILURE() << name << " after kill " << kill << ": " << fault;
    }
    return tally;
}

// Prints what was stored and where the kills fell, and fails unless every kill came while
// the writer was working and no rule was broken.
inline void expectWholeAfterKills(const KillTally& tally, const std::string& stored)
{
    std::printf("%d kills (%d while running): %s\n", tally.kills, tally.killedRunning, stored.c_str());
    for (const auto& [name, count] : tally.killedIn)
        std::printf("kills inside \"%s\": %d\n", name.c_str(), count);
    for (const auto& [name, count] : tally.faults)
        std::printf("kills that broke \"%s\": %d\n", name.c_str(), count);
    EXPECT_EQ(tally.killedRunning, tally.kills);
    EXPECT_TRUE(tally.faults.empty());
}
