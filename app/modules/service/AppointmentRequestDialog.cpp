/*
 * Takes down a customer's wish for an appointment and tries to book it at once. The request is
 * held in members: fillControls copies them to the controls at opening, and confirm copies the
 * controls back before offering free slots. The outcome is left in two flags, of which at most one
 * is set on closing: booked when a slot was taken, saveRequest when the request should wait. Both
 * false means cancelled.
 */
#include "app/modules/service/AppointmentRequestDialog.h"

#include "app/modules/service/TimeSlotBooking.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/ProductRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int dateLength = 8;
constexpr int timeLength = 4;
constexpr int shortestLength = 15;
constexpr int longestLength = 360;
// From 15 to 360 in steps of 15 gives 24 possible lengths.
constexpr int lengthStep = 15;
constexpr int sorted = 1;

// Each active row of the statement's result as a list item: text the named columns joined
// by blanks, value the key column.
void fillList(tyxComboBox& list, const tyxString& sql, std::initializer_list<const char16_t*> textColumns,
              const char16_t* valueColumn)
{
    // Without a database, or when the statement fails, the list stays empty and no message
    // appears.
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql))
        return;
    while (cursor.next()) {
        tyxString text;
        // A blank goes in only once there is text before it: "Ann" and "Lee" give "Ann Lee", while
        // an empty first name gives "Lee" with no leading blank.
        for (const char16_t* column : textColumns)
            text += (text.isEmpty() ? tyxString() : tyxString(u" ")) + cursor.getFieldValue(column);
        list.addItem(text, cursor.getFieldValue(valueColumn), sorted);
    }
    cursor.close();
}

// The chosen item's value, empty when nothing is chosen.
tyxString chosenValue(const tyxComboBox& list)
{
    // The index is tested first, so the value is asked for only when an item is chosen.
    return list.getSelectedIndex() >= 0 ? list.getSelectedValue() : tyxString();
}

} // namespace

AppointmentRequestDialog::AppointmentRequestDialog()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"},
                  {&customerButton, u"Customer", u"select.gif"}},
                 this);
    // Filled only by the customer search.
    customerField.setEnabled(0);
    // Quarter hours only: the arrows change it, typing does not.
    lengthSpinner.setRange(shortestLength, longestLength, lengthStep);
    lengthSpinner.setEditable(false);
    setEnterAccepts(1);
    setEscapeCancels(1);
    // The lists are filled here, once, so that they are ready when fillControls selects in them
    // and do not grow with each opening.
    createControls();
}

AppointmentRequestDialog::~AppointmentRequestDialog() = default;

void AppointmentRequestDialog::createControls()
{
    // The NULL test is needed because in SQL NULL <> 'N' is not true; without it, staff whose
    // isactive was never set would be missing.
    fillList(stylistBox,
             u"SELECT tyxuid, FirstName, LastName FROM " + EmployeeRecord::getTableName() +
                 u" WHERE IsServiceStaff = 'Y' AND (isactive IS NULL OR isactive <> 'N')",
             {u"FirstName", u"LastName"}, u"tyxuid");
    // The name serves as both text and value, so requestedService holds a service's name and not
    // its key.
    fillList(serviceBox,
             u"SELECT Name FROM " + ProductRecord::getTableName() +
                 u" WHERE IsServiceProduct = 'Y' AND (isactive IS NULL OR isactive <> 'N')",
             {u"Name"}, u"Name");
}

void AppointmentRequestDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Appointment Request - Waiting list");
    setSize(650, 400);
    setCentered(1);
    // Cleared before the panel check, so an opening that stops early still reads as cancelled.
    saveRequest = false;
    booked = false;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // Built once. The date and time rows hold two pairs each: the "From" label and selector use
    // columns 0 and 1, and the trailing 2 starts the "To" pair at column 2.
    if (!form.isApplied())
        form.insets(10, 20, 10, 10)
            .columns({fill, 170, 100, 170})
            .rows({30, 30, 30, 30, 30, 15, 30, 30, 30, 10, 30})
            .fields({{0, u"Customer:", &customerField},
                     {1, u"Telephone:", &telephoneField},
                     {2, u"Requested Stylist:", &stylistBox, 3},
                     {3, u"Requested Service:", &serviceBox, 3},
                     {4, u"Note/Requested Service:", &noteField, 3},
                     {6, u"From Date:", &fromDateSelector},
                     {6, u"To Date:", &toDateSelector, 1, 2},
                     {7, u"From Time:", &fromTimeSelector},
                     {7, u"To Time:", &toTimeSelector, 1, 2},
                     {8, u"Length (In Minutes):", &lengthSpinner}})
            .cells({{&customerButton, 3, 0}, {&okButton, 2, 10}, {&cancelButton, 3, 10}})
            .applyTo(*content);
    // Runs at each opening, unlike the layout, so the controls follow the members' present values.
    fillControls();
    setFocusTo(&telephoneField);
}

void AppointmentRequestDialog::fillControls()
{
    // A name without a key is not shown, since confirm would refuse the request anyway.
    if (!customerKey.isEmpty())
        customerField.setText(customerName);
    noteField.setText(note);
    telephoneField.setText(telephone);
    if (!stylistKey.isEmpty())
        stylistBox.setSelectedValue(stylistKey);
    if (!requestedService.isEmpty())
        serviceBox.setSelectedValue(requestedService);
    // A date or time of another length leaves the selector on its own (today, noon).
    fromDateSelector.setDate(fromDate.length() == dateLength ? fromDate : tyxString());
    toDateSelector.setDate(toDate.length() == dateLength ? toDate : tyxString());
    if (fromTime.length() == timeLength)
        fromTimeSelector.setTimeText(fromTime);
    if (toTime.length() == timeLength)
        toTimeSelector.setTimeText(toTime);
    lengthSpinner.setValue(length);
}

void AppointmentRequestDialog::chooseCustomer()
{
    CustomerSearchDialog search(1, 0, 0, 0);
    search.showModal(this);
    tyxString key, display;
    // Any answer but 1 keeps the customer chosen earlier.
    if (search.getSelection(key, display) != 1)
        return;
    // Key and name are replaced together, directly in the members; the key is what confirm tests,
    // the field only displays the name.
    customerKey = key;
    customerName = display;
    customerField.setText(customerName);
}

// Runs all checks before it changes a member, so a refused entry leaves the request as it was and
// the dialog open for correction.
void AppointmentRequestDialog::confirm()
{
    if (customerKey.isEmpty()) {
        showErrorMessage(u"Please select/enter a customer", u"");
        return;
    }
    const tyxString service = chosenValue(serviceBox);
    tyxString typedNote = noteField.getTrimmedText();
    // Either one is enough.
    if (typedNote.isEmpty() && service.isEmpty()) {
        showErrorMessage(u"Please enter a note, or select a service", u"");
        return;
    }
    tyxString lengthText = lengthSpinner.getText();
    lengthText.trim();
    const int minutes = lengthText.toInt();
    if (minutes <= 0) {
        showErrorMessage(u"Please enter the appointment length", u"");
        return;
    }
    requestedService = service;
    // The service stands in for a missing note: "Haircut" with no note gives the note "Haircut". A
    // typed note wins, and requestedService still keeps the service.
    note = typedNote.isEmpty() ? service : typedNote;
    stylistKey = chosenValue(stylistBox);
    // A key of blanks only becomes empty, and the name is then emptied too, so both say that no
    // stylist was requested.
    stylistKey.trim();
    stylistName = stylistKey.isEmpty() ? tyxString() : stylistBox.getSelectedText();
    length = minutes;
    fromDate = fromDateSelector.getDate();
    toDate = toDateSelector.getDate();
    fromTime = fromTimeSelector.getTime();
    toTime = toTimeSelector.getTime();
    telephone = telephoneField.getTrimmedText();
    // Called with the members, so they must be assigned by now. They keep the new values whatever
    // the outcome, which lets a request that was not booked be saved from them.
    if (showAvailableTimeSlots(this, stylistKey, fromDate, toDate, fromTime, toTime, tyxString::fromInt(length),
                               customerKey, customerName, telephone, note)) {
        showInfoMessage(u"Appointment booked successfully", u"");
        booked = true;
        saveRequest = false;
    } else {
        // No slot, the chooser cancelled, the booking declined or refused: keep it waiting.
        booked = false;
        saveRequest = true;
    }
    // Comes after both flags are set, as they are the answer the dialog leaves behind.
    dismiss();
}

void AppointmentRequestDialog::onAccept()
{
    confirm();
}

void AppointmentRequestDialog::onCancel()
{
    // The controls are not copied back here, but a customer picked before cancelling is already in
    // the members. The flags, not the members, tell whether there is a request to act on.
    saveRequest = false;
    booked = false;
    dismiss();
}

void AppointmentRequestDialog::actionPerformed(ActionEvent& event)
{
    // The OK button and Enter both lead to confirm, so neither can bypass its checks.
    if (event.sourceId == okButton.getId())
        confirm();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
    else if (event.sourceId == customerButton.getId())
        chooseCustomer();
}
