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
#include "app/search/SearchDialog.h"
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
        startsFromAllTables = true;
        DialogScriptOver<ShellFixture>::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(buildAllTables(createAllTables));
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

    // In the open finder titled title: the row whose Name is name, then "Select".
    static Step pickInFinder(const char* title, const char16_t* name)
    {
        return [title, name](tyxWindow& w, native::WindowHandle h) {
            auto* search = dynamic_cast<SearchDialog*>(&w);
            ASSERT_NE(search, nullptr) << "no search dialog is active";
            EXPECT_EQ(search->getTitle().toUtf8(), title);
            tyxGridDatabase& grid = search->getGrid();
            std::int64_t found = -1;
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                tyxString text;
                if (grid.getCellText(row, u"Name", text) && text == name)
                    found = row;
            }
            ASSERT_GE(found, 0) << "no row shows " << tyxString(name).toUtf8();
            grid.setSelectedRow(found);
            clickAt(h, search->getSelectButton().getBounds());
        };
    }

    std::string images;
};
