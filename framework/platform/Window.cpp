/*
 * Turns window handles into records of the one window system and works from there. Calls that
 * involve several windows or messages, such as creation, focus, capture and moves, are forwarded
 * whole, while simple state such as title, bounds and user data is read or written on the record
 * itself. Two lookups decide how an unknown handle is treated: findWindow leaves an error text for
 * calls that report failure, and the plain find lets a query give a neutral answer silently.
 * Records are looked up anew on each call and not kept between calls.
 */
#include "framework/platform/Window.h"

#include "framework/platform/detail/WindowSystem.h"

#include <algorithm>

namespace native {

using detail::WindowRecord;
using detail::WindowSystem;

namespace {
WindowSystem& system()
{
    return WindowSystem::instance();
}

// An unknown handle leaves "not a window" as the error text and gives null, so a caller only has
// to return its own failure value. Queries for which an unknown handle is an ordinary answer use
// system().find instead and leave the last error text alone.
WindowRecord* findWindow(WindowHandle window)
{
    WindowRecord* record = system().find(window);
    if (record == nullptr)
        system().setError("not a window");
    return record;
}
} // namespace

bool registerClass(const WindowClass& windowClass)
{
    return system().registerClass(windowClass);
}

bool isClassRegistered(const std::string& name)
{
    return system().isClassRegistered(name);
}

WindowHandle createWindow(const std::string& className, const std::string& title, std::uint32_t style,
                          WindowHandle owner, const Rect& bounds)
{
    return system().createWindow(className, title, style, owner, bounds);
}

bool destroyWindow(WindowHandle window)
{
    return system().destroyWindow(window);
}

// A window can still have its record while it is being destroyed; from that moment it no longer
// counts as a window here, though isWindowVisible and the other queries go on answering from the
// record.
bool isWindow(WindowHandle window)
{
    WindowRecord* record = system().find(window);
    return record != nullptr && !record->destroying;
}

std::vector<WindowHandle> listWindows()
{
    return system().windowList();
}

bool showWindow(WindowHandle window, ShowCommand command)
{
    return system().showWindow(window, command);
}

bool isWindowVisible(WindowHandle window)
{
    WindowRecord* record = system().find(window);
    return record != nullptr && record->visible;
}

bool isWindowMaximized(WindowHandle window)
{
    WindowRecord* record = system().find(window);
    return record != nullptr && record->maximized;
}

bool enableWindow(WindowHandle window, bool enabled)
{
    return system().enableWindow(window, enabled);
}

bool isWindowEnabled(WindowHandle window)
{
    WindowRecord* record = system().find(window);
    return record != nullptr && record->enabled;
}

// Changes the stacking through the backend only. Unlike setForegroundWindow it does not ask the
// window system for a new active or focused window.
bool bringWindowToTop(WindowHandle window)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    system().backend().raiseWindow(*record);
    return true;
}

bool setForegroundWindow(WindowHandle window)
{
    return system().setForeground(window);
}

bool moveWindow(WindowHandle window, const Rect& bounds, bool repaint)
{
    return system().moveWindow(window, bounds, repaint);
}

// On failure bounds keeps what the caller had in it.
bool getWindowRect(WindowHandle window, Rect& bounds)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    bounds = record->bounds;
    return true;
}

// The record's bounds are already the client area, so only the origin is dropped: bounds of 100,
// 50, 500, 350 give 0, 0, 400, 300.
bool getClientRect(WindowHandle window, Rect& client)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    client = Rect{0, 0, record->bounds.width(), record->bounds.height()};
    return true;
}

// The client origin is the left top corner of the bounds, so no frame or title bar enters the sum.
// In a window at 100, 50 the client point 10, 20 becomes 110, 70, and screenToClient takes it
// back.
bool clientToScreen(WindowHandle window, Point& point)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    point.x += record->bounds.left;
    point.y += record->bounds.top;
    return true;
}

bool screenToClient(WindowHandle window, Point& point)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    point.x -= record->bounds.left;
    point.y -= record->bounds.top;
    return true;
}

bool setWindowText(WindowHandle window, const std::string& utf8)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    // The record comes first because the backend gets no separate text and takes the title from
    // the record.
    record->title = utf8;
    system().backend().setTitle(*record);
    return true;
}

std::string getWindowText(WindowHandle window)
{
    WindowRecord* record = system().find(window);
    return record == nullptr ? std::string() : record->title;
}

bool setWindowIcon(WindowHandle window, const std::string& path)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    // The backend answers only true or false, so the text that names the path is made here.
    if (!system().backend().setIcon(*record, path)) {
        system().setError("the icon \"" + path + "\" cannot be loaded");
        return false;
    }
    return true;
}

WindowHandle getOwner(WindowHandle window)
{
    WindowRecord* record = system().find(window);
    return record == nullptr ? noWindow : record->owner;
}

bool setUserData(WindowHandle window, void* data)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    record->userData = data;
    return true;
}

void* getUserData(WindowHandle window)
{
    WindowRecord* record = system().find(window);
    return record == nullptr ? nullptr : record->userData;
}

// The surface is part of the record, so the pointer must not be used after the window is gone.
Surface* getWindowSurface(WindowHandle window)
{
    WindowRecord* record = findWindow(window);
    return record == nullptr ? nullptr : &record->surface;
}

bool setWindowSurfaceShownOnRequest(WindowHandle window, bool onRequest)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    record->surfaceShownOnRequest = onRequest;
    return true;
}

bool showWindowSurface(WindowHandle window, const Rect& area)
{
    WindowRecord* record = findWindow(window);
    if (record == nullptr)
        return false;
    // Clips to the client area. For a client of 400 by 300, the area -10, 20, 450, 100 becomes 0,
    // 20, 400, 100. An area that starts at 500 keeps left 500 with right cut to 400, which is why
    // emptiness is tested before the present.
    const Rect shown{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, record->bounds.width()),
                     std::min(area.bottom, record->bounds.height())};
    // A hidden window or an empty area is no failure: true says only that the handle was known.
    if (record->visible && !shown.isEmpty())
        system().backend().present(*record, shown);
    return true;
}

bool writeWindowPng(WindowHandle window, const std::string& path)
{
    WindowRecord* record = findWindow(window);
    return record != nullptr && record->surface.writePng(path);
}

bool invalidateWindow(WindowHandle window)
{
    return system().invalidate(window);
}

bool updateWindow(WindowHandle window)
{
    return system().update(window);
}

WindowHandle setFocus(WindowHandle window)
{
    return system().setFocus(window);
}

WindowHandle getFocus()
{
    return system().focus();
}

WindowHandle getActiveWindow()
{
    return system().active();
}

WindowHandle setCapture(WindowHandle window)
{
    return system().setCapture(window);
}

bool releaseCapture()
{
    return system().releaseCapture();
}

WindowHandle getCapture()
{
    return system().capture();
}

std::int64_t defaultWindowProcedure(const Message& message)
{
    // The window is destroyed inside this call, so a procedure that passes a close on must expect
    // its window, and what hangs on it, to be gone on return.
    if (message.code == MessageCode::close)
        destroyWindow(message.window);
    // A window that paints nothing itself shows its surface as it stands (the show leaves
    // that to the paint).
    if (message.code == MessageCode::paint)
        if (WindowRecord* record = findWindow(message.window))
            showWindowSurface(message.window, Rect{0, 0, record->bounds.width(), record->bounds.height()});
    return 0;
}

} // namespace native
