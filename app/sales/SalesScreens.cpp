#include "app/sales/SalesScreens.h"

#include "app/sales/App_CashDrawerSetupDialog.h"
#include "app/sales/App_CashTips.h"
#include "app/sales/App_Expenses.h"
#include "app/sales/App_PaymentGatewaySetupDialog.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "app/sales/App_Refunds.h"
#include "app/sales/CustomerAccount.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/HomeDashboard.h"

namespace {

// The panel's screens of this folder take no arguments: each runs modally over the panel.
template <typename Dialog>
void openModal(tyxComponent* parent)
{
    Dialog dialog;
    dialog.showModal(parent);
}

} // namespace

void installSalesScreens()
{
    installPaymentGateway();
    setAfterLoginHook([] { configurePaymentGateway(); });

    setAdminScreenOpener(AdminScreen::CashDrawerSetup, &openModal<App_CashDrawerSetupDialog>);
    setAdminScreenOpener(AdminScreen::PaymentGateway, &openModal<App_PaymentGatewaySetupDialog>);
    setAdminScreenOpener(AdminScreen::CashTips, &openModal<App_CashTipsDialog>);
    setAdminScreenOpener(AdminScreen::ExpenseHistory, &openModal<App_ExpensesDialog>);
    setAdminScreenOpener(AdminScreen::RefundHistory, &openModal<App_RefundsDialog>);
    setAdminScreenOpener(AdminScreen::PaymentHistory, &openModal<App_PaymentHistoryDialog>);

    // "Rebuild Customers Balance" of the reports menu.
    setAdminReportRunner(36, [](tyxComponent*, const AdminReportRequest&) { rebuildCustomerBalances(); });
}
