/*
 * Lets the user issue a gift certificate, or look up a stored one to view, print or delete it.
 * certificateKey tells the two states apart: empty means a new certificate that may be saved, set
 * means a stored one whose save is refused. The constructor just keeps the requested number and
 * customer; windowOpened loads them. Edits flow through dataChanged into the preview, which is
 * drawn from the fields and so shows unsaved text as well. Saving asks about printing and then
 * closes the dialog, while deleting empties the form and leaves it open.
 */
#include "app/documents/App_GiftCertificate.h"

#include "app/documents/GiftCertificateExpiry.h"
#include "app/documents/GiftCertificatePrint.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/GiftCertificateAmountUsed.h"
#include "app/records/GiftCertificateRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/GiftCertificateSearchDialog.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxTablePanel.h"

#include <cmath>

namespace {

// The date a new dialog starts with. It is ordinary field text, so it passes the same expiry check
// on saving as a typed date.
constexpr const char16_t* noExpiryShown = u"12/31/2099";
// What a certificate may differ from its balance by and still count as unspent.
constexpr double unspentTolerance = 0.01;

tyxString logoPath() { return theApplication().getDataFolder() + u"/images/logoicon.gif"; }

// Empty when there is no key or no such employee; issuerName tests for that to choose its
// fallback.
tyxString employeeName(const tyxString& key)
{
    EmployeeRecord employee;
    if (key.isEmpty() || employee.findByUid(key) != 1)
        return tyxString();
    return employee.FirstName + u" " + employee.LastName;
}

// The extra 1e-9 absorbs binary rounding, as 25.00 - 24.99 comes out slightly above 0.01. With a
// value of 25.00, a balance of 24.99 therefore counts as unspent and 24.98 does not.
bool unspent(const GiftCertificateRecord& certificate, double balance)
{
    return std::fabs(balance - certificate.Value) <= unspentTolerance + 1e-9;
}

} // namespace

App_GiftCertificate::App_GiftCertificate(const tyxString& number, const tyxString& customerId)
{
    createControls();
    requestedNumber = number;
    customerKey = customerId;
}

void App_GiftCertificate::createControls()
{
    // Value-initialised, so the name read below is defined whatever the load fills in.
    CompanyInformation information{};
    loadCompanyInformation(theApplication().getDatabase(), &information);
    companyName = companyField(information.companyName);
    // Kept as members rather than read at saving: loading a certificate replaces them with its
    // own, and clearForm sets them back to today and the current employee.
    issueDate = todayYYYYMMDD();
    issuer = theApplication().getCurrentEmployeeId();
    setUpButtons({{&newButton, u"New Certificate", u"find.gif"},
                  {&selectButton, u"Select Certificate", u"find.gif"},
                  {&findButton, u"Find Certificate#", u"find.gif"},
                  {&customerButton, u"Select Customer", u"select.gif"},
                  {&deleteButton, u"Delete Certificate", u"delete.gif"},
                  {&printButton, u"Print", u"print.gif"},
                  {&saveButton, u"Save", u"ok.gif"},
                  {&closeButton, u"Close", u"close.gif"}},
                 this);
    purchaseValueField.setNumericMask(2);
    renderValueField.setNumericMask(2);
    expirationField.setMask(u"##/##/####");
    expirationField.setText(noExpiryShown);
    // Display only: the number comes from the record once it is stored, the customer from a
    // search, and the balance from the amount-used lookup.
    numberField.setEnabled(0);
    customerField.setEnabled(0);
    balanceField.setEnabled(0);
    printButton.setEnabled(0);
    // Enter does not accept the dialog, so a certificate is stored through the Save button.
    setEnterAccepts(0);
}

void App_GiftCertificate::windowOpened(WindowEvent&)
{
    setTitle(u"Gift Certificate Entry");
    setSize(900, 625);
    setCentered(1);
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !form.isApplied()) {
        form.insets(20)
            .columns({180, 120, tyxFormLayout::fill, 160, 160, 80, 80})
            .rows({30, 30, 30, 30, 30, 30, 30, 10, 30, 30, 250})
            .fields({{0, u"Gift Certificate No.:", &numberField, 2},
                     {1, u"Customer:", &customerField, 4},
                     {2, u"Issued To Name:", &issuedToField, 6},
                     {3, u"Purchase Value:", &purchaseValueField},
                     {4, u"Render Value:", &renderValueField},
                     {5, u"Current Balance:", &balanceField},
                     {6, u"Expiration Date:", &expirationField}})
            .cells({{&newButton, 3, 0},
                    {&selectButton, 4, 0},
                    {&findButton, 5, 0, 2},
                    {&customerButton, 5, 1, 2},
                    {&deleteButton, 5, 4, 2},
                    {&printButton, 1, 8},
                    {&saveButton, 5, 8},
                    {&closeButton, 6, 8},
                    {&preview, 0, 10, 7}})
            .applyTo(*panel);
    }
    // The customer goes first because a certificate loaded next brings its own customer, which
    // then replaces this one.
    if (!customerKey.isEmpty())
        showCustomerName(customerKey);
    if (!requestedNumber.isEmpty())
        loadCertificate(requestedNumber);
    updatePrintEnabled();
    // Attached after the initial fill, so on the first opening that fill does not reach
    // dataChanged; the refreshPreview call below draws the result once.
    for (tyxComponent* field :
         std::initializer_list<tyxComponent*>{&issuedToField, &purchaseValueField, &renderValueField, &expirationField})
        field->setDataChangeHandler(this);
    // Comes after the load on purpose of order: loadCertificate may have enabled Delete, and this
    // leaves it disabled at opening. A certificate picked later through the search buttons can
    // enable it.
    deleteButton.setEnabled(0);
    numberField.setEnabled(0);
    refreshPreview();
}

void App_GiftCertificate::onCancel() { dismiss(); }

void App_GiftCertificate::actionPerformed(ActionEvent& event)
{
    const int source = event.sourceId;
    if (source == newButton.getId())
        clearForm();
    else if (source == selectButton.getId())
        selectCertificate();
    else if (source == findButton.getId())
        findCertificate();
    else if (source == customerButton.getId())
        selectCustomer();
    else if (source == deleteButton.getId())
        deleteCertificate();
    else if (source == printButton.getId())
        print();
    else if (source == saveButton.getId())
        saveCertificate();
    else if (source == closeButton.getId())
        dismiss();
    else
        tyxDialog::actionPerformed(event);
}

// Typing 50.00 as the purchase value puts 50.00 in the render value too. Changing the render value
// to 60.00 then holds until the purchase value is edited again, which overwrites it.
void App_GiftCertificate::dataChanged(ChangeEvent& event)
{
    // The render value follows the purchase value until it is edited after it.
    if (event.sourceId == purchaseValueField.getId())
        renderValueField.setText(purchaseValueField.getText());
    refreshPreview();
}

void App_GiftCertificate::showCustomerName(const tyxString& key)
{
    CustomerRecord customer;
    if (!key.isEmpty() && customer.findByUid(key) == 1)
        customerField.setText(customer.Name);
}

// Returns 0 before touching a field when the number is empty or unknown, so the form keeps what it
// showed. On success the stored key is kept, and from then on saveCertificate refuses.
int App_GiftCertificate::loadCertificate(const tyxString& number)
{
    GiftCertificateRecord certificate;
    if (number.isEmpty() || certificate.findByNativeID(number) != 1)
        return 0;
    numberField.setText(number);
    customerKey = certificate.CustomerID;
    issuedToField.setText(certificate.IssuedToName);
    // The purchase value must go in before the render value: dataChanged copies a purchase change
    // into the render field, which could otherwise replace a stored render value that differs.
    purchaseValueField.setText(tyxString::fromDouble(certificate.PurchaseValue, 2));
    renderValueField.setText(tyxString::fromDouble(certificate.Value, 2));
    issueDate = certificate.IssuedDate;
    issuer = certificate.IssuedByEmployeeID;
    expirationField.setText(expirationForField(certificate.ExpirationDate));
    certificateKey = certificate.getUid();
    // Delete starts disabled and is enabled just when the balance could be read and matches the
    // value, so a failed lookup leaves it disabled.
    deleteButton.setEnabled(0);
    double balance = 0;
    if (getGiftCertificateAmountUsed(number, balance) == 1) {
        balanceField.setText(tyxString::fromDouble(balance, 2));
        deleteButton.setEnabled(unspent(certificate, balance) ? 1 : 0);
    }
    showCustomerName(customerKey);
    return 1;
}

// Used by both search buttons. The opening path calls loadCertificate directly instead, so an
// unknown number passed to the constructor shows no error box.
void App_GiftCertificate::showCertificateFound(const tyxString& number)
{
    if (loadCertificate(number) != 1) {
        showErrorMessage(u"Not found!", u"Gift certificate not found");
        return;
    }
    updatePrintEnabled();
    refreshPreview();
}

void App_GiftCertificate::selectCertificate()
{
    GiftCertificateSearchDialog search;
    search.showModal(this);
    tyxString number, display;
    if (search.getSelection(number, display) == 1)
        showCertificateFound(number);
}

void App_GiftCertificate::findCertificate()
{
    tyxString typed;
    if (!askNumber(this, 1, 9999999999.0, 0, u"Certificate Number", typed, u"Certificate Number"))
        return;
    // The typed text becomes a whole number and is formatted again without decimals, so "00123" is
    // looked up as "123".
    const double value = typed.toDouble();
    // Written as a negated comparison so that a NaN is refused as well; the floor test refuses
    // fractions such as 12.5.
    if (!(value > 0) || value != std::floor(value)) {
        showErrorMessage(u"Invalid certificate number", tyxString());
        return;
    }
    showCertificateFound(tyxString::fromDouble(value, 0));
}

void App_GiftCertificate::selectCustomer()
{
    CustomerSearchDialog search(1, 0, 0, 0);
    search.showModal(this);
    tyxString key, display;
    // A search closed without a pick keeps the former customer.
    if (search.getSelection(key, display) != 1)
        return;
    customerKey = key;
    customerField.setText(display);
    refreshPreview();
}

tyxString App_GiftCertificate::issuerName() const
{
    const tyxString name = employeeName(theApplication().getCurrentEmployeeId());
    return name.isEmpty() ? tyxString(u"Administrator") : name;
}

// Safe to call after any change, since it reads everything anew from the fields and members.
void App_GiftCertificate::refreshPreview()
{
    // The component reads the expiry year first; a date still being typed shows none.
    const tyxString typed = expirationField.getText();
    const tyxString expiry = isValidExpiryText(typed) ? normalizeExpirationDate(typed) : tyxString();
    preview.setTexts(logoPath(), companyName, numberField.getText(), issuedToField.getText(), customerField.getText(),
                     issuerName(), expiry, tyxString(), renderValueField.getText());
    preview.repaint();
}

// A key exists once a certificate has been loaded or saved, so an unsaved one cannot be printed.
void App_GiftCertificate::updatePrintEnabled() { printButton.setEnabled(certificateKey.isEmpty() ? 0 : 1); }

void App_GiftCertificate::saveCertificate()
{
    if (!certificateKey.isEmpty()) {
        showErrorMessage(u"You may not update existing gift certificates", tyxString());
        return;
    }
    // Checked before normalizeExpirationDate is given the text, and before a record is filled.
    const tyxString expiry = expirationField.getText();
    if (!isValidExpiryText(expiry)) {
        showErrorMessage(u"Invalid expiration date", tyxString());
        return;
    }
    GiftCertificateRecord certificate;
    certificate.CustomerID = customerKey;
    certificate.IssuedToName = issuedToField.getText();
    certificate.ExpirationDate = normalizeExpirationDate(expiry);
    certificate.IssuedDate = issueDate;
    certificate.IssuedByEmployeeID = issuer;
    certificate.PurchaseValue = purchaseValueField.getText().toDouble();
    certificate.Value = renderValueField.getText().toDouble();
    tyxString error;
    // A refusal leaves certificateKey empty and the fields as typed, so the user can correct them
    // and save again.
    if (certificate.save(error) != 1) {
        showErrorMessage(error, tyxString());
        return;
    }
    // The key and the number are read after the save because the new record has them from then on.
    certificateKey = certificate.getUid();
    const tyxString number = certificate.getNativeId();
    numberField.setText(number);
    updatePrintEnabled();
    // Set before the print question, so the dialog reports the save even when printing is
    // declined.
    result = 1;
    if (askQuestion(u"Would you like to print a copy of the certificate?", u"Confirm Printing",
                    static_cast<int>(MessageBoxKind::YesNo)) == AnswerYes)
        printGiftCertificate(number);
    dismiss();
}

void App_GiftCertificate::print()
{
    if (numberField.getText().isEmpty()) {
        showErrorMessage(u"No record is currently selected", tyxString());
        return;
    }
    printGiftCertificate(numberField.getText());
}

void App_GiftCertificate::clearForm()
{
    for (tyxTextField* field : {&numberField, &customerField, &issuedToField, &balanceField})
        field->setText(tyxString());
    for (tyxMaskedField* field : {&purchaseValueField, &renderValueField, &expirationField})
        field->setText(tyxString());
    // Emptying certificateKey is what makes the form accept a save again after a stored
    // certificate was shown.
    requestedNumber = certificateKey = customerKey = tyxString();
    issueDate = todayYYYYMMDD();
    issuer = theApplication().getCurrentEmployeeId();
    printButton.setEnabled(0);
    deleteButton.setEnabled(0);
    refreshPreview();
}

void App_GiftCertificate::deleteCertificate()
{
    if (certificateKey.isEmpty())
        return;
    // The balance is asked again: a payment may have been taken since the certificate
    // was shown, and a spent certificate must stay to account for it.
    GiftCertificateRecord certificate;
    double balance = 0;
    // The spent amount is summed under the stored number, not the field's text.
    if (certificate.findByUid(certificateKey) != 1 ||
        getGiftCertificateAmountUsed(certificate.getNativeId(), balance) != 1 ||
        !unspent(certificate, balance)) {
        // Reached when the record is not found, when its balance cannot be read, or when the
        // balance is off the value by more than the tolerance; in doubt the certificate stays. The
        // tests run in that order, as the later ones need the record loaded by the first.
        deleteButton.setEnabled(0);
        showErrorMessage(u"This gift certificate has been used and cannot be deleted", tyxString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete this gift certificate from the system?", u"Confirm Deletion",
                    static_cast<int>(MessageBoxKind::YesNo)) != AnswerYes)
        return;
    if (GiftCertificateRecord::deactivate(certificateKey) != 1) {
        showErrorMessage(u"Error deleting this certificate", tyxString());
        return;
    }
    // Drops the deleted certificate's key and number, so it can be neither printed nor deleted
    // again from this form.
    clearForm();
}
