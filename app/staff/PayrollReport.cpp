#include "app/staff/PayrollReport.h"

void showPayrollReport(const tyxString&, int) {}
