#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The time each employee was clocked in over the period, one printed line per employee.
void showTimeClockReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
// One employee's sales and commission over the period. Nothing in the gas-station edition.
void showCommissionReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                          const tyxString& employeeId);
// The cash tips reported over the period, per reporting employee. Nothing in the gas-station
// edition.
void showCashTipsReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
