#pragma once
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The ways a write fails on a till, each made real in a child process:
// - sizeLimit: RLIMIT_FSIZE of a few bytes with SIGXFSZ ignored, so the write fails (EFBIG);
// - sizeLimitKill: the same limit with SIGXFSZ at its default, which ends the process in the
//   middle of the write, as a power cut or a kill does;
// - diskFull: the folder becomes a small tmpfs in a mount namespace of the child's own,
//   filled up before the save (ENOSPC).
enum class WriteFailure { sizeLimit, sizeLimitKill, diskFull };

inline const char* writeFailureName(WriteFailure kind)
{
    switch (kind) {
    case WriteFailure::sizeLimit:
        return "RLIMIT_FSIZE";
    case WriteFailure::sizeLimitKill:
        return "RLIMIT_FSIZE with SIGXFSZ";
    case WriteFailure::diskFull:
        return "full tmpfs (ENOSPC)";
    }
    return "";
}

struct WriteFailureRun {
    int exitCode = -1; // the child's exit code when it ended by itself
    int signal = 0;    // the signal that ended it, 0 when none
    bool noTmpfs = false;
};

namespace writefailures {

inline bool writeFile(const char* path, const char* text)
{
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr)
        return false;
    const bool ok = std::fputs(text, file) >= 0;
    return std::fclose(file) == 0 && ok;
}

// A private mount namespace (the mount must not reach the test's own) with a 64 KiB tmpfs
// over folder; as root directly, else inside a user namespace of the child's own.
inline bool mountSmallTmpfs(const std::string& folder)
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeFile("/proc/self/setgroups", "deny");
        writeFile("/proc/self/uid_map", ("0 " + std::to_string(uid) + " 1").c_str());
        writeFile("/proc/self/gid_map", ("0 " + std::to_string(gid) + " 1").c_str());
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

inline void fill(const std::string& folder)
{
    const int descriptor = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (descriptor < 0)
        return;
    const std::vector<char> block(4096, 'x');
    while (::write(descriptor, block.data(), block.size()) > 0) {
    }
    // Room for a name but no byte more.
    ::close(descriptor);
}

} // namespace writefailures

// Runs prepare(folder) (which writes the files as they were before the save), then makes the
// writes fail as kind says and runs attempt(folder), whose result is the child's exit code
// (a child checks its own files: a diskFull folder is seen by the child alone).
template <class Prepare, class Attempt>
WriteFailureRun runWithFailingWrites(WriteFailure kind, const std::string& folder, Prepare prepare, Attempt attempt)
{
    WriteFailureRun run;
    ChildProcess child([&](auto) {
        if (kind == WriteFailure::diskFull && !writefailures::mountSmallTmpfs(folder))
            ::_exit(77);
        if (!prepare(folder))
            ::_exit(78);
        if (kind == WriteFailure::diskFull) {
            writefailures::fill(folder);
        } else {
            std::signal(SIGXFSZ, kind == WriteFailure::sizeLimit ? SIG_IGN : SIG_DFL);
            const rlimit limit{16, 16};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(79);
        }
        ::_exit(attempt(folder));
    });
    if (!child.started() || !child.wait())
        return run;
    const int status = child.status();
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    else if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.noTmpfs = run.exitCode == 77;
    return run;
}
