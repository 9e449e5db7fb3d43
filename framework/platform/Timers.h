#pragma once
#include "framework/platform/Message.h"

#include <cstdint>

namespace native {

// A timer posts nothing itself: when the loop finds it due it makes one timer message
// (never a backlog), due again one interval later. Setting an existing id re-arms it.
// A killed timer, or one of a destroyed window, never ticks again.
bool setTimer(WindowHandle window, std::uint64_t timerId, unsigned intervalMs,
              TimerProcedure procedure = nullptr);
bool killTimer(WindowHandle window, std::uint64_t timerId);

} // namespace native
