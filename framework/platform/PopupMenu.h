#pragma once
#include "framework/platform/Message.h"

#include <string>
#include <vector>

namespace native {

// A context menu, shown once at a screen point. It runs its own loop until an item is
// chosen or the menu is dismissed (a press elsewhere, Escape, or the owner losing
// activation to another window). Headless: the next modal answer's code is the choice.
class PopupMenu {
public:
    void addItem(const std::string& utf8, int commandId, bool enabled);
    void addSeparator();
    // The chosen command id, 0 when dismissed or when an item is disabled. After the
    // first call the menu is spent and the same result comes back without showing.
    // -1 when there is no owner window.
    int track(int screenX, int screenY, WindowHandle owner);

    struct Item {
        std::string text;
        int commandId = 0;
        bool enabled = true;
        bool separator = false;
    };
    const std::vector<Item>& items() const { return entries; }

private:
    std::vector<Item> entries;
    bool shown = false;
    int lastResult = 0;
};

} // namespace native
