#include "app/dashboards/EditionDashboards.h"

#include "app/dashboards/App_Dashboard_Cellphone.h"
#include "app/dashboards/App_Dashboard_Jewelry.h"
#include "app/dashboards/App_Dashboard_Pos.h"
#include "app/dashboards/App_Dashboard_Salon.h"
#include "app/dashboards/App_Dashboard_TitleRental.h"
#include "app/dashboards/App_Dashboard_Wholesale.h"
#include "app/dashboards/DashboardSlots.h"

#include <memory>

namespace {

template <class Dashboard>
void install(DashboardSlot slot)
{
    setDashboardFactory(slot, [] { return std::unique_ptr<IDashboard>(std::make_unique<Dashboard>()); });
}

} // namespace

void installEditionDashboards()
{
    install<App_Dashboard_Pos>(DashboardSlot::Pos);
    install<App_Dashboard_Cellphone>(DashboardSlot::Cellphone);
    install<App_Dashboard_Jewelry>(DashboardSlot::Jewelry);
    install<App_Dashboard_Salon>(DashboardSlot::Salon);
    install<App_Dashboard_TitleRental>(DashboardSlot::TitleRental);
    install<App_Dashboard_Wholesale>(DashboardSlot::Wholesale);
}
