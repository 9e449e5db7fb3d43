#include "app/reports/ServiceReports.h"

void showAirtimePaymentsReport(tyxComponent*, const tyxString&, const tyxString&, const tyxString&) {}
void showRepairsReport(tyxComponent*, const tyxString&, const tyxString&, const tyxString&) {}
