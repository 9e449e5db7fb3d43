/*
 * Checks that the restaurant home can be created for its dashboard slot and that its screens can
 * be found through the shared opener and hook tables. The registrations are only looked up; no
 * screen is opened.
 */
#include "ModulesFixture.h"

#include "app/dashboards/DashboardSlots.h"
#include "app/dashboards/IDashboard.h"
#include "app/dashboards/ScreenOpeners.h"
#include "app/modules/restaurant/App_Dashboard_Restaurant.h"
#include "app/sales/SaleHooks.h"
#include "app/shell/AdminScreens.h"

namespace {

class RestaurantScreens : public ModulesFixture {};

TEST_F(RestaurantScreens, EveryRestaurantScreenIsReachable)
{
    std::unique_ptr<IDashboard> home = createDashboard(DashboardSlot::Restaurant);
    ASSERT_NE(home, nullptr);
    // The cast tests the panel's dynamic type, so another dashboard in this slot fails.
    EXPECT_NE(dynamic_cast<App_Dashboard_Restaurant*>(home->getPanel()), nullptr);
    EXPECT_TRUE(hasScreenOpener(DashboardScreen::KitchenMonitor));
    EXPECT_TRUE(static_cast<bool>(saleHooks().chooseModifiers));
    EXPECT_TRUE(hasAdminScreenOpener(AdminScreen::ProductModifiers));
    EXPECT_TRUE(hasAdminScreenOpener(AdminScreen::FloorLayout));
}

} // namespace
