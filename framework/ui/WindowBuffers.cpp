#include "framework/ui/WindowBuffers.h"

#include "framework/platform/Window.h"
#include "framework/ui/tyxWindow.h"

void WindowBuffers::attach(native::WindowHandle window)
{
    handle = window;
    native::Surface* surface = native::getWindowSurface(window);
    frontBuffer.getNativeGraphic()->attachDC(surface);
    backBuffer.drawOn(surface);
    native::setWindowSurfaceShownOnRequest(window, true);
}

tyxGraphics* WindowBuffers::backFittedTo(const tyxWindow*)
{
    return back();
}

int WindowBuffers::flush(int x, int y, int flushWidth, int flushHeight)
{
    if (!backBuffer.getNativeGraphic()->isActive() || flushWidth <= 0 || flushHeight <= 0)
        return 0;
    return native::showWindowSurface(handle, native::Rect{x, y, x + flushWidth, y + flushHeight}) ? 1 : 0;
}

int WindowBuffers::getWidth()
{
    const native::Surface* device = backBuffer.getNativeGraphic()->getDC();
    return device == nullptr ? 0 : device->width();
}

int WindowBuffers::getHeight()
{
    const native::Surface* device = backBuffer.getNativeGraphic()->getDC();
    return device == nullptr ? 0 : device->height();
}

void WindowBuffers::releaseDevice()
{
    backBuffer.releaseBackBuffer();
    frontBuffer.getNativeGraphic()->releaseMemory();
    handle = native::noWindow;
}
