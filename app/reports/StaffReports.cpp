#include "app/reports/StaffReports.h"

void showTimeClockReport(tyxComponent*, const tyxString&, const tyxString&) {}
void showCommissionReport(tyxComponent*, const tyxString&, const tyxString&, const tyxString&) {}
void showCashTipsReport(tyxComponent*, const tyxString&, const tyxString&) {}
