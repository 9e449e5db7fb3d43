#include "app/sales/SalesScreens.h"

#include "app/sales/App_CashDrawerSetupDialog.h"
#include "app/sales/App_CashTips.h"
#include "app/sales/App_Expenses.h"
#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/sales/App_PaymentGatewaySetupDialog.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "app/sales/App_Refunds.h"
#include "app/sales/CustomerAccount.h"
#include "app/sales/InventoryRebuild.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/HomeDashboard.h"
#include "framework/ui/tyxComponent.h"

void installSalesScreens()
{
    installPaymentGateway();
    setAfterLoginHook([] { configurePaymentGateway(); });

    setModalAdminScreen<App_CashDrawerSetupDialog>(AdminScreen::CashDrawerSetup);
    setModalAdminScreen<App_PaymentGatewaySetupDialog>(AdminScreen::PaymentGateway);
    setModalAdminScreen<App_CashTipsDialog>(AdminScreen::CashTips);
    setModalAdminScreen<App_ExpensesDialog>(AdminScreen::ExpenseHistory);
    setModalAdminScreen<App_RefundsDialog>(AdminScreen::RefundHistory);
    setModalAdminScreen<App_PaymentHistoryDialog>(AdminScreen::PaymentHistory);
    setModalAdminScreen<App_OrderFullfilmentDialog>(AdminScreen::ShipOrder);

    // "Rebuild Customers Balance" of the reports menu.
    setAdminReportRunner(36, [](tyxComponent*, const AdminReportRequest&) { rebuildCustomerBalances(); });
    // "Rebuild Inventory", under the wait cursor: one statement over every product.
    setAdminReportRunner(35, [](tyxComponent* parent, const AdminReportRequest&) {
        if (parent)
            parent->setCursor(4);
        rebuildInventory();
        if (parent)
            parent->setCursor(1);
    });
}
