#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

// The consignment detail of a product or of one unit: whether it is held on consignment, its
// owner and the least price it may go for. The opener sets the members and the title before
// showing it and reads them after OK.
class ProductConsignmentDialog : public tyxDialog {
public:
    ProductConsignmentDialog();
    ~ProductConsignmentDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    void onAction(ActionEvent& event);
    void onOk();
    void closeWithCancel();

    bool isConsignment = false;
    tyxString ownerName;
    tyxString ownerIdentification;
    double minimumSellingPrice = 0;
    // 1 after OK, else 0.
    int accepted = 0;

    tyxCheckBox& getConsignmentBox() { return consignmentBox; }
    tyxTextField& getOwnerNameField() { return ownerNameField; }
    tyxTextField& getOwnerIdentificationField() { return ownerIdentificationField; }
    tyxMaskedField& getPriceField() { return priceField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    tyxCheckBox consignmentBox;
    tyxTextField ownerNameField;
    tyxTextField ownerIdentificationField;
    tyxMaskedField priceField;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
