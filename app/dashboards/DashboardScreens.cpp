#include "app/dashboards/DashboardScreens.h"

#include "app/shell/AdminScreens.h"

void installDashboardScreens()
{
}
