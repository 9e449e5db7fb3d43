#include "framework/ui/Win32MenuBar.h"

#include "framework/ui/Win32Menu.h"
#include "framework/ui/Win32PopupMenu.h"

Win32MenuBar::Win32MenuBar() : content(std::make_unique<Win32MenuContent>()) {}

Win32MenuBar::~Win32MenuBar() = default;

int Win32MenuBar::appendMenu(const Win32Menu& menu)
{
    if (!menu.getContent())
        return 0;
    Win32MenuEntry entry;
    entry.text = menu.getCaption();
    entry.commandId = menu.getCommandId();
    entry.submenu = menu.getContent();
    content->entries.push_back(std::move(entry));
    return 1;
}

int Win32MenuBar::getMenuCount() const { return static_cast<int>(content->entries.size()); }

int Win32MenuBar::showMenu(int index, int screenX, int screenY, tyxWindow* owner) const
{
    if (index < 0 || index >= getMenuCount())
        return 0;
    const Win32MenuEntry& entry = content->entries[static_cast<std::size_t>(index)];
    if (!entry.submenu)
        return 0;
    Win32PopupMenu dropDown;
    for (const Win32MenuEntry& item : entry.submenu->entries)
        dropDown.appendEntry(item);
    return dropDown.show(screenX, screenY, owner);
}
