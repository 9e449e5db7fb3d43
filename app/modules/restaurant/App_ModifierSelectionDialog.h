#pragma once
#include "framework/core/tyxProperty.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxButtonGrid.h"
#include "framework/widgets/tyxGridMemory.h"

#include <vector>

// The modifiers chosen for an order line: read accepted, then result in order (name, price
// text). Stored modifiers of any category and typed custom ones may be chosen, each as often
// as wanted; nothing chosen is removed again here.
class App_ModifierSelectionDialog : public tyxDialog {
public:
    App_ModifierSelectionDialog();
    ~App_ModifierSelectionDialog() override;

    int accepted = 0;
    std::vector<tyxProperty> result;

    void buildUi();
    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    // Escape accepts like OK: only "Cancel" leaves without the chosen rows.
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    void loadCategories();
    void loadModifiers(const tyxString& categoryKey);
    void chooseModifier(const tyxString& modifierKey);
    void addCustomModifier();
    // Hands over the chosen rows and closes; with none it says so and stays.
    void acceptSelection();
    void cancel();

    tyxButtonMenu& getCategoryMenu() { return categoryMenu; }
    tyxButtonGrid& getModifierGrid() { return modifierGrid; }
    tyxGridMemory& getSelectedGrid() { return selectedGrid; }
    tyxTextField& getCustomNameField() { return customNameField; }
    tyxMaskedField& getCustomPriceField() { return customPriceField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxButton& getAddCustomButton() const { return addCustomButton; }

private:
    bool categorySelected() const;
    void appendRow(const tyxString& name, const tyxString& price);

    tyxButtonMenu categoryMenu;
    tyxButtonGrid modifierGrid;
    tyxGridMemory selectedGrid;
    tyxTextField customNameField;
    tyxMaskedField customPriceField;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxButton addCustomButton;
    tyxLabel customLabel;
    tyxFormLayout layout;
};
