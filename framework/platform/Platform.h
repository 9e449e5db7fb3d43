#pragma once
#include <string>

namespace native {

enum class BackendKind {
    sdl,      // real windows on X11 or Wayland
    headless, // no display: memory windows, input posted by the caller, virtual clock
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
