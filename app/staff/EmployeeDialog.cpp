#include "app/staff/EmployeeDialog.h"

EmployeeDialog::EmployeeDialog(int) {}
