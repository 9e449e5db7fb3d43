#include "app/reports/FilteredReports.h"

void openFilteredReports(tyxComponent*) {}
