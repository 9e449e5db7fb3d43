#include "app/dashboards/DashboardScreens.h"

#include "app/dashboards/SupplierDialog.h"
#include "app/dashboards/TaxRateDialog.h"
#include "app/shell/AdminScreens.h"

void installDashboardScreens()
{
    // Store setup: the tax rates and the suppliers, and the pickers' new-supplier form.
    setAdminScreenOpener(AdminScreen::TaxRateSetup, [](tyxComponent* parent) {
        TaxRateDialog dialog;
        dialog.showModal(parent);
    });
    setAdminScreenOpener(AdminScreen::Suppliers, [](tyxComponent* parent) {
        SupplierDialog dialog(false);
        dialog.showModal(parent);
    });
    installSupplierForm();
}
