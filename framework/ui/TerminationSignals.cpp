#include "framework/ui/TerminationSignals.h"

#include "framework/core/DataFolders.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Timers.h"
#include "framework/ui/ApplicationWindows.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t signalArrived = 0;
bool installed = false;
bool endBeforeFrame = false;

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

// Only marks the request: the box's loop sees it and ends.
void pollBeforeFrame(native::WindowHandle, std::uint64_t, std::uint64_t)
{
    if (signalArrived == 0)
        return;
    signalArrived = 0;
    endBeforeFrame = true;
}

} // namespace

void shutDownWithoutDisplay()
{
    // No box can be shown any more: messages go to the log from here on.
    setMessageHook({});
    theApplication().writeLog(u"The connection to the display was lost; the program ends.");
    // The database and the scratch database close, their files are let go.
    shutDownGlobalObjects();
    removePrivateTemporaryFolder();
}

void installTerminationHandlers()
{
    std::signal(SIGTERM, onTerminationSignal);
    std::signal(SIGINT, onTerminationSignal);
    native::setDisplayLostHandler(&shutDownWithoutDisplay);
    installed = true;
    endBeforeFrame = false;
}

void removeTerminationHandlers()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    native::setDisplayLostHandler(nullptr);
    installed = false;
    signalArrived = 0;
    endBeforeFrame = false;
}

bool terminationHandlersInstalled() { return installed; }
bool terminationRequested() { return signalArrived != 0; }

void watchTerminationBeforeFrame(native::WindowHandle boxWindow)
{
    if (installed)
        native::setTimer(boxWindow, terminationPollTimerId, terminationPollIntervalMs, &pollBeforeFrame);
}

bool startUpEndRequested()
{
    if (installed && signalArrived != 0 && theApplication().getMainFrameWindow() == native::noWindow) {
        signalArrived = 0;
        endBeforeFrame = true;
    }
    return endBeforeFrame;
}

void watchTerminationSignals(native::WindowHandle frameWindow)
{
    if (installed)
        native::setTimer(frameWindow, terminationPollTimerId, terminationPollIntervalMs, &pollTermination);
}
