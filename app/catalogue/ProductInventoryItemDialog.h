#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextField.h"

// The entry form of one stock receipt: the supplier, the units and the cost per unit. The
// opener sets the members to show and reads them back after OK; the texts come back as
// typed.
class ProductInventoryItemDialog : public tyxDialog {
public:
    explicit ProductInventoryItemDialog(const tyxString& productId);
    ~ProductInventoryItemDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    void onAction(ActionEvent& event) { actionPerformed(event); }
    void onOk();
    void closeWithCancel();

    tyxString supplierId;
    tyxString quantityText;
    tyxString costText;
    int accepted = 0;

    tyxComboBox& getSupplierBox() { return supplierBox; }
    tyxTextField& getQuantityField() { return quantityField; }
    tyxTextField& getCostField() { return costField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    tyxString productId;
    tyxComboBox supplierBox;
    tyxTextField quantityField;
    tyxTextField costField;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
