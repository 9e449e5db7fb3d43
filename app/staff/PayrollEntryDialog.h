#pragma once
#include "app/records/PayrollRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDateSelector.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridMemory.h"

// "Payroll Entry": what one active employee was paid on one date, with up to nine named
// deductions. The opener sets the values (when editing), shows the dialog and, when
// accepted is 1, reads them back and stores them; nothing is derived from the deductions.
class PayrollEntryDialog : public tyxDialog {
public:
    PayrollEntryDialog();
    ~PayrollEntryDialog() override;

    // The values from a stored entry, and back into one.
    void setValuesFrom(const PayrollRecord& entry);
    void copyValuesTo(PayrollRecord& entry) const;

    void windowOpened(WindowEvent& event) override;
    void onAccept() override { validateEntry(); }
    void onCancel() override { cancel(); }
    void actionPerformed(ActionEvent& event) override;

    // The checks of OK; closes with accepted 1 when they pass.
    void validateEntry();
    void cancel();

    tyxComboBox& getEmployeeBox() { return employeeBox; }
    tyxDateSelector& getDateSelector() { return dateSelector; }
    tyxTextField& getReferenceField() { return referenceField; }
    tyxMaskedField& getGrossField() { return grossField; }
    tyxMaskedField& getNetField() { return netField; }
    tyxGridMemory& getDeductionGrid() { return deductionGrid; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxFormLayout& getForm() const { return form; }

    tyxString employeeId;
    tyxString paymentDate; // YYYYMMDD
    tyxString referenceNumber;
    double grossPay = 0;
    double netPay = 0;
    // Deduction n of the entry is element n - 1, shown in grid row n.
    PayrollRecord::Deduction deductions[PayrollRecord::deductionCount];
    int accepted = 0;

private:
    void createControls();
    void buildUi();
    void showValues();

    tyxComboBox employeeBox;
    tyxDateSelector dateSelector;
    tyxTextField referenceField;
    tyxMaskedField grossField;
    tyxMaskedField netField;
    tyxGridMemory deductionGrid;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
