/*
 * Edits the employee, clock-in and clock-out of one labor record. The preset values go into the
 * selectors when the window is built, and OK reads them back, checking the clock-in and the
 * employee before accepting; the clock-out may stay unset. Nothing is saved here: accepted tells
 * the outcome.
 */
#include "app/staff/ClockInOutEntryDialog.h"

#include "app/staff/EmployeeChoices.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int centred = 1;

} // namespace

ClockInOutEntryDialog::ClockInOutEntryDialog() { createControls(); }

ClockInOutEntryDialog::~ClockInOutEntryDialog() = default;

void ClockInOutEntryDialog::createControls()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    setEnterAccepts(1);
    setEscapeCancels(1);
    // Blank to begin with, so the values of an existing record have to be set after construction
    // and before the window opens.
    employeeId = clockInDate = clockOutDate = clockInTime = clockOutTime = tyxString();
    // The choices are loaded here because buildUi later selects employeeId among them.
    fillEmployeeChoices(employeeBox);
}

void ClockInOutEntryDialog::windowOpened(WindowEvent&) { buildUi(); }

void ClockInOutEntryDialog::buildUi()
{
    setTitle(u"Labor Record Entry");
    setSize(600, 220);
    setCentered(1);
    // Cleared before the early return below, so it is 0 however the window opens.
    accepted = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || form.isApplied())
        return;
    form.insets(20)
        .columns({180, 120, tyxFormLayout::fill, 20, 80, 80})
        .repeatRows(6, 25)
        .fields({{0, u"Employee:", &employeeBox, 5},
                 {2, u"Clock-In Date/Time:", &clockInDateSelector, 2},
                 {2, u" - ", &clockInTimeSelector, 2, 3, centred},
                 {3, u"Clock-Out Date/Time:", &clockOutDateSelector, 2},
                 {3, u" - ", &clockOutTimeSelector, 2, 3, centred}})
        .cells({{&okButton, 4, 5}, {&cancelButton, 5, 5}});
    form.applyTo(*panel);
    setSize(600, 250);
    // An empty date shows today and an empty time 12:00 AM; neither counts as set by the user.
    clockInDateSelector.showValue(clockInDate);
    clockOutDateSelector.showValue(clockOutDate);
    clockInTimeSelector.showValue(clockInTime);
    clockOutTimeSelector.showValue(clockOutTime);
    employeeBox.setSelectedValue(employeeId);
    setFocusTo(&employeeBox);
}

// The fields are overwritten as the checks go along, so a refused entry may already hold a new
// clock-in; what counts is accepted.
void ClockInOutEntryDialog::validateEntry()
{
    clockInDate = clockInDateSelector.getDate();
    if (clockInDate.isEmpty()) {
        showErrorMessage(u"Clock-In date is not set", tyxString());
        return;
    }
    clockInTime = clockInTimeSelector.getTime();
    if (clockInTime.isEmpty()) {
        showErrorMessage(u"Clock-In time is not set", tyxString());
        return;
    }
    employeeId = employeeBox.getSelectedValue();
    if (employeeId.isEmpty()) {
        showErrorMessage(u"Please select an employee", tyxString());
        return;
    }
    // Reading untouched selectors would close an open record at today 00:00 and stop the
    // live clock from clocking it out: either one touched sets the whole clock-out.
    if (clockOutDateSelector.isChangedByUser() || clockOutTimeSelector.isChangedByUser()) {
        // Date and time are taken together: setting just the time of an open record also takes the
        // date shown, which is today.
        clockOutDate = clockOutDateSelector.getDate();
        clockOutTime = clockOutTimeSelector.getTime();
    }
    accepted = 1;
    dismiss();
}

void ClockInOutEntryDialog::cancel()
{
    accepted = 0;
    dismiss();
}

void ClockInOutEntryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        validateEntry();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}
