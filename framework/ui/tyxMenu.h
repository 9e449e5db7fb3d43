#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/Win32Menu.h"

#include <cstdint>

class tyxMenuItem;

// A pull-down menu with a caption and a command id, appended as a submenu to a menu bar
// or a popup menu. Appending hands the items to the parent: the menu object may be
// destroyed right after without taking the submenu away.
class tyxMenu {
public:
    tyxMenu(const tyxString& caption, std::int32_t commandId);
    virtual ~tyxMenu();
    tyxMenu(const tyxMenu&) = delete;
    tyxMenu& operator=(const tyxMenu&) = delete;

    // An enabled item with the item's text as given (not translated).
    void addItem(const tyxMenuItem& item);
    const Win32Menu& getNativeMenu() const { return nativeMenu; }

private:
    Win32Menu nativeMenu;
};
