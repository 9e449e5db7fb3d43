/*
 * Edits the values of one refund in a modal form and hands them back through copyTo. The
 * constructor and setters prepare the values, buildUi puts them into the controls when the window
 * opens, and accept checks the controls, copies them back and sets result to 1. Two customer keys
 * are kept: chosenCustomer follows the picker while the form is open, and customer takes it over
 * in accept. Setters therefore belong before the opening, and copyTo after a nonzero result.
 */
#include "app/sales/App_RefundEntryDialog.h"

#include "app/records/CustomerRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/RefundRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/PickDialogs.h"

#include <vector>

App_RefundEntryDialog::App_RefundEntryDialog(const tyxString& customerKey, int showCustomerRow, int showDateRow)
{
    // init empties customer, so the key given here has to be stored after it.
    init();
    customer = customerKey;
    customerRow = showCustomerRow;
    dateRow = showDateRow;
    setRefundDate(todayYYYYMMDD());
}

void App_RefundEntryDialog::init()
{
    amountField.setNumericMask(2);
    customer = refundMethod = note = tyxString();
    refundAmount = 0;
    setUpButtons({{&okButton, u"OK", u"ok.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"},
                  {&customerButton, u"Select Customer", u"select.gif"},
                  {&dateButton, u"Select Date", u"calendar.gif"}},
                 this);
    customerCaption.setText(u"Customer:");
    dateCaption.setText(u"Refund Date:");
    methodCaption.setText(u"Refund Method:");
    noteCaption.setText(u"Note:");
    amountCaption.setText(u"Refund Amount:");
    customerField.setEnabled(0);
    setEnterAccepts(0);
}

// Changes only the pending choice; getCustomer keeps the earlier key until accept. A call before
// the window first opens is lost, since buildUi sets chosenCustomer from customer again.
void App_RefundEntryDialog::setChosenCustomer(const tyxString& key, const tyxString& displayText)
{
    chosenCustomer = key;
    customerField.setText(displayText);
}

void App_RefundEntryDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_RefundEntryDialog::buildUi()
{
    setTitle(u"Refund Entry");
    setCentered(1);
    // Comes before the test of built, so an earlier OK does not carry over when the window opens
    // again.
    result = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setInsets(20, 20, 20, 20);
    for (int width : {180, 120, -1, 80, 80})
        panel->addColumn(width);
    int row = -1;
    if (dateRow) {
        row = 0;
        panel->addRow(25);
        panel->add(&dateCaption, 0, row);
        panel->add(&dateField, 1, row);
        panel->add(&dateButton, 2, row, 3, 1);
    }
    if (customerRow) {
        ++row;
        panel->addRow(25);
        panel->add(&customerCaption, 0, row);
        panel->add(&customerField, 1, row);
        panel->add(&customerButton, 2, row, 3, 1);
    }
    ++row;
    panel->addRow(25);
    panel->add(&methodCaption, 0, row);
    panel->add(&methodBox, 1, row, 4, 1);
    ++row;
    panel->addRow(25);
    panel->add(&amountCaption, 0, row);
    panel->add(&amountField, 1, row);
    ++row;
    panel->addRow(25);
    panel->add(&noteCaption, 0, row);
    panel->add(&noteField, 1, row, 4, 1);
    panel->addRow(15);
    // Steps over the 15-high spacer to the button row. With the date and customer rows shown, the
    // note is row 4, the buttons are row 6 and the height is 25 * 6 + 100 = 250; with neither, the
    // note is row 2, the buttons are row 4 and the height is 200.
    row += 2;
    panel->addRow(30);
    panel->add(&okButton, 3, row);
    panel->add(&cancelButton, 4, row);
    setSize(500, 25 * row + 100);

    chosenCustomer = customer;
    if (!chosenCustomer.isEmpty()) {
        tyxString walkIn;
        CustomerRecord found;
        // The walk-in key is tested first and gets a fixed caption without a record lookup. A key
        // that is neither walk-in nor found leaves the name blank, yet chosenCustomer still holds
        // it and accept takes it.
        if (theApplication().getWalkInCustomerId(walkIn) && chosenCustomer == walkIn)
            customerField.setText(u"Walk-in Customer");
        else if (found.findByUid(chosenCustomer))
            customerField.setText(found.Name);
        else
            customerField.setText(tyxString());
    }
    methodBox.removeAllItems();
    std::vector<PaymentMethodRecord> methods;
    PaymentMethodRecord::listActive(methods);
    // Money goes back in cash or by cheque, never to a card or a gift certificate.
    for (const PaymentMethodRecord& method : methods)
        if (method.PaymentType.equalsIgnoreCase(PaymentMethodRecord::getTypeCash()) ||
            method.PaymentType.equalsIgnoreCase(PaymentMethodRecord::getTypeCheck()))
            methodBox.addItem(method.Name, method.PaymentType, 1);
    showEntryDate();
    if (!refundMethod.isEmpty())
        methodBox.setSelectedValue(refundMethod);
    amountField.setText(tyxString::fromDouble(refundAmount, 2));
    if (!note.isEmpty())
        noteField.setText(note);
}

void App_RefundEntryDialog::accept()
{
    if (getEntryDate().isEmpty()) {
        showErrorMessage(u"Refund date is not set", tyxString());
        return;
    }
    if (chosenCustomer.isEmpty()) {
        showErrorMessage(u"Please select the customer to whom the refund is issued", tyxString());
        return;
    }
    customer = chosenCustomer;
    refundMethod = methodBox.getSelectedValue();
    // An empty method is refused only when there was something to choose; with no active cash or
    // cheque method the refund is accepted without one.
    if (refundMethod.isEmpty() && methodBox.getItemCount() > 0) {
        showErrorMessage(u"Please select the refund method", tyxString());
        return;
    }
    refundAmount = amountField.getText().toDouble();
    if (!(refundAmount > 0.01)) {
        showErrorMessage(u"Refund amount is not set", tyxString());
        return;
    }
    note = noteField.getText();
    result = 1;
    dismiss();
}

void App_RefundEntryDialog::pickCustomer()
{
    tyxString key, display;
    if (CustomerSearchDialog::pickStoredCustomer(this, key, display))
        setChosenCustomer(key, display);
}

bool App_RefundEntryDialog::dateToPick(tyxString& date) const
{
    // Without a date row this is false at once and the base class is not asked, so no date is
    // offered for picking.
    return dateRow && App_DatedEntryDialog::dateToPick(date);
}

void App_RefundEntryDialog::otherAction(ActionEvent& event)
{
    if (event.sourceId == customerButton.getId() && customerRow)
        pickCustomer();
}

void App_RefundEntryDialog::copyTo(RefundRecord& refund) const
{
    refund.CustomerID = customer;
    refund.RefundDate = getEntryDate();
    refund.PaymentType = refundMethod;
    refund.Note = note;
    refund.RefundAmount = refundAmount;
}
