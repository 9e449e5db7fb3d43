// The program's memory as the user meets it: the built vexapos started on a private Xvfb
// (no window manager, as the drives run it), retail edition, over the shop of a busy year
// (ShopYear.h: 1,000,000 orders, about 2,000,000 lines, 100,000 products), on a data folder
// whose first run set the administrator's password. It is driven with xdotool from its login
// card to the home (password, Enter) and to the sale screen (Checkout); at each, VmRSS and
// VmHWM of /proc/<pid>/status and the shared libraries of /proc/<pid>/maps. Beside it the
// bare SDL2+Cairo+Pango program showing one window with a line of text. The figures are
// counters (MiB, libraries); the times are those of one run to that screen. The shop file is
// made once in the build folder and reused until this program is rebuilt.
#include "ProgramRun.h"
#include "bench/BenchShopFile.h"
#include "bench/ShopYear.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using programrun::Memory;
using Clock = std::chrono::steady_clock;

constexpr const char* edition = "VexaRetail";
constexpr const char* password = "Bench-Memory-1";

ShopYearCounts shopCounts()
{
    ShopYearCounts counts;
    counts.orders = 1000000;
    return counts;
}

// The year's shop file in the build folder, made when missing or older than this program.
std::string shopFile()
{
    const ShopYearCounts counts = shopCounts();
    BenchShopFile shop;
    shop.open(std::string(VEXA_BENCH_DATA_DIR) + "/memory-shop.db",
              [&counts](BenchShopFile& made) { shopYear::fill(made.raw, counts); },
              [&counts](BenchShopFile& made) {
                  return made.count("SELECT COUNT(*) FROM OrderHeader") == counts.orders;
              });
    return shop.file;
}

// The shop's copy becomes the database of the data folder; what the first run wrote into
// tables the shop leaves empty (the administrator's password, the database version, the
// settings) comes along.
std::string moveShopIn(const std::string& shop, const std::string& data)
{
    const std::string database = data + "/" + edition + ".db";
    const std::string copy = database + ".shop";
    std::error_code error;
    std::filesystem::copy_file(shop, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return "the shop file could not be copied: " + error.message();
    sqlite3* raw = nullptr;
    if (sqlite3_open(copy.c_str(), &raw) != SQLITE_OK) {
        sqlite3_close(raw);
        return "the shop's copy cannot be opened";
    }
    benchSqlite::run(raw, ("ATTACH DATABASE '" + database + "' AS first").c_str());
    std::vector<std::string> tables;
    sqlite3_stmt* list = benchSqlite::prepare(raw, "SELECT name FROM first.sqlite_master WHERE type = 'table'");
    while (sqlite3_step(list) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    benchSqlite::run(raw, "BEGIN");
    for (const std::string& table : tables) {
        const std::string quoted = "\"" + table + "\"";
        sqlite3_stmt* empty = benchSqlite::prepare(raw, ("SELECT NOT EXISTS (SELECT 1 FROM main." + quoted + ")").c_str());
        const bool shopHasNone = sqlite3_step(empty) == SQLITE_ROW && sqlite3_column_int(empty, 0) != 0;
        sqlite3_finalize(empty);
        if (shopHasNone)
            benchSqlite::run(raw, ("INSERT INTO main." + quoted + " SELECT * FROM first." + quoted).c_str());
    }
    benchSqlite::run(raw, "COMMIT");
    benchSqlite::run(raw, "DETACH DATABASE first");
    sqlite3_close(raw);
    for (const char* end : {"-wal", "-shm"})
        std::filesystem::remove(database + end, error);
    std::filesystem::rename(copy, database, error);
    return error ? "the shop's copy could not take the database's place" : std::string();
}

// Runs xdotool on the display; its first output line (a window id for a search).
bool xdotool(const std::string& display, const std::vector<std::string>& arguments, std::string* output = nullptr)
{
    int ends[2] = {-1, -1};
    if (::pipe(ends) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        ::dup2(ends[1], 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            ::dup2(quiet, 2);
        ::setenv("DISPLAY", display.c_str(), 1);
        // A window that never shows ends the search instead of the benchmark.
        std::vector<char*> argv{const_cast<char*>("timeout"), const_cast<char*>("30"), const_cast<char*>("xdotool")};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp("timeout", argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while (pid > 0 && (got = ::read(ends[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    if (output != nullptr) {
        // The last line: the newest window of that title.
        output->clear();
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                *output = line;
    }
    return true;
}

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Gives the keyboard to the newest window of that title (nothing else does without a window
// manager); its id, empty when none showed.
std::string focus(const std::string& display, const std::string& title)
{
    std::string window;
    if (!xdotool(display, {"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, &window) ||
        window.empty())
        return std::string();
    xdotool(display, {"windowfocus", "--sync", window});
    pause(300);
    return window;
}

// VEXA_BENCH_SMAPS_FOLDER keeps /proc/<pid>/smaps of each screen there, to see which
// mappings hold the memory.
void keepMappings(pid_t pid, const std::string& screen)
{
    const char* folder = std::getenv("VEXA_BENCH_SMAPS_FOLDER");
    if (folder == nullptr || *folder == '\0')
        return;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::ofstream out(std::string(folder) + "/" + screen + ".smaps");
    out << in.rdbuf();
}

// VEXA_BENCH_SHOTS_FOLDER keeps a screenshot of the X server where a screen did not come.
void shoot(const std::string& display, const std::string& name)
{
    const char* folder = std::getenv("VEXA_BENCH_SHOTS_FOLDER");
    if (folder == nullptr || *folder == '\0')
        return;
    const std::string command = "DISPLAY=" + display + " import -window root " + folder + "/" + name + ".png";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "no screenshot %s\n", name.c_str());
}

struct Readings {
    std::string error;
    std::map<std::string, Memory> at;            // "login", "home", "sale"
    std::map<std::string, double> secondsTo;     // from exec
    Memory raw;
    double rawSeconds = 0;
};

// VEXA_BENCH_PROGRAM_PATH measures another build of the program (an older one, for a figure
// before a change).
std::string programPath()
{
    const char* other = std::getenv("VEXA_BENCH_PROGRAM_PATH");
    return other != nullptr && *other != '\0' ? other : VEXA_BENCH_PROGRAM;
}

programrun::Program startProgram(const std::string& data, const std::string& display)
{
    return programrun::Program(programPath(), {},
                               {{"VEXAPOS_DATA_DIR", data}, {"VEXAPOS_EDITION", edition}, {"DISPLAY", display},
                                {"CUPS_SERVER", "127.0.0.1:9"}},
                               false);
}

// The first run on a new data folder: the rebuilt database, the administrator's password set
// (typed twice) and the empty store's warning answered.
std::string firstRun(const std::string& data, const std::string& display)
{
    programrun::Program program = startProgram(data, display);
    if (focus(display, edition).empty())
        return "the first run showed no window";
    xdotool(display, {"key", "Return"});
    if (focus(display, "Set Administrator Password").empty())
        return "the first run asked no password";
    xdotool(display, {"type", "--delay", "30", password});
    xdotool(display, {"key", "Tab"});
    xdotool(display, {"type", "--delay", "30", password});
    xdotool(display, {"key", "Return"});
    if (focus(display, "Warning").empty())
        return "the first run showed no store warning";
    xdotool(display, {"key", "Return"});
    if (focus(display, edition).empty())
        return "the first run did not come back to its window";
    pause(500);
    return std::string();
}

Readings measure()
{
    Readings readings;
    programrun::XServer server;
    if (!server.running()) {
        readings.error = "Xvfb is not installed or did not start: no memory measured";
        return readings;
    }
    const std::string shop = shopFile();
    const std::string folder = programrun::makeFolder("memory");
    const std::string data = folder + "/data";
    readings.error = firstRun(data, server.display());
    if (readings.error.empty())
        readings.error = moveShopIn(shop, data);
    if (readings.error.empty()) {
        const Clock::time_point start = Clock::now();
        programrun::Program program = startProgram(data, server.display());
        const auto reached = [&](const char* screen) {
            pause(1000); // what the screen does once shown (timers, late loads) is counted
            readings.at[screen] = programrun::readMemory(program.id());
            keepMappings(program.id(), screen);
            readings.secondsTo[screen] = std::chrono::duration<double>(Clock::now() - start).count();
        };
        std::string window;
        if ((window = focus(server.display(), edition)).empty()) {
            readings.error = "the login card was not shown";
        } else {
            reached("login");
            xdotool(server.display(), {"type", "--delay", "30", password});
            xdotool(server.display(), {"key", "Return"});
            pause(1500);
            // The empty store's setup warning comes at every login: answered.
            std::string warning;
            if (xdotool(server.display(), {"search", "--onlyvisible", "--name", "^Warning$"}, &warning) &&
                !warning.empty()) {
                focus(server.display(), "Warning");
                xdotool(server.display(), {"key", "Return"});
                pause(1000);
            }
            window = focus(server.display(), edition);
            reached("home");
            // Checkout, the first of the retail home's buttons; clicked once more when a loaded
            // machine let the first click come before the home took input.
            const auto checkout = [&] {
                xdotool(server.display(), {"mousemove", "--window", window, "185", "457", "click", "1"});
                return !focus(server.display(), "New Order").empty();
            };
            if (!checkout() && !checkout()) {
                shoot(server.display(), "sale");
                readings.error = "Checkout opened no sale screen";
            }
            else
                reached("sale");
        }
    }
    std::filesystem::remove_all(folder);

    const Clock::time_point start = Clock::now();
    programrun::Program raw(VEXA_BENCH_RAW_TEXT_WINDOW, {}, {{"DISPLAY", server.display()}}, true);
    if (raw.waitPainted()) {
        pause(1000);
        readings.raw = programrun::readMemory(raw.id());
        readings.rawSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return readings;
}

const Readings& readingsOnce()
{
    static const Readings readings = measure();
    return readings;
}

void report(benchmark::State& state, const char* screen, const Memory& memory, double seconds)
{
    for (auto _ : state)
        state.SetIterationTime(seconds);
    state.counters["VmRSS_MiB"] = memory.residentMb;
    state.counters["VmHWM_MiB"] = memory.highWaterMb;
    state.counters["libraries"] = memory.sharedLibraries;
    state.counters["anon_MiB"] = memory.anonymousMb;
    state.counters["files_MiB"] = memory.filesMb;
    state.counters["heap_MiB"] = memory.heapMb;
    if (std::getenv("VEXA_BENCH_LIST_LIBRARIES") != nullptr)
        for (const std::string& library : memory.libraries)
            std::fprintf(stderr, "%s: %s\n", screen, library.c_str());
}

void programAt(benchmark::State& state, const char* screen)
{
    const Readings& readings = readingsOnce();
    const auto found = readings.at.find(screen);
    if (found == readings.at.end()) {
        state.SkipWithError(readings.error.empty() ? "screen not reached" : readings.error.c_str());
        return;
    }
    report(state, screen, found->second, readings.secondsTo.at(screen));
}

void MemoryAtLoginCard(benchmark::State& state) { programAt(state, "login"); }
void MemoryAtHome(benchmark::State& state) { programAt(state, "home"); }
void MemoryAtSaleScreen(benchmark::State& state) { programAt(state, "sale"); }

void MemorySdlCairoPangoTextWindowRaw(benchmark::State& state)
{
    const Readings& readings = readingsOnce();
    if (readings.raw.residentMb <= 0) {
        state.SkipWithError(readings.error.empty() ? "the raw window did not show" : readings.error.c_str());
        return;
    }
    report(state, "raw", readings.raw, readings.rawSeconds);
}

BENCHMARK(MemoryAtLoginCard)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryAtHome)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryAtSaleScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MemorySdlCairoPangoTextWindowRaw)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
