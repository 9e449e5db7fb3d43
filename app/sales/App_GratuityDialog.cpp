/*
 * Collects a tip as an amount or a percentage, plus the employee it goes to, and leaves the values
 * in the controls for the opener to read. The constructor sets captions, masks and handlers, while
 * the layout and the employee query wait for the first opening and run once. The buttons and the
 * accept and cancel hooks all end in validateTip or cancel, which set the accepted flag and then
 * close. An entry that validateTip refuses leaves the dialog open with the flag still 0.
 */
#include "app/sales/App_GratuityDialog.h"

#include "app/records/EmployeeRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;

} // namespace

App_GratuityDialog::App_GratuityDialog()
{
    okButton.setText(u"OK");
    okButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    amountCaption.setText(u"Tip Amount");
    amountCaption.setAlignment(leftAligned);
    orCaption.setText(u"Or");
    orCaption.setAlignment(centred);
    percentCaption.setText(u"Tip Percent:");
    percentCaption.setAlignment(leftAligned);
    employeeCaption.setText(u"Paid to Employee:");
    employeeCaption.setAlignment(leftAligned);
    amountField.setNumericMask(decimals);
    percentSpinner.setRange(0, 100, 1);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

void App_GratuityDialog::setAllowedRange(double min, double max, int decimalCount)
{
    // A reversed pair such as 10 and 5 leaves the old limits and decimals as they were. Equal
    // limits are taken and allow just that one amount.
    if (max < min)
        return;
    minAmount = min;
    maxAmount = max;
    decimals = decimalCount;
    // The text is read before the mask changes and put back after it, so an amount entered earlier
    // is carried over to the new number of decimals.
    const tyxString text = amountField.getText();
    amountField.setNumericMask(decimals);
    amountField.setText(text);
}

void App_GratuityDialog::windowOpened(WindowEvent&)
{
    setSize(350, 250);
    setCentered(1);
    // Reset at every opening, ahead of the early return below, so that an OK from an earlier run
    // cannot be read as the answer to this one.
    accepted = 0;
    tyxTablePanel* panel = getContentPanel();
    // The controls are members, so they are added to the panel once. A later opening keeps that
    // layout and the employees read the first time.
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setInsets(20, 10, 20, 10);
    for (int width : {100, -1, 80, 80})
        panel->addColumn(width);
    for (int height : {25, 25, 25, 25, 25, 15, 25})
        panel->addRow(height);
    panel->add(&amountCaption, 0, 0);
    panel->add(&amountField, 0, 1);
    panel->add(&orCaption, 1, 1);
    panel->add(&percentCaption, 2, 0, 2, 1);
    panel->add(&percentSpinner, 2, 1);
    panel->add(&employeeCaption, 0, 3, 4, 1);
    panel->add(&employeeList, 0, 4, 4, 1);
    panel->add(&okButton, 2, 6);
    panel->add(&cancelButton, 3, 6);
    fillEmployees();
}

void App_GratuityDialog::fillEmployees()
{
    // The opener may have chosen an employee already; it stays chosen after the refill.
    const tyxString chosen = employeeList.getSelectedValue();
    // The old items go before the database is asked, so with no database or a failed query the
    // list stays empty.
    employeeList.removeAllItems();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT tyxuid, FirstName, LastName FROM " + EmployeeRecord::getTableName()))
        return;
    while (cursor.next()) {
        tyxString name = cursor.getFieldValue(u"FirstName");
        name += u" ";
        name += cursor.getFieldValue(u"LastName");
        employeeList.addItem(name, cursor.getFieldValue(u"tyxuid"), 1);
    }
    cursor.close();
    if (!chosen.isEmpty())
        employeeList.setSelectedValue(chosen);
}

void App_GratuityDialog::validateTip()
{
    const double amount = amountField.getText().toDouble();
    const double percent = percentSpinner.getText().toDouble();
    if (amount > 0.01 && percent >= 0.01) {
        showWarningMessage(u"Please enter an amount or a ratio, but not both.", u"Too many entries.");
        return;
    }
    // Both limits are themselves allowed: with a range of 0 to 50, an amount of 50 passes and
    // 50.01 is refused.
    if (amount < minAmount || amount > maxAmount) {
        showWarningMessage(u"Amount is outside of the allowed range.", u"Please enter a new amount.");
        return;
    }
    accepted = 1;
    close();
}

void App_GratuityDialog::cancel()
{
    accepted = 0;
    close();
}

void App_GratuityDialog::onAccept() { validateTip(); }

void App_GratuityDialog::onCancel() { cancel(); }

void App_GratuityDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        validateTip();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}
