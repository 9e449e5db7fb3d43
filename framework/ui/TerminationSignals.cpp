#include "framework/ui/TerminationSignals.h"

#include "framework/platform/Timers.h"
#include "framework/ui/ApplicationWindows.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t signalArrived = 0;
bool installed = false;

extern "C" void onTerminationSignal(int)
{
    signalArrived = 1;
}

void pollTermination(native::WindowHandle, std::uint64_t, std::uint64_t)
{
    if (signalArrived == 0)
        return;
    signalArrived = 0;
    closeAllWindows();
}

} // namespace

void installTerminationHandlers()
{
    std::signal(SIGTERM, onTerminationSignal);
    std::signal(SIGINT, onTerminationSignal);
    installed = true;
}

void removeTerminationHandlers()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    installed = false;
    signalArrived = 0;
}

bool terminationHandlersInstalled() { return installed; }
bool terminationRequested() { return signalArrived != 0; }

void watchTerminationSignals(native::WindowHandle frameWindow)
{
    if (installed)
        native::setTimer(frameWindow, terminationPollTimerId, terminationPollIntervalMs, &pollTermination);
}
