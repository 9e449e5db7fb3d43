#include "framework/ui/Win32Window.h"

#include "framework/platform/Input.h"
#include "framework/platform/Window.h"

Win32Window::Win32Window() = default;
Win32Window::~Win32Window() = default;

bool Win32Window::isWindow() const { return native::isWindow(handle); }

void Win32Window::hideCaret()
{
    if (caretShown && native::hideCaret(handle))
        caretShown = 0;
}

void Win32Window::clientToScreen(tyxPoint& point) const
{
    native::Point converted{point.x, point.y};
    if (isWindow() && native::clientToScreen(handle, converted)) {
        point.x = converted.x;
        point.y = converted.y;
    }
}

void Win32Window::screenToClient(tyxPoint& point) const
{
    native::Point converted{point.x, point.y};
    if (isWindow() && native::screenToClient(handle, converted)) {
        point.x = converted.x;
        point.y = converted.y;
    }
}

void Win32Window::getMousePosition(int& x, int& y) const
{
    x = 0;
    y = 0;
    native::Point cursor;
    if (!isWindow() || !native::getCursorPos(cursor))
        return;
    native::screenToClient(handle, cursor);
    x = cursor.x;
    y = cursor.y;
}

void Win32Window::setCursor(int kind)
{
    native::CursorKind shape = native::CursorKind::arrow;
    switch (kind) {
    case 2: shape = native::CursorKind::sizeAll; break;
    case 3: shape = native::CursorKind::hand; break;
    case 4: shape = native::CursorKind::wait; break;
    case 5:
    case 9: shape = native::CursorKind::sizeNWSE; break;
    case 6:
    case 10: shape = native::CursorKind::sizeNS; break;
    case 7:
    case 11: shape = native::CursorKind::sizeNESW; break;
    case 8:
    case 12: shape = native::CursorKind::sizeWE; break;
    default: break;
    }
    native::setCursor(shape);
}

int Win32Window::getClientWidth() const
{
    native::Rect client;
    native::getClientRect(handle, client);
    return client.width() + 1;
}

int Win32Window::getClientHeight() const
{
    native::Rect client;
    native::getClientRect(handle, client);
    return client.height() + 1;
}

int Win32Window::setTitle(const tyxString& text)
{
    title = text;
    if (isWindow() && native::isWindowVisible(handle))
        return native::setWindowText(handle, text.toUtf8()) ? 1 : 0;
    return 0;
}

int Win32Window::getClientRect(tyxRect& rect) const
{
    native::Rect client;
    if (!isWindow() || !native::getClientRect(handle, client))
        return 0;
    rect.setBounds(client.left, client.top, client.width() + 1, client.height() + 1);
    return 1;
}
