#pragma once
#include "app/sales/App_HistoryPanel.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxFormLayout.h"

#include <initializer_list>

// The back-office dated list (payroll entries, labour records): the range of the current
// month at first, picked dates shown at once and applied by "Filter", the grid under them
// and a command menu of Add, Edit and Delete beside both; a double-click edits.
class DatedRecordsPanel : public App_HistoryPanel {
public:
    static constexpr int addCommand = 1001;
    static constexpr int editCommand = 1002;
    static constexpr int deleteCommand = 1003;

    virtual void addEntry() = 0;
    virtual void editEntry() = 0;
    virtual void deleteEntry() = 0;

    const tyxButtonMenu& getCommandMenu() const { return commandMenu; }

protected:
    explicit DatedRecordsPanel(const Source& from);

    // Opens on the current month and lays the panel out over the ten column widths; the
    // subclass calls it once its grid has its columns.
    void openOnThisMonth(std::initializer_list<int> columnWidths);

    void onCommand(ActionEvent& event) override;
    void onDoubleClick() override { editEntry(); }

    tyxButtonMenu commandMenu;

private:
    tyxFormLayout form;
};
