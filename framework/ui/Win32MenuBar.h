#pragma once
#include "framework/ui/Win32MenuContent.h"

#include <memory>

class Win32Menu;
class tyxWindow;

// The native side of a menu bar: its drop-down menus in order. There is no native menu
// bar on Linux; a window that shows one draws the captions itself and opens a drop-down
// with showMenu.
class Win32MenuBar {
public:
    Win32MenuBar();
    virtual ~Win32MenuBar();
    Win32MenuBar(const Win32MenuBar&) = delete;
    Win32MenuBar& operator=(const Win32MenuBar&) = delete;

    // Appends the menu as a drop-down with its caption, id and entries; 1 when appended.
    int appendMenu(const Win32Menu& menu);
    const Win32MenuContent* getHandle() const { return content.get(); }
    int getMenuCount() const;
    // Opens drop-down index at the screen point over the owner window; the chosen command
    // id, 0 when dismissed or for an index out of range, -1 without an owner window.
    int showMenu(int index, int screenX, int screenY, tyxWindow* owner) const;

private:
    std::unique_ptr<Win32MenuContent> content;
};
