#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/widgets/tyxButtonSelector.h"
#include "framework/widgets/tyxGridMemory.h"

#include <cstdint>
#include <vector>

// "Employee Schedule": the weekly start and end times, either of every active employee on
// the weekday picked in the day selector or of one employee's seven days. A time accepted
// in the grid is stored at once as "HHMM"; there is no save step, so Close keeps every
// change. A refused store shows why and puts the stored times back in the row.
class EmployeeScheduleDialog : public tyxDialog, public tyxDataChangeHandler {
public:
    // One active employee as the all-employees view lists it, with its row of the day shown.
    struct ScheduleEmployeeEntry {
        tyxString employeeId;
        tyxString name;       // FirstName, a blank, LastName
        tyxString department; // the active department's name; empty for any other key
        tyxString scheduleId;
        tyxString startTime;
        tyxString endTime;
    };
    // One weekday of the employee shown.
    struct ScheduleDayEntry {
        int dayNumber = 0; // 1 Sunday to 7 Saturday
        tyxString dayName;
        tyxString scheduleId;
        tyxString startTime;
        tyxString endTime;
    };
    enum View { oneEmployee = 0, allEmployees = 1 };

    EmployeeScheduleDialog();
    ~EmployeeScheduleDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    // Rebuilds the grid for the current view from the stored rows.
    void loadSchedule();
    // Stores the grid row's times; 1 on success, else 0 with error set.
    int saveRow(std::int64_t row, tyxString& error);
    void onAction(ActionEvent& event);
    void accept();
    void cancel();

    // 1 for DayName "Sunday" up to 7 for "Saturday", ignoring case; 0 for any other text.
    static int dayNumberOf(const tyxString& dayName);

    int result = 0;

    int getView() const { return view; }
    const tyxString& getChosenEmployee() const { return chosenEmployeeId; }
    const std::vector<ScheduleEmployeeEntry>& getEmployees() const { return employees; }
    tyxGridMemory& getGrid() { return grid; }
    const tyxLabel& getTitleLabel() const { return titleLabel; }
    const tyxButtonSelector& getDaySelector() const { return daySelector; }
    const tyxButton& getAllEmployeesButton() const { return allEmployeesButton; }
    const tyxButton& getSelectEmployeeButton() const { return selectEmployeeButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

private:
    void createControls();
    void readEmployees();
    void loadAllEmployees();
    void loadOneEmployee();
    void selectEmployee();
    void showAllEmployees();
    // The day the selector shows; empty when none is selected.
    tyxString selectedDay() const;
    // After a refused store: the row shows what is stored again (nothing when no row is),
    // or, when the stored row cannot be read, the cell's previous text.
    void restoreStoredTimes(const ChangeEvent& event);

    int view = allEmployees;
    tyxString chosenEmployeeId;
    std::vector<ScheduleEmployeeEntry> employees;
    std::vector<ScheduleDayEntry> days;

    tyxLabel titleLabel;
    tyxButton allEmployeesButton;
    tyxButton selectEmployeeButton;
    tyxButton closeButton;
    tyxButtonSelector daySelector;
    tyxGridMemory grid;
    tyxFormLayout form;
};
