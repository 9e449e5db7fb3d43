#pragma once
#include "app/records/ProductRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxColorChooserField.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxPicture.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxButtonGrid.h"

// "Product Setup": the catalogue. The form edits one product, service or rental item (the
// type is the pair of flags IsServiceProduct and IsRentalProduct); the category menu at the
// left and, in the restaurant, the grid of the chosen category's items pick what to edit.
// A nonzero mode adds "Select", which closes with the shown product as the selection.
class ProductDialog : public tyxDialog, public tyxSelectionHandler {
public:
    explicit ProductDialog(int mode);
    ~ProductDialog() override;

    void windowOpened(WindowEvent& event) override;
    void buildUi();
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void onAction(ActionEvent& event) { actionPerformed(event); }
    void selectionChanged(SelectionEvent& event) override;

    // The form.
    void showRecord();
    void collectRecord();
    void productTypeChanged();
    // 1 when the product was stored.
    int saveProduct(int closeAfter);
    void cancel();

    // The lists.
    void loadCategories();
    void loadDepartments();
    void loadCategoryItems(const tyxString& categoryKey);

    // The commands of the buttons.
    void openProduct();
    void openItem(const tyxString& productKey);
    void newProduct();
    void renameSku();
    void recalculate();
    void editConsignmentDetail();
    void rearrangeCategories();
    void rearrangeItems();
    void addCategory();
    void renameCategory();
    void deleteCategory();
    void chooseCategory();
    void newDepartment();
    void openInventory();
    void openParts();
    void openComboItems();
    void openCosting();
    void selectProduct();

    int getResult() const { return result; }
    const tyxString& getSelectedKey() const { return selectedKey; }
    const tyxString& getSelectedName() const { return selectedName; }
    const tyxString& getProductWord() const { return word; }
    const tyxString& getCurrentCategory() const { return currentCategory; }
    const ProductRecord& getRecord() const { return record; }
    ProductRecord& editRecord() { return record; }
    // The caption label laid out for a control, or null.
    tyxLabel* captionOf(const tyxComponent& control) const;

    // What the tests and the pickers reach.
    tyxLabel headline;
    tyxButton saveButton, saveCloseButton, closeButton, cancelButton, editButton, newButton;
    tyxButton addCategoryButton, renameCategoryButton, deleteCategoryButton, rearrangeCategoriesButton;
    tyxButton rearrangeItemsButton, newDepartmentButton, costingButton, inventoryButton, partsButton;
    tyxButton renameSkuButton, selectButton, recalculateButton, consignmentButton, comboItemsButton;
    tyxButtonMenu categoryMenu;
    tyxButtonGrid itemGrid;
    tyxCardPanel cards;
    tyxComboBox typeCombo, categoryCombo, departmentCombo, addOnCombo, rentalPeriodCombo;
    tyxTextField skuField, nameField, releaseDateField, vendorSkuField, priceField, costField, commissionField;
    tyxTextField wholesalePriceField, returnPriceField, vatAmountField, weightField, sizeField, makeField;
    tyxTextField styleField, colorField, minimumField, maximumField, reorderField, currentField;
    tyxCheckBox serializedBox, comboBox, consignmentBox, taxExemptBox, vatIncludedBox;
    tyxSpinner rentalLengthSpinner;
    tyxColorChooserField backgroundField, foregroundField;
    tyxPicture picture;
    tyxTablePanel itemsPanel, detailPanel, generalPanel, pricesPanel, rentalPanel, taxPanel, inventoryPanel,
        attributesPanel;

private:
    void createControls();
    void layoutForm();
    void markRequiredFields();
    void showSerialButtons();
    void setHeadline(const tyxString& text);
    void clearForm();
    // A saved product for the sub-dialogs, else the box with message and false.
    bool needsSavedProduct(const tyxString& message);
    tyxString captionText(const tyxComponent& control) const;
    void setCaptionShown(tyxComponent& control, bool visible);
    void setCaptionText(tyxComponent& control, const tyxString& text);

    ProductRecord record;
    tyxString currentCategory;
    int mode = 0;
    tyxString word;
    int result = 0;
    tyxString selectedKey;
    tyxString selectedName;
    tyxFormLayout contentLayout, detailLayout, generalLayout, pricesLayout, rentalLayout, taxLayout, inventoryLayout,
        attributesLayout, itemsLayout;
};
