// Start-up of the program on the headless backend until the login card is painted: on an
// existing data folder (the usual start) and as a first run (settings, database with every
// table, pictures, theme). Beside it SQLite opens the same database and reads its version
// row, the least any start must do.
#include "app/shell/MainFrame.h"
#include "app/shell/StartUp.h"
#include "framework/platform/ModalAnswers.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

std::string makeFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vexa-bench-start-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return std::string();
    return pattern;
}

int startOnce()
{
    StartUpOptions options;
    options.headless = true;
    options.shippedImagesFolder = VEXA_BENCH_IMAGES_DIR;
    // Any box (the first run's version warning) is answered by the headless queue's absence.
    options.platformStarted = [] { native::setUnexpectedBoxHandler([](const std::string&) {}); };
    options.frameShown = [](KeltoPOSMainFrame& frame) { frame.quit(); };
    return runVexaPos(options);
}

void StartUpExistingDataFolder(benchmark::State& state)
{
    const std::string folder = makeFolder();
    ::setenv("VEXAPOS_DATA_DIR", (folder + "/data").c_str(), 1);
    startOnce(); // the first run makes everything
    for (auto _ : state)
        if (startOnce() != 0)
            state.SkipWithError("start-up failed");
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartUpExistingDataFolder)->Unit(benchmark::kMillisecond);

void StartUpFirstRun(benchmark::State& state)
{
    const std::string folder = makeFolder();
    int run = 0;
    for (auto _ : state) {
        ::setenv("VEXAPOS_DATA_DIR", (folder + "/data" + std::to_string(run++)).c_str(), 1);
        if (startOnce() != 0)
            state.SkipWithError("start-up failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartUpFirstRun)->Unit(benchmark::kMillisecond);

void RawSqliteOpenAndVersionRow(benchmark::State& state)
{
    const std::string folder = makeFolder();
    ::setenv("VEXAPOS_DATA_DIR", (folder + "/data").c_str(), 1);
    startOnce();
    const std::string file = folder + "/data/VexaWholesale.db";
    for (auto _ : state) {
        sqlite3* database = nullptr;
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT * FROM DatabaseVersion WHERE isactive <> 'N'", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(database);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(RawSqliteOpenAndVersionRow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
