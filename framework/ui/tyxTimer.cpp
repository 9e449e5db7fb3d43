#include "framework/ui/tyxTimer.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTimerHandler.h"

#include <chrono>
#include <cstdint>

namespace {

std::uint64_t identifierOf(const tyxTimer* timer) { return reinterpret_cast<std::uintptr_t>(timer); }

// (seconds of the current time modulo 2^20) x 1000 + milliseconds.
std::int64_t millisecondsNow()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return ((ms / 1000) % (1 << 20)) * 1000 + ms % 1000;
}

} // namespace

tyxTimer::tyxTimer() = default;

tyxTimer::~tyxTimer()
{
    // A tick must never reach a freed timer.
    if (!stopped && native::isWindow(armedWindow))
        native::killTimer(armedWindow, identifierOf(this));
}

int tyxTimer::start(tyxTimerHandler* newHandler, int intervalMs, int newTag)
{
    tyxFrame* frame = theApplication().getMainFrame();
    if (newHandler == nullptr || frame == nullptr)
        return 0;
    const native::WindowHandle window = frame->getHandle();
    if (armedWindow != window && native::isWindow(armedWindow))
        native::killTimer(armedWindow, identifierOf(this));
    if (!native::setTimer(window, identifierOf(this), static_cast<unsigned>(intervalMs > 0 ? intervalMs : 1),
                          &tyxTimer::timerProcedure))
        return 0;
    armedWindow = window;
    handler = newHandler;
    interval = intervalMs;
    tag = newTag;
    stopped = false;
    startTime = millisecondsNow();
    return 1;
}

int tyxTimer::stop()
{
    if (stopped)
        return 0;
    stopped = true;
    // Disarmed wherever it was set even without a main frame: the destructor kills
    // nothing once stopped, and a tick would reach this object through its address.
    if (native::isWindow(armedWindow))
        native::killTimer(armedWindow, identifierOf(this));
    return theApplication().getMainFrame() == nullptr ? 0 : 1;
}

void tyxTimer::timerProcedure(native::WindowHandle, std::uint64_t identifier, std::uint64_t)
{
    auto* timer = reinterpret_cast<tyxTimer*>(static_cast<std::uintptr_t>(identifier));
    if (timer != nullptr && !timer->stopped && timer->handler != nullptr)
        timer->handler->timerFired(timer->timerId);
}
