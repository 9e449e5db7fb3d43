#include "framework/platform/detail/XConnectionLoss.h"

#include "framework/platform/Platform.h"

#include <X11/Xatom.h>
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

bool xWindowManagerRuns()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    bool runs = false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &after, &data) == Success &&
            type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
            const Window child = *reinterpret_cast<Window*>(data);
            // A stale property names a window that is gone: its error is the answer, not a fault.
            XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
            XWindowAttributes attributes;
            runs = child != None && XGetWindowAttributes(display, child, &attributes) != 0;
            XSync(display, False);
            XSetErrorHandler(previous);
        }
        if (data != nullptr)
            XFree(data);
    }
    XCloseDisplay(display);
    return runs;
}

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
