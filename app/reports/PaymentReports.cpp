#include "app/reports/PaymentReports.h"

#include "app/reports/ReportFrame.h"

void showPaymentsReport(tyxComponent*, const tyxString&, const tyxString&, const tyxString&) {}
void showExpensesReport(tyxComponent*, const tyxString&, const tyxString&, const tyxString&) {}
