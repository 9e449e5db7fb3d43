#include "app/staff/StaffScreens.h"

#include "app/shell/AdminScreens.h"
#include "app/staff/App_TimeoffDialog.h"
#include "app/staff/ClockInOutDialog.h"
#include "app/staff/EmployeeDialog.h"
#include "app/staff/EmployeeScheduleDialog.h"
#include "app/staff/PayrollDialog.h"
#include "app/staff/PayrollReport.h"

void installStaffScreens()
{
    setAdminScreenOpener(AdminScreen::EmployeeSetup, [](tyxComponent* parent) {
        EmployeeDialog dialog(0);
        dialog.showModal(parent);
    });
    setModalAdminScreen<EmployeeScheduleDialog>(AdminScreen::EmployeeSchedule);
    setModalAdminScreen<App_TimeoffDialog>(AdminScreen::EmployeeTimeOff);
    setModalAdminScreen<ClockInOutDialog>(AdminScreen::LaborHours);
    setModalAdminScreen<PayrollDialog>(AdminScreen::PayrollEntries);
    // The panel has asked the pay date, and tested the right, before either runs.
    for (int id : {32, 33})
        setAdminReportRunner(id, [](tyxComponent*, const AdminReportRequest& request) {
            showPayrollReport(request.payrollDate, request.summary ? 1 : 0);
        });
}
