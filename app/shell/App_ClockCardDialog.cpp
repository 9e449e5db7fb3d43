#include "app/shell/App_ClockCardDialog.h"

#include "app/records/ClockInOutRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/shell/UserPassword.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

ClockOutcome outcome(int kind, const tyxString& text, const tyxString& title, bool closes)
{
    ClockOutcome result;
    result.kind = kind;
    result.text = text;
    result.title = title;
    result.closes = closes;
    return result;
}

// The open row of the day when there is one, else the newest row of the day.
bool findRowOfTheDay(const tyxString& employeeId, const tyxString& today, ClockInOutRecord& found)
{
    return found.findOpenOnDate(employeeId, today) == 1 || found.findNewestOnDate(employeeId, today) == 1;
}

} // namespace

ClockOutcome clockEmployee(int clockIn, const tyxString& userName, const tyxString& password, const tyxString& today,
                           const tyxString& now)
{
    if (userName.isEmpty())
        return outcome(0, u"Please select/enter your user name", u"Error", false);
    if (userName.equalsIgnoreCase(u"ADMIN"))
        return outcome(0, u"The ADMIN user is not permitted to clock in", tyxString(), false);
    EmployeeRecord employee;
    if (!verifyUserPassword(userName, password, employee))
        return outcome(1, u"Invalid password", u"User/Password mismatch", false);
    if (now.length() < 6)
        return outcome(0, u"Error retrieving the current system time!", u"System Error", false);
    const tyxString hhmm = now.left(4);
    ClockInOutRecord row;
    const bool found = findRowOfTheDay(employee.getUid(), today, row);
    tyxString error;
    if (clockIn) {
        if (found && row.ClockOutTime.isEmpty())
            return outcome(1, u"This user has already clocked in", tyxString(), true);
        row.clear();
        row.ClockInDate = today;
        row.ClockInTime = hhmm;
        row.ClockedInEmployeeID = employee.getUid();
        if (!row.save(error))
            return outcome(1, error, u"Error clocking in the user", false);
        return outcome(2, u"You are now clocked-in", u"Successful", true);
    }
    if (!found)
        return outcome(1, u"This user is not clocked in.", u"Cannot clock out user", false);
    if (row.ClockOutTime.length() >= 4)
        return outcome(1, u"This user is not currently clocked in", tyxString(), true);
    row.ClockOutDate = today;
    row.ClockOutTime = hhmm;
    if (!row.save(error))
        return outcome(1, error, u"Error clocking out the user", false);
    return outcome(2, u"You are now clocked-out", u"Successful", true);
}

App_ClockCardDialog::App_ClockCardDialog(int clockIn) : mode(clockIn)
{
    setTitle(clockIn ? u"Clocking In..." : u"Clocking Out...");
    setEscapeCancels(1);
}

App_ClockCardDialog::~App_ClockCardDialog() = default;

void App_ClockCardDialog::windowOpened(WindowEvent&)
{
    setSize(300, 250);
    setCentered(1);
    clockButton.setText(mode ? u"Clock In" : u"Clock Out");
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagesFolder() + u"/cancel.gif", 0);
    clockButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    userNameLabel.setText(u"User Name:");
    passwordLabel.setText(u"Password:");
    userNameLabel.setAlignment(0);
    passwordLabel.setAlignment(0);
    passwordField.setPasswordMode();
    tyxTablePanel* panel = getContentPanel();
    panel->setInsets(20, 20, 20, 20);
    for (int width : {-1, 90, 90})
        panel->addColumn(width);
    for (int height : {25, 25, 25, 25, 15, 30})
        panel->addRow(height);
    panel->add(&userNameLabel, 0, 0, 3, 1);
    panel->add(&userNameField, 0, 1, 3, 1);
    panel->add(&passwordLabel, 0, 2, 3, 1);
    panel->add(&passwordField, 0, 3, 3, 1);
    panel->add(&clockButton, 1, 5);
    panel->add(&cancelButton, 2, 5);
    setFocusTo(&userNameField);
}

void App_ClockCardDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == clockButton.getId())
        clockInOut();
    else if (event.sourceId == cancelButton.getId())
        dismiss();
}

void App_ClockCardDialog::clockInOut()
{
    const ClockOutcome result =
        clockEmployee(mode, userNameField.getText(), passwordField.getText(), todayYYYYMMDD(), nowHHMMSS());
    if (result.kind == 0)
        warningBox(this, result.text, result.title);
    else if (result.kind == 1)
        errorBox(this, result.text, result.title);
    else
        infoBox(this, result.text, result.title);
    if (result.closes)
        dismiss();
}
