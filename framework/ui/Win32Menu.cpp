#include "framework/ui/Win32Menu.h"

#include "framework/ui/tyxMenuItem.h"

Win32Menu::Win32Menu() : content(std::make_shared<Win32MenuContent>()) {}

Win32Menu::~Win32Menu() = default;

void Win32Menu::setCaption(const tyxString& text, std::int32_t id)
{
    caption = text;
    commandId = id;
}

void Win32Menu::addItem(const tyxMenuItem& item)
{
    Win32MenuEntry entry;
    entry.text = item.text;
    entry.commandId = item.commandId;
    content->entries.push_back(std::move(entry));
}
