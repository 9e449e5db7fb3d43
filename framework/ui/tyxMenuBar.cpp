/*
 * Appends a menu's native content to the native bar and returns that call's result.
 */
#include "framework/ui/tyxMenuBar.h"

#include "framework/ui/tyxMenu.h"

tyxMenuBar::tyxMenuBar() = default;
tyxMenuBar::~tyxMenuBar() = default;

int tyxMenuBar::addMenu(tyxMenu& menu) { return nativeBar.appendMenu(menu.getNativeMenu()); }
