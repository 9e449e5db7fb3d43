#pragma once
#include "framework/platform/Message.h"

#include <cstdint>

// Logins that resist guessing: after three failed logins in a row each further attempt
// waits before it is checked, 2 s at first and twice as long each time, at most 30 s. A
// success starts the count again.
class LoginThrottle {
public:
    static constexpr int freeAttempts = 3;
    static constexpr unsigned firstWaitMs = 2000;
    static constexpr unsigned longestWaitMs = 30000;

    // The wait before the next attempt is checked (0 while attempts are free).
    unsigned waitBeforeNextAttemptMs() const;
    void failed() { ++failuresInARow; }
    void succeeded() { failuresInARow = 0; }
    int failures() const { return failuresInARow; }

    // Lets the loop run for the wait (the window keeps painting, its input is held off);
    // a quit message seen meanwhile is passed on. False when the loop ended meanwhile.
    static bool waitWithLoopRunning(native::WindowHandle window, unsigned waitMs);

private:
    int failuresInARow = 0;
};
