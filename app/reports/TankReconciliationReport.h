#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// One tank over one calendar month, printed: each day of sales from the previous stick
// reading, and the month's variance. Nothing outside the gas-station edition.
void showTankReconciliationReport(tyxComponent* parent, int year, int month, const tyxString& tankId);
