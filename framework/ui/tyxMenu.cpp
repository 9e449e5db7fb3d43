/*
 * Hands the caption, command id and items of a pull-down menu to its native menu.
 */
#include "framework/ui/tyxMenu.h"

tyxMenu::tyxMenu(const tyxString& caption, std::int32_t commandId) { nativeMenu.setCaption(caption, commandId); }

tyxMenu::~tyxMenu() = default;

void tyxMenu::addItem(const tyxMenuItem& item) { nativeMenu.addItem(item); }
