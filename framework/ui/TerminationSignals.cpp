/*
 * Turns SIGTERM, SIGINT and a lost display into an orderly end of the program. The signal handler
 * only records the signal; timer callbacks act on it later. Before the main frame exists the
 * request becomes endBeforeFrame, which startUpEndRequested reports to the start-up code. Once the
 * frame's timer runs, pollTermination sets ending, closes the windows and forces a quit if it is
 * still being called after the time limit.
 */
#include "framework/ui/TerminationSignals.h"

#include "framework/core/DataFolders.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Timers.h"
#include "framework/ui/ApplicationWindows.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t signalArrived = 0; // the signal's number
bool installed = false;
bool endBeforeFrame = false;
bool ending = false;
bool forcedEnd = false;
std::uint64_t endingSinceMs = 0;

extern "C" void onTerminationSignal(int signalNumber)
{
    // A handler can interrupt the program at any instruction, so it may do little more than set a
    // volatile sig_atomic_t; logging or closing windows here could deadlock or corrupt state.
    signalArrived = signalNumber;
}

void pollTermination(native::WindowHandle, std::uint64_t, std::uint64_t)
{
    if (ending) {
        // forcedEnd lets the log line and the quit message go out once, although the timer keeps
        // firing.
        if (!forcedEnd && native::tickCount() - endingSinceMs >= forcedEndAfterMs) {
            forcedEnd = true;
            theApplication().writeLog(u"The windows were not all closed a second after the request to end; the "
                                      u"program ends now.");
            native::postQuitMessage(1);
        }
        return;
    }
    if (signalArrived == 0)
        return;
    const int signalNumber = signalArrived;
    signalArrived = 0;
    // Set before closeAllWindows, because showBox reads it through endingOnRequest: a box raised
    // by a closing window is then logged and answered instead of waiting for the user.
    ending = true;
    endingSinceMs = native::tickCount();
    theApplication().writeLog(tyxString(u"The program was asked to end (") +
                              (signalNumber == SIGINT ? u"SIGINT" : u"SIGTERM") +
                              u"): every window closes without asking.");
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
    // signalArrived is not cleared here, so a signal that lands just after the handlers are set
    // stays pending for the first poll.
    endBeforeFrame = false;
    ending = false;
    forcedEnd = false;
}

void removeTerminationHandlers()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    native::setDisplayLostHandler(nullptr);
    installed = false;
    signalArrived = 0;
    endBeforeFrame = false;
    ending = false;
    forcedEnd = false;
}

bool terminationHandlersInstalled() { return installed; }
// Turns false again as soon as a poll takes the signal; from then on ending or endBeforeFrame
// holds the request.
bool terminationRequested() { return signalArrived != 0; }
bool endingOnRequest() { return ending; }

void watchTerminationBeforeFrame(native::WindowHandle boxWindow)
{
    if (installed)
        native::setTimer(boxWindow, terminationPollTimerId, terminationPollIntervalMs, &pollBeforeFrame);
}

bool startUpEndRequested()
{
    // Once a main frame exists the signal is left for pollTermination. An end already noted in
    // endBeforeFrame is still reported, until the handlers are installed again or removed.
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
