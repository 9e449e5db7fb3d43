#pragma once

namespace native::detail {

// When the X server goes away, Xlib calls its I/O error handler and by default exit(),
// whose static destructors then destroy windows over the dead connection and spin inside
// Xlib for ever. Ours runs the program's display-lost handler (see Platform.h), writes a
// line to standard error and ends the process at once with exit code 1: nothing more is
// drawn and nothing that needs the display runs. Without an X display it never runs.
void installXConnectionLossHandler();
void removeXConnectionLossHandler();
// True when a window manager announces itself on the display's root window
// (_NET_SUPPORTING_WM_CHECK naming a window that exists).
bool xWindowManagerRuns();
// What the installed Xlib handler does, callable without a display (tests): it never returns.
[[noreturn]] void endAfterLostXConnection();

} // namespace native::detail
