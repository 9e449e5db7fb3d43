#pragma once
#include "framework/core/tyxString.h"

class tyxButtonGrid;
class tyxButtonMenu;

// The two lists the modifier screens share, read in the default order (the row changed
// last first). A list that cannot be read stays empty without a message.

// The active categories of the type "MODIFIER": caption Name, key tyxuid.
void fillModifierCategories(tyxButtonMenu& menu);

enum class ModifierPrices { NotKept, Kept };
// The active modifiers of one category as buttons: caption Name, id tyxuid, no picture;
// with Kept each button also holds its price text as the value "price". Returns the
// number of buttons.
int fillModifierButtons(tyxButtonGrid& grid, const tyxString& categoryKey, ModifierPrices prices);
