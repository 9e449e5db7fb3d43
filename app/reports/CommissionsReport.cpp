#include "app/reports/CommissionsReport.h"

#include "app/reports/ReportFrame.h"

void showAllEmployeeCommissions(tyxComponent*, const tyxString&, const tyxString&) {}
