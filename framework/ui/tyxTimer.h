#pragma once
#include "framework/platform/Message.h"

#include <cstdint>

class tyxTimerHandler;

// A periodic tick on the main frame's window, identified by the timer object itself,
// delivered by whichever loop runs (the application loop or a modal dialog's). Start
// may be called again while running: it re-arms the same timer with the new interval.
// A destroyed timer never ticks again: the destructor stops it.
class tyxTimer {
public:
    tyxTimer();
    virtual ~tyxTimer();
    tyxTimer(const tyxTimer&) = delete;
    tyxTimer& operator=(const tyxTimer&) = delete;

    void setTimerId(std::int64_t id) { timerId = id; }
    std::int64_t getTimerId() const { return timerId; }
    // Nonzero when armed; 0 for a null handler or without a main frame.
    int start(tyxTimerHandler* handler, int intervalMs, int tag);
    // Nonzero when it stopped a timer; 0 when already stopped or without a main frame.
    int stop();
    int isStopped() const { return stopped ? 1 : 0; }
    int getInterval() const { return interval; }
    int getTag() const { return tag; }
    std::int64_t getStartTime() const { return startTime; }

private:
    static void timerProcedure(native::WindowHandle window, std::uint64_t identifier, std::uint64_t timeMs);

    void* handle = nullptr; // a system handle; nothing sets it here
    tyxTimerHandler* handler = nullptr;
    std::int64_t startTime = 0;
    int interval = 0;
    int tag = 0;
    std::int64_t timerId = 0;
    bool stopped = false;
    native::WindowHandle armedWindow = native::noWindow; // where the timer was set
};
