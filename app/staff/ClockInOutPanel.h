#pragma once
#include "app/sales/App_HistoryPanel.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/widgets/tyxGridComputedColumnListener.h"

// The clock records whose clock-in date lies in the range (the current month at first),
// oldest first, with the worked time of each; Add, Edit and Delete in a button menu, and a
// double-click edits. Picked dates show at once; "Filter" reloads.
class ClockInOutPanel : public App_HistoryPanel, public tyxGridComputedColumnListener {
public:
    ClockInOutPanel();

    void loadRows() { refresh(); }
    void addEntry();
    void editEntry();
    void deleteEntry();

    // The "TotalMinutes" cell: the row's worked time, "7h-30m".
    tyxString computeColumnValue(int gridId, std::int64_t row, const tyxString& column) override;

    const tyxButtonMenu& getCommandMenu() const { return commandMenu; }

protected:
    void onCommand(ActionEvent& event) override;
    void onDoubleClick() override { editEntry(); }

private:
    void createControls();

    tyxButtonMenu commandMenu;
};
