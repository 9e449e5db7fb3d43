// vexapos: the point-of-sale program. It sits above every folder, so it installs what the
// shell cannot reach itself: each folder's install call, in folder order.
#include "app/catalogue/CatalogueScreens.h"
#include "app/dashboards/DashboardScreens.h"
#include "app/documents/DocumentScreens.h"
#include "app/modules/GasStationScreens.h"
#include "app/modules/RestaurantScreens.h"
#include "app/modules/ServiceDeskScreens.h"
#include "app/reports/ReportScreens.h"
#include "app/sales/SalesScreens.h"
#include "app/setup/SetupScreens.h"
#include "app/shell/StartUp.h"
#include "app/staff/StaffScreens.h"

int main()
{
    installSalesScreens();
    installDashboardScreens();
    installCatalogueScreens();
    installDocumentScreens();
    installStaffScreens();
    installReportScreens();
    installSetupScreens();
    installRestaurantScreens();
    installServiceScreens();
    installGasStationScreens();
    StartUpOptions options;
    return runVexaPos(options);
}
