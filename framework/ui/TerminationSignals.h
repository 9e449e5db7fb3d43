#pragma once
#include "framework/platform/Message.h"

// SIGTERM and SIGINT end the program the way the close-all timer does: every window is
// asked to close in order and the application loop ends. The signal handler only sets a
// flag; the frame's loop polls it on a timer and acts on the user-interface thread.
// A lost display ends the program too, at once: shutDownWithoutDisplay runs, then the
// process ends with exit code 1 (see native::setDisplayLostHandler).
void installTerminationHandlers();
// The shut-down steps that need no display: a log line, every global object torn down
// (the databases closed), the private temporary folder removed. No box is shown.
void shutDownWithoutDisplay();
// Back to the default actions (tests).
void removeTerminationHandlers();
bool terminationHandlersInstalled();
// True once a signal arrived and has not been acted on yet.
bool terminationRequested();
// True from the frame's poll acting on a signal on: every window is being closed and nothing
// may wait for an answer (a box is not shown, an unsaved change is left unsaved). Should a
// window still refuse to close, the application loop is ended a second after the request.
bool endingOnRequest();
constexpr unsigned forcedEndAfterMs = 1000;

// Before the frame exists nothing can be unsaved, so a request ends start-up: the loop of a
// box shown then polls on the box window (watchTerminationBeforeFrame) and ends once
// startUpEndRequested() is true; every later box ends at once and start-up stops with a
// non-zero exit code. The request lasts until the handlers are installed again.
void watchTerminationBeforeFrame(native::WindowHandle boxWindow);
bool startUpEndRequested();

// Starts the poll on the frame window when the handlers are installed.
void watchTerminationSignals(native::WindowHandle frameWindow);

// The id of the poll timer on the frame window, and its interval.
constexpr std::uint64_t terminationPollTimerId = 9749;
constexpr unsigned terminationPollIntervalMs = 100;
