/*
 * Edits one customer in a modal form that can add a new customer, change a stored one or hand the
 * saved one back to its opener. The record member is the working copy: showForCustomer or
 * findCustomer loads it, recordToForm shows it, and formToRecord reads the fields back just before
 * a save. windowOpened builds the layout on the first opening and fills the fields on each one.
 * Two results outlive the window: saved tells whether it closed through a save, while selectedId
 * and selectedName name the last stored customer shown or saved. installCustomerForm makes the
 * form available to the rest of the program through an opener function.
 */
#include "app/dashboards/CustomerDialog.h"

#include "app/dashboards/SmsMessages.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

#include <utility>

namespace {

constexpr int fill = -1;
constexpr int rightAligned = 2;

// The record's Name holds the company name on this form, so the person's name is joined from the
// other two: Ann and Lee give "Ann Lee".
tyxString displayName(const CustomerRecord& customer) { return customer.FirstName + u" " + customer.LastName; }

// Each text is passed twice, so the word shown and the word that identifies the item are the same.
// The lists used here begin with an empty text, which lets the user choose nothing.
void addFixedItems(tyxComboBox& box, std::initializer_list<const char16_t*> items)
{
    for (const char16_t* item : items)
        box.addItem(item, item, 1);
}

} // namespace

CustomerDialog::CustomerDialog(bool showFind, bool closeWhenSaved, bool select)
    : showFindButton(showFind), closeOnSave(closeWhenSaved), selectMode(select)
{
    // A form opened without a customer key starts with the marketing box ticked.
    record.IncludeInMarketing = 1;
    setupControls();
    setEnterAccepts(1);
    setEscapeCancels(1);
}

CustomerDialog::~CustomerDialog() = default;

// Runs from the constructor, before anything is laid out. The carrier list in particular has to be
// filled before recordToForm shows a customer's carrier in it.
void CustomerDialog::setupControls()
{
    BusinessSettingsRecord settings;
    settings.loadActive();
    for (tyxMaskedField* phone : {&telephoneField, &mobilePhoneField, &smsNumberField})
        phone->setMask(settings.TelephoneMask);
    // These three are for reading only. formToRecord does not take the first date or the balance
    // from the form; the last activity date is read back as the field shows it.
    customerSinceField.setEnabled(0);
    lastActivityField.setEnabled(0);
    balanceField.setEnabled(0);
    balanceField.setNumericMask(2);
    creditLimitField.setNumericMask(2);
    fillSmsCarrierList(smsCarrierBox);
}

// Runs at each opening. The layout is made once, but the size, the field contents and the focus
// are set every time, so the form shows whatever record was loaded before showModal.
void CustomerDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Customer Setup");
    setSize(700, 700);
    setCentered(1);
    // Reset here so that a dialog opened a second time does not report the save of its first
    // opening.
    saved = false;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    // Without this guard a second opening would add the rows, the columns and the controls to the
    // panel again.
    if (!built) {
        built = true;
        setUpButtons({{&saveButton, u"Save", u"ok.gif"},
                      {&saveAndCloseButton, selectMode ? u"Save/Select" : u"Save and Close", u"ok.gif"},
                      {&closeButton, selectMode ? u"Cancel" : u"Close", u"close.gif"},
                      {&findButton, u"Find Customer", u"find.gif"}},
                     this);
        const std::pair<tyxLabel*, const char16_t*> captions[] = {
            {&firstNameLabel, u"First Name: (*)"},
            {&lastNameLabel, u"Last Name: (*)"},
            {&companyNameLabel, u"Company Name:"},
            {&middleNameLabel, u"Middle Name:"},
            {&addressLine1Label, u"Address Line 1:"},
            {&addressLine2Label, u"Address Line 2:"},
            {&shipToLine1Label, u"Ship-To Address Line 1:"},
            {&shipToLine2Label, u"Ship-To Address Line 2:"},
            {&websiteLabel, u"Website URL:"},
            {&telephoneLabel, u"Telephone:"},
            {&mobilePhoneLabel, u"Mobile Phone:"},
            {&smsNumberLabel, u"SMS Phone#:"},
            {&smsCarrierLabel, u"SMS Carrier"},
            {&emailLabel, u"Email Address:"},
            {&birthDateLabel, u"Date of Birth:"},
            {&anniversaryLabel, u"Anniversary Date:"},
            {&customerSinceLabel, u"Customer Since:"},
            {&lastActivityLabel, u"Last Activity Date:"},
            {&marketingMethodLabel, u"Marketing Method:"},
            {&balanceLabel, u"Current Balance:"},
            {&creditLimitLabel, u"Credit Limit:"},
            {&cardNumberLabel, u"Credit Card Number:"},
            {&cardTypeLabel, u"Credit Card Type:"},
            {&cardExpiryLabel, u"CC Expiration Date:"},
            {&cardOwnerLabel, u"Credit Card Owner:"},
            {&noteLabel, u"Customer Note:"},
        };
        for (const auto& [label, text] : captions) {
            label->setText(text);
            label->setAlignment(rightAligned);
        }
        marketingBox.setText(u"Include In Marketing");
        wholesaleBox.setText(u"Charge Wholesale Prices");
        const std::pair<tyxTextField*, int> limits[] = {
            {&firstNameField, 40},    {&lastNameField, 40},    {&middleNameField, 30},
            {&addressLine1Field, 70}, {&addressLine2Field, 70}, {&shipToLine1Field, 70},
            {&shipToLine2Field, 70},  {&websiteField, 100},    {&emailField, 60},
            {&cardNumberField, 30},   {&cardExpiryField, 10},  {&cardOwnerField, 40},
            {&noteField, 255},
        };
        for (const auto& [field, limit] : limits)
            field->setMaxLength(limit);
        addFixedItems(cardTypeBox, {u"", u"VISA", u"MASTER", u"AMEX", u"DICOVER", u"OTHER"});
        addFixedItems(marketingMethodBox, {u"", u"EMAIL", u"TELEPHONE", u"MAIL", u"OTHER"});
        picture.setActionHandler(this);

        panel->setInsets(20, 20, 20, 20);
        for (int width : {180, 150, fill, 120, 150})
            panel->addColumn(width);
        // row is the running row index. With the Find button, row 0 holds the button and row 1 the
        // gap, so the form itself starts at row 2.
        int row = 0;
        if (showFindButton) {
            panel->addRow(30);
            panel->addRow(10);
            panel->add(&findButton, 1, row);
            row = 2;
        }
        // Twenty rows for the fields, from the first name to the note, then a gap of 10 and the
        // button row of 30. A new line of fields needs this count raised, or the buttons no longer
        // land in their own row.
        for (int i = 0; i < 20; ++i)
            panel->addRow(25);
        panel->addRow(10);
        panel->addRow(30);
        const int first = row;
        // The picture stands in column 4 over seven rows, next to the seven entries of nameRows.
        // Their fields span columns 1 to 3 and so leave that column free; an added entry would
        // reach below the picture.
        panel->add(&picture, 4, first, 1, 7);
        const std::pair<tyxLabel*, tyxTextField*> nameRows[] = {
            {&firstNameLabel, &firstNameField},     {&lastNameLabel, &lastNameField},
            {&companyNameLabel, &companyNameField}, {&addressLine1Label, &addressLine1Field},
            {&addressLine2Label, &addressLine2Field}, {&shipToLine1Label, &shipToLine1Field},
            {&shipToLine2Label, &shipToLine2Field},
        };
        for (const auto& [label, field] : nameRows) {
            panel->add(label, 0, row);
            panel->add(field, 1, row, 3, 1);
            ++row;
        }
        panel->add(&websiteLabel, 0, row);
        panel->add(&websiteField, 1, row, 4, 1);
        ++row;
        panel->add(&telephoneLabel, 0, row);
        panel->add(&telephoneField, 1, row);
        panel->add(&mobilePhoneLabel, 3, row);
        panel->add(&mobilePhoneField, 4, row);
        ++row;
        panel->add(&smsNumberLabel, 0, row);
        panel->add(&smsNumberField, 1, row);
        panel->add(&smsCarrierLabel, 3, row);
        panel->add(&smsCarrierBox, 4, row);
        ++row;
        panel->add(&emailLabel, 0, row);
        panel->add(&emailField, 1, row, 3, 1);
        ++row;
        panel->add(&birthDateLabel, 0, row);
        panel->add(&birthDateSelector, 1, row);
        panel->add(&anniversaryLabel, 3, row);
        panel->add(&anniversarySelector, 4, row);
        ++row;
        panel->add(&customerSinceLabel, 0, row);
        panel->add(&customerSinceField, 1, row);
        panel->add(&marketingBox, 4, row);
        ++row;
        panel->add(&lastActivityLabel, 0, row);
        panel->add(&lastActivityField, 1, row);
        panel->add(&marketingMethodLabel, 3, row);
        panel->add(&marketingMethodBox, 4, row);
        ++row;
        panel->add(&balanceLabel, 0, row);
        panel->add(&balanceField, 1, row);
        ++row;
        panel->add(&creditLimitLabel, 0, row);
        panel->add(&creditLimitField, 1, row);
        panel->add(&wholesaleBox, 3, row, 2, 1);
        ++row;
        panel->add(&cardNumberLabel, 0, row);
        panel->add(&cardNumberField, 1, row);
        ++row;
        panel->add(&cardTypeLabel, 0, row);
        panel->add(&cardTypeBox, 1, row);
        panel->add(&cardExpiryLabel, 3, row);
        panel->add(&cardExpiryField, 4, row);
        ++row;
        panel->add(&cardOwnerLabel, 0, row);
        panel->add(&cardOwnerField, 1, row, 2, 1);
        ++row;
        panel->add(&noteLabel, 0, row);
        panel->add(&noteField, 1, row, 4, 1);
        // Steps from the note over the gap to the button row. Without the Find button the note is
        // in row 19, the gap is row 20 and the buttons are in row 21; with it, each is two rows
        // further down.
        row += 2;
        // Selecting offers Save/Select and Cancel. Otherwise Save and Close are there, and Save
        // and Close as one button joins them only when a plain save leaves the form open, since it
        // would do the same as Save if that closed the form too.
        if (!closeOnSave || selectMode)
            panel->add(&saveAndCloseButton, 1, row, 2, 1);
        if (!selectMode)
            panel->add(&saveButton, 3, row);
        panel->add(&closeButton, 4, row);
    }
    // The window is lower when the two rows of the Find button are left out.
    setSize(700, showFindButton ? 700 : 650);
    recordToForm();
    setFocusTo(&firstNameField);
}

// The record is loaded before showModal because windowOpened copies it into the fields. An empty
// uid skips the lookup and shows the record as it stands. The result is true only when a save
// closed the form.
bool CustomerDialog::showForCustomer(tyxComponent* opener, const tyxString& uid)
{
    if (!uid.isEmpty() && record.findByUid(uid) != 1) {
        // A key that is gone gives an empty form for a new customer.
        record.clear();
        record.IncludeInMarketing = 1;
    }
    showModal(opener);
    return saved;
}

// Also true for a stored customer that was merely shown, because recordToForm sets the selection
// too; a caller that needs a save has to check isSaved as well. The two outputs are left alone on
// false.
bool CustomerDialog::getSelectedCustomer(tyxString& outId, tyxString& outName) const
{
    if (selectedId.isEmpty())
        return false;
    outId = selectedId;
    outName = selectedName;
    return true;
}

void CustomerDialog::recordToForm()
{
    // A stored customer becomes the selection as soon as it is shown. A record without a key
    // leaves the selection alone, so after a save that empties the form it still names the
    // customer just saved.
    if (!record.tyxuid.isEmpty()) {
        selectedId = record.tyxuid;
        selectedName = displayName(record);
        // The file name is made from the NativeID: 1234 gives customer_1234.gif.
        picture.setImage(theApplication().getImagePath(u"customer_" + record.NativeID + u".gif"), 0);
    } else {
        picture.setImage(tyxString(), 0);
    }
    firstNameField.setText(record.FirstName);
    lastNameField.setText(record.LastName);
    companyNameField.setText(record.Name);
    middleNameField.setText(record.MiddleName);
    addressLine1Field.setText(record.AddressLine1);
    addressLine2Field.setText(record.AddressLine2);
    shipToLine1Field.setText(record.ShipToAddressLine1);
    shipToLine2Field.setText(record.ShipToAddressLine2);
    websiteField.setText(record.Website);
    telephoneField.setText(record.Telephone);
    mobilePhoneField.setText(record.MobilePhone);
    smsNumberField.setText(record.SMSNumber);
    // The kept helpers work in pairs: show is given the stored value here, and toStore is asked in
    // formToRecord for the value to save from the same box.
    keptSmsCarrier.show(smsCarrierBox, record.SMSCarrierID);
    emailField.setText(record.Email);
    birthDateSelector.showValue(record.DateOfBirth);
    anniversarySelector.showValue(record.AnniversaryDate);
    customerSinceField.setText(formatDateForDisplay(record.EstablishedDate));
    marketingBox.setChecked(record.IncludeInMarketing != 0);
    lastActivityField.setText(record.LastActivityDate);
    keptMarketingMethod.show(marketingMethodBox, record.MarketingMethod);
    balanceField.setText(tyxString::fromDouble(record.Balance, 2));
    creditLimitField.setText(tyxString::fromDouble(record.CreditLimit, 2));
    wholesaleBox.setChecked(record.ChargeWholesalePrices != 0);
    // The field gets the whole number but shows only its mask, so the number itself stays in the
    // record until formToRecord decides whether to replace it.
    cardNumberField.showCard(record.CreditCardNumber);
    keptCardType.show(cardTypeBox, record.CreditCardType);
    cardExpiryField.setText(record.CreditCardExpiration);
    cardOwnerField.setText(record.CreditCardOwnerName);
    noteField.setText(record.Note);
    repaint();
}

// The mask test comes before the first assignment, so a refusal leaves the record unchanged and
// the user's input in the form. Past that point the fields are copied, and then the blanks that
// have a default are filled in.
bool CustomerDialog::formToRecord(tyxString& error)
{
    if (cardNumberField.holdsPartOfMask()) {
        error = u"The card number on file is shown masked: type the whole new number, or leave the field as "
                u"it is to keep the card on file";
        return false;
    }
    record.FirstName = firstNameField.getText();
    record.LastName = lastNameField.getText();
    record.Name = companyNameField.getText();
    record.MiddleName = middleNameField.getText();
    record.AddressLine1 = addressLine1Field.getText();
    record.AddressLine2 = addressLine2Field.getText();
    record.ShipToAddressLine1 = shipToLine1Field.getText();
    record.ShipToAddressLine2 = shipToLine2Field.getText();
    record.Website = websiteField.getText();
    record.Telephone = telephoneField.getText();
    record.MobilePhone = mobilePhoneField.getText();
    record.SMSNumber = smsNumberField.getText();
    record.SMSCarrierID = keptSmsCarrier.toStore(smsCarrierBox);
    record.Email = emailField.getText();
    record.DateOfBirth = birthDateSelector.valueToStore(record.DateOfBirth);
    record.AnniversaryDate = anniversarySelector.valueToStore(record.AnniversaryDate);
    record.IncludeInMarketing = marketingBox.isChecked() != 0 ? 1 : 0;
    record.LastActivityDate = lastActivityField.getText();
    record.MarketingMethod = keptMarketingMethod.toStore(marketingMethodBox);
    record.CreditLimit = creditLimitField.getText().toDouble();
    record.ChargeWholesalePrices = wholesaleBox.isChecked() != 0 ? 1 : 0;
    // An untouched mask keeps the card the record loaded.
    if (!cardNumberField.showsStoredCard())
        record.CreditCardNumber = cardNumberField.getText();
    record.CreditCardType = keptCardType.toStore(cardTypeBox);
    record.CreditCardExpiration = cardExpiryField.getText();
    record.CreditCardOwnerName = cardOwnerField.getText();
    record.Note = noteField.getText();

    // The trimmed copy is only measured. A date in the YYYYMMDD form has eight characters; a blank
    // one, as for a new customer, or one of another length is replaced by today, while a customer
    // who has a date keeps it.
    tyxString established = record.EstablishedDate;
    if (established.trim().length() != 8)
        record.EstablishedDate = todayYYYYMMDD();
    // If only one of the two numbers was entered, it is used for both. If both were entered,
    // neither changes, and if both are blank they stay blank.
    if (record.MobilePhone.isEmpty())
        record.MobilePhone = record.SMSNumber;
    if (record.SMSNumber.isEmpty())
        record.SMSNumber = record.MobilePhone;
    return true;
}

// Returns 1 when the customer was stored. When the form is refused, the record's save is not
// tried; either refusal shows its text and leaves the form open as it was. With closeAfter the
// form closes as saved, otherwise it is emptied for the next customer.
int CustomerDialog::save(bool closeAfter)
{
    tyxString error;
    if (!formToRecord(error) || record.save(error) != 1) {
        showErrorMessage(error, u"Error saving the customer");
        return 0;
    }
    // Read after the save, when a new customer has its key, and before the record is cleared
    // further down.
    selectedId = record.tyxuid;
    selectedName = displayName(record);
    if (closeAfter) {
        saved = true;
        close();
        return 1;
    }
    record.clear();
    recordToForm();
    setFocusTo(&firstNameField);
    return 1;
}

// The customer is loaded into a record of its own first, so a cancelled search or a failed lookup
// leaves the form and its record alone. On success the found record takes the place of the one
// being edited, and the fields are filled anew from it.
void CustomerDialog::findCustomer()
{
    tyxString key, display;
    if (!CustomerSearchDialog::pickStoredCustomer(this, key, display) || key.isEmpty())
        return;
    CustomerRecord found;
    if (found.findByUid(key) != 1)
        return;
    record = std::move(found);
    recordToForm();
}

// Both the Close button and onCancel end here. The selection is not emptied, so it is the saved
// flag that tells the opener nothing was accepted.
void CustomerDialog::closeNotSaved()
{
    saved = false;
    dismiss();
}

// Saves and closes even when closeOnSave is off, just as the Save and Close button does.
void CustomerDialog::onAccept() { save(true); }

void CustomerDialog::onCancel() { closeNotSaved(); }

// Save follows the closeOnSave choice made by the opener, while the other save button closes in
// any case. A click on the picture only draws it again.
void CustomerDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save(closeOnSave);
    else if (event.sourceId == saveAndCloseButton.getId())
        save(true);
    else if (event.sourceId == closeButton.getId())
        closeNotSaved();
    else if (event.sourceId == findButton.getId())
        findCustomer();
    else if (event.sourceId == picture.getId())
        picture.repaint();
}

// Registers the function that opens this form for other screens, so it has to run before one of
// them asks for it. The form comes without the Find button, closes when saved and is not in select
// mode.
void installCustomerForm()
{
    setCustomerFormOpener([](tyxComponent* parent, tyxString& id, tyxString& name) {
        CustomerDialog form(false, true, false);
        form.showModal(parent);
        // isSaved is asked first, so after a cancel getSelectedCustomer is not called and the
        // caller's id and name stay untouched.
        if (!form.isSaved() || !form.getSelectedCustomer(id, name))
            return 0;
        return 1;
    });
}
