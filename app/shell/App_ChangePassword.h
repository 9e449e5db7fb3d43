#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxValueDialog.h"

// What a change (or a first setting) of a password answers: the box to show, and whether
// the password was stored.
struct PasswordChangeOutcome {
    bool stored = false;
    tyxString text;
    tyxString title;
};

// The change of a login's password: the current password must match the stored one
// exactly (an administrator without a password never matches); the new one is trimmed and
// must equal its confirmation exactly. Stores the hash through the records.
PasswordChangeOutcome changeLoginPassword(const tyxString& userName, const tyxString& currentPassword,
                                          const tyxString& newPassword, const tyxString& confirmation);
// The first administrator password: no current password is asked.
PasswordChangeOutcome setAdministratorPassword(const tyxString& newPassword, const tyxString& confirmation);

// "Change Password": user name (the logged-in user's, editable), current, new and confirmed
// password. In the set-password form the current-password row is left out and the
// administrator's password is set.
class App_ChangePassword : public tyxValueDialog {
public:
    explicit App_ChangePassword(bool setAdministrator = false);
    ~App_ChangePassword() override;

    tyxTextField& getUserNameField() { return userNameField; }
    tyxTextField& getCurrentPasswordField() { return currentField; }
    tyxTextField& getNewPasswordField() { return newField; }
    tyxTextField& getConfirmationField() { return confirmField; }

protected:
    void buildContent(tyxTablePanel* panel) override;
    bool validateInput() override;

private:
    bool settingAdministrator;
    tyxLabel userNameLabel;
    tyxLabel currentLabel;
    tyxLabel newLabel;
    tyxLabel confirmLabel;
    tyxTextField userNameField;
    tyxTextField currentField;
    tyxTextField newField;
    tyxTextField confirmField;
};
