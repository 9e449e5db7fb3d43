#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

// What one press of the clock button answers: the box (kind 0 warning, 1 error,
// 2 information), and whether the dialog closes after it.
struct ClockOutcome {
    int kind = 0;
    tyxString text;
    tyxString title;
    bool closes = false;
};

// Clocks the employee in (clockIn nonzero) or out at the given date (YYYYMMDD) and time
// (HHMMSS). The row examined is the employee's open row of that day when there is one,
// else the newest row of that day.
ClockOutcome clockEmployee(int clockIn, const tyxString& userName, const tyxString& password, const tyxString& today,
                           const tyxString& now);

// The time clock: user name and password, then "Clock In" or "Clock Out".
class App_ClockCardDialog : public tyxDialog {
public:
    explicit App_ClockCardDialog(int clockIn);
    ~App_ClockCardDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onCancel() override { dismiss(); }
    void clockInOut();

    tyxTextField& getUserNameField() { return userNameField; }
    tyxTextField& getPasswordField() { return passwordField; }

private:
    tyxLabel userNameLabel;
    tyxLabel passwordLabel;
    tyxTextField userNameField;
    tyxTextField passwordField;
    tyxButton clockButton;
    tyxButton cancelButton;
    int mode;
};
