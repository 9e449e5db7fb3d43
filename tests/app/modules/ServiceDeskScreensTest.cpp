/*
 * Checks that the service desk's screens are installed as hooks and as an admin opener, and that
 * the calling functions tolerate an empty hook table. Both tests work on the one shared table
 * behind serviceHooks().
 */
#include "ModulesFixture.h"

#include "app/dashboards/ServiceScreens.h"
#include "app/shell/AdminScreens.h"

namespace {

class ServiceDeskScreens : public ModulesFixture {};

TEST_F(ServiceDeskScreens, EveryServiceScreenIsReachable)
{
    const ServiceHooks& hooks = serviceHooks();
    EXPECT_TRUE(hooks.requestAppointment && hooks.showRequestedAppointments && hooks.showAppointmentHistory &&
                hooks.bookRequestForSlot && hooks.openGeneralRepair && hooks.openRepairOrder &&
                hooks.openAirtimePayment);
    EXPECT_TRUE(hasAdminScreenOpener(AdminScreen::EmailAndSmsMarketing));
}

TEST_F(ServiceDeskScreens, WithNoneInstalledACallDoesNothing)
{
    // serviceHooks() returns a reference, so this empties the shared table itself; each call below
    // must then report false despite its null window.
    serviceHooks() = ServiceHooks();
    EXPECT_FALSE(serviceRequestAppointment(nullptr));
    EXPECT_FALSE(serviceShowRequestedAppointments(nullptr));
    EXPECT_FALSE(serviceShowAppointmentHistory(nullptr, u"C1"));
    EXPECT_FALSE(serviceBookRequestForSlot(nullptr, u"S1", u"20261228", u"0900", u"60"));
    EXPECT_FALSE(serviceOpenGeneralRepair(nullptr, u"", u""));
    EXPECT_FALSE(serviceOpenRepairOrder(nullptr, u""));
    EXPECT_FALSE(serviceOpenAirtimePayment(nullptr, u""));
}

} // namespace
