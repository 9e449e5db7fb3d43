#include "framework/ui/WindowBuffers.h"

#include "framework/platform/Window.h"
#include "framework/ui/tyxWindow.h"

void WindowBuffers::attach(native::WindowHandle window, int firstWidth, int firstHeight)
{
    frontBuffer.getNativeGraphic()->attachDC(native::getWindowSurface(window));
    width = firstWidth;
    height = firstHeight;
    backBuffer.createBackBuffer(&frontBuffer, width, height);
}

void WindowBuffers::fitTo(int clientWidth, int clientHeight)
{
    if (clientWidth == width && clientHeight == height)
        return;
    backBuffer.releaseBackBuffer();
    width = clientWidth;
    height = clientHeight;
    backBuffer.createBackBuffer(&frontBuffer, width, height);
}

tyxGraphics* WindowBuffers::backFittedTo(const tyxWindow* window)
{
    tyxRect client;
    if (window != nullptr && window->getClientRect(client))
        fitTo(client.width, client.height);
    return back();
}

int WindowBuffers::flush(int x, int y, int flushWidth, int flushHeight)
{
    return frontBuffer.copyFrom(&backBuffer, x, y, flushWidth, flushHeight, x, y);
}

void WindowBuffers::releaseDevice()
{
    // A closed dialog object may live on (a member of its screen): its back buffer, as large
    // as the window, goes with the window. The next attach makes a new one.
    backBuffer.releaseBackBuffer();
    width = 0;
    height = 0;
    frontBuffer.getNativeGraphic()->releaseMemory();
}
