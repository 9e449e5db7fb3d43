#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxButtonGrid.h"

// "Payment Method Setup": every active payment method as a button. A method is added for one
// of the fixed payment types (one active method per type, the record's rule), renamed, or
// deactivated ("Delete Method": the row stays, marked inactive). The Cash and GiftCard
// methods are neither renamed nor deactivated. Every change is written at once.
class PaymentMethodDialog : public tyxDialog {
public:
    PaymentMethodDialog();
    ~PaymentMethodDialog() override;

    // The grid's buttons anew: one per active method.
    void loadMethods();
    void addMethod();
    void deleteMethod();
    void renameMethod();

    // The picture of a method's button: the images folder's file Code + ".gif" when the
    // code is a plain file name (ASCII letters, digits, "-" and "_"); else none, so a typed
    // name never makes a path outside that folder.
    static tyxString pictureFor(const tyxString& code);

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    tyxTextField& getNameField() { return nameField; }
    tyxComboBox& getTypeList() { return typeList; }
    tyxButtonGrid& getMethodGrid() { return methodGrid; }
    const tyxButton& getAddButton() const { return addButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getRenameButton() const { return renameButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxLabel& getHintLabel() const { return hintLabel; }
    const tyxFormLayout& getForm() const { return form; }
    const tyxString& getSelectedMethod() const { return selectedMethod; }
    int getResult() const { return result; }

private:
    void createControls();
    void buildUi();
    // True, after the warning, when the selected button is the Cash or GiftCard method.
    bool isProtected(const tyxString& refusal);

    tyxTextField nameField;
    tyxLabel hintLabel;
    tyxComboBox typeList;
    tyxButton addButton;
    tyxButtonGrid methodGrid;
    tyxButton deleteButton;
    tyxButton renameButton;
    tyxButton closeButton;
    tyxFormLayout form;
    tyxString selectedMethod;
    int result = 0;
};
