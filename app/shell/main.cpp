// vexapos: the point-of-sale program. It sits above every folder, so it installs what the
// shell cannot reach itself: the card gateway dispatch, the login's gateway step, the
// home dashboard and the editions' dashboards.
#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/EditionDashboards.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/shell/HomeDashboard.h"
#include "app/shell/StartUp.h"

int main()
{
    installPaymentGateway();
    setAfterLoginHook([] { configurePaymentGateway(); });
    installHomeDashboard();
    installEditionDashboards();
    StartUpOptions options;
    return runVexaPos(options);
}
