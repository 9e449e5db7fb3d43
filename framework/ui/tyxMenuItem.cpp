/*
 * Stores an entry's text and command id in public members.
 */
#include "framework/ui/tyxMenuItem.h"

tyxMenuItem::tyxMenuItem(const tyxString& itemText, std::int32_t itemCommandId)
    : text(itemText), commandId(itemCommandId)
{
}

tyxMenuItem::~tyxMenuItem() = default;
