// vexapos: the point-of-sale program. It sits above every folder, so it installs what the
// shell cannot reach itself: the card gateway dispatch, the login's gateway step and the
// home dashboard.
#include "app/dashboards/App_CustomerDashboard.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/shell/HomeDashboard.h"
#include "app/shell/StartUp.h"

int main()
{
    installPaymentGateway();
    setAfterLoginHook([] { configurePaymentGateway(); });
    installHomeDashboard();
    StartUpOptions options;
    return runVexaPos(options);
}
