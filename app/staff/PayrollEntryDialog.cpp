#include "app/staff/PayrollEntryDialog.h"

#include "app/staff/EmployeeChoices.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr const char16_t* nameColumn = u"DeductionName";
constexpr const char16_t* amountColumn = u"DeductionAmount";

} // namespace

PayrollEntryDialog::PayrollEntryDialog() { createControls(); }

PayrollEntryDialog::~PayrollEntryDialog() = default;

void PayrollEntryDialog::createControls()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    grossField.setNumericMask(2);
    netField.setNumericMask(2);
    deductionGrid.setCaption(u"Payroll Deductions");
    deductionGrid.addColumn(nameColumn, u"Deduction Name", 70, leftAligned, true, tyxGridColumn::text);
    deductionGrid.addColumn(amountColumn, u"Deduction Amount", 30, rightAligned, true, tyxGridColumn::number);
    for (int row = 0; row < PayrollRecord::deductionCount; ++row)
        deductionGrid.addRow();
    fillEmployeeChoices(employeeBox);
    form.insets(20)
        .columns({180, 120, fill, 80, 80})
        .rows({25, 25, 25, 25, 25, fill, 15, 25})
        .fields({{0, u"Employee:", &employeeBox, 4},
                 {1, u"Pay Date:", &dateSelector, 3},
                 {2, u"Reference#:", &referenceField, 4},
                 {3, u"Gross Pay:", &grossField},
                 {4, u"Net Pay", &netField}})
        .cells({{&deductionGrid, 0, 5, 5}, {&okButton, 3, 7}, {&cancelButton, 4, 7}});
    setEnterAccepts(0);
}

void PayrollEntryDialog::setValuesFrom(const PayrollRecord& entry)
{
    employeeId = entry.EmployeeID;
    paymentDate = entry.PaymentDate;
    referenceNumber = entry.ReferenceNumber;
    grossPay = entry.GrossPay;
    netPay = entry.NetPay;
    for (int n = 0; n < PayrollRecord::deductionCount; ++n)
        deductions[n] = entry.Deductions[n];
}

void PayrollEntryDialog::copyValuesTo(PayrollRecord& entry) const
{
    entry.EmployeeID = employeeId;
    entry.PaymentDate = paymentDate;
    entry.ReferenceNumber = referenceNumber;
    entry.GrossPay = grossPay;
    entry.NetPay = netPay;
    for (int n = 0; n < PayrollRecord::deductionCount; ++n)
        entry.Deductions[n] = deductions[n];
}

void PayrollEntryDialog::windowOpened(WindowEvent&) { buildUi(); }

void PayrollEntryDialog::buildUi()
{
    setTitle(u"Payroll Entry");
    setSize(600, 575);
    setCentered(1);
    accepted = 0;
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !form.isApplied())
        form.applyTo(*panel);
    showValues();
}

void PayrollEntryDialog::showValues()
{
    // The selector starts at today; a stored date that is not a whole date leaves it there.
    if (paymentDate.length() == 8)
        dateSelector.setDate(paymentDate);
    if (!employeeBox.setSelectedValue(employeeId))
        employeeBox.setSelectedIndex(-1);
    referenceField.setText(referenceNumber);
    grossField.setText(tyxString::fromDouble(grossPay, 2));
    netField.setText(tyxString::fromDouble(netPay, 2));
    for (int n = 0; n < PayrollRecord::deductionCount; ++n) {
        const PayrollRecord::Deduction& deduction = deductions[n];
        const bool filled = !deduction.Name.isEmpty() || deduction.Amount > 0;
        deductionGrid.setCellText(n, nameColumn, filled ? deduction.Name : tyxString());
        deductionGrid.setCellText(n, amountColumn, filled ? tyxString::fromDouble(deduction.Amount, 2) : tyxString());
    }
}

void PayrollEntryDialog::validateEntry()
{
    paymentDate = dateSelector.getDate();
    if (paymentDate.isEmpty()) {
        showErrorMessage(u"Pay date is not set", tyxString());
        return;
    }
    employeeId = employeeBox.getSelectedValue();
    if (employeeId.isEmpty()) {
        showErrorMessage(u"Please select an employee", tyxString());
        return;
    }
    referenceNumber = referenceField.getText();
    grossPay = grossField.getText().toDouble();
    netPay = netField.getText().toDouble();
    for (int row = 0; row < PayrollRecord::deductionCount && row < deductionGrid.getRowCount(); ++row) {
        tyxString name, amount;
        deductionGrid.getCellText(row, nameColumn, name);
        deductionGrid.getCellText(row, amountColumn, amount);
        deductions[row].Name = name;
        deductions[row].Amount = amount.toDouble();
    }
    accepted = 1;
    dismiss();
}

void PayrollEntryDialog::cancel()
{
    accepted = 0;
    dismiss();
}

void PayrollEntryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        validateEntry();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}
