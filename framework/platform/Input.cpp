#include "framework/platform/Input.h"

#include "framework/platform/detail/WindowSystem.h"

namespace native {

using detail::WindowSystem;

void setCursor(CursorKind kind)
{
    WindowSystem& system = WindowSystem::instance();
    if (system.cursor == kind)
        return;
    system.cursor = kind;
    system.backend().setCursor(kind);
}

CursorKind getCursor()
{
    return WindowSystem::instance().cursor;
}

bool getCursorPos(Point& screen)
{
    WindowSystem& system = WindowSystem::instance();
    if (system.backend().getCursorPos(screen))
        return true;
    screen = system.lastMouseScreen;
    return true;
}

bool isKeyDown(int virtualKey)
{
    return WindowSystem::instance().isKeyDown(virtualKey);
}

bool createCaret(WindowHandle window, int, int)
{
    WindowSystem& system = WindowSystem::instance();
    if (system.find(window) == nullptr)
        return false;
    system.caretOwner = window;
    system.caretShown = false;
    return true;
}

bool destroyCaret()
{
    WindowSystem& system = WindowSystem::instance();
    if (system.caretOwner == noWindow)
        return false;
    system.caretOwner = noWindow;
    system.caretShown = false;
    return true;
}

bool showCaret(WindowHandle window)
{
    WindowSystem& system = WindowSystem::instance();
    if (system.caretOwner == noWindow || system.caretOwner != window)
        return false;
    system.caretShown = true;
    return true;
}

bool hideCaret(WindowHandle window)
{
    WindowSystem& system = WindowSystem::instance();
    if (system.caretOwner == noWindow || system.caretOwner != window || !system.caretShown)
        return false;
    system.caretShown = false;
    return true;
}

bool setCaretPos(int x, int y)
{
    WindowSystem& system = WindowSystem::instance();
    if (system.caretOwner == noWindow)
        return false;
    system.caretPosition = Point{x, y};
    return true;
}

WindowHandle getCaretOwner()
{
    return WindowSystem::instance().caretOwner;
}

} // namespace native
