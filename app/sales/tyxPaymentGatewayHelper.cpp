/*
 * Puts a null test in front of each gateway call, so that a card operation made before a gateway
 * is installed ends in a message box and a neutral result. The working order is SetPaymentGateway,
 * then setTestMode and setCredentials, then an authorization, then the response getters. The last
 * answer is read back from the gateway object itself, so the getters must use the same helper that
 * sent the request.
 */
#include "app/sales/tyxPaymentGatewayHelper.h"

#include "app/sales/tyxAuthorizeNet.h"
#include "framework/core/tyxApplication.h"

tyxPaymentGatewayHelper::tyxPaymentGatewayHelper() = default;
// Defined here, where tyxAuthorizeNet.h makes PaymentGatewayBase a complete type; the header only
// forward-declares it, and unique_ptr cannot delete an incomplete type.
tyxPaymentGatewayHelper::~tyxPaymentGatewayHelper() = default;

void tyxPaymentGatewayHelper::reportNotSet()
{
    theApplication().showMessage(
        u"Card payments are not set up. Ask the manager to fill in the payment gateway settings.",
        u"Payment Gateway not currently set");
}

bool tyxPaymentGatewayHelper::guard()
{
    if (gateway)
        return true;
    reportNotSet();
    return false;
}

void tyxPaymentGatewayHelper::SetPaymentGateway(const tyxString& code)
{
    if (!code.equalsIgnoreCase(authorizeNetGatewayCode())) {
        theApplication().showMessage(u"Gateway Code: " + code, u"Invalid Payment Gateway Code");
        return;
    }
    // Destroys the old gateway, so a pointer taken earlier from getGateway() dangles from here on,
    // and the mode and credentials must be set again.
    gateway.reset();
    // Keeps the caller's spelling: "AUTHORIZE.NET" passes the test above and is stored in
    // capitals.
    gatewayCode = code;
    gateway = std::make_unique<tyxAuthorizeNet>();
}

void tyxPaymentGatewayHelper::setTestMode(int flag)
{
    if (guard())
        gateway->setTestMode(flag);
}

void tyxPaymentGatewayHelper::setCredentials(const tyxString& loginId, const tyxString& transactionKey)
{
    if (guard())
        gateway->setCredentials(loginId, transactionKey);
}

tyxString tyxPaymentGatewayHelper::getGatewayName() { return guard() ? gateway->name() : tyxString(); }

int tyxPaymentGatewayHelper::authorizeOnly(tyxString& authorizationCode, tyxString& transactionId,
                                           const tyxString& amount, const tyxString& cardNumber,
                                           const tyxString& expirationDate, const tyxString&,
                                           const tyxString& cardCode, const tyxString& firstName,
                                           const tyxString& lastName, const tyxString&, const tyxString&)
{
    if (!guard())
        return 0;
    // The card code moves from seventh place here to last place there. All of these arguments are
    // tyxString, so a wrong order would still compile.
    return gateway->authorizeOnly(authorizationCode, transactionId, amount, cardNumber, expirationDate, firstName,
                                  lastName, cardCode);
}

// A 0 can mean not approved or no gateway; only the second also shows the box.
int tyxPaymentGatewayHelper::isApproved() { return guard() && gateway->isApproved() ? 1 : 0; }

tyxString tyxPaymentGatewayHelper::getResponseCode() { return guard() ? gateway->getResponseCode() : tyxString(); }

tyxString tyxPaymentGatewayHelper::getResponseReasonText()
{
    return guard() ? gateway->getResponseReasonText() : tyxString();
}

int tyxPaymentGatewayHelper::cancelTransaction(const tyxString& authorizationCode, const tyxString& transactionId,
                                               const tyxString& authorizationType)
{
    if (!guard())
        return 0;
    return gateway->cancelTransaction(authorizationCode, transactionId, authorizationType);
}
