#include "app/reports/FuelReports.h"

void showFuelSalesReport(tyxComponent*, const tyxString&, const tyxString&) {}
void showFuelPurchasesReport(tyxComponent*, const tyxString&, const tyxString&, const tyxString&) {}
void showPriceAdjustmentsReport(tyxComponent*, const tyxString&, const tyxString&) {}
