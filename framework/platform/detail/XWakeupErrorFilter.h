#pragma once

namespace native::detail {

// SDL wakes its event wait by sending an event to its newest window over a second X
// connection. When the main connection destroys that window first (a dialog or tooltip
// closing while the server is busy) the send fails with BadWindow, and Xlib's default
// error handler ends the program for it. The filter drops exactly that error and hands
// every other one to the handler it replaced. Without an X display it never runs.
void installXWakeupErrorFilter();
void removeXWakeupErrorFilter();

} // namespace native::detail
