#pragma once
#include "framework/core/tyxString.h"

#include <memory>

class PaymentGatewayBase;

// The one way the screens reach a card gateway: it owns the current gateway, made from a
// gateway code, and forwards every operation to it. Without a gateway every operation but
// SetPaymentGateway shows the not-set box and gives 0 or an empty text.
class tyxPaymentGatewayHelper {
public:
    tyxPaymentGatewayHelper();
    tyxPaymentGatewayHelper(const tyxPaymentGatewayHelper&) = delete;
    tyxPaymentGatewayHelper& operator=(const tyxPaymentGatewayHelper&) = delete;
    virtual ~tyxPaymentGatewayHelper();

    // "Authorize.Net" (any case) replaces the gateway with a fresh one (test flag off,
    // no credentials); any other code shows "Invalid Payment Gateway Code" and changes nothing.
    void SetPaymentGateway(const tyxString& code);
    void setTestMode(int flag);
    void setCredentials(const tyxString& loginId, const tyxString& transactionKey);
    tyxString getGatewayName();
    // Arguments 1 to 5 and 7 to 9 reach the gateway; 6 (the zip code), 10 and 11 are read by
    // no gateway.
    int authorizeOnly(tyxString& authorizationCode, tyxString& transactionId, const tyxString& amount,
                      const tyxString& cardNumber, const tyxString& expirationDate, const tyxString& unused6,
                      const tyxString& cardCode, const tyxString& firstName, const tyxString& lastName,
                      const tyxString& unused10, const tyxString& unused11);
    int isApproved();
    tyxString getResponseCode();
    tyxString getResponseReasonText();
    // Nonzero when there was nothing to void or the void got an answer.
    int cancelTransaction(const tyxString& authorizationCode, const tyxString& transactionId,
                          const tyxString& authorizationType);

    bool hasGateway() const { return gateway != nullptr; }
    PaymentGatewayBase* getGateway() const { return gateway.get(); }
    tyxString getGatewayCode() const { return gatewayCode; }

    // The not-set box, also shown by callers that find no dispatch installed.
    static void reportNotSet();

private:
    bool guard();

    std::unique_ptr<PaymentGatewayBase> gateway;
    tyxString gatewayCode;
};
