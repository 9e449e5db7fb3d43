#include "app/reports/SalesReports.h"

#include "app/reports/ReportFrame.h"

void showDetailedSalesReport(tyxComponent*, const tyxString&, const tyxString&) {}
void showRevenueSummaryReport(tyxComponent*, const tyxString&, const tyxString&) {}
void showProfitSummaryReport(tyxComponent*, const tyxString&, const tyxString&) {}
