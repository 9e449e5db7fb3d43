#pragma once
#include "app/staff/DatedRecordsPanel.h"

// The payroll entries paid in a date range (the current month at first), by pay date, with
// Add, Edit and Delete in a command menu; a double-click edits. Picked dates show at once
// and reach the list when Filter is pressed.
class PayrollPanel : public DatedRecordsPanel {
public:
    PayrollPanel();

    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;
};
