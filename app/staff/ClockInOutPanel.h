#pragma once
#include "app/staff/DatedRecordsPanel.h"
#include "framework/widgets/tyxGridComputedColumnListener.h"

// The clock records whose clock-in date lies in the range (the current month at first),
// oldest first, with the worked time of each; Add, Edit and Delete in a button menu, and a
// double-click edits. Picked dates show at once; "Filter" reloads.
class ClockInOutPanel : public DatedRecordsPanel, public tyxGridComputedColumnListener {
public:
    ClockInOutPanel();

    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;

    // The "TotalMinutes" cell: the row's worked time, "7h-30m".
    tyxString computeColumnValue(int gridId, std::int64_t row, const tyxString& column) override;
};
