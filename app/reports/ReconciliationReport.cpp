#include "app/reports/ReconciliationReport.h"

#include "app/reports/ReportFrame.h"

void showReconciliationReport(tyxComponent*, const tyxString&, const tyxString&) {}
