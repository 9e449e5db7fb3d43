// Where the program reaches the staff screens: the administration panel's openers and the
// payroll register's runners.
#include "StaffFixture.h"

namespace {

class StaffScreensTest : public StaffFixture {};

TEST_F(StaffScreensTest, EveryStaffScreenHasItsOpener)
{
    for (AdminScreen screen : {AdminScreen::EmployeeSetup, AdminScreen::EmployeeSchedule, AdminScreen::EmployeeTimeOff,
                               AdminScreen::LaborHours, AdminScreen::PayrollEntries})
        EXPECT_TRUE(hasAdminScreenOpener(screen)) << static_cast<int>(screen);
    EXPECT_TRUE(hasAdminReportRunner(32));
    EXPECT_TRUE(hasAdminReportRunner(33));
}

} // namespace
