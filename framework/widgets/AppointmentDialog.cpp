/*
 * Carries one appointment between the caller's public members and the controls: buildUi fills the
 * form from them when the window opens, accept copies the form back when OK is pressed. The
 * schedulees and presets must be in place before the dialog is shown, because buildUi selects from
 * them. The customer and walk-in buttons change customerId at once, while the other values wait
 * for accept. accepted becomes 1 only after all checks in accept have passed.
 */
#include "framework/widgets/AppointmentDialog.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/TimeText.h"
#include "framework/widgets/tyxCalendarSchedulerListener.h"

namespace {

// Each text is both the item shown and the value read back into status.
constexpr const char16_t* statusTexts[] = {u"ACTIVE", u"COMPLETED", u"CANCELLED", u"INPROGRESS", u"WAITING", u"NOSHOW"};

tyxString imagePath(const char16_t* file) { return theApplication().getImagesFolder() + pathSeparator() + file; }

// Takes a copy, so the in-place trim leaves the caller's string alone.
tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

} // namespace

// The owner is held as a plain pointer and not deleted here, so it has to outlive the dialog; with
// null the customer button does nothing.
AppointmentDialog::AppointmentDialog(tyxCalendarSchedulerListener* owner) : listener(owner)
{
    scheduleeLabel.setText(u"Schedulee:");
    customerLabel.setText(u"Customer:");
    descriptionLabel.setText(u"Description:");
    telephoneLabel.setText(u"Telephone:");
    timeCaptionLabel.setText(u"Appointment Time:");
    lengthLabel.setText(u"Length (In Minutes):");
    customerButton.setText(u"Customer");
    walkInButton.setText(u"Walk-In");
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
}

AppointmentDialog::~AppointmentDialog() = default;

void AppointmentDialog::addSchedulee(const tyxString& name, const tyxString& scheduleeKey)
{
    scheduleeList.addItem(name, scheduleeKey, 0);
}

void AppointmentDialog::windowOpened(WindowEvent&) { buildUi(); }

void AppointmentDialog::windowActivated(WindowEvent&)
{
    if (shownOnce)
        return;
    // Set before the callback runs, so an activation caused by onShown itself cannot start it a
    // second time.
    shownOnce = true;
    if (onShown)
        onShown(*this);
}

void AppointmentDialog::buildUi()
{
    setSize(520, 360);
    tyxTablePanel* panel = getContentPanel();
    panel->setInsets(20, 20, 20, 20);
    // Rows 0 to 7 hold the fields, row 8 is a gap, row 9 holds the buttons and row 10 takes the
    // remaining height.
    for (int i = 0; i < 8; ++i)
        panel->addRow(30);
    panel->addRow(10);
    panel->addRow(30);
    panel->addRow(tyxTablePanel::fillMarker);
    panel->addColumn(140);
    panel->addColumn(tyxTablePanel::fillMarker);
    panel->addColumn(tyxTablePanel::fillMarker);

    panel->add(&scheduleeLabel, 0, 0);
    panel->add(&scheduleeList, 1, 0, 2);
    panel->add(&customerButton, 1, 1);
    panel->add(&walkInButton, 2, 1);
    panel->add(&customerLabel, 0, 2);
    panel->add(&customerField, 1, 2, 2);
    panel->add(&descriptionLabel, 0, 3);
    panel->add(&descriptionField, 1, 3, 2);
    panel->add(&telephoneLabel, 0, 4);
    panel->add(&telephoneField, 1, 4);
    panel->add(&timeCaptionLabel, 0, 5);
    panel->add(&timeLabel, 1, 5);
    panel->add(&lengthLabel, 0, 6);
    panel->add(&lengthSpinner, 1, 6);
    panel->add(&statusLabel, 0, 7);
    panel->add(&statusList, 1, 7);
    panel->add(&okButton, 1, 9);
    panel->add(&cancelButton, 2, 9);

    timeLabel.setAlignment(0);
    okButton.setActionHandler(this);
    okButton.setImage(imagePath(u"ok.gif"), 0);
    cancelButton.setActionHandler(this);
    cancelButton.setImage(imagePath(u"cancel.gif"), 0);
    customerButton.setActionHandler(this);
    walkInButton.setActionHandler(this);

    statusList.removeAllItems();
    for (const char16_t* text : statusTexts)
        statusList.addItem(text, text, 1);
    lengthSpinner.setRange(15, 360, 15);
    lengthSpinner.setEditable(false);

    customerField.setText(customerName);
    descriptionField.setText(description);
    telephoneField.setText(telephone);
    // An id that matches no item clears the selection instead of leaving another schedulee chosen.
    if (!scheduleeList.setSelectedValue(scheduleeId))
        scheduleeList.setSelectedIndex(-1);
    timeLabel.setText(twoDigitText(startHour) + u":" + twoDigitText(startMinute));
    lengthSpinner.setValue(lengthMinutes);
    statusList.setSelectedValue(status);
    addMinutesToTime(startHour, startMinute, lengthMinutes, endHour, endMinute);
    // The name is not typed in: it comes from the preset, the lookup or the walk-in button, which
    // set customerId along with it.
    customerField.setEnabled(0);
    accepted = 0;
}

// Stops at the first failed check and leaves the dialog open. Members are stored as they are read,
// so a refused OK may already have changed some of them; callers go by accepted.
void AppointmentDialog::accept()
{
    customerName = trimmed(customerField.getText());
    if (customerName.isEmpty()) {
        showErrorMessage(u"Please enter the appointee name", tyxString());
        return;
    }
    description = trimmed(descriptionField.getText());
    if (description.isEmpty()) {
        showErrorMessage(u"Please enter a description for the appointment", tyxString());
        return;
    }
    scheduleeId = trimmed(scheduleeList.getSelectedValue());
    if (scheduleeId.isEmpty()) {
        showErrorMessage(u"Please select a Schedulee", tyxString());
        return;
    }
    lengthMinutes = trimmed(lengthSpinner.getText()).toInt();
    if (lengthMinutes <= 0) {
        showErrorMessage(u"Please enter the appointment length", tyxString());
        return;
    }
    // The end is derived again from the length just read: 9:30 with 45 minutes gives 10:15.
    addMinutesToTime(startHour, startMinute, lengthMinutes, endHour, endMinute);
    telephone = trimmed(telephoneField.getText());
    status = statusList.getSelectedValue();
    accepted = 1;
    close();
}

void AppointmentDialog::actionPerformed(ActionEvent& event)
{
    const std::int64_t source = event.getSourceId();
    if (source == customerButton.getId()) {
        tyxString chosenId, name;
        // A zero answer leaves both the name and the id as they were.
        if (listener != nullptr && listener->lookupCustomer(chosenId, name) != 0) {
            customerField.setText(name);
            customerId = chosenId;
        }
    } else if (source == walkInButton.getId()) {
        customerField.setText(u"Walk-in Customer");
        tyxString walkInId;
        theApplication().getWalkInCustomerId(walkInId);
        customerId = walkInId;
    } else if (source == okButton.getId()) {
        accept();
    } else if (source == cancelButton.getId()) {
        accepted = 0;
        close();
    }
}
