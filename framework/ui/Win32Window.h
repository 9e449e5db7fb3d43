#pragma once
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/platform/Message.h"

// The native side every tyxWindow owns: the platform handle, the title, the caret state.
// Deleting it leaves the native window alone; the dialog and frame close operations
// destroy that. Every operation that touches the window first checks that the handle
// is still a window (handles are never reused, so a stale one is simply gone).
class Win32Window {
public:
    Win32Window();
    virtual ~Win32Window();

    // The module handle has no meaning here; it is kept so callers can pass one.
    void setInstance(void* module) { instance = module; }
    void* getInstance() const { return instance; }
    void setHandle(native::WindowHandle window) { handle = window; }
    native::WindowHandle getHandle() const { return handle; }
    bool isWindow() const;

    void hideCaret();
    void setCaretShown(int flag) { caretShown = flag; }
    int isCaretShown() const { return caretShown; }
    void clientToScreen(tyxPoint& point) const;
    void screenToClient(tyxPoint& point) const;
    // The pointer in client coordinates; 0, 0 without a native window.
    void getMousePosition(int& x, int& y) const;
    // 2 size-all, 3 hand, 4 wait, 5/9 NW-SE, 6/10 N-S, 7/11 NE-SW, 8/12 W-E, else arrow.
    void setCursor(int kind);
    // One more than the client size, the measure every window size of the framework uses.
    int getClientWidth() const;
    int getClientHeight() const;
    // Stores the title; shows it when the window exists and is visible (then 1).
    int setTitle(const tyxString& text);
    tyxString getTitle() const { return title; }
    // (0, 0, width + 1, height + 1) of the client area; 0 and unchanged without a window.
    int getClientRect(tyxRect& rect) const;

private:
    int caretShown = 0;
    tyxString title;
    void* instance = nullptr;
    native::WindowHandle handle = native::noWindow;
};
