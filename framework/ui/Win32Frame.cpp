/*
 * Makes the top-level window, runs the application's outer message loop on it and takes the window
 * down again. create comes first: it stores the handle in the window and ties the drawing buffers
 * to it, and run returns 0 without a live handle. close destroys the window but does not end the
 * loop; that takes a quit message, which quit posts. windowClosed is therefore reported by run,
 * not by close.
 */
#include "framework/ui/Win32Frame.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/Win32Dialog.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxWindow.h"

Win32Frame::Win32Frame() = default;
Win32Frame::~Win32Frame() = default;

int Win32Frame::create(tyxWindow* window, const tyxString& title)
{
    if (window == nullptr)
        return 0;
    // A second call for a window that is still alive succeeds without making another.
    if (native::isWindow(window->getHandle()))
        return 1;
    if (!registerFrameworkClass(className))
        return 0;
    const int screenWidth = native::getScreenWidth();
    const int screenHeight = native::getScreenHeight();
    theApplication().setDisplaySize(screenWidth, screenHeight);
    // One side below its minimum is enough for the warning, and it is only a warning: the window
    // is made all the same.
    if (screenWidth < minimumScreenWidth || screenHeight < minimumScreenHeight)
        warningBox(nullptr,
                   u"This application is best run in 1024x768 resolution.\nPlease change your monitor settings to at "
                   u"least 1024x768.",
                   u"Low resolution warning!");
    // FIXME: with native menus the window's menu bar is attached here.
    const native::WindowHandle handle = native::createWindow(className, title.toUtf8(), native::windowStyle::overlappedWindow,
                                                             native::noWindow, native::Rect{100, 100, 200, 200});
    if (handle == native::noWindow)
        return 0;
    if (!window->getIconFile().isEmpty())
        native::setWindowIcon(handle, window->getIconFile().toUtf8());
    window->setHandle(handle);
    // The application object closes every window over the main frame's window.
    if (static_cast<tyxWindow*>(theApplication().getMainFrame()) == window)
        theApplication().setMainFrameWindow(handle);
    buffers.attach(handle);
    return 1;
}

int Win32Frame::run(tyxWindow* window)
{
    if (window == nullptr)
        return 0;
    const native::WindowHandle handle = window->getHandle();
    if (!native::isWindow(handle))
        return 0;
    // The pointer is stored as a tyxWindow, the type Win32Dialog::openAndRun casts it back to.
    // Storing it as a derived type could give a different address.
    native::setUserData(handle, window);
    WindowEvent event;
    event.setId(window->getId());
    event.setSourceId(window->getId());
    window->windowOpened(event);
    // windowOpened may itself have closed the window. It is then never shown and the loop is not
    // entered, but windowClosed is still reported and the answer is 1.
    if (!native::isWindow(handle)) {
        window->windowClosed(event);
        return 1;
    }

    int x = window->getX();
    int y = window->getY();
    int width = window->getWidth();
    int height = window->getHeight();
    if (window->isMaximized()) {
        // The size the maximized show gives it: sized (and laid out) once, not twice.
        x = 0;
        y = 0;
        width = native::getScreenWidth();
        height = native::getScreenHeight();
    } else {
        // The size is cut to the screen less the taskbar allowance. A centred 800x600 window on a
        // 1024x768 screen goes to x = (1024 - 800) / 2 = 112 and y = (733 - 600) / 2 = 66; with a
        // height of 700, y would be 16 and snaps to 0.
        Win32Dialog::placeWindow(native::getScreenWidth(), native::getScreenHeight(), window->isMaximized(),
                                 window->isCentered(), x, y, width, height);
    }
    native::moveWindow(handle, native::Rect{x, y, x + width, y + height}, false);
    // Sized while hidden, it painted itself whole into its surface; nothing changes before it
    // shows, so the show puts that paint on the screen.
    if (!native::isWindowVisible(handle) && window->hasPendingPaint() == 0)
        window->noteWholePaintedWhileHidden();
    native::setWindowText(handle, window->getTitle().toUtf8());
    tyxRect client;
    if (window->getClientRect(client)) {
        window->getContentPanel()->setSize(client.width, client.height);
        window->getContentPanel()->setLocation(0, 0);
    }
    native::showWindow(handle, window->isMaximized() ? native::ShowCommand::showMaximized : native::ShowCommand::show);
    native::updateWindow(handle);
    // Showing may have changed the size, so the client area is read again. From here on the
    // window's own location and size describe the client area, not the outer frame on the screen.
    if (window->getClientRect(client)) {
        window->setLocation(0, 0);
        window->setSize(client.width, client.height);
    }
    // The poll is a timer on this window, and the loop below delivers its messages.
    watchTerminationSignals(handle);

    bool activated = false;
    native::Message message;
    for (;;) {
        const int result = native::getMessage(message);
        // The loop does not test whether the window still exists, so it runs on after a close
        // until the quit message arrives. A dialog's nested loop that takes that message posts it
        // again, which is how it gets here.
        if (result <= 0)
            break; // the quit message, or nothing can ever arrive (headless)
        native::translateMessage(message);
        native::dispatchMessage(message);
        // windowActivated is reported once, after the first message has been dispatched, and not
        // at all if the loop ends before that.
        if (!activated) {
            activated = true;
            window->windowActivated(event);
        }
    }
    // After a close this is the second release; when the loop ended without one, it is the first.
    releaseDevice();
    window->windowClosed(event);
    return 1;
}

int Win32Frame::close(tyxWindow* window)
{
    if (window == nullptr || !native::isWindow(window->getHandle()))
        return 0;
    WindowEvent event;
    event.setId(window->getId());
    event.setSourceId(window->getId());
    // The window may refuse, so it is asked before anything is released; a refusal leaves buffers,
    // handle and main frame window as they were.
    if (window->mayClose(event) == 0)
        return 0;
    releaseDevice();
    // The application forgets the handle before the window is destroyed, so code that runs during
    // the destruction does not find a main frame window that is going away.
    if (theApplication().getMainFrameWindow() == window->getHandle())
        theApplication().setMainFrameWindow(native::noWindow);
    native::destroyWindow(window->getHandle());
    return 1;
}

int Win32Frame::quit()
{
    // This only queues the message: the call returns at once, and run leaves its loop when it
    // retrieves it.
    native::postQuitMessage(0);
    return 1;
}

void Win32Frame::setIcon(tyxWindow* window, const tyxString& iconFile)
{
    // Without a live window the call does nothing; create sets the icon from the window's own icon
    // file.
    if (window != nullptr && native::isWindow(window->getHandle()))
        native::setWindowIcon(window->getHandle(), iconFile.toUtf8());
}

tyxGraphics* Win32Frame::getBackBuffer(tyxWindow* window)
{
    return buffers.backFittedTo(window);
}

int Win32Frame::flush(int x, int y, int width, int height)
{
    return buffers.flush(x, y, width, height);
}

void Win32Frame::releaseDevice() { buffers.releaseDevice(); }
