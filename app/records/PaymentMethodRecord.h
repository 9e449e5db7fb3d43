#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// A payment method the cashier can choose (a row of "PaymentMethod"), bound to one of
// the six fixed payment types; at most one active method per type, so a type names its
// method. Type texts compare ignoring case.
class PaymentMethodRecord : public RecordTable<PaymentMethodRecord> {
public:
    PaymentMethodRecord() { clear(); }
    static const Schema& schema();

    using RecordTable::findByUid;
    int findActiveByType(const tyxString& type);
    // Code becomes Name without blanks, in lower case.
    int save(tyxString& error);
    using RecordTable::deactivate;

    static tyxString getTypeCash() { return u"Cash"; }
    static tyxString getTypeCreditCard() { return u"CreditCard"; }
    static tyxString getTypeCheck() { return u"Check"; }
    static tyxString getTypeGiftCard() { return u"GiftCard"; }
    static tyxString getTypeTransfer() { return u"Transfer"; }
    static tyxString getTypeOther() { return u"Other"; }
    static int listPaymentTypes(std::vector<tyxString>& out);

    // The Name of the active method of that type, or the empty text.
    static tyxString getNameForType(const tyxString& type);
    // Every active method, the one updated last first. Returns 1.
    static int listActive(std::vector<PaymentMethodRecord>& out);
    // The first active method of that type into method; 0 and method unchanged when none.
    static int findByType(const tyxString& type, PaymentMethodRecord& method);
    static int findCash(PaymentMethodRecord& method) { return findByType(getTypeCash(), method); }
    static int findGiftCard(PaymentMethodRecord& method) { return findByType(getTypeGiftCard(), method); }

    tyxString Code;
    tyxString Name;
    tyxString PaymentType;
};
