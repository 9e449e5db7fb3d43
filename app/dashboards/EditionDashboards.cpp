#include "app/dashboards/EditionDashboards.h"

#include "app/dashboards/App_Dashboard_Pos.h"
#include "app/dashboards/DashboardSlots.h"

#include <memory>

void installEditionDashboards()
{
    setDashboardFactory(DashboardSlot::Pos, [] { return std::unique_ptr<IDashboard>(std::make_unique<App_Dashboard_Pos>()); });
}
