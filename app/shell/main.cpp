// vexapos: the point-of-sale program. It sits above every folder, so it installs what the
// shell cannot reach itself: the card gateway dispatch and the login's gateway step.
#include "app/sales/PaymentGatewayInstall.h"
#include "app/shell/HomeDashboard.h"
#include "app/shell/StartUp.h"

int main()
{
    installPaymentGateway();
    setAfterLoginHook([] { configurePaymentGateway(); });
    StartUpOptions options;
    return runVexaPos(options);
}
