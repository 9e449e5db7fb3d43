#include "app/modules/restaurant/App_ModifierSetupDialog.h"

#include "app/catalogue/CategoryDialog.h"
#include "app/modules/restaurant/App_ModifierDetailDialog.h"
#include "app/modules/restaurant/ModifierLists.h"
#include "app/records/CategoryRecord.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int yesNo = 5;
constexpr int answerYes = 1;
const char16_t* const modifierType = u"MODIFIER";

} // namespace

App_ModifierSetupDialog::App_ModifierSetupDialog() = default;

App_ModifierSetupDialog::~App_ModifierSetupDialog() = default;

void App_ModifierSetupDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_ModifierSetupDialog::buildUi()
{
    setTitle(u"Product Modifier Setup");
    setSize(800, 500);
    setCentered(1);
    // Also while a field has the focus: the keys end the dialog as its buttons would.
    setEnterAccepts(1);
    setEscapeCancels(1);
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !layout.isApplied()) {
        setUpButtons(
            {
                {&closeButton, u"Close", u"close.gif"},
                {&addCategoryButton, u"Add Category", u"add.gif"},
                {&renameCategoryButton, u"Rename Category", u"rename.gif"},
                {&deleteCategoryButton, u"Delete Category", u"delete.gif"},
                {&addModifierButton, u"Add Modifier", u"add.gif"},
            },
            this);
        layout.insets(20)
            .columns({150, 10, fill, 10, 140})
            .rows({30, 5, 30, 5, fill, 5, 30, 5, 30, 5, 30})
            .cells({{&categoryMenu, 0, 0, 1, 5},
                    {&addCategoryButton, 0, 6},
                    {&renameCategoryButton, 0, 8},
                    {&deleteCategoryButton, 0, 10},
                    {&modifierGrid, 2, 0, 1, 11},
                    {&addModifierButton, 4, 0},
                    {&closeButton, 4, 10}})
            .applyTo(*panel);
    }
    categoryMenu.setTitle(u"Modifier Category");
    categoryMenu.setSelectable(1);
    categoryMenu.setActionHandler(this);
    modifierGrid.setTitle(u"Modifiers");
    modifierGrid.setColumnCount(2);
    modifierGrid.setRowCount(8);
    modifierGrid.setShowImageSize(false);
    modifierGrid.setActionHandler(this);
    loadCategories();
}

void App_ModifierSetupDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId()) {
        dismiss();
    } else if (event.sourceId == categoryMenu.getId()) {
        tyxString key, caption;
        if (selectedCategory(key, caption))
            loadModifiers(key, caption);
    } else if (event.sourceId == modifierGrid.getId()) {
        editModifier(event.actionCommand);
    } else if (event.sourceId == addCategoryButton.getId()) {
        addCategory();
    } else if (event.sourceId == renameCategoryButton.getId()) {
        renameCategory();
    } else if (event.sourceId == deleteCategoryButton.getId()) {
        deleteCategory();
    } else if (event.sourceId == addModifierButton.getId()) {
        addModifier();
    }
}

void App_ModifierSetupDialog::onAccept() { dismiss(); }

void App_ModifierSetupDialog::onCancel() { dismiss(); }

bool App_ModifierSetupDialog::selectedCategory(tyxString& key, tyxString& caption) const
{
    tyxColor face, textColor;
    return categoryMenu.getSelectedItem(key, caption, face, textColor) != 0;
}

void App_ModifierSetupDialog::loadCategories()
{
    fillModifierCategories(categoryMenu);
}

void App_ModifierSetupDialog::loadModifiers(const tyxString& categoryKey, const tyxString& caption)
{
    modifierGrid.setTitle(caption);
    shownCategoryKey = categoryKey;
    count = fillModifierButtons(modifierGrid, categoryKey, ModifierPrices::NotKept);
}

void App_ModifierSetupDialog::addCategory()
{
    CategoryDialog entry(modifierType, 0, 0);
    entry.showModal(this);
    if (entry.getResult() != 1)
        return;
    categoryMenu.addItem(entry.name, entry.key, tyxString(), defaultButtonColor(), defaultButtonTextColor());
}

void App_ModifierSetupDialog::renameCategory()
{
    tyxString key, caption;
    if (!selectedCategory(key, caption))
        return;
    CategoryDialog entry(modifierType, 0, 0);
    entry.key = key;
    entry.name = caption;
    entry.showModal(this);
    if (entry.getResult() != 1)
        return;
    categoryMenu.setItemCaption(key, entry.name);
}

void App_ModifierSetupDialog::deleteCategory()
{
    if (count >= 1) {
        errorBox(this,
                 u"Selected category contains modifiers, to delete a category, you must first delete all the "
                 u"modifiers belonging to the category.",
                 u"you can only delete categories that have no modifiers");
        return;
    }
    if (questionBox(this, u"Are you sure you want to delete the selected category?", u"Confirm deletion", yesNo) !=
        answerYes)
        return;
    // Nothing shown yet: nothing to delete, but the menu is read again all the same.
    // A failed write leaves the category in the reloaded menu, which is what tells the user.
    if (!shownCategoryKey.isEmpty())
        CategoryRecord::deactivate(shownCategoryKey);
    loadCategories();
}

void App_ModifierSetupDialog::addModifier()
{
    tyxString key, caption;
    if (!selectedCategory(key, caption)) {
        warningBox(this, u"You must first select a category to add the modifier to", u"No category selected");
        return;
    }
    App_ModifierDetailDialog entry(key, tyxString());
    entry.showModal(this);
    if (entry.saved != 1)
        return;
    modifierGrid.addButton(entry.getNameText(), entry.modifierKey, tyxString(), defaultButtonColor(),
                           defaultButtonTextColor());
    ++count;
}

void App_ModifierSetupDialog::editModifier(const tyxString& modifierKey)
{
    tyxString key, caption;
    if (!selectedCategory(key, caption))
        return;
    App_ModifierDetailDialog entry(key, modifierKey);
    entry.showModal(this);
    if (entry.saved == 1) {
        modifierGrid.updateButton(modifierKey, entry.getNameText(), tyxString(), defaultButtonColor(),
                                  defaultButtonTextColor());
    } else if (entry.deleted == 1) {
        modifierGrid.removeButton(modifierKey);
        --count;
    }
}
