#include "app/reports/TankReconciliationReport.h"

void showTankReconciliationReport(tyxComponent*, int, int, const tyxString&) {}
