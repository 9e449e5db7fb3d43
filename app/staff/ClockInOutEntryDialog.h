#pragma once
#include "app/dashboards/TrackedSelector.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// The entry form of one clock record: the employee who worked, and the clock-in and
// clock-out date and time. The opener sets the values to show and reads them back when
// accepted is 1. A clock-out the user leaves untouched comes back as it was given, so an
// open record (no clock-out) stays open.
class ClockInOutEntryDialog : public tyxDialog {
public:
    ClockInOutEntryDialog();
    ~ClockInOutEntryDialog() override;

    void windowOpened(WindowEvent& event) override;
    void onAccept() override { validateEntry(); }
    void onCancel() override { cancel(); }
    void actionPerformed(ActionEvent& event) override;

    void buildUi();
    void validateEntry();
    void cancel();

    tyxString employeeId;
    tyxString clockInDate;
    tyxString clockOutDate;
    tyxString clockInTime;
    tyxString clockOutTime;
    int accepted = 0;

    tyxComboBox& getEmployeeBox() { return employeeBox; }
    TrackedDateSelector& getClockInDateSelector() { return clockInDateSelector; }
    TrackedDateSelector& getClockOutDateSelector() { return clockOutDateSelector; }
    TrackedTimeSelector& getClockInTimeSelector() { return clockInTimeSelector; }
    TrackedTimeSelector& getClockOutTimeSelector() { return clockOutTimeSelector; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    void createControls();

    tyxComboBox employeeBox;
    TrackedDateSelector clockInDateSelector;
    TrackedDateSelector clockOutDateSelector;
    TrackedTimeSelector clockInTimeSelector;
    TrackedTimeSelector clockOutTimeSelector;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
