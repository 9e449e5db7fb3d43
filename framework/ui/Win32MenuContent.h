#pragma once
#include "framework/core/tyxString.h"

#include <memory>
#include <vector>

struct Win32MenuEntry;

// The entries of one menu: what a native menu handle stands for here. Linux gives us no
// native menus, so a menu is this list, and it is shown by our own popup menu. A menu
// appended to a parent is shared with it, so the parent keeps its submenu after the
// menu object that built it is gone.
struct Win32MenuContent {
    std::vector<Win32MenuEntry> entries;
};

struct Win32MenuEntry {
    tyxString text;
    int commandId = 0;
    bool enabled = true;
    bool separator = false;                   // carries the id 1 and cannot be chosen
    std::shared_ptr<Win32MenuContent> submenu; // set for a submenu entry
};
