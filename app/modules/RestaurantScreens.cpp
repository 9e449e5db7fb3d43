/*
 * Connects the restaurant's dialogs to the points where shared code opens them: a dashboard
 * factory, a screen opener, the sale's modifier hook and two administration screens. Installing
 * creates no dialog in the functions written here; each builds its own when called and drops it on
 * return.
 */
#include "app/modules/RestaurantScreens.h"

#include "app/dashboards/DashboardSlots.h"
#include "app/dashboards/ScreenOpeners.h"
#include "app/modules/restaurant/App_Dashboard_Restaurant.h"
#include "app/modules/restaurant/App_KitchenMonitorDialog.h"
#include "app/modules/restaurant/App_ModifierSelectionDialog.h"
#include "app/modules/restaurant/App_ModifierSetupDialog.h"
#include "app/modules/restaurant/App_RestaurantLayoutDialog.h"
#include "app/sales/SaleHooks.h"
#include "app/shell/AdminScreens.h"

#include <memory>

void installRestaurantScreens()
{
    setDashboardFactory(DashboardSlot::Restaurant,
                        [] { return std::unique_ptr<IDashboard>(std::make_unique<App_Dashboard_Restaurant>()); });
    setScreenOpener(DashboardScreen::KitchenMonitor, [](tyxComponent* parent) {
        App_KitchenMonitorDialog dialog;
        dialog.showModal(parent);
    });
    saleHooks().chooseModifiers = [](tyxComponent* parent, std::vector<SaleAddOn>& chosen) {
        App_ModifierSelectionDialog dialog;
        dialog.showModal(parent);
        // Any other outcome returns before chosen is touched, so a cancelled choice keeps the
        // add-ons the sale already had.
        if (dialog.accepted != 1)
            return false;
        // The result replaces the earlier choice; accepting with nothing picked therefore leaves
        // chosen empty and still returns true.
        chosen.clear();
        for (const tyxProperty& modifier : dialog.result)
            chosen.push_back({modifier.name, modifier.value});
        return true;
    };
    setModalAdminScreen<App_ModifierSetupDialog>(AdminScreen::ProductModifiers);
    setModalAdminScreen<App_RestaurantLayoutDialog>(AdminScreen::FloorLayout);
}
