#pragma once
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/DialogScriptOver.h"

#include "app/dashboards/DashboardScreens.h"
#include "app/dashboards/DashboardSlots.h"
#include "app/sales/SalesScreens.h"
#include "app/search/RecordFormOpeners.h"
#include "app/setup/SetupScreens.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/HomeDashboard.h"

// The store setup dialogs over a fresh database file on the headless backend, with scripted
// steps inside their modal loops, and every folder installed as main installs them.
class SetupFixture : public DialogScriptOver<ShellFixture> {
protected:
    void SetUp() override
    {
        DialogScriptOver<ShellFixture>::SetUp();
        if (HasFatalFailure())
            return;
        installSalesScreens();
        installDashboardScreens();
        installSetupScreens();
    }

    void TearDown() override
    {
        clearAdminScreenOpeners();
        clearDashboardFactories();
        setHomeDashboardFactory(nullptr);
        setCustomerFormOpener({});
        setSupplierFormOpener({});
        setAfterLoginHook(nullptr);
        DialogScriptOver<ShellFixture>::TearDown();
    }
};
