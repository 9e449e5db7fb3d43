/*
 * Registers a factory for the gas station's home, so the dashboard is built when the factory is
 * called, not at installation.
 */
#include "app/modules/GasStationScreens.h"

#include "app/dashboards/DashboardSlots.h"
#include "app/modules/gas/App_Dashboard_Gas.h"

#include <memory>

void installGasStationScreens()
{
    setDashboardFactory(DashboardSlot::Gas,
                        [] { return std::unique_ptr<IDashboard>(std::make_unique<App_Dashboard_Gas>()); });
}
