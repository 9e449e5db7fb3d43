#pragma once
#include "app/sales/CashierShift.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"

// The cash a cashier puts in the drawer at the start of a shift, counted by denomination.
// Locked until the logged-in user's password is confirmed; Save writes the employee's open
// shift (a new one when none is open) and may print the count.
class App_StartCashierShiftDialog : public tyxDialog, public tyxDataChangeHandler {
public:
    App_StartCashierShiftDialog();

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;

    void login();
    void loadOpenShift();
    void recalculate();
    // Stores the open shift; false after telling the user why not.
    bool saveShift();
    void save();
    void confirmCancel();
    bool printReceipt();
    void setInputsEnabled(bool on);

    int isModified() const { return modified; }
    const tyxString& getShiftStartText() const { return shiftStartText; }
    tyxMaskedField& getCountField(int index) { return countFields[index]; }
    tyxMaskedField& getOtherField() { return otherField; }
    const tyxLabel& getCaption(int index) const { return captions[index]; }
    const tyxLabel& getAmountLabel(int index) const { return amountLabels[index]; }
    const tyxLabel& getStatusLabel() const { return statusLabel; }
    const tyxButton& getLoginButton() const { return loginButton; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxButton& getPrintButton() const { return printButton; }

private:
    void buildUi();
    bool isCountSource(std::int64_t sourceId) const;

    tyxString shiftDate;
    tyxString openingTime;
    // The start printed on the receipt: the stored shift's, or the opening's before any.
    tyxString shiftStartText;
    int modified = 0;
    int built = 0;
    tyxLabel dateLabel;
    tyxLabel timeLabel;
    tyxLabel statusLabel;
    tyxLabel titleLabel;
    tyxLabel denominationHead;
    tyxLabel countHead;
    tyxLabel amountHead;
    tyxLabel otherCaption;
    tyxLabel captions[shiftDenominations];
    tyxMaskedField countFields[shiftDenominations];
    tyxLabel amountLabels[shiftDenominations];
    tyxMaskedField otherField;
    tyxButton loginButton;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxButton printButton;
};
