#include "framework/platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace native {

namespace {

// An argument vector for posix_spawnp over copies of the texts.
struct ArgumentVector {
    explicit ArgumentVector(const std::vector<std::string>& arguments) : copies(arguments)
    {
        pointers.reserve(copies.size() + 1);
        for (std::string& argument : copies)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
    }
    std::vector<std::string> copies;
    std::vector<char*> pointers;
};

} // namespace

bool startProgram(const std::vector<std::string>& arguments, std::string& error)
{
    if (arguments.empty() || arguments[0].empty()) {
        error = "no program to run";
        return false;
    }
    ArgumentVector vector(arguments);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, vector.pointers[0], nullptr, nullptr, vector.pointers.data(), environ);
    if (failure != 0) {
        error = arguments[0] + " cannot be started: " + std::strerror(failure);
        return false;
    }
    // Only this child is waited for, so no other wait of the program loses its status.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

RunResult runProgram(const std::vector<std::string>& arguments, int& exitStatus, std::string& error)
{
    exitStatus = -1;
    if (arguments.empty() || arguments[0].empty()) {
        error = "no program to run";
        return RunResult::notStarted;
    }
    std::vector<std::string> copies = arguments;
    std::vector<char*> vector;
    vector.reserve(copies.size() + 1);
    for (std::string& argument : copies)
        vector.push_back(argument.data());
    vector.push_back(nullptr);

    pid_t child = 0;
    const int failure = posix_spawnp(&child, vector[0], nullptr, nullptr, vector.data(), environ);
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
