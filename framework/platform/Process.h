#pragma once
#include <string>
#include <vector>

namespace native {

// Outcome of running a program to its end.
enum class RunResult {
    exited,     // exitStatus holds its exit status
    notFound,   // no such program on PATH
    notStarted, // it could not be started, or it ended by a signal (error says which)
};

// Runs the program arguments[0] (looked up on PATH) with the argument vector as given,
// never through a shell, and waits until it ends. The child inherits the environment.
RunResult runProgram(const std::vector<std::string>& arguments, int& exitStatus, std::string& error);

} // namespace native
