#include "framework/platform/detail/XConnectionLoss.h"

#include "framework/platform/Platform.h"

#include <X11/Xlib.h>

#include <unistd.h>

#include <atomic>
#include <cstring>

namespace native::detail {

namespace {

XIOErrorHandler replacedHandler = nullptr;
bool installed = false;

int onLostConnection(Display*)
{
    endAfterLostXConnection();
}

} // namespace

void endAfterLostXConnection()
{
    // A second loss while the handler runs (it touched the display after all) ends at once.
    static std::atomic<bool> ending{false};
    if (!ending.exchange(true)) {
        static const char text[] = "The connection to the display was lost; the program ends.\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, sizeof text - 1);
        if (DisplayLostHandler handler = displayLostHandler())
            handler();
    }
    // Not exit(): static destructors would talk to the lost display again.
    ::_exit(1);
}

void installXConnectionLossHandler()
{
    if (installed)
        return;
    replacedHandler = XSetIOErrorHandler(&onLostConnection);
    installed = true;
}

void removeXConnectionLossHandler()
{
    if (!installed)
        return;
    XSetIOErrorHandler(replacedHandler);
    replacedHandler = nullptr;
    installed = false;
}

} // namespace native::detail
