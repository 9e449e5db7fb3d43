// vexapos: the point-of-sale program. It sits above every folder, so it installs what the
// shell cannot reach itself: the card gateway dispatch, the login's gateway step, the
// home dashboard, the editions' dashboards and the customer form of the pickers.
#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/CustomerDialog.h"
#include "app/dashboards/EditionDashboards.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/setup/SetupScreens.h"
#include "app/shell/HomeDashboard.h"
#include "app/shell/StartUp.h"

int main()
{
    installPaymentGateway();
    setAfterLoginHook([] { configurePaymentGateway(); });
    installHomeDashboard();
    installEditionDashboards();
    installCustomerForm();
    installSetupScreens();
    StartUpOptions options;
    return runVexaPos(options);
}
