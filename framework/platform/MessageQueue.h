#pragma once
#include "framework/platform/Message.h"

#include <cstdint>

namespace native {

enum class PeekMode { keep, remove };

// The thread's queue. Posted messages come first, then the quit message, then paint
// messages of invalidated windows, then due timers. User input reaches only enabled
// windows.
// 1 for a message, 0 for quit (taken once), -1 when no message can ever arrive
// (headless with an empty queue and no timer), with the reason in getLastErrorText.
// Headless: with nothing queued it sleeps until the next due timer, or with the virtual
// clock (useVirtualClock) jumps straight to it.
int getMessage(Message& message);
// Never waits and never moves the headless clock.
bool peekMessage(Message& message, PeekMode mode);
// Waits until a message is there (false when none can ever come).
bool waitMessage();
// A key-down that carries a character (Backspace, Tab, Enter, Escape, Ctrl with a
// letter) puts that character message at the front of the queue. True when it did.
bool translateMessage(const Message& message);
// Calls the window's procedure (or the timer procedure of a timer message); 0 for a
// message of a window that is gone.
std::int64_t dispatchMessage(const Message& message);
// Calls the window's procedure now.
std::int64_t sendMessage(WindowHandle window, Message message);
// Appends a message for the window (noWindow: a message for the loop itself).
bool postMessage(WindowHandle window, Message message);
bool postMessage(WindowHandle window, MessageCode code, std::uint64_t param1 = 0, std::int64_t param2 = 0);
// Posts user input the way the display delivers it: dropped for a disabled window,
// key and button state recorded for isKeyDown, screen coordinates filled in.
bool postInput(WindowHandle window, Message message);
void postQuitMessage(int exitCode);

// Milliseconds since start (the virtual clock on the headless backend when chosen).
std::uint64_t tickCount();

} // namespace native
