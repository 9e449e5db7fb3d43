/*
 * Passes items, separators and submenus to the native popup menu, then shows it and returns its
 * answer. Entries have to be added before show is called.
 */
#include "framework/ui/tyxPopupMenu.h"

#include "framework/ui/tyxMenu.h"

tyxPopupMenu::tyxPopupMenu() = default;
tyxPopupMenu::~tyxPopupMenu() = default;

void tyxPopupMenu::addItem(const tyxString& text, std::int32_t commandId, bool enabled)
{
    // The native menu translates, once.
    nativeMenu.addItem(text, commandId, enabled);
}

void tyxPopupMenu::addSeparator() { nativeMenu.addSeparator(); }

int tyxPopupMenu::addMenu(tyxMenu& menu) { return nativeMenu.appendMenu(menu.getNativeMenu()); }

int tyxPopupMenu::show(int screenX, int screenY, tyxWindow* owner) { return nativeMenu.show(screenX, screenY, owner); }
