#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridDatabase.h"

class App_TimeoffEntryDialog;
class EmployeeTimeOffRecord;

// The stored time off whose start lies in a date range, of every employee or of one chosen
// employee, with each confirmed add, edit and delete written at once. The range opens on
// 180 days either side of today; picked range dates count from the next reload ("Filter").
class App_TimeoffDialog : public tyxDialog {
public:
    App_TimeoffDialog();
    ~App_TimeoffDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;

    void loadRows();

    tyxGridDatabase& getGrid() { return grid; }
    const tyxString& getEmployeeId() const { return employeeId; }
    const tyxString& getStartDate() const { return startDate; }
    const tyxString& getEndDate() const { return endDate; }
    const tyxLabel& getEmployeeLabel() const { return employeeLabel; }
    const tyxTextField& getStartDateField() const { return startDateField; }
    const tyxTextField& getEndDateField() const { return endDateField; }
    const tyxButton& getStartDateButton() const { return startDateButton; }
    const tyxButton& getEndDateButton() const { return endDateButton; }
    const tyxButton& getFilterButton() const { return filterButton; }
    const tyxButton& getSelectEmployeeButton() const { return selectEmployeeButton; }
    const tyxButton& getAddButton() const { return addButton; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxFormLayout& getForm() const { return form; }

    // 0 when the window opens and after Close; nothing here sets it.
    int result = 0;

private:
    void initDateRange();
    void buildGrid();
    void selectEmployee();
    void addEntry();
    void editEntry();
    void deleteEntry();
    void enterAndSave(App_TimeoffEntryDialog& entry, EmployeeTimeOffRecord& record);

    tyxString employeeId;
    tyxString startDate;
    tyxString endDate;
    tyxLabel employeeLabel;
    tyxTextField startDateField;
    tyxTextField endDateField;
    tyxButton startDateButton;
    tyxButton endDateButton;
    tyxButton filterButton;
    tyxButton selectEmployeeButton;
    tyxButton addButton;
    tyxButton editButton;
    tyxButton deleteButton;
    tyxButton closeButton;
    tyxGridDatabase grid;
    tyxFormLayout form;
};
