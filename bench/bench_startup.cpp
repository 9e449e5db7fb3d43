// Start-up of the program to its painted login card. Cold: each repetition a new process,
// fork and exec of the built vexapos on an existing data folder, on the headless backend to
// the card painted, and on a private Xvfb to its window mapped; beside them a bare SDL2
// program opening its window the same ways. In process: runVexaPos called again in this
// process (libraries loaded, fonts known), on an existing data folder and as a first run,
// beside SQLite opening the same database and reading its version row.
#include "ProgramRun.h"

#include "app/shell/MainFrame.h"
#include "app/shell/StartUp.h"
#include "framework/platform/ModalAnswers.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

std::string makeFolder() { return programrun::makeFolder("start"); }

using Environment = std::vector<std::pair<std::string, std::string>>;
using Clock = std::chrono::steady_clock;

// No print server answers at this address: the login card asks none anyway.
Environment programEnvironment(const std::string& dataFolder)
{
    return {{"VEXAPOS_DATA_DIR", dataFolder}, {"VEXAPOS_EDITION", "VexaWholesale"}, {"CUPS_SERVER", "127.0.0.1:9"}};
}

// VEXA_BENCH_PROGRAM_PATH times another build of the program (an older one, for a figure
// before a change; the headless case needs one that tells its painted pipe).
std::string programPath()
{
    const char* other = std::getenv("VEXA_BENCH_PROGRAM_PATH");
    return other != nullptr && *other != '\0' ? other : VEXA_BENCH_PROGRAM;
}

// A data folder the program made on its first run (settings, database, pictures, theme).
std::string preparedDataFolder(const std::string& folder)
{
    const std::string data = folder + "/data";
    Environment environment = programEnvironment(data);
    environment.emplace_back("VEXAPOS_BACKEND", "headless");
    programrun::Program first(programPath(), {}, environment, true);
    if (first.waitPainted())
        return data;
    // A build that tells no pipe: its first run is over once its settings are written.
    for (int waited = 0; waited < 300 && !std::filesystem::exists(data + "/VexaWholesale.ini"); ++waited)
        ::usleep(100000);
    ::usleep(2000000);
    return std::filesystem::exists(data + "/VexaWholesale.ini") ? data : std::string();
}

// Exec to the painted pipe, each repetition a new process; the stop is not timed.
void coldStarts(benchmark::State& state, const std::string& program, const Environment& environment)
{
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        programrun::Program run(program, {}, environment, true);
        if (!run.waitPainted()) {
            state.SkipWithError("the program told no painted window");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void ColdStartHeadlessToPaintedLogin(benchmark::State& state)
{
    const std::string folder = makeFolder();
    const std::string data = preparedDataFolder(folder);
    if (data.empty()) {
        state.SkipWithError("the first run failed");
    } else {
        Environment environment = programEnvironment(data);
        environment.emplace_back("VEXAPOS_BACKEND", "headless");
        coldStarts(state, programPath(), environment);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(ColdStartHeadlessToPaintedLogin)->Unit(benchmark::kMillisecond)->UseManualTime();

// SDL's memory-only video driver: a window surface without a display, as headless is.
void ColdStartHeadlessSdlWindowRaw(benchmark::State& state)
{
    coldStarts(state, VEXA_BENCH_RAW_WINDOW, {{"SDL_VIDEODRIVER", "dummy"}});
}
BENCHMARK(ColdStartHeadlessSdlWindowRaw)->Unit(benchmark::kMillisecond)->UseManualTime();

// Exec to the first window mapped on the X server; each run is stopped before the next.
void coldStartsOnX(benchmark::State& state, const std::string& program, Environment environment)
{
    programrun::XServer server;
    if (!server.running()) {
        state.SkipWithError("Xvfb is not installed or did not start: no start on an X server measured");
        return;
    }
    programrun::MapWatch watch(server.display());
    if (!watch.open()) {
        state.SkipWithError("the private X server could not be reached");
        return;
    }
    environment.emplace_back("DISPLAY", server.display());
    for (auto _ : state) {
        watch.clear();
        const Clock::time_point start = Clock::now();
        programrun::Program run(program, {}, environment, false);
        if (!watch.waitForMap(30000)) {
            state.SkipWithError("no window was mapped");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void ColdStartOnXvfbToMappedWindow(benchmark::State& state)
{
    const std::string folder = makeFolder();
    const std::string data = preparedDataFolder(folder);
    if (data.empty())
        state.SkipWithError("the first run failed");
    else
        coldStartsOnX(state, programPath(), programEnvironment(data));
    std::filesystem::remove_all(folder);
}
BENCHMARK(ColdStartOnXvfbToMappedWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

void ColdStartOnXvfbSdlWindowRaw(benchmark::State& state) { coldStartsOnX(state, VEXA_BENCH_RAW_WINDOW, {}); }
BENCHMARK(ColdStartOnXvfbSdlWindowRaw)->Unit(benchmark::kMillisecond)->UseManualTime();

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

void InProcessStartUpExistingDataFolder(benchmark::State& state)
{
    const std::string folder = makeFolder();
    ::setenv("VEXAPOS_DATA_DIR", (folder + "/data").c_str(), 1);
    startOnce(); // the first run makes everything
    for (auto _ : state)
        if (startOnce() != 0)
            state.SkipWithError("start-up failed");
    std::filesystem::remove_all(folder);
}
BENCHMARK(InProcessStartUpExistingDataFolder)->Unit(benchmark::kMillisecond);

void InProcessStartUpFirstRun(benchmark::State& state)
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
BENCHMARK(InProcessStartUpFirstRun)->Unit(benchmark::kMillisecond);

void InProcessSqliteOpenAndVersionRowRaw(benchmark::State& state)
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
BENCHMARK(InProcessSqliteOpenAndVersionRowRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
