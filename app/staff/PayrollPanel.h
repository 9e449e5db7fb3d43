#pragma once
#include "app/sales/App_HistoryPanel.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxFormLayout.h"

// The payroll entries paid in a date range (the current month at first), by pay date, with
// Add, Edit and Delete in a command menu; a double-click edits. Picked dates show at once
// and reach the list when Filter is pressed.
class PayrollPanel : public App_HistoryPanel {
public:
    static constexpr int addCommand = 1001;
    static constexpr int editCommand = 1002;
    static constexpr int deleteCommand = 1003;

    PayrollPanel();

    void addEntry();
    void editEntry();
    void deleteEntry();

    const tyxButtonMenu& getCommandMenu() const { return commandMenu; }

protected:
    void onCommand(ActionEvent& event) override;
    void onDoubleClick() override { editEntry(); }

private:
    void createControls();

    tyxButtonMenu commandMenu;
    tyxFormLayout form;
};
