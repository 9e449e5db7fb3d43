#include "app/dashboards/DashboardScreens.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/App_CustomerHistoryReport.h"
#include "app/dashboards/App_SMSCarrierSetupDialog.h"
#include "app/dashboards/CustomerDialog.h"
#include "app/dashboards/DataImportDialog.h"
#include "app/dashboards/EditionDashboards.h"
#include "app/dashboards/EmailSettingsDialog.h"
#include "app/dashboards/SupplierDialog.h"
#include "app/dashboards/TaxRateDialog.h"
#include "app/shell/AdminScreens.h"

void installDashboardScreens()
{
    installHomeDashboard();
    installEditionDashboards();
    installCustomerForm();

    setModalAdminScreen<EmailSettingsDialog>(AdminScreen::EmailAccountSettings);
    setModalAdminScreen<App_SMSCarrierSetupDialog>(AdminScreen::SmsCarriersSetup);
    // The finder row shown; a save clears the form for the next customer.
    setAdminScreenOpener(AdminScreen::Customers, [](tyxComponent* parent) {
        CustomerDialog dialog(true, false, false);
        dialog.showModal(parent);
    });

    // Store setup: the tax rates and the suppliers, and the pickers' new-supplier form.
    setModalAdminScreen<TaxRateDialog>(AdminScreen::TaxRateSetup);
    setAdminScreenOpener(AdminScreen::Suppliers, [](tyxComponent* parent) {
        SupplierDialog dialog(false);
        dialog.showModal(parent);
    });
    installSupplierForm();
    setModalAdminScreen<DataImportDialog>(AdminScreen::ImportData);

    // "Customer History" of the reports menu: no customer yet, the user picks one in it.
    setAdminReportRunner(16, [](tyxComponent* parent, const AdminReportRequest&) {
        App_CustomerHistoryReport report;
        report.showModal(parent);
    });
}
