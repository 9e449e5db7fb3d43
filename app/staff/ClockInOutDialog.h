#pragma once
#include "app/staff/ClockInOutPanel.h"
#include "app/staff/DatedRecordsDialog.h"

// "Labor Records": the clock records of a date range with their worked time, added,
// corrected and deleted here.
class ClockInOutDialog : public DatedRecordsDialog {
public:
    ClockInOutDialog() : DatedRecordsDialog(u"Labor Records", panel) {}

    ClockInOutPanel& getPanel() { return panel; }

private:
    ClockInOutPanel panel;
};
