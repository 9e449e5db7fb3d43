#pragma once
#include "framework/ui/Win32MenuBar.h"

class tyxMenu;
class tyxWindow;

// A menu bar a window can be given (tyxWindow::setMenuBar). The window draws it: Linux
// has no native one.
class tyxMenuBar {
public:
    tyxMenuBar();
    virtual ~tyxMenuBar();
    tyxMenuBar(const tyxMenuBar&) = delete;
    tyxMenuBar& operator=(const tyxMenuBar&) = delete;

    // 1 when appended; the menu object may go right after.
    int addMenu(tyxMenu& menu);
    const Win32MenuContent* getHandle() const { return nativeBar.getHandle(); }
    const Win32MenuBar& getNativeBar() const { return nativeBar; }

private:
    Win32MenuBar nativeBar;
};
