/*
 * Derives the wait from the failure count: 3 failures give 2000 ms, 4 give 4000, 7 or more the
 * 30000 limit.
 */
#include "app/shell/LoginThrottle.h"

unsigned LoginThrottle::waitBeforeNextAttemptMs() const
{
    if (failuresInARow < freeAttempts)
        return 0;
    unsigned wait = firstWaitMs;
    // Ending at the limit keeps the doubling from overflowing after many failures.
    for (int i = freeAttempts; i < failuresInARow && wait < longestWaitMs; ++i)
        wait *= 2;
    return wait < longestWaitMs ? wait : longestWaitMs;
}
