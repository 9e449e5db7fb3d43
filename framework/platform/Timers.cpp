/*
 * Hands both timer calls to the one window system and returns its answer unchanged; no timer state
 * is kept in this layer.
 */
#include "framework/platform/Timers.h"

#include "framework/platform/detail/WindowSystem.h"

namespace native {

bool setTimer(WindowHandle window, std::uint64_t timerId, unsigned intervalMs, TimerProcedure procedure)
{
    return detail::WindowSystem::instance().setTimer(window, timerId, intervalMs, procedure);
}

bool killTimer(WindowHandle window, std::uint64_t timerId)
{
    return detail::WindowSystem::instance().killTimer(window, timerId);
}

} // namespace native
