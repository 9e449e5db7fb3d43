#include "app/reports/CatalogueReports.h"

void showProductCostingReport(tyxComponent*) {}
void showInventoryReport(tyxComponent*) {}
