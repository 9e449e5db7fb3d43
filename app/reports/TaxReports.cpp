#include "app/reports/TaxReports.h"

#include "app/reports/ReportFrame.h"

void showTaxTotalsReport(tyxComponent*, const tyxString&, const tyxString&) {}
void showTaxDetailReport(tyxComponent*, const tyxString&, const tyxString&) {}
void showTaxSummaryReport(tyxComponent*, const tyxString&, const tyxString&) {}
