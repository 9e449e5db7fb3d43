#include "app/shell/LoginThrottle.h"

#include "framework/platform/MessageQueue.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"

namespace {

constexpr std::uint64_t waitTimerId = 9751;

// The timer only wakes the loop; the loop reads the clock.
void wakeUp(native::WindowHandle, std::uint64_t, std::uint64_t) {}

} // namespace

unsigned LoginThrottle::waitBeforeNextAttemptMs() const
{
    if (failuresInARow < freeAttempts)
        return 0;
    unsigned wait = firstWaitMs;
    for (int i = freeAttempts; i < failuresInARow && wait < longestWaitMs; ++i)
        wait *= 2;
    return wait < longestWaitMs ? wait : longestWaitMs;
}

bool LoginThrottle::waitWithLoopRunning(native::WindowHandle window, unsigned waitMs)
{
    const std::uint64_t end = native::tickCount() + waitMs;
    const bool hadInput = native::isWindow(window) && native::isWindowEnabled(window);
    if (hadInput)
        native::enableWindow(window, false);
    native::setTimer(window, waitTimerId, waitMs, &wakeUp);
    bool running = true;
    native::Message message;
    while (native::tickCount() < end) {
        const int result = native::getMessage(message);
        if (result == 0) {
            native::postQuitMessage(message.exitCode); // the outer loop ends too
            running = false;
            break;
        }
        if (result < 0)
            break;
        native::translateMessage(message);
        native::dispatchMessage(message);
    }
    native::killTimer(window, waitTimerId);
    if (hadInput && native::isWindow(window))
        native::enableWindow(window, true);
    return running;
}
