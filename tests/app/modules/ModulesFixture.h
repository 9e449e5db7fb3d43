#pragma once
#include "tests/app/staff/StaffFixture.h"

#include "app/modules/GasStationScreens.h"
#include "app/modules/RestaurantScreens.h"
#include "app/modules/ServiceDeskScreens.h"
#include "app/reports/ReportScreens.h"
#include "app/setup/SetupScreens.h"

// The business modules over a fresh shop database on the headless backend, with every
// folder installed as main installs them.
class ModulesFixture : public StaffFixture {
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        if (HasFatalFailure())
            return;
        installReportScreens();
        installSetupScreens();
        installRestaurantScreens();
        installServiceScreens();
        installGasStationScreens();
    }
};
