#pragma once
#include "framework/core/tyxString.h"

// One payment as the sale screen collects it and as the order payment record holds it.
// The three card-entry texts (expiry, security code, name on the card) serve only the
// gateway's authorization request: no record stores them.
//
// PaymentReferenceNo of a card payment holds the whole number only between the typing and
// the one request to the gateway; from then on, and in every row, it is masked.
class PaymentData {
public:
    PaymentData() = default;

    // The reference as it may be shown: for a "CreditCard" payment every digit but the
    // last four becomes "*"; other references are shown as typed.
    tyxString getDisplayReference() const;
    // Every digit but the last four of a card number replaced by "*"; blanks and dashes
    // stay where they are. A masked number stays as it is.
    static tyxString maskCardNumber(const tyxString& number);
    // A card payment's reference becomes its display form; other references (certificate,
    // check, note) are kept as typed, since they are looked up by it.
    void maskCardReference();
    // The name on the card as the card service takes it: the last word is the last name,
    // the words before it the first name; a single word is the last name.
    static void splitCardholderName(const tyxString& name, tyxString& firstName, tyxString& lastName);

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
