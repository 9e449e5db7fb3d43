#pragma once
#include <string>

namespace native {

enum class BackendKind {
    sdl,      // real windows on X11 or Wayland
    headless, // no display: memory windows, input posted by the caller
};

// The backend the program should use: headless only when VEXAPOS_BACKEND=headless.
BackendKind backendFromEnvironment();

// Starts the platform on one backend, replacing (and shutting down) any running one.
// Every platform call made before it runs starts the headless backend by itself.
// False, with the reason in getLastErrorText, when the backend cannot start.
bool initialize(BackendKind kind);
// Destroys every window and stops the backend.
void shutdown();
BackendKind activeBackend();
bool isHeadless();

// The headless clock. By default it is the real one: an idle headless program (as
// VEXAPOS_BACKEND=headless runs it) sleeps until its next timer is due. Tests choose the
// virtual clock, which starts at 0 and jumps straight to the next due timer when only
// timers are left, so a timer of minutes fires at once. The choice holds for every
// headless backend started afterwards (call it before initialize).
void useVirtualClock(bool on);
bool virtualClockChosen();

// The reason of the last platform call that failed.
std::string getLastErrorText();

// What ends the program when its display goes away (the X server ended): the handler runs
// the shut-down steps that need no display (close the database, remove scratch files,
// write the log); it must not draw or call the platform. Afterwards the process ends with
// exit code 1 at once, without static destructors. Null (the default): it just ends.
using DisplayLostHandler = void (*)();
void setDisplayLostHandler(DisplayLostHandler handler);
DisplayLostHandler displayLostHandler();

} // namespace native
