#pragma once

// Installs the administration panel's openers of the staff screens (employees, schedules,
// time off, labour hours, payroll entries) and the runners of the payroll register.
void installStaffScreens();
