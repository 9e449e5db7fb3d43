#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxGridMemory.h"

// "Combo Items": the products that make up one combo, each with its quantity, edited in
// the grid. Save (or Yes to saving on Cancel) replaces the stored list in one go; a refused
// save shows why and keeps the window open with the edits.
class ProductComboItemsDialog : public tyxDialog {
public:
    ProductComboItemsDialog(const tyxString& comboId, const tyxString& comboName);
    ~ProductComboItemsDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    void onAction(ActionEvent& event);
    void addItem();
    void deleteItem();
    void closeWithSave();
    void cancel();

    int result = 0;

    tyxGridMemory& getGrid() { return grid; }
    tyxButtonMenu& getMenu() { return menu; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    void loadRows();

    tyxString comboId;
    tyxString comboName;
    tyxGridMemory grid;
    tyxButtonMenu menu;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxFormLayout form;
    // The grid's own flag misses removed rows.
    bool rowsRemoved = false;
};
