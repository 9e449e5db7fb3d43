#pragma once
#include "app/staff/DatedRecordsDialog.h"
#include "app/staff/PayrollPanel.h"

// "Payroll Register": the payroll entries of a date range over a Close button.
class PayrollDialog : public DatedRecordsDialog {
public:
    PayrollDialog() : DatedRecordsDialog(u"Payroll Register", panel) {}

    PayrollPanel& getPanel() { return panel; }

private:
    PayrollPanel panel;
};
