/*
 * Starts a program with posix_spawnp, waits for it to end and sorts the outcome into a RunResult
 * with an error text.
 */
#include "framework/platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace native {

RunResult runProgram(const std::vector<std::string>& arguments, int& exitStatus, std::string& error)
{
    exitStatus = -1;
    if (arguments.empty() || arguments[0].empty()) {
        error = "no program to run";
        return RunResult::notStarted;
    }
    // The spawn call wants writable, null-terminated strings and a null pointer at the end of the
    // list. The pointers lead into copies, which must not change until the call is done.
    std::vector<std::string> copies = arguments;
    std::vector<char*> vector;
    vector.reserve(copies.size() + 1);
    for (std::string& argument : copies)
        vector.push_back(argument.data());
    vector.push_back(nullptr);

    pid_t child = 0;
    const int failure = posix_spawnp(&child, vector[0], nullptr, nullptr, vector.data(), environ);
    // The error code is the return value; errno is not used for it.
    if (failure != 0) {
        error = arguments[0] + " cannot be started: " + std::strerror(failure);
        return failure == ENOENT ? RunResult::notFound : RunResult::notStarted;
    }
    int status = 0;
    pid_t waited = 0;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited < 0) {
        error = arguments[0] + ": " + std::strerror(errno);
        return RunResult::notStarted;
    }
    // exitStatus leaves -1 only for a child that exited by itself, not for one ended by a signal.
    if (WIFEXITED(status)) {
        exitStatus = WEXITSTATUS(status);
        // posix_spawnp may report a failed exec only through the child's status 127.
        if (exitStatus == 127) {
            error = arguments[0] + " was not found";
            return RunResult::notFound;
        }
        return RunResult::exited;
    }
    error = arguments[0] + " ended by signal " + std::to_string(WTERMSIG(status));
    return RunResult::notStarted;
}

} // namespace native
