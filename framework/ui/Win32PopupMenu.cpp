#include "framework/ui/Win32PopupMenu.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/PopupMenu.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/Win32Menu.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxWindow.h"

namespace {

constexpr int separatorCommandId = 1;

} // namespace

Win32PopupMenu::Win32PopupMenu() = default;
Win32PopupMenu::~Win32PopupMenu() = default;

void Win32PopupMenu::addItem(const tyxString& text, std::int32_t commandId, bool enabled)
{
    if (!menuCreated)
        return;
    Win32MenuEntry entry;
    entry.text = translate(text);
    entry.commandId = commandId;
    entry.enabled = enabled;
    entries.push_back(std::move(entry));
}

void Win32PopupMenu::addSeparator()
{
    if (!menuCreated)
        return;
    Win32MenuEntry entry;
    entry.commandId = separatorCommandId;
    entry.separator = true;
    entries.push_back(std::move(entry));
}

int Win32PopupMenu::appendMenu(const Win32Menu& menu)
{
    if (!menuCreated || !menu.getContent())
        return 0;
    Win32MenuEntry entry;
    entry.text = menu.getCaption();
    entry.commandId = menu.getCommandId();
    entry.submenu = menu.getContent();
    entries.push_back(std::move(entry));
    return 1;
}

void Win32PopupMenu::appendEntry(const Win32MenuEntry& entry)
{
    if (menuCreated)
        entries.push_back(entry);
}

int Win32PopupMenu::show(int screenX, int screenY, tyxWindow* owner)
{
    if (owner == nullptr)
        owner = theApplication().getMainFrame();
    if (owner == nullptr)
        return -1;
    if (!menuCreated)
        return lastResult;
    lastResult = track(entries, screenX, screenY, owner->getHandle());
    entries.clear();
    menuCreated = 0;
    return lastResult;
}

int Win32PopupMenu::track(const std::vector<Win32MenuEntry>& menuEntries, int screenX, int screenY,
                          native::WindowHandle owner)
{
    native::PopupMenu menu;
    for (const Win32MenuEntry& entry : menuEntries) {
        if (entry.separator)
            menu.addSeparator();
        else if (entry.submenu)
            menu.addItem((entry.text + u"  >").toUtf8(), entry.commandId, entry.enabled);
        else
            menu.addItem(entry.text.toUtf8(), entry.commandId, entry.enabled);
    }
    const int chosen = menu.track(screenX, screenY, owner);
    if (chosen <= 0)
        return chosen;
    for (const Win32MenuEntry& entry : menuEntries) {
        if (entry.separator || entry.commandId != chosen)
            continue;
        // The first entry with the id decides, as the native menu's own look-up does.
        if (entry.submenu)
            return track(entry.submenu->entries, screenX, screenY, owner);
        break;
    }
    return chosen;
}
