#pragma once
#include "framework/core/tyxString.h"

#include <vector>

class IDatabase;

// A payment method the cashier can choose (a row of "PaymentMethod"), bound to one of
// the six fixed payment types; at most one active method per type, so a type names its
// method. Type texts compare ignoring case.
class PaymentMethodRecord {
public:
    PaymentMethodRecord() = default;

    static tyxString getTableName() { return u"PaymentMethod"; }
    static int createTable(IDatabase* database);
    int clear();
    int load(int handle);
    int findByUid(const tyxString& key);
    int findActiveByType(const tyxString& type);
    // Code becomes Name without blanks, in lower case.
    int save(tyxString& error);
    static int deactivate(const tyxString& key);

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

    tyxString getUid() const { return tyxuid; }
    tyxString getNativeId() const { return NativeID; }

    tyxString tyxuid;
    tyxString NativeID;
    tyxString Code;
    tyxString Name;
    tyxString PaymentType;
};
