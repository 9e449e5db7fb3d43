#pragma once
#include <functional>
#include <memory>

class IDashboard;

// The eight dashboards of the home dashboard, in the order it builds them.
enum class DashboardSlot {
    Salon,
    Restaurant,
    Pos,
    Jewelry,
    TitleRental,
    Gas,
    Cellphone,
    Wholesale,
};
constexpr int dashboardSlotCount = 8;

// Each edition's dashboard is made by the factory installed for its slot: the folder that
// builds it installs it at start-up (main and the test fixtures call the installers).
// A slot with no factory, or whose factory makes nothing, stays empty, and the home
// dashboard lays out its generic customer dashboard in its place.
using DashboardFactory = std::function<std::unique_ptr<IDashboard>()>;
void setDashboardFactory(DashboardSlot slot, DashboardFactory factory);
void clearDashboardFactories();
std::unique_ptr<IDashboard> createDashboard(DashboardSlot slot);

// The slot whose edition test is true, in the order the tests are tried (restaurant, gas
// station, cellular, retail, jewelry, salon, rental, wholesale); false when none is.
bool currentEditionSlot(DashboardSlot& slot);
