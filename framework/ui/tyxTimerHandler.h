#pragma once
#include <cstdint>

// Receives the ticks of a tyxTimer; owners of several timers tell them apart by the id.
class tyxTimerHandler {
public:
    virtual ~tyxTimerHandler() = default;
    virtual void timerFired(std::int64_t timerId) = 0;
};
