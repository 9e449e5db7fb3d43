// Stations selling at once, each a process with its own connection, a thousand orders a
// station: two stations selling the same two products in opposite line order, and eight at
// once (seven ringing up new orders, one saving again another's newest), on a MariaDB
// server (VEXA_MARIADB_PORT, _USER, _PASSWORD, as scripts/with-servers exports them) and on
// one SQLite file. The counters give the saves refused and why, the save latency and the
// saves a second of all stations together, and what of the books is off (0).
//   scripts/with-servers build/release/bench/bench_stations
#include "tests/app/records/StationWorkload.h"

#include "framework/database/ODBCConnection.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string env(const char* name, const char* fallback = "")
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

const int ordersPerStation = std::atoi(env("VEXA_BENCH_STATION_ORDERS", "1000").c_str());

struct Server {
    std::string driver = env("VEXA_BENCH_MARIADB_DRIVER", "MariaDB Unicode");
    std::string port = env("VEXA_MARIADB_PORT");
    std::string user = env("VEXA_MARIADB_USER");
    std::string password = env("VEXA_MARIADB_PASSWORD");

    std::string adminConnection() const
    {
        return "Driver={" + driver + "};Server=127.0.0.1;Port=" + port + ";Uid=" + user + ";Pwd={" + password +
               "};CHARSET=utf8mb4;OPTION=2;";
    }
};

// A fresh database of the kind (a server database, or a file in folder), seeded; its
// connect for the stations.
std::function<int(tyxDatabase&)> freshDatabase(bool onServer, const std::string& name, const std::string& folder)
{
    const Server server;
    if (onServer) {
        ODBCConnection admin;
        if (!admin.connectWithString(utf8ToWide(server.adminConnection())) ||
            !admin.execute(utf8ToWide("DROP DATABASE IF EXISTS " + name), {}) ||
            !admin.execute(utf8ToWide("CREATE DATABASE " + name + " CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin"),
                           {}))
            return {};
    }
    std::function<int(tyxDatabase&)> connect = [=](tyxDatabase& db) {
        if (onServer) {
            db.setDatabaseType(IDatabase::typeMariaDb);
            return db.connect(utf8ToWide(name), utf8ToWide(server.driver), u"127.0.0.1", utf8ToWide(server.port),
                              utf8ToWide(server.user), utf8ToWide(server.password), 0);
        }
        db.setDatabaseType(IDatabase::typeSqlite);
        return db.connect(utf8ToWide(folder + "/" + name + ".db"), u"", u"", u"", u"", u"", 0);
    };
    tyxDatabase db;
    if (connect(db) != 1 || !stations::seed(&db, true))
        return {};
    return connect;
}

void dropDatabase(bool onServer, const std::string& name)
{
    if (!onServer)
        return;
    ODBCConnection admin;
    if (admin.connectWithString(utf8ToWide(Server().adminConnection())))
        admin.execute(utf8ToWide("DROP DATABASE IF EXISTS " + name), {});
}

void runStations(benchmark::State& state, bool onServer, bool eight)
{
    if (onServer && env("VEXA_MARIADB_PORT").empty()) {
        state.SkipWithError("no MariaDB server: run under scripts/with-servers");
        return;
    }
    char pattern[] = "/tmp/vexa-bench-stations-XXXXXX";
    const std::string folder = ::mkdtemp(pattern) ? pattern : "/tmp";
    theApplication().setCurrentUser(u"E1", u"clerk", u"");
    std::vector<stations::Plan> plans(eight ? 8 : 2);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        plans[i].orders = ordersPerStation;
        plans[i].seed = static_cast<int>(i);
        plans[i].twoProducts = !eight;
        plans[i].reversed = !eight && i == 1;
        plans[i].resaves = eight && i == 7;
    }
    const std::string name = "vexa_bench_stations_" + std::to_string(::getpid());
    for (auto _ : state) {
        const std::function<int(tyxDatabase&)> connect = freshDatabase(onServer, name, folder);
        if (!connect) {
            state.SkipWithError("the database cannot be made");
            break;
        }
        std::vector<std::string> failures;
        const std::vector<stations::Tally> tallies = stations::runAll(plans, connect, folder, failures);
        const stations::Summary summary = stations::summarize(tallies, plans);
        tyxDatabase db;
        connect(db);
        theApplication().setDatabase(&db, false);
        const std::vector<std::string> off = stations::booksOff(&db);
        theApplication().setDatabase(nullptr, false);
        db.disconnect();
        dropDatabase(onServer, name);
        state.counters["saved"] = summary.saved;
        state.counters["refused_locks"] = summary.refusedForLocks;
        state.counters["refused_changed"] = summary.refusedChanged;
        state.counters["refused_other"] = summary.refusedOther;
        state.counters["p50_ms"] = summary.p50;
        state.counters["p99_ms"] = summary.p99;
        state.counters["longest_ms"] = summary.longest;
        state.counters["saves_per_s"] = summary.savesPerSecond;
        state.counters["books_off"] = static_cast<double>(off.size());
        state.counters["station_failures"] = static_cast<double>(failures.size());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_MariaDbTwoStationsOppositeLineOrder(benchmark::State& state) { runStations(state, true, false); }
void BM_MariaDbEightStations(benchmark::State& state) { runStations(state, true, true); }
void BM_SqliteEightStations(benchmark::State& state) { runStations(state, false, true); }

} // namespace

BENCHMARK(BM_MariaDbTwoStationsOppositeLineOrder)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MariaDbEightStations)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteEightStations)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
