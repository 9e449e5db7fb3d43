#include "framework/platform/detail/XWakeupErrorFilter.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace native::detail {

namespace {

// Xlib keeps one error handler per process; this is the one we replaced.
XErrorHandler replacedHandler = nullptr;
bool installed = false;

int filterWakeupErrors(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return replacedHandler != nullptr ? replacedHandler(display, error) : 0;
}

} // namespace

void installXWakeupErrorFilter()
{
    if (installed)
        return;
    replacedHandler = XSetErrorHandler(&filterWakeupErrors);
    installed = true;
}

void removeXWakeupErrorFilter()
{
    if (!installed)
        return;
    XSetErrorHandler(replacedHandler);
    replacedHandler = nullptr;
    installed = false;
}

} // namespace native::detail
