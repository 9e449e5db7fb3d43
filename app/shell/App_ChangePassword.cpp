/*
 * Checks and stores login passwords, and provides the dialog that asks for them. The dialog works
 * in two modes: changing an existing password, or setting the administrator's first one. On
 * validation it passes the field texts to the function for its mode, which does all testing and
 * saving and returns an outcome with a stored flag and the message to show. The first failed check
 * decides the message, and nothing is saved after it.
 */
#include "app/shell/App_ChangePassword.h"

#include "app/records/AdminLoginRecord.h"
#include "app/records/EmployeeRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

// Takes its argument by value, so the caller's text keeps its blanks.
tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

// Builds a refusal; stored is left at its default, and only the success paths set it to true.
PasswordChangeOutcome refused(const tyxString& text, const tyxString& title = tyxString())
{
    PasswordChangeOutcome outcome;
    outcome.text = text;
    outcome.title = title;
    return outcome;
}

// The administrator's login opens every screen and setting: a short one is guessed.
constexpr int administratorPasswordMinimum = 8;

// Counts characters, not UTF-16 units, by skipping low surrogates. Seven letters and one emoji
// take nine units but count as 8, which just meets the minimum.
int characterCount(const tyxString& text)
{
    int count = 0;
    for (const char16_t unit : text.view())
        if (unit < 0xDC00 || unit > 0xDFFF) // the second half of a pair is no character of its own
            ++count;
    return count;
}

// Steps shared by the change and the first setting: the new password and its confirmation.
bool newPasswordRefused(const tyxString& newPassword, const tyxString& confirmation, PasswordChangeOutcome& outcome,
                        bool administrator)
{
    // True means refused, and only then is outcome written; on false the caller's outcome is still
    // untouched. Callers pass trimmed texts, so a password of blanks counts as empty here.
    if (newPassword.isEmpty()) {
        outcome = refused(u"You did not enter a new password.");
        return true;
    }
    if (confirmation != newPassword) {
        outcome = refused(u"The (confirm) password you entered does not match the new password.");
        return true;
    }
    // The length rule applies to the administrator only; the number in the message is fixed text
    // and must change along with the constant.
    if (administrator && characterCount(newPassword) < administratorPasswordMinimum) {
        outcome = refused(u"The password must have at least 8 characters");
        return true;
    }
    return false;
}

PasswordChangeOutcome confirmed()
{
    PasswordChangeOutcome outcome;
    outcome.stored = true;
    outcome.text = u"Your password has been changed. The new password becomes effective on your next login.";
    outcome.title = u"Password change confirmed";
    return outcome;
}

} // namespace

// Changes the password of the administrator or an employee, depending on the name. The current
// password is verified before the new one is examined, so a wrong one is reported first.
PasswordChangeOutcome changeLoginPassword(const tyxString& userNameTyped, const tyxString& currentPassword,
                                          const tyxString& newPasswordTyped, const tyxString& confirmationTyped)
{
    const tyxString userName = trimmed(userNameTyped);
    if (userName.isEmpty())
        return refused(u"You did not enter a user name.");
    const tyxString newPassword = trimmed(newPasswordTyped);
    const tyxString confirmation = trimmed(confirmationTyped);
    PasswordChangeOutcome outcome;
    tyxString error;
    // Any spelling of the name, such as "admin", takes this branch, so an employee with that user
    // name would never be looked up here.
    if (userName.equalsIgnoreCase(u"ADMIN")) {
        AdminLoginRecord login;
        login.loadActive();
        // Without a stored password nothing matches: the password is set at the login.
        if (login.Password.isEmpty() || !login.verifyPassword(currentPassword))
            return refused(u"Invalid password. Please re-enter your old password.");
        if (newPasswordRefused(newPassword, confirmation, outcome, true))
            return outcome;
        login.UserName = userName;
        login.setPassword(newPassword);
        if (!login.save(error))
            return refused(u"Error updating the password.");
        return confirmed();
    }
    // Employees follow the same steps on their own record, with the minimum length switched off.
    EmployeeRecord employee;
    if (!employee.findByUserName(userName))
        return refused(u"Error loading the information of the selected user!", u"Database Error");
    if (!employee.verifyPassword(currentPassword))
        return refused(u"Invalid password. Please re-enter your old password.");
    if (newPasswordRefused(newPassword, confirmation, outcome, false))
        return outcome;
    employee.setPassword(newPassword);
    if (!employee.save(error))
        return refused(u"Error updating the password.");
    return confirmed();
}

// Sets the administrator's first password. It asks for no current password and therefore refuses
// once one is stored; later changes go through changeLoginPassword.
PasswordChangeOutcome setAdministratorPassword(const tyxString& newPasswordTyped, const tyxString& confirmationTyped)
{
    PasswordChangeOutcome outcome;
    if (newPasswordRefused(trimmed(newPasswordTyped), trimmed(confirmationTyped), outcome, true))
        return outcome;
    AdminLoginRecord login;
    login.loadActive();
    if (!login.Password.isEmpty())
        return refused(u"The administrator password is set already.");
    login.UserName = u"ADMIN";
    // Trimmed again, so that the stored password is exactly the text that was checked.
    login.setPassword(trimmed(newPasswordTyped));
    tyxString error;
    if (!login.save(error))
        return refused(u"Error updating the password.");
    outcome.stored = true;
    outcome.text = u"The administrator password is set.";
    outcome.title = u"Password set";
    return outcome;
}

App_ChangePassword::App_ChangePassword(bool setAdministrator) : tyxValueDialog(true), settingAdministrator(setAdministrator)
{
    setTitle(setAdministrator ? u"Set Administrator Password" : u"Change Password");
}

App_ChangePassword::~App_ChangePassword() = default;

void App_ChangePassword::buildContent(tyxTablePanel* panel)
{
    // Counts the field rows. The layouts add a 10 high gap after them and then the button row,
    // hence rows + 1: row 4 with three fields, row 5 with four.
    const int rows = settingAdministrator ? 3 : 4;
    if (settingAdministrator)
        layOut(400, 210, {-1, -1, 90, 90}, {30, 30, 30, 10, 30});
    else
        layOut(400, 240, {-1, -1, 90, 90}, {30, 30, 30, 30, 10, 30});
    panel->setInsets(20, 20, 20, 20);
    // The two arrays run in parallel: a label and its field share an index, and index 1 is the
    // current password.
    tyxLabel* labels[] = {&userNameLabel, &currentLabel, &newLabel, &confirmLabel};
    tyxTextField* fields[] = {&userNameField, &currentField, &newField, &confirmField};
    userNameLabel.setText(u"User Name:");
    currentLabel.setText(u"Current Password:");
    newLabel.setText(u"New Password:");
    confirmLabel.setText(u"Confirm New Password:");
    int row = 0;
    for (int i = 0; i < 4; ++i) {
        // The first setting has no current password to ask for. Since row advances only for fields
        // that are added, skipping one leaves no hole.
        if (settingAdministrator && i == 1)
            continue;
        labels[i]->setAlignment(2);
        panel->add(labels[i], 0, row, 2, 1);
        panel->add(fields[i], 2, row, 2, 1);
        ++row;
    }
    for (tyxTextField* field : {&currentField, &newField, &confirmField})
        field->setPasswordMode();
    panel->add(&okButton, 2, rows + 1, 1, 1);
    panel->add(&cancelButton, 3, rows + 1, 1, 1);
    if (settingAdministrator) {
        userNameField.setText(u"ADMIN");
        // Fixed text, for display: setAdministratorPassword takes no user name and writes ADMIN
        // itself.
        userNameField.setEnabled(0);
        setFocusTo(&newField);
    } else {
        userNameField.setText(theApplication().getCurrentUserName());
        setFocusTo(&currentField);
    }
}

// Does the storing as well as the checking, and returns true only once the password is saved.
// After a refusal the warning is shown and the fields keep what was typed.
bool App_ChangePassword::validateInput()
{
    const PasswordChangeOutcome outcome =
        settingAdministrator
            ? setAdministratorPassword(newField.getText(), confirmField.getText())
            : changeLoginPassword(userNameField.getText(), currentField.getText(), newField.getText(),
                                  confirmField.getText());
    if (outcome.stored) {
        // Success is announced only for a change; the first setting returns without a box.
        if (!settingAdministrator)
            infoBox(this, outcome.text, outcome.title);
        return true;
    }
    warningBox(this, outcome.text, outcome.title);
    return false;
}
