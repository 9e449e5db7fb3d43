#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxButtonGrid.h"

// "Product Modifier Setup": the modifier categories down the left, the modifiers of the
// category last shown in the grid. Additions, renames and modifier deletions are written by
// the dialog that makes them (the category screen, the modifier screen) and only followed on
// screen here; a category's deletion is written here.
class App_ModifierSetupDialog : public tyxDialog {
public:
    App_ModifierSetupDialog();
    ~App_ModifierSetupDialog() override;

    int result = 0;

    void buildUi();
    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    void loadCategories();
    void loadModifiers(const tyxString& categoryKey, const tyxString& caption);
    void addCategory();
    void renameCategory();
    // Concerns the category whose modifiers were loaded last, not the menu's selection.
    void deleteCategory();
    void addModifier();
    void editModifier(const tyxString& modifierKey);

    tyxButtonMenu& getCategoryMenu() { return categoryMenu; }
    tyxButtonGrid& getModifierGrid() { return modifierGrid; }
    const tyxString& getShownCategoryKey() const { return shownCategoryKey; }
    int getModifierCount() const { return count; }
    const tyxButton& getAddCategoryButton() const { return addCategoryButton; }
    const tyxButton& getRenameCategoryButton() const { return renameCategoryButton; }
    const tyxButton& getDeleteCategoryButton() const { return deleteCategoryButton; }
    const tyxButton& getAddModifierButton() const { return addModifierButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

private:
    // False when no category is selected in the menu.
    bool selectedCategory(tyxString& key, tyxString& caption) const;

    tyxButtonMenu categoryMenu;
    tyxButtonGrid modifierGrid;
    tyxButton addCategoryButton;
    tyxButton renameCategoryButton;
    tyxButton deleteCategoryButton;
    tyxButton addModifierButton;
    tyxButton closeButton;
    tyxString shownCategoryKey;
    int count = 0;
    tyxFormLayout layout;
};
