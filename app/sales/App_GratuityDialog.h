#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxSpinner.h"

// The tip of an order: an amount or a percentage, and the employee who receives it.
// After the run the opener reads the spinner's text, the amount field's text and the
// employee list's selected value.
class App_GratuityDialog : public tyxDialog {
public:
    App_GratuityDialog();

    // Ignored when max is below min; else the amount must lie in min..max and the amount
    // field takes that many decimals.
    void setAllowedRange(double min, double max, int decimals);
    void validateTip(); // "validate" is the component's own check of its contents
    void cancel();

    int isAccepted() const { return accepted; }
    double getMinAmount() const { return minAmount; }
    double getMaxAmount() const { return maxAmount; }
    int getDecimals() const { return decimals; }
    tyxMaskedField& getAmountField() { return amountField; }
    tyxSpinner& getPercentSpinner() { return percentSpinner; }
    tyxComboBox& getEmployeeList() { return employeeList; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    void fillEmployees();

    tyxButton okButton;
    tyxButton cancelButton;
    double minAmount = -1999999999;
    double maxAmount = 1999999999;
    int decimals = 2;
    tyxLabel amountCaption;
    tyxMaskedField amountField;
    tyxLabel orCaption;
    tyxLabel percentCaption;
    tyxSpinner percentSpinner;
    tyxLabel employeeCaption;
    tyxComboBox employeeList;
    int accepted = 0;
    int built = 0;
};
