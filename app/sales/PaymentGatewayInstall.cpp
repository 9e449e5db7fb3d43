/*
 * Hands the application object its gateway dispatch and later fills that same object from the
 * active account row, so installPaymentGateway has to run before configurePaymentGateway can
 * return 1.
 */
#include "app/sales/PaymentGatewayInstall.h"

#include "app/records/PaymentGatewayRecord.h"
#include "app/sales/tyxPaymentGatewayHelper.h"
#include "framework/core/tyxApplication.h"

namespace {

void destroyHelper(tyxPaymentGatewayHelper* helper) { delete helper; }

} // namespace

void installPaymentGateway()
{
    theApplication().installPaymentGatewayHelper(new tyxPaymentGatewayHelper(), &destroyHelper);
}

tyxPaymentGatewayHelper* installedPaymentGateway() { return theApplication().getPaymentGatewayHelper(); }

int configurePaymentGateway()
{
    tyxPaymentGatewayHelper* helper = installedPaymentGateway();
    if (helper == nullptr)
        return 0;
    PaymentGatewayRecord account;
    if (account.loadActive() != 1)
        return 0;
    helper->SetPaymentGateway(account.Code);
    // The code is read back because a gateway that stayed from an earlier call must not receive
    // this account's credentials.
    if (!helper->hasGateway() || !helper->getGatewayCode().equalsIgnoreCase(account.Code))
        return 0;
    helper->setTestMode(account.IsTestAccount);
    helper->setCredentials(account.AccessTokenId, account.AccessPassword);
    return 1;
}
