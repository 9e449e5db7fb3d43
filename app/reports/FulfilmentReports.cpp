#include "app/reports/FulfilmentReports.h"

void showUnshippedOrdersReport(tyxComponent*, const tyxString&) {}
void showFulfilmentReport(tyxComponent*, const tyxString&, const tyxString&) {}
void showFulfilmentByCustomerReport(tyxComponent*, const tyxString&, const tyxString&, const tyxString&) {}
