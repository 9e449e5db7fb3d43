/*
 * Turns a stored authorisation type into two decisions: whether cancelling a payment needs a
 * request to the gateway, and which status word describes it. Both compare the whole text,
 * ignoring case.
 */
#include "app/sales/PaymentGatewayBase.h"

tyxString gatewayTypeAuthOnly() { return u"AUTH_ONLY"; }
tyxString gatewayTypeAuthCapture() { return u"AUTH_CAPTURE"; }
tyxString gatewayTypeCaptureOnly() { return u"CAPTURE_ONLY"; }
tyxString gatewayTypeVoid() { return u"VOID"; }
tyxString gatewayTypeCredit() { return u"CREDIT"; }

bool isGatewayAuthorizationType(const tyxString& type)
{
    return type.equalsIgnoreCase(gatewayTypeAuthOnly()) || type.equalsIgnoreCase(gatewayTypeAuthCapture()) ||
           type.equalsIgnoreCase(gatewayTypeCaptureOnly());
}

int PaymentGatewayBase::cancelTransaction(const tyxString& code, const tyxString& id, const tyxString& type)
{
    // The early 1 leaves status as the last answer set it, so a caller tests the type before
    // reading isApproved, as deleteStoredPayment does.
    if (!isGatewayAuthorizationType(type))
        return 1;
    return cancelAuthorized(code, id, type);
}

tyxString getGatewayStatusText(const tyxString& type)
{
    if (type.equalsIgnoreCase(gatewayTypeAuthOnly()))
        return u"Authorized";
    if (type.equalsIgnoreCase(gatewayTypeAuthCapture()) || type.equalsIgnoreCase(gatewayTypeCaptureOnly()))
        return u"Captured";
    if (type.equalsIgnoreCase(gatewayTypeVoid()))
        return u"Voided";
    if (type.equalsIgnoreCase(gatewayTypeCredit()))
        return u"Refunded";
    // "AUTH" alone, for example, matches no type and ends here.
    return tyxString();
}
