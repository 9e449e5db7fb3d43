#pragma once
// Runs a built program in a process of its own for the start-up and memory benchmarks:
// fork and exec with a pipe the program tells once its first window is painted
// (VEXAPOS_PAINTED_FD), its memory read from /proc, and a private Xvfb server.
#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace programrun {

inline std::string makeFolder(const char* name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vexa-bench-" + name + "-XXXXXX";
    return ::mkdtemp(pattern.data()) == nullptr ? std::string() : pattern;
}

// True once one byte came on fd within the time.
inline bool waitForByte(int fd, int milliseconds)
{
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, milliseconds) != 1)
        return false;
    char byte = 0;
    return ::read(fd, &byte, 1) == 1;
}

// A started program; stopped (SIGTERM, then SIGKILL after two seconds) when the object goes.
class Program {
public:
    // environment: NAME=value texts set in the child; withPaintedPipe adds VEXAPOS_PAINTED_FD.
    Program(const std::string& path, const std::vector<std::string>& arguments,
            const std::vector<std::pair<std::string, std::string>>& environment, bool withPaintedPipe)
    {
        int ends[2] = {-1, -1};
        if (withPaintedPipe && ::pipe(ends) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            if (withPaintedPipe) {
                ::close(ends[0]);
                ::setenv("VEXAPOS_PAINTED_FD", std::to_string(ends[1]).c_str(), 1);
            }
            for (const auto& [name, value] : environment)
                ::setenv(name.c_str(), value.c_str(), 1);
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0) {
                ::dup2(quiet, 1);
                ::dup2(quiet, 2);
            }
            std::vector<char*> argv{const_cast<char*>(path.c_str())};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(path.c_str(), argv.data());
            ::_exit(127);
        }
        if (withPaintedPipe) {
            ::close(ends[1]);
            painted = pid > 0 ? ends[0] : (::close(ends[0]), -1);
        }
    }
    ~Program()
    {
        stop();
        if (painted >= 0)
            ::close(painted);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t id() const { return pid; }
    bool waitPainted(int milliseconds = 30000) { return painted >= 0 && waitForByte(painted, milliseconds); }
    // True when it ended by itself or of the SIGTERM.
    bool stop()
    {
        if (pid <= 0)
            return false;
        ::kill(pid, SIGTERM);
        int status = 0;
        for (int waited = 0; waited < 200; ++waited) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return true;
            }
            ::usleep(10000);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        pid = -1;
        return false;
    }

private:
    pid_t pid = -1;
    int painted = -1;
};

struct Memory {
    double residentMb = 0;     // VmRSS
    double highWaterMb = 0;    // VmHWM
    double anonymousMb = 0;    // RssAnon: the heap, other private allocations, surfaces
    double filesMb = 0;        // RssFile: mapped libraries, fonts, caches on disk
    double heapMb = 0;         // the resident part of [heap] (malloc's small blocks)
    int sharedLibraries = 0;   // distinct .so files in the maps
    std::vector<std::string> libraries;
};

inline Memory readMemory(pid_t pid)
{
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        double kilobytes = 0;
        fields >> name >> kilobytes;
        if (name == "VmRSS:")
            memory.residentMb = kilobytes / 1024.0;
        else if (name == "VmHWM:")
            memory.highWaterMb = kilobytes / 1024.0;
        else if (name == "RssAnon:")
            memory.anonymousMb = kilobytes / 1024.0;
        else if (name == "RssFile:")
            memory.filesMb = kilobytes / 1024.0;
    }
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    bool inHeap = false;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Rss:") {
            double kilobytes = 0;
            fields >> kilobytes;
            if (inHeap)
                memory.heapMb += kilobytes / 1024.0;
        } else if (!first.empty() && first.back() != ':') {
            inHeap = line.find("[heap]") != std::string::npos; // a mapping's first line
        }
    }
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string file = line.substr(slash);
        const std::size_t name = file.rfind('/');
        if (file.find(".so", name) != std::string::npos)
            files.insert(file);
    }
    memory.sharedLibraries = static_cast<int>(files.size());
    memory.libraries.assign(files.begin(), files.end());
    return memory;
}

// A private Xvfb of 1280 x 1024 on a free display number; not running when Xvfb is missing.
class XServer {
public:
    XServer()
    {
        if (::access("/usr/bin/Xvfb", X_OK) != 0)
            return;
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0) {
                ::dup2(quiet, 1);
                ::dup2(quiet, 2);
            }
            const std::string fd = std::to_string(ends[1]);
            ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                    "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        std::string number;
        pollfd entry{ends[0], POLLIN, 0};
        char byte = 0;
        while (pid > 0 && ::poll(&entry, 1, 10000) == 1 && ::read(ends[0], &byte, 1) == 1 && byte != '\n')
            number += byte;
        ::close(ends[0]);
        if (!number.empty())
            name = ":" + number;
    }
    ~XServer()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return !name.empty(); }
    const std::string& display() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
};

} // namespace programrun
