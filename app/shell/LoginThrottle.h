#pragma once
#include <cstdint>

// Logins that resist guessing: after three failed attempts in a row the next one may be
// made only after a wait, 2 s at first and twice as long each time, at most 30 s. A
// success starts the count again. The login and the administrator password of the
// database tools share one throttle.
class LoginThrottle {
public:
    static constexpr int freeAttempts = 3;
    static constexpr unsigned firstWaitMs = 2000;
    static constexpr unsigned longestWaitMs = 30000;

    // The wait after the failures so far (0 while attempts are free).
    unsigned waitBeforeNextAttemptMs() const;
    // A failure at nowMs (the loop's clock): the wait runs from then.
    void failed(std::uint64_t nowMs)
    {
        ++failuresInARow;
        waitEndMs = nowMs + waitBeforeNextAttemptMs();
    }
    void succeeded()
    {
        failuresInARow = 0;
        waitEndMs = 0;
    }
    int failures() const { return failuresInARow; }
    // What is left of the wait at nowMs; 0 when an attempt may be made.
    std::uint64_t remainingWaitMs(std::uint64_t nowMs) const { return nowMs < waitEndMs ? waitEndMs - nowMs : 0; }

private:
    int failuresInARow = 0;
    std::uint64_t waitEndMs = 0;
};
