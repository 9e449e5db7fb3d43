#pragma once
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/DialogScriptOver.h"

#include "app/catalogue/CatalogueScreens.h"
#include "app/dashboards/DashboardScreens.h"
#include "app/dashboards/DashboardSlots.h"
#include "app/records/SchemaCreation.h"
#include "app/sales/SaleHooks.h"
#include "app/sales/SalesScreens.h"
#include "app/search/RecordFormOpeners.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/HomeDashboard.h"
#include "framework/core/tyxApplication.h"

#include <string>

// The catalogue's screens over a fresh shop database on the headless backend, with scripted
// steps inside their modal loops, the test's folder as the data folder, and the folders up
// to this one installed as main installs them.
class CatalogueFixture : public DialogScriptOver<ShellFixture> {
protected:
    void SetUp() override
    {
        DialogScriptOver<ShellFixture>::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(createAllTables(database.get()));
        const std::string pictures = buildPicturesFolder();
        images = !pictures.empty() ? pictures : folder + "/images";
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(images), utf8ToWide(folder + "/Vexa.ini"));
        installSalesScreens();
        installDashboardScreens();
        installCatalogueScreens();
    }

    void TearDown() override
    {
        clearAdminScreenOpeners();
        clearDashboardFactories();
        setHomeDashboardFactory(nullptr);
        setCustomerFormOpener({});
        setSupplierFormOpener({});
        setAfterLoginHook(nullptr);
        saleHooks() = SaleHooks();
        DialogScriptOver<ShellFixture>::TearDown();
    }

    std::string images;
};
