#include "app/staff/EmployeeScheduleDialog.h"

EmployeeScheduleDialog::EmployeeScheduleDialog() {}
