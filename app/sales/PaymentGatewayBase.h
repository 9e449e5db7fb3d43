#pragma once
#include "framework/core/tyxString.h"

// What every card gateway holds: the merchant's credentials, the test flag, and the status
// and texts of the last answer. Every answer replaces all of them (a text the answer lacks
// becomes empty), so nothing of an earlier transaction is ever taken for the current one.
class PaymentGatewayBase {
public:
    static constexpr int statusError = 0;
    static constexpr int statusApproved = 1;
    static constexpr int statusDeclined = 2;
    static constexpr int statusHeldForReview = 4;

    PaymentGatewayBase() = default;
    PaymentGatewayBase(const PaymentGatewayBase&) = delete;
    PaymentGatewayBase& operator=(const PaymentGatewayBase&) = delete;

    // Voids an authorisation; called only for the three authorisation types.
    virtual int cancelAuthorized(const tyxString& authorizationCode, const tyxString& transactionId,
                                 const tyxString& authorizationType) = 0;
    virtual ~PaymentGatewayBase() = default;
    virtual tyxString name() = 0;
    // 1 when an answer arrived and was read (approved or not), 0 when none arrived. The out
    // texts are written only on 1. The card code (the security code printed on the card)
    // is checked by the card service when given; it is never kept.
    virtual int authorizeOnly(tyxString& authorizationCode, tyxString& transactionId, const tyxString& amount,
                              const tyxString& cardNumber, const tyxString& expirationDate,
                              const tyxString& firstName, const tyxString& lastName, const tyxString& cardCode) = 0;
    virtual int authorizeAndCapture(tyxString& authorizationCode, tyxString& transactionId, const tyxString& amount,
                                    const tyxString& cardNumber, const tyxString& expirationDate,
                                    const tyxString& firstName, const tyxString& lastName,
                                    const tyxString& cardCode) = 0;
    virtual int capturePriorAuthorization(tyxString& authorizationCode, tyxString& transactionId,
                                          const tyxString& amount, const tyxString& priorTransactionId) = 0;
    virtual int voidTransaction(const tyxString& transactionId) = 0;
    virtual int credit(const tyxString& amount, const tyxString& transactionId, const tyxString& cardNumber) = 0;
    // Voids through cancelAuthorized when the type is an authorisation type; otherwise
    // there is nothing to void and the result is 1 without a request.
    virtual int cancelTransaction(const tyxString& authorizationCode, const tyxString& transactionId,
                                  const tyxString& authorizationType);

    void setTestMode(int flag) { testFlag = flag; }
    int getTestMode() const { return testFlag; }
    void setCredentials(const tyxString& login, const tyxString& key)
    {
        loginId = login;
        transactionKey = key;
    }

    void setApproved() { status = statusApproved; }
    void setDeclined() { status = statusDeclined; }
    void setError() { status = statusError; }
    void setHeldForReview() { status = statusHeldForReview; }
    int getStatus() const { return status; }
    bool isApproved() const { return status == statusApproved; }

    tyxString getResponseCode() const { return responseCode; }
    tyxString getResponseReasonText() const { return responseReasonText; }

protected:
    int status = statusError;
    int testFlag = 0;
    tyxString loginId;
    tyxString transactionKey;
    tyxString responseCode;
    tyxString responseReasonText;
    tyxString authorizationCode;
    tyxString transactionId;
    tyxString field13Text;
    tyxString field14Text;
};

tyxString gatewayTypeAuthOnly();
tyxString gatewayTypeAuthCapture();
tyxString gatewayTypeCaptureOnly();
tyxString gatewayTypeVoid();
tyxString gatewayTypeCredit();
// AUTH_ONLY, AUTH_CAPTURE or CAPTURE_ONLY, ignoring case: a payment that can be voided.
bool isGatewayAuthorizationType(const tyxString& type);

// The state a stored payment reached, from its GatewayAuthorizationType: "Authorized",
// "Captured", "Voided", "Refunded", or empty.
tyxString getGatewayStatusText(const tyxString& authorizationType);
