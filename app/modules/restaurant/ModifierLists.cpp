/*
 * Rebuilds a menu of modifier categories and a grid of modifier buttons from their stored records.
 * Each entry carries its record's uid as its key, and old entries are removed before the read.
 */
#include "app/modules/restaurant/ModifierLists.h"

#include "app/records/CategoryRecord.h"
#include "app/records/ModifierRecord.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/widgets/tyxButtonGrid.h"

#include <vector>

namespace {

// Makes listWhere public here so the functions below can call it; ModifierList does the same.
struct CategoryList : CategoryRecord {
    using CategoryRecord::listWhere;
};
struct ModifierList : ModifierRecord {
    using ModifierRecord::listWhere;
};

} // namespace

void fillModifierCategories(tyxButtonMenu& menu)
{
    const tyxPaintPause pause(menu);
    menu.removeAllItems();
    std::vector<CategoryRecord> categories;
    // Drops whatever a failed read may have left in the vector, so no partial list is shown.
    if (!CategoryList::listWhere({{u"CategoryType", u"MODIFIER"}}, categories))
        categories.clear();
    for (const CategoryRecord& category : categories)
        menu.addItem(category.Name, category.getUid(), tyxString(), defaultButtonColor(), defaultButtonTextColor());
}

int fillModifierButtons(tyxButtonGrid& grid, const tyxString& categoryKey, ModifierPrices prices)
{
    const tyxPaintPause pause(grid);
    grid.removeAllButtons();
    std::vector<ModifierRecord> modifiers;
    if (!ModifierList::listWhere({{u"CategoryID", categoryKey}}, modifiers))
        modifiers.clear();
    for (const ModifierRecord& modifier : modifiers) {
        grid.addButton(modifier.Name, modifier.getUid(), tyxString(), defaultButtonColor(), defaultButtonTextColor());
        // The property is addressed by uid, so the button has to be added first.
        if (prices == ModifierPrices::Kept)
            grid.setButtonProperty(modifier.getUid(), u"price", tyxString::fromDouble(modifier.Price, 2));
    }
    return static_cast<int>(grid.getButtons().size());
}
