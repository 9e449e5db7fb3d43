#pragma once
#include "framework/core/tyxString.h"
#include "framework/platform/Message.h"
#include "framework/ui/Win32MenuContent.h"

#include <cstdint>
#include <vector>

class Win32Menu;
class tyxWindow;

// The native side of a context menu: built entry by entry, shown once at a screen point
// in its own loop, then spent. Submenu entries open their menu at the same point when
// chosen; the answer is then the submenu's choice.
class Win32PopupMenu {
public:
    Win32PopupMenu();
    virtual ~Win32PopupMenu();
    Win32PopupMenu(const Win32PopupMenu&) = delete;
    Win32PopupMenu& operator=(const Win32PopupMenu&) = delete;

    // 1 until the menu has been shown; every change is ignored afterwards.
    int isCreated() const { return menuCreated; }
    // The text passes through translate; a disabled entry is greyed and cannot be chosen.
    void addItem(const tyxString& text, std::int32_t commandId, bool enabled);
    void addSeparator();
    // A submenu entry with the menu's caption and id; 1 when appended.
    int appendMenu(const Win32Menu& menu);
    // An entry exactly as given (the drop-downs of a menu bar).
    void appendEntry(const Win32MenuEntry& entry);
    // Shows the menu with its top left corner at the screen point, owned by the owner's
    // window (the main frame when owner is null). The chosen command id, 0 when the menu
    // was dismissed, -1 when there is no owner window. A second call shows nothing and
    // answers the first answer.
    int show(int screenX, int screenY, tyxWindow* owner);
    const std::vector<Win32MenuEntry>& getEntries() const { return entries; }

private:
    static int track(const std::vector<Win32MenuEntry>& menuEntries, int screenX, int screenY,
                     native::WindowHandle owner);

    std::vector<Win32MenuEntry> entries;
    std::int32_t menuCreated = 1;
    std::int32_t lastResult = 0;
};
