#pragma once
#include "framework/core/tyxString.h"

// One payment as the sale screen collects it and as the order payment record holds it.
// The three card-entry texts (expiry, security code, name on the card) serve only the
// gateway's authorization request: no record stores them.
//
// PaymentReferenceNo holds a card number for card payments: show it only through
// getDisplayReference, never as it is.
class PaymentData {
public:
    PaymentData() = default;

    // The reference as it may be shown: for a "CreditCard" payment every digit but the
    // last four becomes "*"; other references are shown as typed.
    tyxString getDisplayReference() const;
    // Every digit but the last four of a card number replaced by "*"; blanks and dashes
    // stay where they are.
    static tyxString maskCardNumber(const tyxString& number);

    tyxString OrderID;
    tyxString LayawayItemID;
    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString PaymentType;
    tyxString PaymentMethodName;
    tyxString PaymentReferenceNo;
    tyxString PaymentDate;
    tyxString CreditCardExpirationDate;
    tyxString CreditCardSecurityCode;
    tyxString NameOnCreditCard;
    tyxString GatewayTransactionID;
    tyxString GatewayAuthorizationCode;
    tyxString GatewayCancelAuthorizationCode;
    tyxString GatewayStatusCode;
    tyxString GatewayErrorText;
    tyxString GatewayAuthorizationType;
    tyxString GatewayID;
    // Starts at 0 rather than unset, so a value built empty never carries a stray amount.
    double PaymentAmount = 0;
};
