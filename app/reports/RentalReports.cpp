#include "app/reports/RentalReports.h"

void showRentedOutProductsReport(tyxComponent*) {}
void showRentalHistoryReport(tyxComponent*, const tyxString&, const tyxString&, const tyxString&) {}
