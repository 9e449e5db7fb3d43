/*
 * Keeps one table of factories, indexed by slot number, which setting, clearing and creating
 * share. Creation looks its slot up at the moment of the call, so a factory has to be installed
 * before then. Picking the current edition's slot reads only the software's edition tests.
 */
#include "app/dashboards/DashboardSlots.h"

#include "app/dashboards/IDashboard.h"
#include "framework/core/App_Software.h"

#include <array>

namespace {

std::array<DashboardFactory, dashboardSlotCount>& factories()
{
    // Built on first use with empty functions, so installers need no set-up call before them.
    static std::array<DashboardFactory, dashboardSlotCount> installed;
    return installed;
}

} // namespace

void setDashboardFactory(DashboardSlot slot, DashboardFactory factory)
{
    factories()[static_cast<std::size_t>(slot)] = std::move(factory);
}

void clearDashboardFactories()
{
    for (DashboardFactory& factory : factories())
        factory = nullptr;
}

std::unique_ptr<IDashboard> createDashboard(DashboardSlot slot)
{
    const DashboardFactory& factory = factories()[static_cast<std::size_t>(slot)];
    return factory ? factory() : nullptr;
}

bool currentEditionSlot(DashboardSlot& slot)
{
    const App_Software& software = *App_Software::instance();
    // The order decides when several tests are true: retail and jewelry together give Pos.
    const std::pair<bool, DashboardSlot> tests[] = {
        {software.isRestaurant(), DashboardSlot::Restaurant}, {software.isGasStation(), DashboardSlot::Gas},
        {software.isCellular(), DashboardSlot::Cellphone},    {software.isRetail(), DashboardSlot::Pos},
        {software.isJewelry(), DashboardSlot::Jewelry},       {software.isSalon(), DashboardSlot::Salon},
        {software.isRental(), DashboardSlot::TitleRental},    {software.isWholesale(), DashboardSlot::Wholesale},
    };
    for (const auto& [isEdition, editionSlot] : tests)
        if (isEdition) {
            slot = editionSlot;
            return true;
        }
    return false;
}
