// Start-up of the program to its painted login card. Cold: each repetition a new process,
// fork and exec of the built vexapos on an existing data folder to the card painted (the
// program tells a pipe), on the headless backend and on a private Xvfb; beside them a bare
// SDL2 program opening its window the same ways, filling it once and telling the same pipe. In process: runVexaPos called again in this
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
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string makeFolder() { return programrun::makeFolder("start"); }

// Runs per repetition of a cold case: fixed, as repetitions interleaved at random must each
// count the same runs.
constexpr int coldRuns = 8;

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
BENCHMARK(ColdStartHeadlessToPaintedLogin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(coldRuns);

// SDL's memory-only video driver: a window surface without a display, as headless is.
void ColdStartHeadlessSdlWindowRaw(benchmark::State& state)
{
    coldStarts(state, VEXA_BENCH_RAW_WINDOW, {{"SDL_VIDEODRIVER", "dummy"}});
}
BENCHMARK(ColdStartHeadlessSdlWindowRaw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(coldRuns);

// The pixel at (x, y) of the X server's screen, as the server shows it (0xRRGGBB); -1 when
// it cannot be read. Through xcb: Xlib's macros would clash with the program's headers.
long screenPixel(xcb_connection_t* connection, int x, int y)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<std::int16_t>(x),
                                  static_cast<std::int16_t>(y), 1, 1, ~0u),
        nullptr);
    if (image == nullptr)
        return -1;
    long pixel = -1;
    if (xcb_get_image_data_length(image) >= 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(image), 4);
        pixel = static_cast<long>(value & 0xffffff);
    }
    std::free(image);
    return pixel;
}

// Exec on a private Xvfb to the painted pipe: the program tells it once its login card went
// to the X server (SDL waits for the server to take the pixels). Each run is stopped before
// the next; the first run's screen is read back to see the window really shows something.
void coldStartsOnX(benchmark::State& state, const std::string& program, Environment environment)
{
    programrun::XServer server;
    if (!server.running()) {
        state.SkipWithError("Xvfb is not installed or did not start: no start on an X server measured");
        return;
    }
    xcb_connection_t* connection = xcb_connect(server.display().c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        state.SkipWithError("the private X server could not be reached");
        return;
    }
    const long background = screenPixel(connection, 640, 300);
    environment.emplace_back("DISPLAY", server.display());
    bool checked = false;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        programrun::Program run(program, {}, environment, true);
        if (!run.waitPainted()) {
            state.SkipWithError("the program told no painted window");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!checked) {
            checked = true;
            if (screenPixel(connection, 640, 300) == background) {
                state.SkipWithError("the window told painted shows nothing on the X server");
                break;
            }
        }
    }
    xcb_disconnect(connection);
}

void ColdStartOnXvfbToPaintedLogin(benchmark::State& state)
{
    const std::string folder = makeFolder();
    const std::string data = preparedDataFolder(folder);
    if (data.empty())
        state.SkipWithError("the first run failed");
    else
        coldStartsOnX(state, programPath(), programEnvironment(data));
    std::filesystem::remove_all(folder);
}
BENCHMARK(ColdStartOnXvfbToPaintedLogin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(coldRuns);

// The same window filled once and put on the screen, then the same pipe told.
void ColdStartOnXvfbSdlWindowRaw(benchmark::State& state) { coldStartsOnX(state, VEXA_BENCH_RAW_WINDOW, {}); }
BENCHMARK(ColdStartOnXvfbSdlWindowRaw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(coldRuns);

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
