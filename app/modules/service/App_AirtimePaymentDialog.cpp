/*
 * Adds to the common service desk entry what an airtime payment needs: the form's rows, an IMEI,
 * an amount, a confirmation number and the receipt. Loading and storing start with loadShared or
 * prepareShared, and only when that succeeds does this class move its own three values between
 * record and controls. A store then ends in saveShared, whose result goes back unchanged.
 */
#include "app/modules/service/App_AirtimePaymentDialog.h"

#include "app/modules/service/ServiceReceipts.h"
#include "app/records/AirtimePaymentRecord.h"

namespace {

// The values are positional, so they must follow the order in which ServiceDeskEntry::Traits
// declares its members.
const ServiceDeskEntry::Traits airtimePayment = {
    u"Airtime Payment Entry", u"Find Payment", u"Please enter the payment id and press Find again",
    u"Payment not found", 600, 450, 400, true, false};

constexpr int leftAligned = 0;

} // namespace

App_AirtimePaymentDialog::App_AirtimePaymentDialog(const tyxString& paymentNumber)
    : ServiceDeskEntry(paymentNumber, tyxString(), airtimePayment)
{
    // Two decimals, the same count loadDocument formats with, so a stored 25.5 appears as 25.50.
    amountField.setNumericMask(2);
    hintLabel.setText(u"Confirmation number for a Processed payment");
    hintLabel.setAlignment(leftAligned);
}

void App_AirtimePaymentDialog::layOut(tyxFormLayout& layout)
{
    // Cells give the column before the row, both counted from 0. The note area starts at column 1,
    // row 7 and spans four columns and two rows, 25 + 75 = 100 high; its label therefore has no
    // control of its own.
    layout.insets(20)
        .columns({180, 120, tyxFormLayout::fill, 80, 80})
        .rows({30, 30, 30, 30, 25, 25, 25, 25, 75, 10, 30, 30})
        .fields({{0, u"Payment ID:", &numberField},
                 {1, u"Carrier:", &carrierField, 2},
                 {2, u"Customer:", &customerField, 2},
                 {3, u"IMEI:", &imeiField, 2},
                 {4, u"Telephone:", &telephoneField},
                 {5, u"Payment Date:", &dateField, 2},
                 {6, u"Payment Amount:", &amountField},
                 {7, u"Note:", nullptr},
                 {11, u"Carrier Confirmation#:", &confirmationField, 2}})
        .cells({{&findButton, 2, 0, 2},
                {&carrierButton, 3, 1, 2},
                {&customerButton, 3, 2, 2},
                {&printButton, 3, 3, 2},
                {&noteArea, 1, 7, 4, 2},
                {&hintLabel, 1, 10, 4},
                {&saveButton, 3, 11},
                {&closeButton, 4, 11}});
}

bool App_AirtimePaymentDialog::loadDocument(const tyxString& number)
{
    AirtimePaymentRecord payment;
    // On failure the three fields below keep what they showed before.
    if (!loadShared(number, payment))
        return false;
    imeiField.setText(payment.IMEI);
    confirmationField.setText(payment.ReferenceNumber);
    amountField.setText(tyxString::fromDouble(payment.PaymentAmount, 2));
    return true;
}

ServiceDeskEntry::Stored App_AirtimePaymentDialog::storeDocument(tyxString& error)
{
    AirtimePaymentRecord payment;
    if (!prepareShared(payment))
        return Stored::notReloaded;
    payment.IMEI = imeiField.getText();
    payment.ReferenceNumber = confirmationField.getText();
    payment.PaymentAmount = amountField.getText().toDouble();
    return saveShared(payment, error);
}

void App_AirtimePaymentDialog::printReceipt(const tyxString& number) { printAirtimePaymentReceipt(number); }

// The confirmation field is not listed, since it is still typed in after the payment is saved.
std::vector<tyxComponent*> App_AirtimePaymentDialog::entryControls() { return {&imeiField, &amountField}; }
