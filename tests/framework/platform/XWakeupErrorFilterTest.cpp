/*
 * Calls the installed X error filter directly with made-up errors and counts how many reach the
 * handler that was there before. Only BadWindow from X_SendEvent is dropped; either value alone is
 * not enough.
 */
#include "framework/platform/detail/XWakeupErrorFilter.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {
int errorsPassedOn = 0;
int recordError(Display*, XErrorEvent*)
{
    ++errorsPassedOn;
    return 0;
}
} // namespace

// Xlib's handler is process-wide: the filter is called here as Xlib would call it, with
// no display needed.
TEST(XWakeupErrorFilterTest, DropsOnlyTheFailedWakeupAndPutsTheOldHandlerBack)
{
    XErrorHandler before = XSetErrorHandler(&recordError);
    native::detail::installXWakeupErrorFilter();
    // XSetErrorHandler returns the previous handler, so the filter is read by replacing it for a
    // moment and is put back at once.
    XErrorHandler filter = XSetErrorHandler(nullptr);
    XSetErrorHandler(filter);
    ASSERT_NE(filter, &recordError);

    struct Case {
        unsigned char errorCode;
        unsigned char requestCode;
        int passedOn;
    };
    const Case cases[] = {
        {BadWindow, X_SendEvent, 0},
        {BadWindow, X_GetProperty, 1},
        {BadMatch, X_SendEvent, 1},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(int(entry.requestCode));
        errorsPassedOn = 0;
        XErrorEvent error{};
        error.error_code = entry.errorCode;
        error.request_code = entry.requestCode;
        filter(nullptr, &error);
        EXPECT_EQ(errorsPassedOn, entry.passedOn);
    }

    native::detail::removeXWakeupErrorFilter();
    // This both puts the test program's own handler back and shows that removal had restored
    // recordError.
    EXPECT_EQ(XSetErrorHandler(before), &recordError);
}
