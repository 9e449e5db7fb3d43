#pragma once
#include "framework/core/tyxString.h"

// The payroll register of one pay date (YYYYMMDD) on the line printer: one line per entry
// when summary is non-zero, a block with its deductions otherwise, then the totals. A date
// without entries prints nothing and asks for no printer.
void showPayrollReport(const tyxString& payDate, int summary);
