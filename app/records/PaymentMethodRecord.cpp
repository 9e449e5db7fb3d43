/*
 * Keeps the payment methods and the rule of one active method per payment type. Saving looks up
 * the type's active row first and refuses a second one. Lookups by type go either through a query
 * or through the list of active methods, compared in memory.
 */
#include "app/records/PaymentMethodRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

const PaymentMethodRecord::Schema& PaymentMethodRecord::schema()
{
    static const Schema table{u"PaymentMethod",
                              {
                                  text(u"Code", 80, &PaymentMethodRecord::Code),
                                  text(u"Name", 80, &PaymentMethodRecord::Name),
                                  text(u"PaymentType", 30, &PaymentMethodRecord::PaymentType),
                              },
                              {u"PaymentType"},
                              {u"PaymentType"}};
    return table;
}

int PaymentMethodRecord::findActiveByType(const tyxString& type)
{
    // The type is matched by the database here, while findByType compares it in code, ignoring
    // case.
    return findWhere({{u"isActive", u"N", u"<>"}, {u"PaymentType", type}});
}

int PaymentMethodRecord::save(tyxString& error)
{
    if (!requireText(Name, u"Payment method name is not set", error))
        return 0;
    if (!requireText(PaymentType, u"Payment type must be set", error))
        return 0;
    PaymentMethodRecord other;
    // Finding the row being saved is no conflict, so an existing method can be saved again under
    // its own type. The lookup loads into a separate record because it would overwrite the fields
    // about to be saved.
    if (other.findActiveByType(PaymentType) && !sameRow(tyxuid, other.tyxuid)) {
        error = u"A payment method for the selected payment type already exists";
        return 0;
    }
    // Derived on every save, after the checks, so a refused save leaves Code alone: "Gift Card"
    // gives "giftcard". A Code set by the caller is overwritten.
    Code = Name;
    Code.replaceAll(u" ", u"");
    Code.toLowerCase();
    return saveRow(error);
}

int PaymentMethodRecord::listPaymentTypes(std::vector<tyxString>& out)
{
    out = {getTypeCash(), getTypeCreditCard(), getTypeCheck(), getTypeGiftCard(), getTypeTransfer(), getTypeOther()};
    return 1;
}

tyxString PaymentMethodRecord::getNameForType(const tyxString& type)
{
    PaymentMethodRecord method;
    if (!method.findActiveByType(type))
        return tyxString();
    return method.Name;
}

int PaymentMethodRecord::listActive(std::vector<PaymentMethodRecord>& out)
{
    out.clear();
    listWhere({}, out);
    return 1;
}

int PaymentMethodRecord::findByType(const tyxString& type, PaymentMethodRecord& method)
{
    std::vector<PaymentMethodRecord> methods;
    listActive(methods);
    for (const PaymentMethodRecord& candidate : methods) {
        // The first match wins, which is the one updated last. Only these five fields are copied;
        // the others in method keep what they held.
        if (candidate.PaymentType.equalsIgnoreCase(type)) {
            method.tyxuid = candidate.tyxuid;
            method.NativeID = candidate.NativeID;
            method.Code = candidate.Code;
            method.Name = candidate.Name;
            method.PaymentType = candidate.PaymentType;
            return 1;
        }
    }
    return 0;
}
